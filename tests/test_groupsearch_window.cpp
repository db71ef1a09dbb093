// The group search window: the selection, its presets, the search and its report, printing.
#include "main/Unit1.h"
#include "platform/BusyAnimation.h"
#include "platform/Printing.h"
#include "platform/ReportBox.h"
#include "platform/Sound.h"
#include "platform/Widgets.h"
#include "support/GroupReference.h"
#include "support/Pdf.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <cstdio>

using namespace testing;

namespace {
// Counts the beeps while alive.
struct BeepCount {
    // The sink's callback captures this, so each beep raises the count in this object.
    int beeps = 0;
    ScopedBeepSink sink{[this] { ++beeps; }};
};

// The program with its group search window opened from the main window.
struct GroupWindow {
    App app;
    // The App member is built before this body runs, and clicking a main-window button then opens
    // the Tstat1 window. SpeedButton9 and SpeedButton10 open the same window.
    GroupWindow(const char* opener = "SpeedButton8")
    {
        click(app.get<QPushButton>("TForm1", QString::fromLatin1(opener)));
    }
    template <typename T = QWidget>
    T* get(const QString& name)
    {
        return app.get<T>("Tstat1", name);
    }
    QWidget* window() { return app.window("Tstat1"); }
    // The fifty toggles are the labels p1 to p50, so toggle(n) is the label for number n.
    QLabel* toggle(int n) { return get<QLabel>(QStringLiteral("p%1").arg(n)); }
    void press(const QString& name) { click(get(name)); }
    void choose(std::initializer_list<int> numbers)
    {
        for (int n : numbers)
            click(toggle(n));
    }
    // Writes the minimum into Edit1, then presses start.
    void search(const QString& minimum)
    {
        get<QLineEdit>("Edit1")->setText(minimum);
        press("SpeedButton21");
    }
    // A number counts as selected only when its label's background is exactly white. Aqua or any
    // other colour means not selected, and the list comes back in ascending order.
    QList<int> selected()
    {
        QList<int> out;
        for (int n = 1; n <= 50; ++n)
            if (background(toggle(n)) == Colors::White)
                out << n;
        return out;
    }
    QString report() { return get<ReportBox>("re1")->text(); }
    // Label9, Edit2 (frequency), Edit3 (actual delay), Edit5 (historical delay).
    QString fields()
    {
        return QStringList{get<QLabel>("Label9")->text(), get<QLineEdit>("Edit2")->text(),
                           get<QLineEdit>("Edit3")->text(), get<QLineEdit>("Edit5")->text()}
            .join(u'|');
    }
    // This is the state a finished or failed search must leave: start is enabled again and the
    // busy animation is both hidden and stopped.
    bool ready()
    {
        auto* animation = get<BusyAnimation>("Animate1");
        return get("SpeedButton21")->isEnabled() && animation->isHidden() && !animation->isPlaying();
    }
};

// The report box's text for these lines: each line ends with a line break.
QString text(const QStringList& lines)
{
    QString out;
    for (const QString& line : lines)
        out += line + u'\n';
    return out;
}

// Includes last only when the steps land on it: range(1, 2, 49) gives the 25 odd numbers.
QList<int> range(int first, int step, int last)
{
    QList<int> out;
    for (int n = first; n <= last; n += step)
        out << n;
    return out;
}

// The expected report for the worked example: a date line and a numbers line for each of the two
// hits, then the summary lines.
const QStringList workedReport{"****************06/04/2012",
                               "5-12-20-30-40----1-2",
                               "****************27/04/2012",
                               "12-5-44-45-46----7-8",
                               " ",
                               "Examined draws: 5",
                               "Actual delay : 1",
                               "Frequency : 2"};

// Replaces the archive by a new file, as another program would: the open handle keeps the old one.
void replaceArchive(const WorkDir& dir, const ArchiveBuilder& archive)
{
    // QVERIFY only returns from this helper, so a failed rename marks the test failed while the
    // caller goes on.
    archive.writeTo(dir.file("replacement.dat"));
    QVERIFY(std::rename(qPrintable(dir.file("replacement.dat")), qPrintable(dir.archivePath())) == 0);
}
}

class GroupSearchWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Checks the window's layout and defaults, then that reopening it from the other main-window
    // buttons leaves it as it was.
    void windowAsCreatedAndOpenedFromTheMainWindow()
    {
        WorkDir dir;
        groupWorkedExample().writeTo(dir.archivePath());
        GroupWindow w;
        QVERIFY(w.window()->isVisible());
        QCOMPARE(w.window()->windowTitle(),
                 QStringLiteral(
                     "Search for groups of numbers in the past draws. Check if your numbers have been drawn and when"));
        QCOMPARE(w.get<QLabel>("Label10")->text(),
                 QStringLiteral("Examine groups of numbers. Check your numbers in draws"));
        for (int n = 1; n <= 50; ++n) {
            QCOMPARE(w.toggle(n)->text(), QString::number(n));
            QCOMPARE(background(w.toggle(n)), Colors::Aqua);
            QVERIFY(w.toggle(n)->font().bold());
            // Five rows of ten: a row shares its top, a column (one final digit) its left side.
            QCOMPARE(w.toggle(n)->y(), w.toggle((n - 1) / 10 * 10 + 1)->y());
            QCOMPARE(w.toggle(n)->x(), w.toggle((n - 1) % 10 + 1)->x());
        }
        QVERIFY(w.toggle(1)->x() < w.toggle(2)->x() && w.toggle(1)->y() < w.toggle(11)->y());
        // Each row preset sits just to the right of its row's last toggle, with centres within 2
        // pixels vertically.
        for (int row = 1; row <= 5; ++row) {
            QWidget* preset = w.get(QStringLiteral("SpeedButton%1").arg(row));
            QVERIFY(preset->geometry().left() > w.toggle(10 * row)->geometry().right());
            QVERIFY(qAbs(preset->geometry().center().y() - w.toggle(10 * row)->geometry().center().y()) <= 2);
        }
        // SpeedButton10 to SpeedButton19 sit under row five, each centred on one column.
        for (int column = 1; column <= 10; ++column) {
            QWidget* preset = w.get(QStringLiteral("SpeedButton%1").arg(column + 9));
            QVERIFY(preset->geometry().top() > w.toggle(40 + column)->geometry().bottom());
            QVERIFY(qAbs(preset->geometry().center().x() - w.toggle(40 + column)->geometry().center().x()) <= 2);
        }
        // The minimum defaults to 2 and accepts one character only.
        QCOMPARE(w.get<QLineEdit>("Edit1")->text(), QStringLiteral("2"));
        QCOMPARE(w.get<QLineEdit>("Edit1")->maxLength(), 1);
        QVERIFY(w.get<QRadioButton>("RadioButton1")->isChecked());
        // The whole-period choice starts hidden, but later tests check it directly.
        QVERIFY(!w.get<QRadioButton>("RadioButton4")->isVisible());
        auto* re1 = w.get<ReportBox>("re1");
        QCOMPARE(w.report(), QStringLiteral("\n")); // one empty line
        QTest::keyClicks(re1, QStringLiteral("x")); // read-only
        QCOMPARE(w.report(), QStringLiteral("\n"));
        QCOMPARE(re1->font().family(), QStringLiteral("Verdana"));
        QVERIFY(re1->font().bold());
        QCOMPARE(re1->font().pointSize(), 12);
        QCOMPARE(re1->palette().color(QPalette::Text), Colors::Blue);
        // Label9, frequency, actual delay and historical delay all start empty.
        QCOMPARE(w.fields(), QStringLiteral("|||"));
        QVERIFY(w.get("Edit5")->isVisible() && w.get("Label7")->isVisible());
        QVERIFY(w.get("Memo1")->isHidden());
        QVERIFY(w.ready());

        // Each of the main window's three group buttons brings the window back, unchanged.
        for (const char* opener : {"SpeedButton9", "SpeedButton10"}) {
            // SpeedButton22 hides the window without closing the program.
            w.press("SpeedButton22");
            QVERIFY(w.window()->isHidden());
            click(w.app.get<QPushButton>("TForm1", QString::fromLatin1(opener)));
            QVERIFY(w.window()->isVisible());
            QVERIFY(w.selected().isEmpty());
            QCOMPARE(w.report(), QStringLiteral("\n"));
        }
    }

    // A click swaps aqua and white. A label painted any other colour keeps that colour when
    // clicked.
    void togglesSwapAquaAndWhiteOnly()
    {
        WorkDir dir;
        GroupWindow w;
        w.choose({7});
        QCOMPARE(w.selected(), QList<int>{7});
        w.choose({7});
        QVERIFY(w.selected().isEmpty());
        // 50 is clicked twice and drops out again; the result is sorted whatever the click order.
        w.choose({50, 1, 50, 25});
        QCOMPARE(w.selected(), (QList<int>{1, 25}));
        setBackground(w.toggle(3), Colors::Red);
        w.choose({3});
        QCOMPARE(background(w.toggle(3)), Colors::Red);
    }

    // The toggles are one stop of Tab: inside, the arrows move as in the grid and Space presses.
    void arrowsMoveBetweenTheTogglesAndTabLeavesThem()
    {
        WorkDir dir;
        groupWorkedExample().writeTo(dir.archivePath());
        GroupWindow w;
        QWidget* window = w.window();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        w.toggle(1)->setFocus();
        // Moving left from column one or up from row one keeps the focus where it is; the focus
        // does not wrap.
        const struct {
            Qt::Key key;
            int focused;
        } moves[] = {{Qt::Key_Right, 2}, {Qt::Key_Down, 12}, {Qt::Key_Left, 11}, {Qt::Key_Left, 11},
                     {Qt::Key_Up, 1},    {Qt::Key_Up, 1},    {Qt::Key_Down, 11}, {Qt::Key_Down, 21}};
        for (const auto& move : moves) {
            QTest::keyClick(window->focusWidget(), move.key);
            QCOMPARE(window->focusWidget(), w.toggle(move.focused));
        }
        // Space toggles the focused number just as a click does.
        QTest::keyClick(window->focusWidget(), Qt::Key_Space);
        QCOMPARE(w.selected(), QList<int>{21});
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        QVERIFY(!qobject_cast<QLabel*>(window->focusWidget()));
        QTest::keyClick(window->focusWidget(), Qt::Key_Backtab);
        QCOMPARE(window->focusWidget(), w.toggle(21)); // back where it left
    }

    // Row presets are SpeedButton1 to SpeedButton5. Column presets are SpeedButton10 to
    // SpeedButton19, where column 10 holds the numbers ending in zero, so SpeedButton19 appears
    // twice. SpeedButton25 selects even numbers and SpeedButton26 odd ones.
    void presetsReplaceTheSelection_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<int>>("numbers");
        for (int row = 1; row <= 5; ++row)
            QTest::addRow("row %d", row) << QStringLiteral("SpeedButton%1").arg(row)
                                         << range(10 * row - 9, 1, 10 * row);
        for (int digit = 1; digit <= 10; ++digit)
            QTest::addRow("column %d", digit) << QStringLiteral("SpeedButton%1").arg(digit + 9) << range(digit, 10, 50);
        QTest::newRow("ending with zero") << "SpeedButton19" << QList<int>{10, 20, 30, 40, 50};
        QTest::newRow("even") << "SpeedButton25" << range(2, 2, 50);
        QTest::newRow("odd") << "SpeedButton26" << range(1, 2, 49);
    }
    void presetsReplaceTheSelection()
    {
        QFETCH(QString, button);
        QFETCH(QList<int>, numbers);
        WorkDir dir;
        GroupWindow w;
        // A prior selection shows that a preset replaces the selection instead of adding to it.
        w.choose({7, 22, 50});
        w.press(button);
        QCOMPARE(w.selected(), numbers);
        w.press(button); // pressing it again changes nothing
        QCOMPARE(w.selected(), numbers);
    }

    // SpeedButton1 followed by SpeedButton19 leaves only the tens, so each preset replaces the
    // last. Clicking 1 after the odd preset removes it (3 to 49), and clicking 2 adds one number:
    // 24 + 1 = 25.
    void presetsAndClicksTogether()
    {
        WorkDir dir;
        GroupWindow w;
        w.choose({7});
        w.press("SpeedButton2");
        QCOMPARE(w.selected(), range(11, 1, 20));
        w.press("SpeedButton1");
        w.press("SpeedButton19");
        QCOMPARE(w.selected(), (QList<int>{10, 20, 30, 40, 50}));
        w.press("SpeedButton26");
        w.choose({1});
        QCOMPARE(w.selected(), range(3, 2, 49));
        w.choose({2});
        QCOMPARE(w.selected().size(), 25);
    }

    // SpeedButton23 shows and hides the memo and switches its own caption between Help and Close
    // Help.
    void helpShowsAndHidesItsMemoOverTheFigures()
    {
        WorkDir dir;
        GroupWindow w;
        w.press("SpeedButton23");
        QVERIFY(w.get("Memo1")->isVisible());
        QCOMPARE(w.get<QPushButton>("SpeedButton23")->text(), QStringLiteral("Close Help"));
        QCOMPARE(background(w.get("Memo1")), Colors::Aqua);
        // It lies over the figures: what is under the field of the frequency is the memo.
        const QWidget* edit2 = w.get("Edit2");
        QWidget* column = w.get("Memo1")->parentWidget(); // the window may scroll it out of view
        // The centre of Edit2 is looked up in the memo's parent, so hit-testing there tells which
        // widget lies on top.
        const QWidget* top = column->childAt(edit2->mapTo(column, edit2->rect().center()));
        QVERIFY(top == w.get("Memo1") || w.get("Memo1")->isAncestorOf(top));
        w.press("SpeedButton23");
        QVERIFY(w.get("Memo1")->isHidden());
        QCOMPARE(w.get<QPushButton>("SpeedButton23")->text(), QStringLiteral("Help"));
    }

    // SpeedButton20 empties the report, the selection and the figures. The minimum, the period
    // choice, the help memo and the hidden historical delay stay as they were.
    void resetClearsSelectionAndResultsOnly()
    {
        WorkDir dir;
        groupWorkedExample().writeTo(dir.archivePath());
        GroupWindow w;
        w.press("SpeedButton20");
        QCOMPARE(w.report(), QString()); // the initial empty line is gone
        QVERIFY(w.selected().isEmpty());

        // A search over the whole period hides the historical delay; Reset leaves it hidden.
        w.get<QRadioButton>("RadioButton4")->setChecked(true);
        w.choose({5, 12});
        w.search("2");
        QVERIFY(w.get("Edit5")->isHidden() && w.get("Label7")->isHidden());
        // With the whole period chosen, the historical delay field stays empty.
        QCOMPARE(w.fields(), QStringLiteral("5|2|1|"));
        w.get<QLineEdit>("Edit1")->setText("3");
        w.press("SpeedButton23");
        w.press("SpeedButton20");
        QCOMPARE(w.report(), QString());
        QCOMPARE(w.fields(), QStringLiteral("|||"));
        QVERIFY(w.selected().isEmpty());
        QVERIFY(w.get("Edit5")->isHidden() && w.get("Label7")->isHidden());
        QCOMPARE(w.get<QLineEdit>("Edit1")->text(), QStringLiteral("3"));
        QVERIFY(w.get<QRadioButton>("RadioButton4")->isChecked());
        QVERIFY(w.get("Memo1")->isVisible());
    }

    // The search runs while the main window is showing another draw, to check that the window's
    // display survives the search.
    void workedExampleThroughTheWindow()
    {
        WorkDir dir;
        groupWorkedExample().writeTo(dir.archivePath());
        MessageCapture messages;
        BeepCount beep;
        GroupWindow w;
        // Steps the main window to a different draw before the search.
        click(w.app.get<QAbstractButton>("TForm1", "SpeedButton1")); // the main window shows draw 4
        w.choose({12, 5});
        w.search("2");
        QCOMPARE(w.report(), text(workedReport));
        QCOMPARE(w.fields(), QStringLiteral("5|2|1|2"));
        QVERIFY(w.get("Edit5")->isVisible() && w.get("Label7")->isVisible());
        QVERIFY(w.ready());
        // A search that finishes beeps once.
        QCOMPARE(beep.beeps, 1);
        QVERIFY(messages.messages.isEmpty());
        TForm1& f = w.app.form1();
        // The search stores its minimum and first year on the main form.
        QCOMPARE(f.GroupMinimum, qint16(2));
        QCOMPARE(f.PeriodFirstYear, qint16(2012));
        // The archive is left after the last record read, the buffer on it; the main window
        // still shows the draw it showed.
        QCOMPARE(f.DrawFile.position(), qint64(5));
        // The shared record buffer holds the last record read, while Label17 and Panelda keep what
        // the main window showed.
        QCOMPARE(f.CurrentDraw.DateText, QStringLiteral("04/05/2012"));
        QCOMPARE(w.app.get<QLabel>("TForm1", "Label17")->text(), QStringLiteral("4"));
        QCOMPARE(w.app.get<QLabel>("TForm1", "Panelda")->text(), QStringLiteral("27/04/2012"));
    }

    // The report's lines are selected by mouse and keyboard, copied and saved as they read,
    // and each is served to the accessibility layer; a long report scrolls to its last line.
    void reportLinesAreSelectedCopiedSavedAndRead()
    {
        WorkDir dir;
        groupWorkedExample().writeTo(dir.archivePath());
        MessageCapture messages;
        GroupWindow w;
        w.choose({12, 5});
        w.search("2");
        auto* re1 = w.get<ReportBox>("re1");
        re1->setFocus();
        // The centre of a report row in viewport coordinates, used to aim clicks and drags.
        auto lineAt = [re1](int row) { return re1->visualRect(re1->model()->index(row, 0)).center(); };
        // Clicking row 1 and then pressing Shift+Down twice selects rows 1 to 3.
        QTest::mouseClick(re1->viewport(), Qt::LeftButton, {}, lineAt(1));
        QTest::keyClick(re1, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(re1, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(re1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), workedReport.mid(1, 3).join(u'\n'));
        QTest::keyClick(re1, Qt::Key_Up, Qt::ShiftModifier); // the selection shrinks back
        QTest::keyClick(re1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), workedReport.mid(1, 2).join(u'\n'));
        // A drag upwards, then Shift and a click below the line the drag began on.
        QTest::mousePress(re1->viewport(), Qt::LeftButton, {}, lineAt(4));
        // A synthesized move event carrying the held left button drags from row 4 up to row 2,
        // which selects rows 2 to 4.
        QMouseEvent move(QEvent::MouseMove, lineAt(2), re1->viewport()->mapToGlobal(lineAt(2)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(re1->viewport(), &move);
        QTest::mouseRelease(re1->viewport(), Qt::LeftButton, {}, lineAt(2));
        QCOMPARE(re1->selectedText(), workedReport.mid(2, 3).join(u'\n'));
        // The Shift-click extends from row 4, where the drag began, so the selection becomes rows
        // 4 to 6.
        QTest::mouseClick(re1->viewport(), Qt::LeftButton, Qt::ShiftModifier, lineAt(6));
        QCOMPARE(re1->selectedText(), workedReport.mid(4, 3).join(u'\n')); // from where the drag began
        QTest::keyClick(re1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(re1, Qt::Key_C, Qt::ControlModifier);
        // The copied text has no final line break, so one is added before comparing.
        QCOMPARE(QApplication::clipboard()->text() + u'\n', text(workedReport));

        // What a screen reader reads: a list, one item a line, each with its text.
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(re1);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->childCount(), int(workedReport.size()));
        QStringList read;
        for (int i = 0; i < list->childCount(); ++i) {
            QCOMPARE(list->child(i)->role(), QAccessible::ListItem);
            read << list->child(i)->text(QAccessible::Name);
        }
        QCOMPARE(read, workedReport);

        // The save is answered with the name "found", and the check expects the file to be written
        // as found.txt.
        FileChoice saveTo(dir.file("found"));
        re1->saveAction()->trigger();
        QCOMPARE(readFile(dir.file("found.txt")), text(workedReport).toUtf8());

        // Tab leaves the report, Shift+Tab comes back.
        QTest::keyClick(re1, Qt::Key_Tab);
        // After the report, Tab goes straight to start.
        QCOMPARE(re1->window()->focusWidget(), w.get("SpeedButton21"));
        QTest::keyClick(re1->window()->focusWidget(), Qt::Key_Backtab);
        QCOMPARE(re1->window()->focusWidget(), re1);

        // After a very long report, End followed by Shift+Up selects the last two lines, and the
        // last line must lie inside the viewport.
        QStringList many;
        for (int i = 0; i < 65534; ++i)
            many << QString::number(i);
        // Clearing the lines also empties the selection.
        re1->clearLines();
        QVERIFY(re1->selectedText().isEmpty());
        re1->appendLines(many);
        QTest::keyClick(re1, Qt::Key_End);
        QTest::keyClick(re1, Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(re1->selectedText(), QStringLiteral("65532\n65533"));
        QVERIFY(re1->viewport()->rect().contains(lineAt(65533)));
        QVERIFY(messages.messages.isEmpty());
    }

    // Records the window's state whenever the report gains lines. Exactly one entry is expected,
    // taken while the search still holds start disabled and the animation running.
    void startIsDisabledAndTheAnimationPlaysDuringTheSearch()
    {
        WorkDir dir;
        groupWorkedExample().writeTo(dir.archivePath());
        GroupWindow w;
        auto* animation = w.get<BusyAnimation>("Animate1");
        QStringList seen; // the window's state each time the report changed with lines in it
        // Changes that leave the report empty are skipped, so only the filled report is recorded.
        QObject::connect(w.get<ReportBox>("re1"), &ReportBox::linesChanged, [&] {
            if (!w.report().isEmpty())
                seen << QStringLiteral("start %1, animation %2 %3")
                            .arg(w.get("SpeedButton21")->isEnabled() ? "enabled" : "disabled",
                                 animation->isVisible() ? "shown" : "hidden",
                                 animation->isPlaying() ? "playing" : "still");
        });
        w.choose({5, 12});
        w.search("2");
        QCOMPARE(seen, QStringList{"start disabled, animation shown playing"});
        QVERIFY(w.ready());
    }

    // The 2011 draw and "1/3/2013" (year read as 13) are skipped, so two draws are examined. At
    // minimum 0 both of them hit, so the actual and historical delays are both 0.
    void minimumZeroListsEveryExaminedDrawAndTheNextSearchStartsEmpty()
    {
        WorkDir dir;
        ArchiveBuilder()
            .draw("30/12/2011", {1, 2, 3, 4, 5}, {1, 2})
            .draw("06/01/2012", {6, 7, 8, 9, 10}, {3, 4})
            .draw("1/3/2013", {11, 12, 13, 14, 15}, {5, 6})
            .draw("13/01/2012", {16, 17, 18, 19, 20}, {7, 8})
            .writeTo(dir.archivePath());
        GroupWindow w;
        w.search("0");
        QCOMPARE(w.report(),
                 text({"****************06/01/2012", "6-7-8-9-10----3-4", "****************13/01/2012",
                       "16-17-18-19-20----7-8", " ", "Examined draws: 2", "Actual delay : 0", "Frequency : 2"}));
        // The frequency is 2, the actual delay 0 and the historical delay 0.
        QCOMPARE(w.fields(), QStringLiteral("2|2|0|0"));
        w.press("SpeedButton1"); // 1..10: still nothing can reach seven
        w.search("7");
        // None of the first search's hit lines carry over; only the summary remains.
        QCOMPARE(w.report(), text({" ", "Examined draws: 2", "Actual delay : 2", "Frequency : 0"}));
        // Both examined draws miss, so the actual and historical delays are both 2.
        QCOMPARE(w.fields(), QStringLiteral("2|0|2|2"));
    }

    // The whole period examines the 2011 draw too: draws 0 and 2 hit with one miss between them,
    // so the maximum is 1. It is stored on the form even though its field is hidden.
    void periodWithoutYearLimitHidesTheHistoricalDelay()
    {
        WorkDir dir;
        ArchiveBuilder()
            .draw("30/12/2011", {1, 2, 3, 4, 5}, {1, 2})
            .draw("06/01/2012", {6, 7, 8, 9, 10}, {3, 4})
            .draw("13/01/2012", {1, 2, 18, 19, 20}, {7, 8})
            .writeTo(dir.archivePath());
        GroupWindow w;
        w.choose({1, 2});
        w.get<QRadioButton>("RadioButton4")->setChecked(true);
        w.search("2");
        QCOMPARE(w.report(),
                 text({"****************30/12/2011", "1-2-3-4-5----1-2", "****************13/01/2012",
                       "1-2-18-19-20----7-8", " ", "Examined draws: 3", "Actual delay : 0", "Frequency : 2"}));
        QCOMPARE(w.fields(), QStringLiteral("3|2|0|"));
        QVERIFY(w.get("Edit5")->isHidden() && w.get("Label7")->isHidden());
        QCOMPARE(w.app.form1().PeriodFirstYear, qint16(0));
        QCOMPARE(w.app.form1().GroupMaxDelay, qint16(1));
        w.get<QRadioButton>("RadioButton1")->setChecked(true);
        w.search("2");
        // Restricted to 2012 onward, the two examined draws give one hit, and draw 06/01 before it
        // gives a historical delay of 1.
        QCOMPARE(w.fields(), QStringLiteral("2|1|0|1"));
        QVERIFY(w.get("Edit5")->isVisible() && w.get("Label7")->isVisible());
    }

    // Each row is a minimum that does not read as a number.
    void minimumThatIsNoNumberLeavesTheWindowReady_data()
    {
        QTest::addColumn<QString>("minimum");
        QTest::newRow("empty") << "";
        QTest::newRow("letter") << "x";
        QTest::newRow("sign alone") << "-";
    }
    void minimumThatIsNoNumberLeavesTheWindowReady()
    {
        QFETCH(QString, minimum);
        WorkDir dir;
        groupWorkedExample().writeTo(dir.archivePath());
        MessageCapture messages;
        BeepCount beep;
        GroupWindow w;
        w.choose({5, 12});
        w.search("2");
        QCOMPARE(beep.beeps, 1);
        w.search(minimum);
        // The error message quotes the text between doubled single quotes, just as the year errors
        // do.
        QCOMPARE(messages.take(), QStringList{QStringLiteral("''%1'' is not a valid integer value").arg(minimum)});
        QCOMPARE(w.report(), QString());
        QCOMPARE(w.fields(), QStringLiteral("|||"));
        QVERIFY(w.ready());
        // The failed search does not beep, so the count stays at the one beep from the earlier
        // search.
        QCOMPARE(beep.beeps, 1);
        w.search("2"); // and the next search runs
        QCOMPARE(w.report(), text(workedReport));
    }

    // The second draw's year contains a letter. The first draw's lines, already shown, stay in the
    // report with no summary after them. There is no beep, and the file is left after the failing
    // record, which the shared buffer still holds.
    void yearThatIsNoNumberStopsTheSearchAtItsDraw()
    {
        WorkDir dir;
        ArchiveBuilder()
            .draw("06/04/2012", {5, 12, 20, 30, 40}, {1, 2})
            .draw("13/04/20l2", {5, 12, 3, 4, 6}, {3, 4})
            .draw("20/04/2012", {5, 12, 8, 9, 10}, {5, 6})
            .writeTo(dir.archivePath());
        MessageCapture messages;
        BeepCount beep;
        GroupWindow w;
        w.choose({5, 12});
        w.search("2");
        QCOMPARE(messages.take(), QStringList{"''20l2'' is not a valid integer value"});
        QCOMPARE(w.report(), text({"****************06/04/2012", "5-12-20-30-40----1-2"}));
        QCOMPARE(w.fields(), QStringLiteral("|||"));
        QVERIFY(w.ready());
        QCOMPARE(beep.beeps, 0);
        QCOMPARE(w.app.form1().DrawFile.position(), qint64(2));
        QCOMPARE(w.app.form1().CurrentDraw.DateText, QStringLiteral("13/04/20l2"));
    }

    // Both searches report zero draws examined with no message, whether the archive was replaced
    // or removed.
    void archiveGoneOrShrunkExaminesNothing()
    {
        WorkDir dir;
        groupWorkedExample().writeTo(dir.archivePath());
        MessageCapture messages;
        GroupWindow w;
        w.choose({5, 12});
        replaceArchive(dir, ArchiveBuilder().draw("06/04/2012", {5, 12, 20, 30, 40}, {1, 2}));
        w.search("2");
        const QString nothing = text({" ", "Examined draws: 0", "Actual delay : 0", "Frequency : 0"});
        QCOMPARE(w.report(), nothing);
        QCOMPARE(w.fields(), QStringLiteral("0|0|0|0"));
        // Now the handle holds the one-draw file; without a file nothing is examined either.
        QVERIFY(QFile::remove(dir.archivePath()));
        w.search("1");
        QCOMPARE(w.report(), nothing);
        QVERIFY(messages.messages.isEmpty());
        QVERIFY(w.ready());
    }

    // Without an archive the search shows the error, writes no report, does not beep and leaves
    // the window ready.
    void noArchiveAtStartReportsTheErrorAndStaysReady()
    {
        WorkDir dir;
        MessageCapture messages;
        BeepCount beep;
        GroupWindow w;
        w.search("2");
        QCOMPARE(messages.take(), QStringList{"File not open: estrazioni.dat"});
        QCOMPARE(w.report(), QString());
        QVERIFY(w.ready());
        QCOMPARE(beep.beeps, 0);
    }

    // Hiding the window and reopening it through another button keeps the selection, the report,
    // the figures and the minimum.
    void hidingAndShowingKeepsEverything()
    {
        WorkDir dir;
        groupWorkedExample().writeTo(dir.archivePath());
        GroupWindow w;
        w.choose({5, 12});
        w.search("2");
        w.press("SpeedButton22");
        QVERIFY(w.window()->isHidden());
        click(w.app.get<QPushButton>("TForm1", "SpeedButton10"));
        QVERIFY(w.window()->isVisible());
        QCOMPARE(w.selected(), (QList<int>{5, 12}));
        QCOMPARE(w.report(), text(workedReport));
        QCOMPARE(w.fields(), QStringLiteral("5|2|1|2"));
        QCOMPARE(w.get<QLineEdit>("Edit1")->text(), QStringLiteral("2"));
    }

    // Each round writes a random archive and clicks a random group. It chooses the period (one
    // round in three takes the whole period) and compares the report and fields with the
    // reference. The historical delay field is expected empty only for the whole period.
    void randomGroupsThroughTheWindowAgreeWithTheReference()
    {
        std::mt19937 rng(77);
        std::uniform_int_distribution<int> minimum(0, 5), length(1, 120), coin(0, 2);
        for (int round = 0; round < 8; ++round) {
            WorkDir dir;
            ArchiveBuilder archive;
            // Numbers[1] to Numbers[5] are the main numbers, and Numbers[6] and Numbers[7] the
            // Euronumbers.
            for (const TDrawRecord& d : randomDraws(rng, length(rng)))
                archive.draw(d.DateText, {d.Numbers[1], d.Numbers[2], d.Numbers[3], d.Numbers[4], d.Numbers[5]},
                             {d.Numbers[6], d.Numbers[7]});
            archive.writeTo(dir.archivePath());
            const QSet<int> group = randomGroup(rng);
            const int min = minimum(rng);
            const bool complete = coin(rng) != 0;
            GroupWindow w;
            for (int n : group)
                click(w.toggle(n));
            w.get<QRadioButton>(complete ? "RadioButton1" : "RadioButton4")->setChecked(true);
            w.search(QString::number(min));
            const GroupFigures want = referenceGroupSearch(archive.draws(), group, min, complete ? 2012 : 0);
            QCOMPARE(w.report(), text(referenceReport(archive.draws(), want)));
            QCOMPARE(w.fields(), QStringLiteral("%1|%2|%3|%4")
                                     .arg(want.examined)
                                     .arg(want.frequency)
                                     .arg(want.delay)
                                     .arg(complete ? QString::number(want.maxDelay) : QString()));
        }
    }

    // Makes three prints: the worked report, the long minimum-0 report and the empty report left
    // by Reset. Each goes to a PDF file in the work directory.
    void printWritesEveryReportLine()
    {
        WorkDir dir;
        ArchiveBuilder archive = groupWorkedExample();
        archive.simulated(150, 9);
        archive.writeTo(dir.archivePath());
        Printing::ScopedPdfRedirect printing(dir.path());
        GroupWindow w;
        w.choose({5, 12});
        w.search("2");
        QStringList shown = w.report().split(u'\n');
        QCOMPARE(shown.mid(0, 4), workedReport.mid(0, 4));
        w.press("SpeedButton24");
        w.search("0"); // 155 hits: more than a page
        w.press("SpeedButton24");
        w.press("SpeedButton20");
        w.press("SpeedButton24"); // an empty report
        const QStringList files = printing.files();
        QCOMPARE(files.size(), 3);

        auto printedLines = [](const QString& file) {
            // Splits the text at line breaks and form feeds and keeps only the lines that are not
            // blank after trimming.
            QStringList lines;
            for (const QString& line : pdfText(file).split(QRegularExpression(QStringLiteral("[\n\f]"))))
                if (!line.trimmed().isEmpty())
                    lines << line.trimmed();
            return lines;
        };
        // Every line as the window shows it; the single space prints as nothing.
        shown.removeAll(QStringLiteral(" "));
        shown.removeAll(QString());
        QCOMPARE(printedLines(files[0]), shown);
        QCOMPARE(pdfPages(files[0]), 1);

        const QStringList long_ = printedLines(files[1]);
        // Each of the 155 hits gives a date line and a numbers line, followed by the three summary
        // lines that are not blank.
        QCOMPARE(long_.size(), 155 * 2 + 3);
        QCOMPARE(long_.first(), QStringLiteral("****************06/04/2012"));
        QCOMPARE(long_.last(), QStringLiteral("Frequency : 155"));
        QVERIFY(pdfPages(files[1]) >= 3);

        // An empty report still produces a PDF file, just with no text.
        QVERIFY(readFile(files[2]).startsWith("%PDF"));
        QVERIFY(printedLines(files[2]).isEmpty());
    }

    // Play shows the animation and restarts it at frame 1, and advance cycles through frames 1 to
    // 8. Stop hides it, and playing again restarts at frame 1.
    void animationLoopsOverEightFrames()
    {
        QWidget host;
        BusyAnimation animation(&host);
        host.show();
        // Hiding it first shows that play itself makes the animation visible.
        animation.hide();
        animation.play();
        QVERIFY(animation.isVisible() && animation.isPlaying());
        QCOMPARE(animation.frame(), 1);
        QList<int> frames;
        for (int i = 0; i < 9; ++i) {
            animation.advance();
            frames << animation.frame();
        }
        QCOMPARE(frames, (QList<int>{2, 3, 4, 5, 6, 7, 8, 1, 2}));
        // The platform plays it by itself.
        QVERIFY(QTest::qWaitFor([&] { return animation.frame() == 4; }));
        QVERIFY(QTest::qWaitFor([&] { return animation.frame() == 1; }));
        // Different frames are different pictures.
        const QImage one = animation.grab().toImage();
        animation.advance();
        QVERIFY(animation.grab().toImage() != one);
        animation.stop();
        QVERIFY(animation.isHidden() && !animation.isPlaying());
        animation.play();
        QCOMPARE(animation.frame(), 1);
    }
};

// These tests create widgets, so they need a full application object.
QTEST_MAIN(GroupSearchWindowTest)
#include "test_groupsearch_window.moc"
