/*
 * Drives the main window through its widgets, found by object name with App::get, against archives
 * that ArchiveBuilder writes into a fresh WorkDir, while MessageCapture collects the messages the
 * window shows, in order. Each test writes its archive before it constructs App, because the
 * window reads the archive while it starts. The helpers shown, number, showDraw and press read the
 * window's labels and click its buttons. untranslatedTexts walks every widget and action to find
 * text that did not pass through MarkingTranslator. The tests cover stepping through draws and its
 * limits, missing, empty, oversized and shrinking archives, secondary windows, help, links,
 * closing, translation and locale-dependent decimals.
 */
#include "main/Unit1.h"
#include "support/MarkingTranslator.h"
#include "support/TestSupport.h"

#include "base/Shown.h"
#include "platform/Links.h"
#include "platform/TextGrid.h"
#include "windows/Unit3.h"
#include "windows/Unit6.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace testing;

namespace {
// Whether `text` went through the translation; some texts end in a line break of their own.
bool markedText(const QString& text) { return text.startsWith(u'\u00AB') && MarkingTranslator::marked(text.trimmed()); }

// Every text with a letter that the main window shows or gives a screen reader (Qt's own
// calendar aside) and that did not go through the translation, with the control showing it.
QStringList untranslatedTexts(QMainWindow& window, QWidget* calendar)
{
    // Each entry reads "objectName: text", so a failing check names the control that needs
    // attention.
    QStringList found;
    // The Language menu names each language in its own words, in every language.
    const QStringList ownNames{QStringLiteral("English"), QStringLiteral("Italiano"), QStringLiteral("Deutsch")};
    // Only texts with a letter count, so numbers, dates and empty captions pass. '&' mnemonic
    // markers are removed before the comparison with the language names, so "&Deutsch" still
    // matches.
    const auto check = [&found, &ownNames](const QObject* where, const QString& text) {
        if (hasLetter(text) && !markedText(text) && !ownNames.contains(QString(text).remove(u'&')))
            found << where->objectName() + QStringLiteral(": ") + text;
    };
    // A widget that lacks one of these properties gives an invalid QVariant, whose empty string
    // has no letter and is skipped. The calendar and everything inside it are left out because Qt
    // fills those texts itself.
    for (QWidget* w : window.findChildren<QWidget*>())
        if (w != calendar && !calendar->isAncestorOf(w))
            for (const char* shown : {"text", "plainText", "toolTip", "accessibleName", "accessibleDescription"})
                check(w, w->property(shown).toString());
    // The calendar's own actions are collected first so that the window's actions can be checked
    // without them. The calendar's accessible name is the one calendar text that is still checked.
    const QList<QAction*> calendarActions = calendar->findChildren<QAction*>();
    for (QAction* action : window.findChildren<QAction*>())
        if (!calendarActions.contains(action))
            check(action, action->text());
    check(calendar, calendar->accessibleName());
    return found;
}
}

class MainWindowTest : public QObject {
    Q_OBJECT

    static QString shown(App& app)
    {
        // Joins the draw number, the date, Panel1 to Panel6 and Panelj in that order. For example,
        // startup on three draws reads "3 16/03/2012 45 7 33 12 50 8 1". A window that shows
        // nothing gives nine empty parts, which join to eight spaces.
        QStringList parts{app.get<QLabel>("TForm1", "Label17")->text(), app.get<QLabel>("TForm1", "Panelda")->text()};
        for (const char* name : {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6", "Panelj"})
            parts << app.get<QLabel>("TForm1", QString::fromLatin1(name))->text();
        return parts.join(u' ');
    }

    // Label17 holds the 1-based number of the shown draw, which is why the tests compare it with
    // n.
    static QString number(App& app) { return app.get<QLabel>("TForm1", "Label17")->text(); }

    // Puts the main window on draw n (1-based) as if the user had stepped there.
    static void showDraw(App& app, int n)
    {
        // Writing CurrentRecNo skips stepping there click by click. The QCOMPARE stops the test at
        // this point if the step back does not land on n.
        app.form1().CurrentRecNo = n;
        click(app.get<QToolButton>("TForm1", "SpeedButton1")); // one step back lands on draw n
        QCOMPARE(number(app), QString::number(n));
    }

    static void press(App& app, const char* name)
    {
        // Taking any QAbstractButton lets tool buttons, push buttons and BitBtn1 all go through
        // the same helper.
        click(app.get<QAbstractButton>("TForm1", QString::fromLatin1(name)));
    }

private slots:
    void secondaryWindowsAreBuiltWhenFirstReached()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(30).writeTo(dir.archivePath());
        App app;
        // Counts the top-level widgets that carry the object name, so 0 means that window has not
        // been built yet.
        const auto topLevel = [](const QString& name) {
            int found = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                found += w->objectName() == name ? 1 : 0;
            return found;
        };
        for (const char* name : {"Tritardi", "Tstat1", "Taggiorna", "Tstat2", "Tmigliori", "Tdistanze", "Tconsecutivi",
                                 "TRitardieuro", "TFairness"})
            QCOMPARE(topLevel(QString::fromLatin1(name)), 0);
        // The group search's button builds its window and shows it; the next click reuses it.
        press(app, "SpeedButton8");
        // stat1 holds the group window once it exists; the pointer is kept to check that
        // SpeedButton9 reuses it.
        QWidget* groups = app.form1().stat1;
        QVERIFY(groups && groups->isVisible());
        press(app, "SpeedButton9");
        // After SpeedButton9, stat1 is the same object and only one Tstat1 exists, so a second
        // window is not built.
        QCOMPARE(static_cast<QWidget*>(app.form1().stat1), groups);
        QCOMPARE(topLevel(QStringLiteral("Tstat1")), 1);
    }

    void startupShowsLastDrawOfThreeAndNextSaysLast()
    {
        WorkDir dir;
        ArchiveBuilder()
            .draw("02/03/2012", {1, 2, 3, 4, 5}, {1, 2})
            .draw("09/03/2012", {6, 7, 8, 9, 10}, {3, 4})
            .draw("16/03/2012", {45, 7, 33, 12, 50}, {8, 1})
            .writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        QCOMPARE(app.form1().windowTitle(), QStringLiteral("Sortivo"));
        // Startup shows the last of the three draws: number 3, its date, its five numbers and its
        // two stars.
        QCOMPARE(shown(app), QStringLiteral("3 16/03/2012 45 7 33 12 50 8 1"));
        // SpeedButton2 steps forward. On the last draw it reports this and leaves the display
        // unchanged.
        click(app.get<QToolButton>("TForm1", "SpeedButton2"));
        QCOMPARE(messages.take(), QStringList{"Last draw is shown"});
        QCOMPARE(shown(app), QStringLiteral("3 16/03/2012 45 7 33 12 50 8 1"));
    }

    void stepsStopAtBothEnds()
    {
        WorkDir dir;
        ArchiveBuilder builder;
        builder.simulated(100);
        builder.writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        QCOMPARE(number(app), QStringLiteral("100"));

        // On draw 1 the step back stays on draw 1 without a message, and Panelda shows the date of
        // the first draw that was built.
        showDraw(app, 1);
        press(app, "SpeedButton1"); // previous on draw 1: draw 1 again, no message
        QCOMPARE(number(app), QStringLiteral("1"));
        QCOMPARE(app.get<QLabel>("TForm1", "Panelda")->text(), builder.draws()[0].DateText);

        // Going back 10 from 7 would reach -3, so SpeedButton4 stops at draw 1 without a message.
        showDraw(app, 7);
        press(app, "SpeedButton4"); // -10 from 7
        QCOMPARE(number(app), QStringLiteral("1"));

        showDraw(app, 95);
        press(app, "SpeedButton6"); // +10 from 95 stops at the last draw
        QCOMPARE(number(app), QStringLiteral("100"));
        // A further +10 on the last draw shows the message instead of moving.
        press(app, "SpeedButton6");
        QCOMPARE(messages.take(), QStringList{"Last draw is shown"});
        // From 90, +10 reaches exactly 100. From 89 it reaches 99, whose Panel3 must match
        // Numbers[3] of draws()[98], the 99th draw built.
        showDraw(app, 90);
        press(app, "SpeedButton6");
        QCOMPARE(number(app), QStringLiteral("100"));
        showDraw(app, 89);
        press(app, "SpeedButton6");
        QCOMPARE(number(app), QStringLiteral("99"));
        QCOMPARE(app.get<QLabel>("TForm1", "Panel3")->text(), QString::number(builder.draws()[98].Numbers[3]));
        // Only the press on the last draw gave a message, and take() emptied the list, so none of
        // the clamped steps reported anything.
        QVERIFY(messages.messages.isEmpty());
    }

    void lastDrawCountsTheFileNowAndStepsIgnoreTheSharedPosition()
    {
        WorkDir dir;
        ArchiveBuilder builder;
        builder.simulated(100);
        builder.writeTo(dir.archivePath());
        App app;
        showDraw(app, 40);
        // A statistic reads the whole archive, moving the shared position and buffer.
        app.form1().reopenArchive();
        // readPeriod(1, 100) reads every draw after reopenArchive. The next step must still go
        // from 40 to 41, and Panelda must show the 41st date, draws()[40].
        app.form1().readPeriod(1, 100);
        press(app, "SpeedButton2");
        QCOMPARE(number(app), QStringLiteral("41"));
        QCOMPARE(app.get<QLabel>("TForm1", "Panelda")->text(), builder.draws()[40].DateText);

        // A draw appended to the file since the load is found by "Last draw".
        ArchiveBuilder more = builder;
        // The copy keeps the 100 draws and adds a 101st, rewriting the file while the window has
        // it open.
        more.draw("31/12/2099", {1, 2, 3, 4, 5}, {6, 7});
        more.writeTo(dir.archivePath());
        // SpeedButton3 counts the records in the file at the moment of the press, so it shows 101
        // with the new date.
        press(app, "SpeedButton3");
        QCOMPARE(number(app), QStringLiteral("101"));
        QCOMPARE(app.get<QLabel>("TForm1", "Panelda")->text(), QStringLiteral("31/12/2099"));
        QCOMPARE(app.form1().LastRecNo, 99); // only a load changes it
    }

    void noArchiveOrEmptyArchiveShowsNothingAndStepsDoNothing_data()
    {
        QTest::addColumn<bool>("fileExists");
        // Two rows: no archive file at all, and an archive file of zero bytes.
        QTest::newRow("no file") << false;
        QTest::newRow("empty file") << true;
    }
    void noArchiveOrEmptyArchiveShowsNothingAndStepsDoNothing()
    {
        QFETCH(bool, fileExists);
        WorkDir dir;
        if (fileExists)
            writeFile(dir.archivePath(), {});
        MessageCapture messages;
        App app;
        // Every step button is pressed with nothing to show. None of them may move CurrentRecNo,
        // fill a label or show a message.
        for (const char* b : {"SpeedButton2", "SpeedButton1", "SpeedButton6", "SpeedButton4", "SpeedButton3"})
            press(app, b);
        QCOMPARE(shown(app), QStringLiteral("        "));
        QCOMPARE(app.form1().CurrentRecNo, 0);
        // An empty file is still opened; a missing one is not.
        QCOMPARE(app.form1().DrawFile.isOpen(), fileExists);
        QCOMPARE(messages.messages, QStringList());
    }

    void archiveOfMoreThan32767DrawsIsNotOpened()
    {
        WorkDir dir;
        // 32768 draws is one more than the 32767 that the message names as the limit.
        ArchiveBuilder().simulated(32768).writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        QCOMPARE(messages.take(), QStringList{"The archive holds more than 32767 draws and cannot be read."});
        // After the refusal the file stays closed, Label17 stays empty, and SpeedButton3 does
        // nothing, not even show a message.
        QVERIFY(!app.form1().DrawFile.isOpen());
        QCOMPARE(number(app), QString());
        press(app, "SpeedButton3");
        QVERIFY(messages.messages.isEmpty());
    }

    void errorInAHandlerIsShownAndTheNextClickWorks()
    {
        WorkDir dir;
        ArchiveBuilder builder;
        builder.simulated(10);
        builder.writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        showDraw(app, 5);
        // With 10 draws, CurrentRecNo = 11 sends the step back past the end, so the read fails and
        // the message names the file.
        app.form1().CurrentRecNo = 11; // beyond the file: the next read fails
        press(app, "SpeedButton1");
        QCOMPARE(messages.take(), QStringList{"Read beyond end of file: estrazioni.dat"});
        // The failed handler leaves the window usable: SpeedButton3 still shows draw 10, with no
        // further message.
        press(app, "SpeedButton3");
        QCOMPARE(number(app), QStringLiteral("10"));
        QVERIFY(messages.messages.isEmpty());
    }

    void windowsButtonsHelpAndLinks()
    {
        WorkDir dir;
        // The delay buttons compute before they show their window, so they need an archive.
        ArchiveBuilder().simulated(30).writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        // Each pair is a button and the object name of the window it must show. SpeedButton8,
        // SpeedButton9 and SpeedButton10 all show Tstat1.
        const QList<QPair<const char*, const char*>> buttons{
            {"SpeedButton5", "Tritardi"},      {"SpeedButton8", "Tstat1"},     {"SpeedButton9", "Tstat1"},
            {"SpeedButton10", "Tstat1"},       {"SpeedButton11", "Tstat2"},    {"SpeedButton17", "Tdistanze"},
            {"SpeedButton20", "Tconsecutivi"}, {"SpeedButton16", "Tmigliori"}, {"SpeedButton7", "Taggiorna"},
            {"SpeedButton19", "TRitardieuro"}};
        for (const auto& [button, window] : buttons) {
            QWidget* w = app.window(QString::fromLatin1(window));
            QVERIFY2(w, window);
            // Hiding the window first means its visibility after the press comes from the button.
            // close() then checks that the window can be dismissed again.
            w->hide();
            press(app, button);
            QVERIFY2(w->isVisible(), button);
            w->close();
            QVERIFY(!w->isVisible());
        }
        // Panel12 is hidden at start. SpeedButton18 shows it with Memo1's text, and Button26 hides
        // it again.
        QWidget* help = app.get<QWidget>("TForm1", "Panel12");
        QVERIFY(help->isHidden());
        press(app, "SpeedButton18");
        QVERIFY(help->isVisible());
        QVERIFY(app.get<QPlainTextEdit>("TForm1", "Memo1")
                    ->toPlainText()
                    .startsWith("ARCHIVE  UPDATE BUTTON \nneeds internet"));
        press(app, "Button26");
        QVERIFY(help->isHidden());

        QList<QUrl> opened;
        {
            // The sink records each URL and returns true, so nothing is launched. The block ends
            // the sink before the URLs are checked.
            ScopedLinkSink links([&](const QUrl& u) {
                opened << u;
                return true;
            });
            press(app, "SpeedButton12");
            press(app, "SpeedButton14");
        }
        // SpeedButton12 gives an https link and SpeedButton14 a mailto link, in that order.
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened[0].scheme(), QStringLiteral("https"));
        QCOMPARE(opened[1].scheme(), QStringLiteral("mailto"));

        QCalendarWidget* calendar = app.get<QCalendarWidget>("TForm1", "Calendar1");
        QCOMPARE(calendar->firstDayOfWeek(), Qt::Sunday);
        QCOMPARE(calendar->selectionMode(), QCalendarWidget::NoSelection);
        QCOMPARE(messages.messages, QStringList());
    }

    void f1OpensTheInformationWindowModally()
    {
        WorkDir dir;
        App app;
        QAction* item = app.form1().findChild<QAction*>("Informations1");
        QVERIFY(item);
        // The action's text keeps its trailing spaces; it is compared after the '&' markers are
        // removed.
        QCOMPARE(QString(item->text()).remove(u'&'), QStringLiteral("Informations, EULA to read before use       "));
        QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F1));
        bool wasModal = false;
        QString text;
        // The zero-delay timer can fire only once an event loop runs, which happens inside the
        // modal window while trigger() has not yet returned. The lambda reads the window's labels
        // and then clicks closeButton, which lets trigger() return.
        QTimer::singleShot(0, [&] {
            auto* info = qobject_cast<Tinfo*>(QApplication::activeModalWidget());
            // If some other widget is modal, wasModal stays false and the check after trigger()
            // fails.
            if (!info)
                return;
            wasModal = info->isModal();
            for (QLabel* l : info->findChildren<QLabel*>())
                text += l->text();
            click(info->closeButton);
        });
        item->trigger();
        QVERIFY(wasModal);
        QVERIFY(text.contains("Sortivo"));
        QVERIFY(text.contains("no guarantee of winning"));
    }

    // An archive cut short while the program runs: the step reports the error and the window
    // goes on working with what is left.
    void archiveCutShortUnderTheWindow()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(30).writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        // With 30 draws the last one is shown at start, so SpeedButton4 moves 10 back, to draw 20.
        press(app, "SpeedButton4"); // draw 20
        // Cuts the file to 12 whole records, which leaves the shown draw 20 beyond the end.
        QFile::resize(dir.archivePath(), 12 * RawRecord::Size);
        // Stepping forward from 20 with only 12 records left reports the last draw instead of
        // failing on the read.
        press(app, "SpeedButton2");
        QCOMPARE(messages.take(), QStringList{QStringLiteral("Last draw is shown")});
        // SpeedButton3 then finds 12 draws and shows the last of them, with no message.
        press(app, "SpeedButton3");
        QCOMPARE(app.get<QLabel>("TForm1", "Label17")->text(), QStringLiteral("12"));
        QCOMPARE(messages.take(), QStringList());
    }

    // The title bar's close box ends the program like "Close": the window goes and the archive
    // is closed (the application's quit itself only acts on a running main loop).
    void closeBoxClosesTheWindowAndTheArchive()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(3).writeTo(dir.archivePath());
        App app;
        QVERIFY(app.form1().DrawFile.isOpen());
        // close() returns true when the close is accepted. The window must then be hidden and the
        // archive closed.
        QVERIFY(app.form1().close());
        QVERIFY(!app.form1().isVisible());
        QVERIFY(!app.form1().DrawFile.isOpen());
    }

    void closeButtonClosesTheArchive()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(3).writeTo(dir.archivePath());
        App app;
        QVERIFY(app.form1().DrawFile.isOpen());
        // The window's visibility is not checked here, only the archive.
        press(app, "SpeedButton15");
        QVERIFY(!app.form1().DrawFile.isOpen());
    }

    // Every caption, tip and message of the main window goes through the translation, in both
    // of its faces (the first start, an archive); the folder's name keeps a %2 as it is.
    void everyTextOfTheMainWindowGoesThroughTheTranslation()
    {
        MarkingTranslator marks({QStringLiteral("TForm1"), QStringLiteral("LanguageMenu")});
        QCoreApplication::installTranslator(&marks);
        // The guard removes the translator even when a QVERIFY returns early, so later tests see
        // unmarked texts.
        const auto uninstall = qScopeGuard([&marks] { QCoreApplication::removeTranslator(&marks); });
        for (const bool withArchive : {false, true}) {
            WorkDir dir;
            // The working folder's name holds %2 and %3. A text built with chained arg() calls
            // would replace them, so ArchiveStatus must contain the path unchanged.
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("%2 and %3")));
            QVERIFY(QDir::setCurrent(dir.file(QStringLiteral("%2 and %3"))));
            if (withArchive)
                ArchiveBuilder().simulated(3).writeTo(QStringLiteral("estrazioni.dat"));
            MessageCapture messages;
            App app;
            const QString folder = QDir::currentPath();
            QVERIFY2(app.get<QLabel>("TForm1", "ArchiveStatus")->text().contains(folder),
                     qPrintable(app.get<QLabel>("TForm1", "ArchiveStatus")->text()));
            auto* calendar = app.get<QCalendarWidget>("TForm1", "Calendar1");
            const QStringList left = untranslatedTexts(app.form1(), calendar);
            QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
            if (!withArchive)
                continue;
            // The messages of the main window's own operations: the last draw, a wrong date,
            // nothing to undo.
            press(app, "SpeedButton2");
            // Day 1 in Edit1 and year 1999 in Edit3 give BitBtn1 the wrong date it must report.
            app.get<QLineEdit>("TForm1", "Edit1")->setText(QStringLiteral("1"));
            app.get<QLineEdit>("TForm1", "Edit3")->setText(QStringLiteral("1999"));
            press(app, "BitBtn1");
            app.form1().findChild<QAction*>(QStringLiteral("UndoLastChange"))->trigger();
            const QStringList shown = messages.take();
            // The three actions together give five messages, and each one must carry the marking.
            QCOMPARE(shown.size(), 5);
            for (const QString& message : shown)
                QVERIFY2(markedText(message), qPrintable(message));
        }
    }

    // The windows show decimals with the language's separator; the back test is the main
    // window's calculation that writes them.
    void decimalsShownTakeTheLanguagesSeparator()
    {
        WorkDir dir;
        ArchiveBuilder()
            .draw("02/03/2012", {1, 2, 3, 4, 5}, {1, 2})
            .draw("09/03/2012", {5, 4, 3, 2, 1}, {1, 2})
            .draw("16/03/2012", {6, 7, 8, 9, 10}, {1, 2})
            .writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        // SpeedButton16 opens Tmigliori. RadioButton10 and a BackTestFrom of 1 set up the back
        // test over the three draws.
        press(app, "SpeedButton16");
        click(app.get<QRadioButton>("Tmigliori", "RadioButton10"));
        app.get<QLineEdit>("Tmigliori", "BackTestFrom")->setText(QStringLiteral("1"));
        const struct {
            QLocale::Language language;
            const char* result;
            const char* expected; // the rows a fair draw gives without a hit
        } languages[] = {
            {QLocale::C, "2.500 (95 % interval 1.750 to 3.000", "2.3"},
            {QLocale::German, "2,500 (95 % interval 1,750 to 3,000", "2,3"},
        };
        // The guard restores the C locale even if a check fails, so later code does not see German
        // separators.
        const auto reset = qScopeGuard([] { setShownLocale(QLocale::c()); });
        for (const auto& l : languages) {
            // Each locale reruns BackTest. The same figures must come out with "." under C and ","
            // under German, both in BackTestResult and in cell (2, 1) of BackTestGrid.
            setShownLocale(QLocale(l.language));
            click(app.get<QPushButton>("Tmigliori", "BackTest"));
            const QString result = app.get<QLabel>("Tmigliori", "BackTestResult")->text();
            QVERIFY2(result.contains(QLatin1StringView(l.result)), qPrintable(result));
            QCOMPARE(app.get<TextGrid>("Tmigliori", "BackTestGrid")->cellText(2, 1), QString::fromLatin1(l.expected));
        }
        QCOMPARE(messages.take(), QStringList());
    }
};

QTEST_MAIN(MainWindowTest)
#include "test_mainwindow.moc"
