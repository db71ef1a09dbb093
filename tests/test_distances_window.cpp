// The cyclometric distances window, driven through its buttons over archives built here.
#include "main/Unit1.h"
#include "support/Bars.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace testing;

namespace {
// Object name of the distances window; every control lookup in Window and every press goes through
// it.
const QString W = QStringLiteral("Tdistanze");

struct Window {
    // Members are initialised in declaration order, so app exists before the lookups below use it;
    // each test writes its archive before constructing a Window.
    App app;
    BarChart* chart = chartOf(app, W);
    QLineEdit* from = app.get<QLineEdit>(W, "Edit1");
    QLineEdit* until = app.get<QLineEdit>(W, "Edit2");
    QCheckBox* delayOnly = app.get<QCheckBox>(W, "CheckBox1");

    void period(int first, int last)
    {
        // Only fills the two period fields as decimal text; the window checks the period only when
        // one of its buttons is pressed.
        from->setText(QString::number(first));
        until->setText(QString::number(last));
    }
    // Looks the button up by object name on each press, so a misspelt name fails inside app.get
    // rather than at construction.
    void press(const char* button) { click(app.get<QPushButton>(W, QString::fromLatin1(button))); }
};
}

class DistanceTest : public QObject {
    Q_OBJECT

private slots:
    // Series 0 holds delays and series 1 frequencies. After draws 1-2, distance 2 occurs in both
    // (1-3, then 3-5), so it reads 2=2 with delay 0; distance 3 occurs only in draw 1, so it reads
    // 3=1 with delay 1. Distance 12 never occurs, so its delay equals the two draws of the period.
    void handMadeDistancesAndBlocks()
    {
        WorkDir dir;
        // Draw 1: 10-35 (25), 1-50 (1), 1-3 (2), 50-3 (3), ...; draw 2: 3-40 (13), 3-5 (2), ...;
        // draw 3 holds two equal numbers and values outside 1..50 only.
        ArchiveBuilder()
            .draw("02/03/2012", {10, 35, 1, 50, 3}, {1, 2})
            .draw("09/03/2012", {3, 40, 5, 7, 9}, {3, 4})
            .draw("16/03/2012", {8, 8, 0, 51, -20}, {5, 6})
            .writeTo(dir.archivePath());
        Window w;
        QCOMPARE(w.delayOnly->text(), QStringLiteral("Show delay only"));
        QVERIFY(!w.delayOnly->isChecked());
        w.period(1, 2);
        w.press("BitBtn1");
        // BitBtn1 charts distances 2 to 12, eleven bars a series.
        QCOMPARE(barLabels(*w.chart, 0), numberTexts(2, 12));
        QCOMPARE(barLabels(*w.chart, 1), numberTexts(2, 12));
        QCOMPARE(bars(*w.chart, 0).mid(0, 3), (QStringList{"2=0", "3=1", "4=0"}));
        QCOMPARE(bars(*w.chart, 1).mid(0, 3), (QStringList{"2=2", "3=1", "4=1"}));
        QCOMPARE(bars(*w.chart, 0).last(), QStringLiteral("12=2"));
        QCOMPARE(bars(*w.chart, 1).last(), QStringLiteral("12=0"));
        // The mark text of the last frequency bar follows its value, here the 0 of distance 12.
        QCOMPARE(w.chart->marks(1).last(), QStringLiteral("0"));

        // Button3 charts distances 13 to 25. Distance 25 (10-35) occurs only in draw 1, giving
        // delay 1 and frequency 1. Distance 13 (3-40) occurs in draw 2, the last.
        w.press("Button3");
        QCOMPARE(barLabels(*w.chart, 0), numberTexts(13, 25));
        QCOMPARE(barLabels(*w.chart, 1), numberTexts(13, 25));
        QCOMPARE(bars(*w.chart, 0).first(), QStringLiteral("13=0"));
        QCOMPARE(bars(*w.chart, 1).first(), QStringLiteral("13=1"));
        QCOMPARE(bars(*w.chart, 0).last(), QStringLiteral("25=1"));
        QCOMPARE(bars(*w.chart, 1).last(), QStringLiteral("25=1"));

        // The third draw holds no distance at all: every delay grows by one.
        w.period(1, 3);
        w.press("Button2");
        QCOMPARE(bars(*w.chart, 0).mid(0, 2), (QStringList{"2=1", "3=2"}));
        // The arrays are indexed by the distance itself. Distance 1 (1-50) occurs in draw 1 only,
        // so over draws 1-3 its delay is 2 and its frequency 1.
        QCOMPARE(w.app.form1().DistanceDelay[1], qint16(2));
        QCOMPARE(w.app.form1().DistanceFrequency[1], qint16(1));
    }

    void delayOnlyLeavesNoRedBars()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(30).writeTo(dir.archivePath());
        Window w;
        w.period(1, 30);
        w.press("Button3");
        // Thirteen frequency bars, for distances 13 to 25.
        QCOMPARE(w.chart->count(1), 13);
        click(w.delayOnly);
        QVERIFY(w.delayOnly->isChecked());
        QCOMPARE(w.chart->count(1), 13); // ticking the box alone redraws nothing
        // With the box ticked, each button redraws the delays only. Button3 gives 13 bars; BitBtn1
        // and Button2 give 11, for distances 2 to 12.
        for (const char* button : {"Button3", "BitBtn1", "Button2"}) {
            w.press(button);
            QCOMPARE(w.chart->count(1), 0);
            QCOMPARE(w.chart->count(0), QByteArray(button) == "Button3" ? 13 : 11);
        }
        // Unticking and pressing again brings the frequency series back.
        click(w.delayOnly);
        w.press("BitBtn1");
        QCOMPARE(w.chart->count(1), 11);
    }

    void periodChecksAndTheArchiveEnd()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(25).writeTo(dir.archivePath());
        Window w;
        MessageCapture messages;
        // Opening the window from the main window sets the end of the period to the archive's last
        // draw, 25.
        click(w.app.get<QPushButton>("TForm1", "SpeedButton17"));
        QVERIFY(w.app.window(W)->isVisible());
        QCOMPARE(w.until->text(), QStringLiteral("25"));
        w.press("BitBtn1");
        // Kept so the refused periods below can be shown to leave both series exactly as they
        // were.
        const QStringList delays = bars(*w.chart, 0), frequencies = bars(*w.chart, 1);
        // Three periods refused with the same message: an end past the archive, a start after the
        // end, and a start of 0.
        for (const auto& [from, until] : {std::pair{"1", "26"}, std::pair{"12", "11"}, std::pair{"0", "3"}}) {
            w.from->setText(from);
            w.until->setText(until);
            w.press("Button3");
            QCOMPARE(messages.take(), QStringList{"Check the period: draws from 1 to 25"});
            QCOMPARE(bars(*w.chart, 0), delays);
            QCOMPARE(bars(*w.chart, 1), frequencies);
        }
        // Text that is not an integer gets its own message, quoting the text in doubled single
        // quotes.
        w.until->setText("2 5");
        w.press("Button2");
        QCOMPARE(messages.take(), QStringList{"''2 5'' is not a valid integer value"});

        w.from->clear();
        w.until->setText("3");
        // With an empty start, Button1 sets the whole archive, 1 to 25, overriding the typed end.
        // With "abc" in the start field it leaves the field as it is and shows no message.
        w.press("Button1");
        QCOMPARE(w.from->text(), QStringLiteral("1"));
        QCOMPARE(w.until->text(), QStringLiteral("25"));
        w.from->setText("abc");
        w.press("Button1");
        QCOMPARE(w.from->text(), QStringLiteral("abc"));
        // BitBtn2 only hides the window.
        w.press("BitBtn2");
        QVERIFY(!w.app.window(W)->isVisible());
        // Nothing was shown since the last take, not even for the "abc" start.
        QVERIFY(messages.messages.isEmpty());
    }
};

QTEST_MAIN(DistanceTest)
#include "test_distances_window.moc"
