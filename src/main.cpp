#include "main/Application.h"
#include "main/CommandLine.h"
#include "main/Unit1.h"
#include "platform/Language.h"
#include "platform/Widgets.h"

#include <QApplication>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Sortivo"));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Help, version, import and export run without a window, so also without a display; so are
    // mistakes in the options told, unless they may be the toolkit's options.
    const CommandLine::Request early = CommandLine::parse(arguments);
    if (!early.needsWindows() ||
        (early.action == CommandLine::Request::Action::Error && !CommandLine::mayHoldToolkitOptions(arguments))) {
        QCoreApplication app(argc, argv);
        installLanguage(languageCode(chosenLanguage()), false);
        QTextStream out(stdout);
        QTextStream err(stderr);
        return CommandLine::run(app.arguments(), out, err);
    }

    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Sortivo"));
    app.setWindowIcon(vectorIcon(QStringLiteral(":/sortivo/sortivo.svg")));
    app.setDesktopFileName(QStringLiteral("sortivo"));
    // The command line keeps the point in its numbers; the windows take the language's separator.
    const QString language = languageCode(chosenLanguage());
    installLanguage(language, false);
    // Qt's own options (-style, -platform, ...) are gone from the arguments now.
    const CommandLine::Request request = CommandLine::parse(app.arguments());
    if (request.action != CommandLine::Request::Action::Windows) {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return CommandLine::run(request, out, err);
    }
    installLanguage(language, true);
    QString why;
    if (!request.folder.isEmpty() && !CommandLine::enterFolder(request.folder, why)) {
        std::fprintf(stderr, "sortivo: %s\n", qPrintable(why));
        return CommandLine::NothingDone;
    }

    SortivoWindows windows;
    TForm1& form1 = windows.Form1();
    form1.adjustSize();
    if (QScreen* screen = form1.screen())
        form1.move(screen->availableGeometry().center() - form1.rect().center());
    form1.show();
    // Used by bench/startup.sh to time the start-up up to the first shown window.
    if (qEnvironmentVariableIsSet("SORTIVO_QUIT_AFTER_SHOW"))
        QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
