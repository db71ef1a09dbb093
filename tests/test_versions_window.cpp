// Every change of the archive made through the windows can be undone, byte for byte, and the
// status line and the draw shown follow each change and each undo.
#include "support/TestSupport.h"

#include "archive/Versions.h"
#include "base/Game.h"
#include "main/Unit1.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <functional>

using namespace testing;

namespace {
// Looks up a named action on the main window TForm1 and fires it directly, so a test reaches the
// same slot a menu pick would without opening any menu.
void trigger(App& app, const char* name)
{
    QAction* action = app.get<QAction>(QStringLiteral("TForm1"), QString::fromLatin1(name));
    action->trigger();
}

// Reads the current text of a label that app.get finds by its window's object name and its own
// object name.
QString label(App& app, const char* window, const char* name)
{
    return app.get<QLabel>(QString::fromLatin1(window), QString::fromLatin1(name))->text();
}

// Types a draw into the editor, in its field order, and presses `confirm`.
void typeDraw(App& app, const char* confirm, const QStringList& texts)
{
    // The ten editor fields are paired by index with texts: day, month and year, then the seven
    // numbers of the draw. texts must hold at least ten entries.
    const QStringList names{"ed1", "ed2", "ed3", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"};
    for (int i = 0; i < names.size(); ++i) {
        QLineEdit* field = app.get<QLineEdit>(QStringLiteral("Taggiorna"), names[i]);
        // Each field is cleared first so the typed text replaces whatever the field already holds
        // instead of being appended to it.
        field->clear();
        // Typing key by key goes through the field's own key handling, as a user's typing would,
        // instead of setting the text directly.
        QTest::keyClicks(field, texts[i]);
    }
    // confirm names the button that commits the typed draw. The add case below uses BitBtn2 and
    // the modify case uses SpeedButton4.
    click(app.get<QPushButton>(QStringLiteral("Taggiorna"), QString::fromLatin1(confirm)));
}

// Builds the status text the main window must show: the draw count is the file size divided by
// RawRecord::Size. A ten-record file gives "Archive: <absolute path>, 10 draws" and a one-record
// file gives "1 draw". A missing file gets its own wording.
QString statusFor(const WorkDir& dir)
{
    const QFileInfo archive(dir.archivePath());
    if (!archive.exists())
        return QStringLiteral("No archive: %1 does not exist").arg(archive.absoluteFilePath());
    const qint64 draws = archive.size() / RawRecord::Size;
    return QStringLiteral("Archive: %1, %2 %3")
        .arg(archive.absoluteFilePath())
        .arg(draws)
        .arg(draws == 1 ? "draw" : "draws");
}

// One undoable change, each run in a fresh folder. setup brings the program to a state that is not
// measured, and change is the action whose effect the undo must reverse exactly.
struct Change {
    // Used as the failure message, so a failing case names itself.
    const char* name;
    bool archive;                     // whether the folder holds the ten-draw archive at start
    std::function<void(App&)> setup;  // before the change
    std::function<void(App&)> change; // the change itself
    QString undone;                   // what the undo reports
};
}

// Each slot builds its own WorkDir and App, so archive files and window state do not carry over
// from one slot to the next.
class VersionsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void everyChangeCanBeUndone()
    {
        // No-op setup for the cases that start from the folder exactly as it was built.
        const auto none = [](App&) {};
        const std::vector<Change> changes{
            {"editor add", true, none,
             [](App& app) {
                 click(app.get<QPushButton>("TForm1", "SpeedButton7"));
                 click(app.get<QPushButton>("Taggiorna", "BitBtn1"));
                 typeDraw(app, "BitBtn2", {"28", "06", "2024", "1", "2", "3", "4", "5", "6", "7"});
             },
             "draw of 28/06/2024 added"},
            {"editor modify", true, none,
             [](App& app) {
                 click(app.get<QPushButton>("TForm1", "SpeedButton7"));
                 click(app.get<QPushButton>("Taggiorna", "SpeedButton1"));
                 typeDraw(app, "SpeedButton4", {"01", "06", "2012", "9", "8", "7", "6", "5", "4", "3"});
             },
             "draw of 01/06/2012 modified"},
            {"delete", true, none, [](App& app) { trigger(app, "DeleteDraw"); }, "draw of 25/05/2012 deleted"},
            {"start over", true, none, [](App& app) { trigger(app, "StartOver"); },
             "start of a new empty archive (10 draws before)"},
            {"demo archive at first start", false, none,
             [](App& app) { click(app.get<QPushButton>("TForm1", "DemoArchive")); },
             "demo archive of 600 simulated draws"},
            {"new archive at first start", false, none,
             [](App& app) { click(app.get<QPushButton>("TForm1", "NewArchive")); }, "new empty archive"},
            {"restore", true, [](App& app) { trigger(app, "StartOver"); },
             [](App& app) {
                 // After setup has emptied the archive, the versions window must list exactly one
                 // saved version. RestoreButton then acts on that single row.
                 trigger(app, "RestoreVersion");
                 QCOMPARE(app.get<QTableWidget>("TVersions", "VersionList")->rowCount(), 1);
                 click(app.get<QPushButton>("TVersions", "RestoreButton"));
             },
             "restore of the version of "},
        };
        for (const Change& c : changes) {
            // The archive is written before App is constructed, so the program opens either the
            // ten-draw archive or no archive, as the case asks.
            WorkDir dir;
            if (c.archive)
                ArchiveBuilder().simulated(10, 3).writeTo(dir.archivePath());
            // Collects the messages the program reports. take() returns them and clears the list.
            MessageCapture messages;
            QStringList questions;
            // Every question is answered yes, so StartOver, delete and restore go ahead without
            // waiting on a dialog.
            ScopedQuestionSink yes([&](const QString& q) {
                questions << q;
                return true;
            });
            App app;
            c.setup(app);
            // Taken after setup, so the restore case is measured against the emptied archive
            // rather than the ten-draw one.
            const bool existed = QFileInfo::exists(dir.archivePath());
            const QByteArray before = readFile(dir.archivePath());
            c.change(app);
            // A change counts if the bytes differ or if the file appeared or vanished. A new empty
            // archive can leave the bytes equal to before, so the file's appearance must count
            // too.
            QVERIFY2(readFile(dir.archivePath()) != before || QFileInfo::exists(dir.archivePath()) != existed, c.name);
            // Uses startsWith rather than equality, because a demo archive's status line carries
            // an added note about simulated draws after the count.
            QVERIFY(label(app, "TForm1", "ArchiveStatus").startsWith(statusFor(dir)));

            // Drains whatever the change itself reported, so the next take() holds only the undo's
            // message.
            messages.take();
            trigger(app, "UndoLastChange");
            const QStringList said = messages.take();
            QVERIFY2(said.size() == 1 && said[0].startsWith(QStringLiteral("Undone: ") + c.undone), c.name);
            // For the two first-start cases, the archive file must be gone again after the undo.
            QCOMPARE(QFileInfo::exists(dir.archivePath()), existed);
            QCOMPARE(readFile(dir.archivePath()), before);
            QCOMPARE(label(app, "TForm1", "ArchiveStatus"), statusFor(dir));
            // The draw shown is the archive's last one as it is now, or none.
            const qint64 draws = QFileInfo(dir.archivePath()).size() / RawRecord::Size;
            // Label17 holds the last draw's number, which equals the draw count. For example,
            // undoing the delete of one of ten draws must show 10 again, and an archive with no
            // draws shows empty text.
            QCOMPARE(label(app, "TForm1", "Label17"), draws > 0 ? QString::number(draws) : QString());
        }
    }

    // The key does what the menu does: Ctrl+Z in the main window undoes the last change.
    void ctrlZUndoesTheLastChange()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(10, 3).writeTo(dir.archivePath());
        const QByteArray before = readFile(dir.archivePath());
        MessageCapture messages;
        ScopedQuestionSink yes([](const QString&) { return true; });
        App app;
        trigger(app, "StartOver");
        // StartOver must leave no bytes in the archive before the key is tried.
        QCOMPARE(readFile(dir.archivePath()), QByteArray());
        messages.take();
        TForm1& form1 = app.form1();
        // The main window is activated and the test waits for it, so the key event reaches an
        // active main window.
        form1.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form1));
        QTest::keyClick(&form1, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(readFile(dir.archivePath()), before);
        const QStringList said = messages.take();
        // On failure, every message received is printed, one per line.
        QVERIFY2(said.size() == 1 && said[0].startsWith(QStringLiteral("Undone: ")), qPrintable(said.join(u'\n')));
    }

    // The question names the draw; the main window then shows the draw that took its place.
    void deleteShowsTheDrawThatTookItsPlace()
    {
        WorkDir dir;
        // Three draws a week apart, each with distinct numbers, so both the question text and the
        // date shown identify which draw is meant.
        ArchiveBuilder()
            .draw("04/01/2013", {1, 2, 3, 4, 5}, {1, 2})
            .draw("11/01/2013", {6, 7, 8, 9, 10}, {3, 4})
            .draw("18/01/2013", {11, 12, 13, 14, 15}, {5, 6})
            .writeTo(dir.archivePath());
        MessageCapture messages;
        QStringList questions;
        bool answer = false;
        // Returns answer, which starts false, so the first delete is declined and can be checked
        // to change nothing.
        ScopedQuestionSink sink([&](const QString& q) {
            questions << q;
            return answer;
        });
        App app;
        click(app.get<QPushButton>("TForm1", "SpeedButton4")); // draw 1
        click(app.get<QToolButton>("TForm1", "SpeedButton2")); // draw 2
        trigger(app, "DeleteDraw");
        QCOMPARE(questions.takeFirst(), QStringLiteral("Delete draw 2 of 11/01/2013, 6 7 8 9 10 with Euronumbers 3 4? "
                                                       "The other draws keep their order; Undo last change puts it "
                                                       "back."));
        QCOMPARE(QFileInfo(dir.archivePath()).size(), 3 * RawRecord::Size); // No: nothing changes
        answer = true;
        trigger(app, "DeleteDraw");
        // With draw 2 of three deleted, position 2 now holds the former third draw, 18/01/2013.
        QCOMPARE(label(app, "TForm1", "Label17") + u' ' + label(app, "TForm1", "Panelda"),
                 QStringLiteral("2 18/01/2013"));
        trigger(app, "DeleteDraw"); // the last one: the new last one is shown
        QCOMPARE(label(app, "TForm1", "Label17") + u' ' + label(app, "TForm1", "Panelda"),
                 QStringLiteral("1 04/01/2013"));
        // Removing the only remaining draw leaves no date to show, and the status line must still
        // agree with the file.
        trigger(app, "DeleteDraw");
        QCOMPARE(label(app, "TForm1", "Panelda"), QString());
        QCOMPARE(label(app, "TForm1", "ArchiveStatus"), statusFor(dir));
        // Every prompt went through the question sink, so the three deletions report no other
        // message.
        QCOMPARE(messages.take(), QStringList());
    }

    // Demo draws among real ones are named in the status line.
    void demoDrawsAreNamedInTheStatusLine()
    {
        WorkDir dir;
        // Three simulated draws are followed by one real draw, joined at byte level into a single
        // archive. The status must count 4 and name 3 of them as demo draws.
        writeFile(dir.archivePath(), ArchiveBuilder().simulated(3, 20120323).bytes() +
                                         ArchiveBuilder().draw("28/06/2024", {1, 2, 3, 4, 5}, {1, 2}).bytes());
        App app;
        QVERIFY2(label(app, "TForm1", "ArchiveStatus")
                     .endsWith(" 4 draws \u2014 3 of them simulated demo draws, not "
                               "real results"),
                 qPrintable(label(app, "TForm1", "ArchiveStatus")));
        // The info window is shown before its label is read and hidden again afterwards.
        app.window("Tinfo")->show();
        QVERIFY2(label(app, "Tinfo", "Label4")
                     .endsWith("Draws in the archive: 4\n3 of them are the demo's simulated "
                               "draws, not real results."),
                 qPrintable(label(app, "Tinfo", "Label4")));
        app.window("Tinfo")->hide();
    }
};

QTEST_MAIN(VersionsWindowTest)
#include "test_versions_window.moc"
