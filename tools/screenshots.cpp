// Takes the README's screenshots from the program's own windows, on the demo archive.
//   sortivo-screenshots OUTPUT_DIR        (script/screenshots runs it under Xvfb)
// Each shot opens its window the way a user does, clicking the named buttons, then saves
// the window as a PNG. The program starts in an empty folder, so the first shot is the
// first-start panel, whose demo button then puts the demo archive there.
#include "archive/SimulatedDraws.h"
#include "base/Files.h"
#include "base/Game.h"
#include "main/Application.h"
#include "main/Unit1.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/Settings.h"
#include "platform/Widgets.h"
#include "windows/ImportWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdio>

namespace {
struct Click {
    const char* window;
    const char* control;
};
struct Shot {
    const char* file;
    const char* window;
    std::vector<Click> clicks;
};

QWidget* findWindow(TForm1& form1, const QString& name)
{
    if (name == QLatin1StringView("TForm1"))
        return &form1;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(60);
    }
}

// A results file as a results site might offer the draws after the demo archive's last ones:
// newest first, semicolons, numbers packed in one field, a prize column; two draws the archive
// already holds, one that conflicts with it and one with a Euronumber out of range. Simulated,
// like the demo archive.
QByteArray resultsSample()
{
    const std::vector<TDrawRecord> draws = SimulatedDraws::make(SimulatedDraws::DemoCount + 8);
    QByteArray out("Concorso;Data;Numeri estratti;Euronumeri;Montepremi\r\n");
    for (size_t i = draws.size(); i-- > draws.size() - 10;) {
        TDrawRecord d = draws[i];
        if (i == draws.size() - 3)
            d.Numbers[7] = 9;
        if (i == draws.size() - 10) {
            qint16 other = Game::MainLow;
            while (std::find(d.Numbers.begin() + 1, d.Numbers.begin() + 6, other) != d.Numbers.begin() + 6)
                ++other;
            d.Numbers[1] = other;
        }
        out += QByteArray::number(qulonglong(i + 1)) + ';' + d.DateText.toLatin1() + ";\"";
        for (int pos = 1; pos <= 5; ++pos)
            out += QByteArray::number(d.Numbers[size_t(pos)]) + (pos < 5 ? "-" : "\";");
        out += QByteArray::number(d.Numbers[6]) + ' ' + QByteArray::number(d.Numbers[7]) + ";\"1.234.567,00\"\r\n";
    }
    return out;
}
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // SORTIVO_SCREENSHOTS_DARK=1: the Fusion style with a dark palette, to see the windows as
    // a dark desktop theme shows them.
    if (qEnvironmentVariableIntValue("SORTIVO_SCREENSHOTS_DARK") == 1) {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(darkPalette());
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: sortivo-screenshots OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1])));
    QDir().mkpath(out.path());
    QTemporaryDir work;
    QDir::setCurrent(work.path());
    QStringList messages;
    ScopedMessageSink sink([&](const QString& m) { messages << m; });
    // Every window in its first place, whatever the user's settings say.
    ScopedSettingsFile settings(work.filePath(QStringLiteral("settings.ini")));

    SortivoWindows windows;
    windows.buildAll(); // the shots find windows by name
    TForm1& form1 = windows.Form1();
    form1.show();
    settle();
    int failures = 0;
    if (!form1.grab().save(out.filePath(QStringLiteral("first-start.png"))))
        ++failures;
    QTest::mouseClick(form1.DemoArchive, Qt::LeftButton, {}, form1.DemoArchive->rect().center());
    settle();

    const std::vector<Shot> shots{
        {"main.png", "TForm1", {}},
        {"delays.png", "Tritardi", {{"TForm1", "SpeedButton5"}}},
        {"euronumbers.png", "TRitardieuro", {{"TForm1", "SpeedButton19"}}},
        {"analytic-sheet.png", "Tstat2", {{"TForm1", "SpeedButton11"}, {"Tstat2", "SpeedButton2"}}},
        {"group-search.png",
         "Tstat1",
         {{"TForm1", "SpeedButton8"},
          {"Tstat1", "p3"},
          {"Tstat1", "p17"},
          {"Tstat1", "p28"},
          {"Tstat1", "p41"},
          {"Tstat1", "p45"},
          {"Tstat1", "SpeedButton21"}}},
        {"consecutive.png", "Tconsecutivi", {{"TForm1", "SpeedButton20"}, {"Tconsecutivi", "BitBtn1"}}},
        {"distances.png", "Tdistanze", {{"TForm1", "SpeedButton17"}, {"Tdistanze", "BitBtn1"}}},
        {"wizard.png",
         "Tmigliori",
         {{"TForm1", "SpeedButton16"},
          {"Tmigliori", "SpeedButton5"},
          {"Tmigliori", "SpeedButton5"},
          {"Tmigliori", "SpeedButton2"},
          {"Tmigliori", "RadioButton3"},
          {"Tmigliori", "BitBtn1"},
          {"Tmigliori", "BackTest"}}},
        {"fairness.png", "TFairness", {{"TForm1", "FairDrawCheck"}}},
        {"editor.png", "Taggiorna", {{"TForm1", "SpeedButton7"}}},
        {"info.png", "Tinfo", {}},
        {"versions.png", "TVersions", {{"TForm1", "RestoreVersion"}}},
        {"figures-help.png", "TFiguresHelp", {{"TForm1", "SpeedButton5"}, {"Tritardi", "FairHelp"}}},
    };
    for (const Shot& shot : shots) {
        for (const Click& c : shot.clicks) {
            QWidget* w = findWindow(form1, QString::fromLatin1(c.window));
            // A menu entry is an action: triggered as a click on it would.
            if (auto* action = w ? w->findChild<QAction*>(QString::fromLatin1(c.control)) : nullptr) {
                action->trigger();
                settle();
                continue;
            }
            QWidget* control = w ? (w->objectName() == QLatin1StringView(c.control)
                                        ? w
                                        : w->findChild<QWidget*>(QString::fromLatin1(c.control)))
                                 : nullptr;
            if (!control) {
                std::fprintf(stderr, "screenshots: %s/%s not found\n", c.window, c.control);
                ++failures;
                continue;
            }
            QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
            settle();
        }
        QWidget* window = findWindow(form1, QString::fromLatin1(shot.window));
        if (!window) {
            ++failures;
            continue;
        }
        window->show();
        window->raise();
        settle();
        std::fprintf(stderr, "screenshots: %s %dx%d at %d,%d\n", shot.window, window->width(), window->height(),
                     window->x(), window->y());
        if (!window->grab().save(out.filePath(QString::fromLatin1(shot.file))))
            ++failures;
        if (window != &form1)
            window->hide();
    }

    // The import preview of a results file, cancelled afterwards.
    {
        const QString results = work.filePath(QStringLiteral("results.csv"));
        QString why;
        if (!Files::writeAtomically(results, resultsSample(), why))
            ++failures;
        const ScopedFileChooser chooser([&](const QString&) { return results; });
        if (auto* importDraws = form1.findChild<QAction*>(QStringLiteral("ImportDraws")))
            importDraws->trigger();
        settle();
        if (!form1.importer->isVisible() ||
            !form1.importer->grab().save(out.filePath(QStringLiteral("import-preview.png"))))
            ++failures;
        form1.importer->ImportCancelClick();
    }
    // "My tickets" after a check of four rows, one a system row, over the whole demo archive.
    {
        const QString rows = work.filePath(QStringLiteral("my-rows.txt"));
        QString why;
        if (!Files::writeAtomically(rows,
                                    "3 17 28 41 45 + 2 7 # birthdays\n5 12 20 33 48 + 1 4\n"
                                    "8 19 24 36 50 + 3 6\n2 9 14 27 31 38 44 + 1 5 8 # system of the office\n",
                                    why))
            ++failures;
        const ScopedFileChooser chooser([&](const QString&) { return rows; });
        if (auto* myTickets = form1.findChild<QAction*>(QStringLiteral("MyTickets")))
            myTickets->trigger();
        settle();
        QWidget* tickets = findWindow(form1, QStringLiteral("TTickets"));
        auto* importRows = tickets ? tickets->findChild<QPushButton*>(QStringLiteral("ImportTickets")) : nullptr;
        auto* from = tickets ? tickets->findChild<QLineEdit*>(QStringLiteral("CheckFrom")) : nullptr;
        auto* check = tickets ? tickets->findChild<QPushButton*>(QStringLiteral("CheckTickets")) : nullptr;
        if (!importRows || !from || !check) {
            ++failures;
        } else {
            QTest::mouseClick(importRows, Qt::LeftButton, {}, importRows->rect().center());
            from->setText(QStringLiteral("01/01/2012"));
            QTest::mouseClick(check, Qt::LeftButton, {}, check->rect().center());
            settle();
            if (!tickets->grab().save(out.filePath(QStringLiteral("tickets.png"))))
                ++failures;
        }
    }
    for (const QString& m : messages)
        std::fprintf(stderr, "screenshots: message: %s\n", qPrintable(m));
    return failures == 0 ? 0 : 1;
}
