#include "main/Application.h"
#include "main/Unit1.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Sortivo"));
    app.setWindowIcon(QIcon(QStringLiteral(":/sortivo/sortivo.svg")));
    app.setDesktopFileName(QStringLiteral("sortivo"));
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
