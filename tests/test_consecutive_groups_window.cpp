// The consecutive groups window, driven through its buttons over archives built here.
#include "main/Unit1.h"
#include "support/Bars.h"
#include "support/TestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace testing;

namespace {
// Object name of the consecutive groups window; every widget lookup and chartOf pass it along with
// the widget's own name.
const QString W = QStringLiteral("Tconsecutivi");

// Members are initialised in declaration order, so app must stay first: chart, from and until are
// looked up in it. Tests write their archive before constructing a Window.
struct Window {
    App app;
    BarChart* chart = chartOf(app, W);
    QLineEdit* from = app.get<QLineEdit>(W, "Edit1");
    QLineEdit* until = app.get<QLineEdit>(W, "Edit2");

    void period(int first, int last)
    {
        from->setText(QString::number(first));
        until->setText(QString::number(last));
    }
    // The radio items count from two numbers: size(2) clicks RadioGroup1Item0 and size(5) clicks
    // RadioGroup1Item3, the "5 num" item checked on opening.
    void size(int numbers) { click(app.get<QRadioButton>(W, QStringLiteral("RadioGroup1Item%1").arg(numbers - 2))); }
    void press(const char* button) { click(app.get<QPushButton>(W, QString::fromLatin1(button))); }
};
}

class ConsecutiveTest : public QObject {
    Q_OBJECT

private slots:
    // With "5 num" the span is 4, so group g covers g..g+4 and is reset by a draw holding two
    // numbers in it. Draw 1 (1, 11, 21, 31, 41) has its numbers ten apart and resets nothing.
    void workedExampleOneDrawAndGroupSizeTwo()
    {
        WorkDir dir;
        ArchiveBuilder()
            .draw("02/03/2012", {1, 11, 21, 31, 41}, {1, 2})
            .draw("09/03/2012", {3, 12, 14, 40, 44}, {3, 4})
            .draw("16/03/2012", {20, 21, 50, 51, 0}, {5, 6})
            .writeTo(dir.archivePath());
        Window w;
        QVERIFY(w.app.get<QRadioButton>(W, "RadioGroup1Item3")->isChecked());
        QCOMPARE(w.app.get<QRadioButton>(W, "RadioGroup1Item3")->text(), QStringLiteral("5 num"));

        // "5 num" over draws 1-2: 12-14 resets groups 10, 11 and 12, 40-44 group 40.
        w.period(1, 2);
        w.press("BitBtn1");
        QStringList expected;
        for (int g = 1; g <= 19; ++g)
            expected << QStringLiteral("%1=%2").arg(g).arg(g >= 10 && g <= 12 ? 0 : 2);
        QCOMPARE(bars(*w.chart, 0), expected);
        QCOMPARE(w.chart->marks(0).mid(8, 4), (QStringList{"2", "0", "0", "0"}));
        w.press("Button4");
        // Button4's block starts at group 31, so mid(9, 2) is groups 40 and 41.
        QCOMPARE(bars(*w.chart, 0).mid(9, 2), (QStringList{"40=0", "41=2"}));

        // A one-draw period: the groups the draw hits show 0, all others 1.
        w.period(2, 2);
        // Button2's block is groups 1 to 15.
        w.press("Button2");
        QCOMPARE(bars(*w.chart, 0), (QStringList{"1=1", "2=1", "3=1", "4=1", "5=1", "6=1", "7=1", "8=1", "9=1", "10=0",
                                                 "11=0", "12=0", "13=1", "14=1", "15=1"}));

        // "2 num": only g and g + 1 together reset group g; 50-51 and 0 reset nothing.
        w.size(2);
        w.period(1, 3);
        w.press("Button3");
        // Over draws 1-3 with span 1, only draw 3's 20-21 hits a group, 20. Groups 19 and 21 count
        // all three draws, and Button3 starts at 16, so mid(3, 3) is 19 to 21.
        QCOMPARE(bars(*w.chart, 0).mid(3, 3), (QStringList{"19=3", "20=0", "21=3"}));
        w.press("Button4");
        QCOMPARE(barLabels(*w.chart, 0), numberTexts(31, 49));
        QCOMPARE(bars(*w.chart, 0).last(), QStringLiteral("49=3"));
        // Group 50 is off the chart but still filled: 51 is out of range, so it counts 3. Group 1
        // also counts 3, since draw 3's 0 is out of range and no draw holds 1 and 2.
        QCOMPARE(w.app.form1().ConsecutiveDelay[50], qint16(3));
        QCOMPARE(w.app.form1().ConsecutiveDelay[1], qint16(3));
    }

    // Button4's block ends at the last g whose g + span stays within 50, which is 51 minus the
    // size: 2 numbers give 49, 5 give 46 and 9 give 42.
    void everyButtonShowsItsBlockForEachSize()
    {
        WorkDir dir;
        ArchiveBuilder archive;
        archive.simulated(240, 5);
        archive.writeTo(dir.archivePath());
        Window w;
        w.period(17, 233);
        // Each button recomputes with the size chosen now and shows its own groups.
        auto shown = [&w](int first, int last) {
            QStringList out;
            for (int g = first; g <= last; ++g)
                out << QStringLiteral("%1=%2").arg(g).arg(w.app.form1().ConsecutiveDelay[size_t(g)]);
            return out;
        };
        for (const auto& [numbers, lastGroup] : {std::pair{2, 49}, std::pair{5, 46}, std::pair{9, 42}}) {
            w.size(numbers);
            w.press("BitBtn1");
            QCOMPARE(barLabels(*w.chart, 0), numberTexts(1, 19));
            QCOMPARE(bars(*w.chart, 0), shown(1, 19));
            w.press("Button2");
            QCOMPARE(barLabels(*w.chart, 0), numberTexts(1, 15));
            w.press("Button3");
            QCOMPARE(barLabels(*w.chart, 0), numberTexts(16, 30));
            QCOMPARE(bars(*w.chart, 0), shown(16, 30));
            w.press("Button4");
            QCOMPARE(barLabels(*w.chart, 0), numberTexts(31, lastGroup));
            QCOMPARE(bars(*w.chart, 0), shown(31, lastGroup));
            QCOMPARE(w.app.form1().ConsecutiveSpan, qint16(numbers - 1));
        }
        // The calculation leaves the period's last draw in the record buffer.
        QCOMPARE(w.app.form1().CurrentDraw.DateText, archive.draws()[232].DateText);
    }

    // SpeedButton20 on the main form opens the window and writes the archive's draw count into
    // until. Button1 sets until back to that count, keeps a given from and writes 1 into an empty
    // one.
    void periodEndFromTheArchive()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(37).writeTo(dir.archivePath());
        Window w;
        QCOMPARE(w.until->text(), QString());
        click(w.app.get<QPushButton>("TForm1", "SpeedButton20"));
        QVERIFY(w.app.window(W)->isVisible());
        QCOMPARE(w.until->text(), QStringLiteral("37")); // filled on opening
        w.from->setText("5");
        w.until->setText("9");
        w.press("Button1");
        QCOMPARE(w.until->text(), QStringLiteral("37"));
        QCOMPARE(w.from->text(), QStringLiteral("5"));
        w.from->clear();
        w.press("Button1");
        QCOMPARE(w.from->text(), QStringLiteral("1"));
        // Reopening keeps what the user typed.
        w.until->setText("30");
        // BitBtn2 hides the window; opening it again leaves until as typed.
        w.press("BitBtn2");
        QVERIFY(!w.app.window(W)->isVisible());
        click(w.app.get<QPushButton>("TForm1", "SpeedButton20"));
        QCOMPARE(w.until->text(), QStringLiteral("30"));
    }

    // A valid run over all 20 draws first shows groups 1-19, and each bad period afterwards must
    // leave those bars unchanged.
    void periodOutsideTheArchiveIsReportedAndKeepsTheChart()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(20).writeTo(dir.archivePath());
        Window w;
        MessageCapture messages;
        w.period(1, 20);
        w.press("BitBtn1");
        const QStringList shown = bars(*w.chart, 0);
        QCOMPARE(shown.size(), 19);
        struct Case {
            const char* from;
            const char* until;
            const char* message;
        };
        // Periods past the archive, reversed, or starting at zero or below share one message.
        // Empty or non-numeric text gets the integer conversion message instead.
        for (const Case c : {Case{"1", "21", "Check the period: draws from 1 to 20"},
                             Case{"9", "8", "Check the period: draws from 1 to 20"},
                             Case{"0", "5", "Check the period: draws from 1 to 20"},
                             Case{"-3", "5", "Check the period: draws from 1 to 20"},
                             Case{"1", "", "'''' is not a valid integer value"},
                             Case{"x1", "5", "''x1'' is not a valid integer value"}}) {
            w.from->setText(c.from);
            w.until->setText(c.until);
            for (const char* button : {"BitBtn1", "Button2", "Button3", "Button4"}) {
                // Each of the four buttons checks the period itself, so every press must yield
                // exactly that one message.
                w.press(button);
                QCOMPARE(messages.take(), QStringList{c.message});
                QCOMPARE(bars(*w.chart, 0), shown);
            }
        }
    }
};

// QTEST_MAIN, not the GUI-less variant, because the test drives real widgets.
QTEST_MAIN(ConsecutiveTest)
#include "test_consecutive_groups_window.moc"
