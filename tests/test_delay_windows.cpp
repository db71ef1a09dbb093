// The delay and frequency windows of the main numbers and of the Euronumbers, driven through
// their buttons over hand-made archives: the bars, the periods, the order switch they share,
// the chart's colour, the help text and printing.
#include "main/Unit1.h"
#include "platform/BarChart.h"
#include "platform/Printing.h"
#include "platform/Widgets.h"
#include "support/TestSupport.h"
#include "windows/DelayChartWindow.h"
#include "windows/Unit9.h"

#include <QBarCategoryAxis>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QValueAxis>

using namespace testing;

namespace {
// Looks up the QChartView named "Chart1" inside the named window and wraps it with BarChart::from,
// so every check below reads bars, colours and axes through one interface.
BarChart* chartOf(App& app, const char* window)
{
    return BarChart::from(app.get<QChartView>(QString::fromLatin1(window), QStringLiteral("Chart1")));
}

// The bars of one series as "label=value label=value ...".
QString bars(BarChart* chart, int series)
{
    // Each point is written as label=value with QString::number, so a bar height of 5.0 prints as
    // "5" and matches the integers that run() produces.
    QStringList parts;
    for (int i = 0; i < chart->count(series); ++i)
        parts << chart->label(series, i) + u'=' + QString::number(chart->value(series, i));
    return parts.join(u' ');
}

// "from=value ... to=value" for the numbers from..to, as `bars` writes them.
QString run(int from, int to, int value)
{
    // For example, run(24, 26, 5) gives "24=5 25=5 26=5", the same text bars() writes for three
    // such bars.
    QStringList parts;
    for (int n = from; n <= to; ++n)
        parts << QStringLiteral("%1=%2").arg(n).arg(value);
    return parts.join(u' ');
}

// Joins run() results and literal pieces with single spaces, so the expected text lines up with
// the single-space output of bars().
QString join(std::initializer_list<QString> pieces) { return QStringList(pieces).join(u' '); }

// Finds the push button by object name in the named window and clicks it, which runs the same
// handler a user's click would.
void press(App& app, const char* window, const char* button)
{
    click(app.get<QPushButton>(QString::fromLatin1(window), QString::fromLatin1(button)));
}

// Eleven draws in which 1..23 never come out, 24..26 last came out six draws from the end, and
// 27..50 more recently: 24, 25 and 26 tie at the 25th bar in delay order.
ArchiveBuilder tieArchive()
{
    // The eleven draws on the main numbers: 24..26 appear only in draw 6, so five draws follow and
    // each has delay 5. The Euronumbers come out 1 eight times, 2 six times, 4 four times, 6
    // twice, and 3 and 5 once each. 7 and 8 never come out.
    ArchiveBuilder b;
    // Gives dates "01/03/2012" to "05/03/2012". Draws 1..5 repeat 27..31 with Euronumbers 1 and 2.
    for (int k = 0; k < 5; ++k)
        b.draw(QStringLiteral("0%1/03/2012").arg(k + 1), {27, 28, 29, 30, 31}, {1, 2});
    b.draw("06/04/2012", {24, 25, 26, 27, 28}, {1, 3})
        .draw("13/04/2012", {27, 28, 29, 30, 31}, {1, 4})
        .draw("20/04/2012", {32, 33, 34, 35, 36}, {1, 4})
        .draw("27/04/2012", {37, 38, 39, 40, 41}, {2, 4})
        .draw("04/05/2012", {42, 43, 44, 45, 46}, {6, 4})
        .draw("11/05/2012", {47, 48, 49, 50, 27}, {6, 5});
    return b;
}

// Adds entries from..to inclusive. Over 1..50 the frequencies must add up to five times the number
// of draws read, because each draw holds five main numbers.
int sum(const std::array<qint16, 91>& table, int from, int to)
{
    int s = 0;
    for (int n = from; n <= to; ++n)
        s += table[size_t(n)];
    return s;
}

// Each main number's delay over the last `count` draws, counted here by looking backwards.
std::array<int, 51> delaysOfLast(const std::vector<TDrawRecord>& draws, int count)
{
    // Every number starts at `count`, meaning it was not seen in the window. The scan then walks
    // back from the newest draw, where back = 0 gives delay 0. Only positions 1..5 of Numbers are
    // searched, and `count` must not exceed draws.size().
    std::array<int, 51> delay{};
    for (int n = 1; n <= 50; ++n) {
        delay[size_t(n)] = count;
        for (int back = 0; back < count; ++back) {
            const TDrawRecord& d = draws[draws.size() - 1 - size_t(back)];
            if (std::find(d.Numbers.begin() + 1, d.Numbers.begin() + 6, n) != d.Numbers.begin() + 6) {
                delay[size_t(n)] = back;
                break;
            }
        }
    }
    return delay;
}
}

class DelayWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Combo popups open without animation for the whole run.
    void initTestCase() { QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false); }

    // ---- Main numbers: the groups ----

    void openingShowsTheFirstGroupByDelayAndTheNextGroupStartsAtTheCut()
    {
        WorkDir dir;
        tieArchive().writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        // A value set before opening, to show that opening the window replaces it with the cut of
        // the new group (5 below).
        app.form1().GroupCutValue = 77;
        // SpeedButton5 on the main form opens the "Tritardi" window and fills it in the current
        // order, which starts as delay order.
        press(app, "TForm1", "SpeedButton5");
        QWidget* window = app.window("Tritardi");
        QVERIFY(window->isVisible());
        QCOMPARE(app.form1().OrderMode, QStringLiteral("rita"));

        BarChart* chart = chartOf(app, "Tritardi");
        // Never drawn: delay 11, the period's size, frequency 0. Of the three tying at 5, the
        // smaller two complete the 25. 27 and 47..50, in the last draw, are not there.
        QCOMPARE(bars(chart, 0), join({run(1, 23, 11), "24=5 25=5"}));
        // The frequency series follows the delay order bar by bar, so 1..23 show 0 and 24 and 25
        // show the single time they came out.
        QCOMPARE(bars(chart, 1), join({run(1, 23, 0), "24=1 25=1"}));
        // The largest delay equals the period's size, 11, because 1..23 were never drawn.
        QCOMPARE(app.form1().MaxDelay, qint16(11));
        // The cut is the value of the 25th bar: 24 and 25 sit at delay 5.
        QCOMPARE(app.form1().GroupCutValue, qint16(5));
        QCOMPARE(chart->color(0), QColor(Qt::blue));
        QCOMPARE(chart->color(1), QColor(Qt::red));
        // The first bar's mark is its delay, 11.
        QCOMPARE(chart->marks(0).first(), QStringLiteral("11"));
        QCOMPARE(chart->marks(1).first(), QString()); // a zero shows no text
        QCOMPARE(chart->marks(1).last(), QStringLiteral("1"));
        // One category per bar, labelled by position 1..25, not by number.
        QCOMPARE(chart->categoryAxis()->categories().size(), 25);
        QCOMPARE(chart->categoryAxis()->categories().last(), QStringLiteral("25"));

        // The hidden "Next group" starts again at the cut value and goes down to 0, delays only.
        auto* next = app.get<QPushButton>("Tritardi", "SpeedButton1");
        // The button is hidden, but click() still runs its handler.
        QVERIFY(next->isHidden());
        next->click();
        // The walk starts again at the cut, 5, so 24..26 come first and the numbers below follow
        // one value at a time. Within a value the numbers go up, which puts 27 before 47..50 at 0.
        // The group stops at 45 numbers, short of 50.
        QCOMPARE(bars(chart, 0), join({run(24, 26, 5), run(28, 31, 4), run(32, 36, 3), run(37, 41, 2), run(42, 46, 1),
                                       "27=0", run(47, 50, 0)}));
        // The next group draws the delay series only, leaving the frequency series empty.
        QCOMPARE(chart->count(1), 0);
        // The next group did not fill its 50 places, so the cut keeps the value from the first
        // group.
        QCOMPARE(app.form1().GroupCutValue, qint16(5));
        QCOMPARE(messages.messages, QStringList());
    }

    void changeOrderTwiceComesBackToTheSameBars()
    {
        WorkDir dir;
        tieArchive().writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        press(app, "TForm1", "SpeedButton5");
        BarChart* chart = chartOf(app, "Tritardi");
        // The opening bars in delay order, kept to compare after switching order twice.
        const QString delays = bars(chart, 0), frequencies = bars(chart, 1);

        // SpeedButton7 flips OrderMode between "rita" and "freq" and redraws in the new order.
        press(app, "Tritardi", "SpeedButton7");
        QCOMPARE(app.form1().OrderMode, QStringLiteral("freq"));
        // Frequencies: 27 came out 8 times, 28 seven, 29..31 six, then the ones drawn once.
        QCOMPARE(bars(chart, 1), join({"27=8 28=7", run(29, 31, 6), run(24, 26, 1), run(32, 48, 1)}));
        // The delay series follows the frequency order bar for bar.
        QCOMPARE(bars(chart, 0), join({"27=0", run(28, 31, 4), run(24, 26, 5), run(32, 36, 3), run(37, 41, 2),
                                       run(42, 46, 1), "47=0 48=0"}));
        // The 25th bar in frequency order has frequency 1.
        QCOMPARE(app.form1().GroupCutValue, qint16(1));
        app.get<QPushButton>("Tritardi", "SpeedButton1")->click();
        // Starting again from 1 and going down to 0: the 22 numbers drawn once, then 1..23 that
        // never came out, for 45 bars.
        QCOMPARE(bars(chart, 1), join({run(24, 26, 1), run(32, 50, 1), run(1, 23, 0)}));
        // In frequency order the next group keeps the delay series as well, one bar for each of
        // the 45 numbers.
        QCOMPARE(chart->count(0), 45);

        // A second press returns to delay order and redraws the very same bars.
        press(app, "Tritardi", "SpeedButton7");
        QCOMPARE(app.form1().OrderMode, QStringLiteral("rita"));
        QCOMPARE(bars(chart, 0), delays);
        QCOMPARE(bars(chart, 1), frequencies);
        QCOMPARE(messages.messages, QStringList());
    }

    void threeDrawsInFrequencyOrderGiveFifteenPairsAndKeepTheCut()
    {
        WorkDir dir;
        // Fifteen distinct main numbers, each drawn once, so frequency order cannot fill 25 bars.
        ArchiveBuilder()
            .draw("02/03/2012", {1, 2, 3, 4, 5}, {1, 2})
            .draw("09/03/2012", {10, 20, 30, 40, 50}, {3, 4})
            .draw("16/03/2012", {11, 12, 13, 14, 15}, {5, 6})
            .writeTo(dir.archivePath());
        App app;
        press(app, "TForm1", "SpeedButton5");
        // Set after opening, so only the frequency run below can change it.
        app.form1().GroupCutValue = 77;
        press(app, "Tritardi", "SpeedButton7");
        BarChart* chart = chartOf(app, "Tritardi");
        // Every number ties at 1, so the bars run in number order.
        QCOMPARE(bars(chart, 1), join({run(1, 5, 1), "10=1", run(11, 15, 1), "20=1 30=1 40=1 50=1"}));
        // 1..5 are in the first draw (delay 2), 10 and 20..50 in the second (delay 1), and 11..15
        // in the last (delay 0).
        QCOMPARE(bars(chart, 0), join({run(1, 5, 2), "10=1", run(11, 15, 0), "20=1 30=1 40=1 50=1"}));
        // The group never filled, so no cut value was found and the old one stays.
        QCOMPARE(app.form1().GroupCutValue, qint16(77));
    }

    // ---- Main numbers: the period ----

    void lastDrawsPeriod_data()
    {
        // What is typed in Edit1 before the run.
        QTest::addColumn<QString>("typed");
        // What Edit1 shows after the run.
        QTest::addColumn<QString>("used");
        QTest::addColumn<int>("draws"); // draws covered; 0: the run stops with a message
        // A typed N covers the last N draws plus the newest, so 10 covers 11.
        QTest::newRow("10 covers 11") << QStringLiteral("10") << QStringLiteral("10") << 11;
        // "0", an empty field and a negative number are each rewritten to "150", which covers 151
        // draws.
        QTest::newRow("0 becomes 150") << QStringLiteral("0") << QStringLiteral("150") << 151;
        QTest::newRow("empty becomes 150") << QStringLiteral("") << QStringLiteral("150") << 151;
        QTest::newRow("negative becomes 150") << QStringLiteral("-4") << QStringLiteral("150") << 151;
        // "00" is left as typed, reads as 0 and covers only the newest draw.
        QTest::newRow("00 is the last draw") << QStringLiteral("00") << QStringLiteral("00") << 1;
        // 199 or more covers the whole archive of 200 draws.
        QTest::newRow("199 is all") << QStringLiteral("199") << QStringLiteral("199") << 200;
        QTest::newRow("200 is all") << QStringLiteral("200") << QStringLiteral("200") << 200;
        QTest::newRow("5000 is all") << QStringLiteral("5000") << QStringLiteral("5000") << 200;
        // Text that is not an integer stops the run with an error message and leaves the chart
        // empty.
        QTest::newRow("not a number") << QStringLiteral("1x") << QStringLiteral("1x") << 0;
    }

    void lastDrawsPeriod()
    {
        QFETCH(QString, typed);
        QFETCH(QString, used);
        QFETCH(int, draws);
        WorkDir dir;
        ArchiveBuilder archive;
        // An archive of 200 generated draws, each with five main numbers.
        archive.simulated(200, 5);
        archive.writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        // The window is shown directly, not through the main form's button, so nothing is counted
        // until SpeedButton7.
        app.window("Tritardi")->show();
        auto* panel = app.get<QWidget>("Tritardi", "Panel2");
        // The panel with Edit1 appears only once "Last draws" is chosen.
        QVERIFY(panel->isHidden());
        click(app.get<QRadioButton>("Tritardi", "RadioGroup1Item1"));
        QVERIFY(!panel->isHidden());
        QCOMPARE(app.get<QRadioButton>("Tritardi", "RadioGroup1Item1")->text(), QStringLiteral("Last draws"));
        app.get<QLineEdit>("Tritardi", "Edit1")->setText(typed);
        // Forcing "freq" first makes SpeedButton7 switch to delay order and recount over the
        // chosen period.
        app.form1().OrderMode = QStringLiteral("freq");
        press(app, "Tritardi", "SpeedButton7"); // to delay order, over the period

        // Edit1 shows the value the run actually used.
        QCOMPARE(app.get<QLineEdit>("Tritardi", "Edit1")->text(), used);
        BarChart* chart = chartOf(app, "Tritardi");
        if (draws == 0) {
            QCOMPARE(messages.take(), QStringList{"''1x'' is not a valid integer value"});
            QCOMPARE(chart->count(0), 0);
            return;
        }
        QCOMPARE(messages.messages, QStringList());
        // Five main numbers per draw read, so the sum reveals how many draws the period covered.
        QCOMPARE(sum(app.form1().NumberFrequency, 1, 50), 5 * draws);
        // The expected delays, counted independently by walking back over the same number of
        // draws.
        const std::array<int, 51> expected = delaysOfLast(archive.draws(), draws);
        for (int n = 1; n <= 50; ++n)
            QCOMPARE(int(app.form1().NumberDelay[size_t(n)]), expected[size_t(n)]);
        // In delay order the first bar is the largest delay.
        QCOMPARE(chart->value(0, 0), double(*std::max_element(expected.begin(), expected.end())));

        // Back to the complete archive: the panel goes away and the period is all 200 draws.
        click(app.get<QRadioButton>("Tritardi", "RadioGroup1Item0"));
        QVERIFY(panel->isHidden());
        press(app, "Tritardi", "SpeedButton7");
        QCOMPARE(sum(app.form1().NumberFrequency, 1, 50), 5 * 200);
    }

    void wizardCutOffLastsOneRun()
    {
        WorkDir dir;
        ArchiveBuilder archive;
        archive.simulated(150, 9);
        archive.writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        TForm1& f = app.form1();
        app.window("Tritardi")->show();
        f.OrderMode = QStringLiteral("rita");
        // Label7 of f.migliori holds the cut-off. With WizardCutOff set to 1, a value of 99 reads
        // draws 1..100 of the 150.
        f.migliori->Label7->setText(QStringLiteral("99"));
        f.WizardCutOff = 1;
        press(app, "Tritardi", "SpeedButton7");
        // 100 draws read, five numbers each.
        QCOMPARE(sum(f.NumberFrequency, 1, 50), 5 * 100);
        // The run clears WizardCutOff, so the cut-off applies to one run only.
        QCOMPARE(f.WizardCutOff, qint16(0));
        std::vector<TDrawRecord> first100(archive.draws().begin(), archive.draws().begin() + 100);
        const std::array<int, 51> expected = delaysOfLast(first100, 100);
        for (int n = 1; n <= 50; ++n)
            QCOMPARE(int(f.NumberDelay[size_t(n)]), expected[size_t(n)]);
        // CurrentDraw ends as the last draw read, the 100th, not the archive's last.
        QCOMPARE(f.CurrentDraw.DateText, first100.back().DateText);

        press(app, "Tritardi", "SpeedButton7"); // the switch is off again: the radio group holds
        QCOMPARE(sum(f.NumberFrequency, 1, 50), 5 * 150);

        // A period beyond the archive reads nothing and draws nothing, and still ends the mode.
        f.migliori->Label7->setText(QStringLiteral("150"));
        f.WizardCutOff = 1;
        press(app, "Tritardi", "SpeedButton7");
        QCOMPARE(chartOf(app, "Tritardi")->count(0), 0);
        // The largest values are reset to 0 even when nothing is read.
        QCOMPARE(f.MaxDelay, qint16(0));
        QCOMPARE(f.MaxFrequency, qint16(0));
        QCOMPARE(sum(f.NumberDelay, 1, 50), 0);
        QCOMPARE(f.WizardCutOff, qint16(0));
        QCOMPARE(messages.messages, QStringList());
    }

    // ---- Main numbers: archives without draws, damaged archives ----

    void emptyMissingAndVanishedArchives()
    {
        WorkDir dir;
        {
            // A zero-byte archive holds no draws.
            writeFile(dir.archivePath(), QByteArray());
            MessageCapture messages;
            App app;
            // No group is formed from an empty archive, so the cut keeps its earlier value.
            app.form1().GroupCutValue = 12;
            press(app, "TForm1", "SpeedButton5");
            QVERIFY(app.window("Tritardi")->isVisible());
            QCOMPARE(chartOf(app, "Tritardi")->count(0), 0);
            QCOMPARE(chartOf(app, "Tritardi")->chart()->title(),
                     QStringLiteral("Delay and Frequency of Numbers - First 5 numbers in results are considered "));
            QCOMPARE(app.form1().GroupCutValue, qint16(12));
            QCOMPARE(messages.messages, QStringList());
        }
        {
            // The archive goes away while the program runs: nothing is counted or drawn.
            tieArchive().writeTo(dir.archivePath());
            MessageCapture messages;
            App app;
            press(app, "TForm1", "SpeedButton5");
            // The archive is opened once at start-up and then removed before the run below.
            QVERIFY(QFile::remove(dir.archivePath()));
            // A cut-off of 5 asks for draws 1..6, which the archive had, but the file is gone.
            app.form1().migliori->Label7->setText(QStringLiteral("5"));
            app.form1().WizardCutOff = 1;
            press(app, "Tritardi", "SpeedButton7");
            QCOMPARE(chartOf(app, "Tritardi")->count(0), 0);
            QCOMPARE(app.form1().MaxDelay, qint16(0));
            QCOMPARE(app.form1().WizardCutOff, qint16(0));
            QCOMPARE(messages.messages, QStringList());
        }
        {
            // No archive at start-up: the run stops with the archive error before anything.
            MessageCapture messages;
            App app;
            // Discards whatever was shown while the program started, so only messages from the
            // button press are counted.
            messages.take();
            press(app, "TForm1", "SpeedButton5");
            const QStringList shown = messages.take();
            // Exactly one message, and it speaks of the archive not being open.
            QCOMPARE(shown.size(), 1);
            QVERIFY2(shown.first().contains("not open"), qPrintable(shown.first()));
            QCOMPARE(chartOf(app, "Tritardi")->count(0), 0);
        }
    }

    void damagedNumbersAreSkipped()
    {
        WorkDir dir;
        // Values outside 1..50 for main numbers and outside 1..8 for Euronumbers, plus a number
        // repeated in one draw.
        ArchiveBuilder()
            .draw("02/03/2012", {0, 51, 90, -3, 32767}, {9, 0})
            .draw("09/03/2012", {-32768, 91, 7, 7, 255}, {-1, 200})
            .draw("16/03/2012", {1, 2, 3, 4, 5}, {8, 8})
            .writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        TForm1& f = app.form1();
        // Entries outside 1..50, preset to show that the counts never write there.
        f.NumberDelay[51] = 123;
        f.NumberFrequency[90] = 321;
        f.NumberDelay[0] = 5;
        press(app, "TForm1", "SpeedButton5");
        // 7 appears twice in draw 2, so its delay is 1.
        QCOMPARE(f.NumberDelay[7], qint16(1));
        QCOMPARE(f.NumberFrequency[7], qint16(2)); // once per position holding it
        // 6 never appears in the three draws, so its delay equals the period, 3.
        QCOMPARE(f.NumberDelay[6], qint16(3));
        QCOMPARE(f.MaxFrequency, qint16(2));
        // Only 7 twice and 1..5 once count: 2 + 5 = 7.
        QCOMPARE(sum(f.NumberFrequency, 1, 50), 7);
        QCOMPARE(f.NumberDelay[51], qint16(123));
        QCOMPARE(f.NumberFrequency[90], qint16(321));
        QCOMPARE(f.NumberDelay[0], qint16(5));

        // SpeedButton19 on the main form opens the Euronumbers' window, "TRitardieuro".
        press(app, "TForm1", "SpeedButton19");
        // Only draw 3 has valid Euronumbers (8 twice), so 1..7 have delay 3. 8 has delay 0 and
        // gets no bar.
        QCOMPARE(bars(chartOf(app, "TRitardieuro"), 0), run(1, 7, 3));
        // Frequency 2 for 8, counted once per position.
        QCOMPARE(f.NumberFrequency[8], qint16(2));
        QCOMPARE(f.NumberFrequency[90], qint16(321));
        QCOMPARE(messages.messages, QStringList());
    }

    // ---- Euronumbers ----

    void euronumbersWindowAndTheSharedOrder()
    {
        WorkDir dir;
        tieArchive().writeTo(dir.archivePath()); // Euronumbers: 7 and 8 never, 6 and 5 last
        MessageCapture messages;
        App app;
        TForm1& f = app.form1();
        press(app, "TForm1", "SpeedButton5");
        const QString mainDelays = bars(chartOf(app, "Tritardi"), 0);
        // Kept to show that the Euronumbers' counts touch neither the main numbers' delays nor the
        // cut.
        const qint16 delayOf30 = f.NumberDelay[30], cut = f.GroupCutValue;

        // The Euronumbers share the same tables as the main numbers, but only entries 1..8 are
        // rewritten.
        press(app, "TForm1", "SpeedButton19");
        QVERIFY(app.window("TRitardieuro")->isVisible());
        BarChart* euro = chartOf(app, "TRitardieuro");
        // 5 and 6 of the last draw have delay 0 and are left out: six Euronumbers at most.
        QCOMPARE(bars(euro, 0), QStringLiteral("7=11 8=11 3=5 1=3 2=2 4=1"));
        // The frequency series follows the delay order: 1 eight times, 2 six times, 4 four times.
        QCOMPARE(bars(euro, 1), QStringLiteral("7=0 8=0 3=1 1=8 2=6 4=4"));
        QCOMPARE(f.NumberDelay[30], delayOf30); // the main numbers' entries stay
        QCOMPARE(f.GroupCutValue, cut);
        QCOMPARE(euro->color(0), QColor(Qt::blue));
        QCOMPARE(euro->color(1), QColor(Qt::red));

        // Frequency order leaves out the two that never came out.
        press(app, "TRitardieuro", "SpeedButton7");
        QCOMPARE(f.OrderMode, QStringLiteral("freq"));
        // 3 and 5 tie at 1 and go in number order. 7 and 8, at 0, get no bar.
        QCOMPARE(bars(euro, 1), QStringLiteral("1=8 2=6 4=4 6=2 3=1 5=1"));

        // The main numbers' window turns the shared switch back to delay order.
        press(app, "Tritardi", "SpeedButton7");
        QCOMPARE(f.OrderMode, QStringLiteral("rita"));
        QCOMPARE(bars(chartOf(app, "Tritardi"), 0), mainDelays);

        // Closing keeps the Euronumbers' bars; Reset recomputes them in the current order.
        press(app, "TRitardieuro", "BitBtn1");
        QVERIFY(!app.window("TRitardieuro")->isVisible());
        QCOMPARE(euro->count(1), 6);
        app.window("TRitardieuro")->show();
        // SpeedButton3 is "Reset". It recounts in delay order, which the main numbers' window
        // restored above.
        press(app, "TRitardieuro", "SpeedButton3");
        QCOMPARE(bars(euro, 0), QStringLiteral("7=11 8=11 3=5 1=3 2=2 4=1"));

        // Closing the main numbers' window empties its chart.
        press(app, "Tritardi", "BitBtn1");
        QVERIFY(!app.window("Tritardi")->isVisible());
        // Unlike the Euronumbers' window, closing this one clears both series.
        QCOMPARE(chartOf(app, "Tritardi")->count(0), 0);
        QCOMPARE(chartOf(app, "Tritardi")->count(1), 0);
        QCOMPARE(messages.messages, QStringList());
    }

    // ---- What both windows share ----

    void backgroundCycleReturnsToWhiteAfterSevenPresses()
    {
        WorkDir dir;
        tieArchive().writeTo(dir.archivePath());
        App app;
        for (const char* window : {"Tritardi", "TRitardieuro"}) {
            BarChart* chart = chartOf(app, window);
            // Each chart starts on white.
            QCOMPARE(chart->background(), QColor(Qt::white));
            QList<QColor> seen;
            // Seven presses of SpeedButton2 step once through the whole cycle.
            for (int i = 0; i < 7; ++i) {
                press(app, window, "SpeedButton2");
                seen << chart->background();
            }
            // The seven colours in order. The second is taken from scrollBarColor(), and the last
            // brings the chart back to white.
            const QList<QColor> cycle{QColor(0, 255, 255), scrollBarColor(),  QColor(0, 128, 0),    QColor(0, 0, 0),
                                      QColor(128, 0, 128), QColor(0, 0, 128), QColor(255, 255, 255)};
            QCOMPARE(seen, cycle);
        }
        // A colour that is not in the cycle is returned unchanged.
        QCOMPARE(nextChartBackground(QColor(1, 2, 3)), QColor(1, 2, 3));
        // Closing and opening again keeps the colour.
        press(app, "Tritardi", "SpeedButton2");
        press(app, "Tritardi", "BitBtn1");
        press(app, "TForm1", "SpeedButton5");
        QCOMPARE(chartOf(app, "Tritardi")->background(), QColor(0, 255, 255));
    }

    void helpTextOpensAndCloses()
    {
        WorkDir dir;
        App app;
        for (const char* window : {"Tritardi", "TRitardieuro"}) {
            auto* memo = app.get<QPlainTextEdit>(window, "Memo1");
            auto* button = app.get<QPushButton>(window, "SpeedButton6");
            app.window(window)->show();
            // The help text starts hidden.
            QVERIFY(memo->isHidden());
            // SpeedButton6 toggles the help and swaps its caption between "Close Help" and "How to
            // read graph".
            click(button);
            QVERIFY(memo->isVisible());
            QCOMPARE(button->text(), QStringLiteral("Close Help"));
            click(button);
            QVERIFY(memo->isHidden());
            QCOMPARE(button->text(), QStringLiteral("How to read graph"));
            // The help text sits on a cyan background.
            QCOMPARE(background(memo), QColor(0, 255, 255));
        }
        QCOMPARE(app.get<QPlainTextEdit>("Tritardi", "Memo1")->toPlainText().split(u'\n'),
                 (QStringList{"Delays and Frequency", "", "In this graph are shown most drawn",
                              "numbers  (25 of all 50) or most", "delayed.", "", "You can order bars from left to",
                              "right by delay or by frequency.", "", "You can revert order at any time",
                              "to evaluate best numbers to play.", ""}));
        QCOMPARE(app.get<QPlainTextEdit>("TRitardieuro", "Memo1")->toPlainText().split(u'\n').mid(2, 3),
                 (QStringList{"In this graph is shawn delay and", "frequency of last two numbers", "in the draw"}));
    }

    void printWritesTheWindowAsOnePictureAndCancelPrintsNothing()
    {
        WorkDir dir;
        tieArchive().writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        press(app, "TForm1", "SpeedButton5");
        const QString folder = dir.file("printed");
        QDir().mkpath(folder);
        QStringList files;
        {
            // While this object lives, print jobs are written as PDF files into the folder and the
            // print dialog is skipped.
            Printing::ScopedPdfRedirect printing(folder);
            press(app, "Tritardi", "SpeedButton4");
            press(app, "TForm1", "SpeedButton19");
            press(app, "TRitardieuro", "SpeedButton4");
            files = printing.files();
        }
        // One PDF per window printed.
        QCOMPARE(files.size(), 2);
        for (const QString& file : files) {
            QProcess info;
            // Runs the external pdfinfo tool to read the page count.
            info.start(QStringLiteral("pdfinfo"), {file});
            QVERIFY(info.waitForFinished());
            // Each window prints on exactly one page.
            QVERIFY2(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")),
                     qPrintable(file));
            QProcess images;
            // pdfimages -list prints one row for each image in the file.
            images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file});
            QVERIFY(images.waitForFinished());
            const QStringList rows = QString::fromUtf8(images.readAllStandardOutput()).trimmed().split(u'\n');
            QVERIFY2(rows.size() >= 3, qPrintable(rows.join(u'\n'))); // two heading lines, then the picture
        }

        // The real dialog, cancelled: no job starts.
        bool dialogSeen = false;
        // Runs once the event loop turns inside the modal print dialog, then finds the dialog and
        // rejects it.
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                dialogSeen = true;
                dialog->reject();
            }
        });
        // With no redirect active, the real QPrintDialog opens.
        press(app, "Tritardi", "SpeedButton4");
        QVERIFY(dialogSeen);
        // Cancelling added no PDF to the folder.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
        // Nothing but the archive, "estrazioni.dat", is written in the work folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"estrazioni.dat"});
        QCOMPARE(messages.messages, QStringList());
    }

    void hiddenAndMissingControls()
    {
        // The main numbers' window keeps "Reset" and "Next group" hidden (their handlers are
        // tested above); the Euronumbers' window shows "Reset", has no next group and lists only
        // the complete archive.
        WorkDir dir;
        App app;
        // SpeedButton3 ("Reset") and SpeedButton1 ("Next group") exist in the main numbers' window
        // but are hidden.
        QVERIFY(app.get<QPushButton>("Tritardi", "SpeedButton3")->isHidden());
        QVERIFY(app.get<QPushButton>("Tritardi", "SpeedButton1")->isHidden());
        QVERIFY(!app.get<QPushButton>("TRitardieuro", "SpeedButton3")->isHidden());
        // The Euronumbers' window has no "Next group" button and no "Last draws" choice.
        QVERIFY(!app.find<QPushButton>("TRitardieuro", "SpeedButton1"));
        QVERIFY(!app.find<QRadioButton>("TRitardieuro", "RadioGroup1Item1"));
        QVERIFY(!app.get<QLabel>("TRitardieuro", "Label8")->isHidden());
        for (const char* window : {"Tritardi", "TRitardieuro"}) {
            QVERIFY(app.get<QRadioButton>(window, "RadioGroup1Item0")->isChecked());
            // Both windows start on the complete archive with "150" in Edit1.
            QCOMPARE(app.get<QLineEdit>(window, "Edit1")->text(), QStringLiteral("150"));
            // The value axis title is drawn in red in both windows.
            QCOMPARE(chartOf(app, window)->valueAxis()->titleBrush().color(), QColor(Qt::red));
        }
    }
};

// Builds a full QApplication, since the windows need widgets.
QTEST_MAIN(DelayWindowsTest)
#include "test_delay_windows.moc"
