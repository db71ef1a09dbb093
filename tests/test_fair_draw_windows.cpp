// What a fair draw would show, where the user sees it: the fair-draw check window, the fair-draw
// lines and tooltips of the charts, the group search's two figures and the wizard's test on past
// draws. Every figure here was worked out by hand for the small archives below.
#include "archive/SimulatedDraws.h"
#include "base/Shown.h"
#include "main/Unit1.h"
#include "platform/TextGrid.h"
#include "platform/Widgets.h"
#include "stats/FairnessFigures.h"
#include "support/Bars.h"
#include "support/TestSupport.h"

#include <QAbstractBarSeries>
#include <QAction>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QToolTip>

using namespace testing;

namespace {
// Object name of the fair-draw check window; every app.window and app.get lookup of that window in
// this file goes through it.
const QString F = QStringLiteral("TFairness");

// Two draws: number 1 in both, 2..9 once; Euronumber 1 in both, 2 and 3 once.
void writeTwoDraws(const QString& path)
{
    // Only number 1 and Euronumber 1 appear in both draws, so number 1 gives the single gap of 1
    // that the gap chart shows. Main numbers 1 to 9 appear, so the other 41 stay out for both
    // draws, which sets the longest delay of 2.
    ArchiveBuilder()
        .draw("02/03/2012", {1, 2, 3, 4, 5}, {1, 2})
        .draw("09/03/2012", {1, 6, 7, 8, 9}, {1, 3})
        .writeTo(path);
}

// Joins every column of row r with '|', so a whole grid row compares as one string. The tests read
// number rows from 1 upward.
QString row(const TextGrid* grid, int r)
{
    QStringList cells;
    for (int c = 0; c < grid->columns(); ++c)
        cells << grid->cellText(c, r);
    return cells.join(u'|');
}

// The line's levels, one per bar: each bar's step is two points at the same level.
QList<double> levels(const QLineSeries* line, Qt::Orientation values)
{
    // Each bar's step is a pair of points, so every other point is taken. The i + 1 bound drops a
    // trailing unpaired point. Points (0,0.2) (1,0.2) (1,0.3) (2,0.3) give [0.2, 0.3]. Horizontal
    // bar charts carry their values on x, hence the orientation argument.
    QList<double> out;
    const QList<QPointF> points = line->points();
    for (qsizetype i = 0; i + 1 < points.size(); i += 2)
        out << (values == Qt::Vertical ? points[i].y() : points[i].x());
    return out;
}

// The anchors a help page holds, in order.
QStringList anchors(const QString& page)
{
    // A page that cannot be opened yields no anchors, so the check that the four opened sections
    // are present fails for it.
    QFile file(page);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList out;
    // Only lowercase-letter names written exactly as <a name="..."> are counted; any other
    // spelling of an anchor is not seen.
    const QRegularExpression anchor(QStringLiteral("<a name=\"([a-z]+)\">"));
    // globalMatch walks the page front to back, so the list keeps the page's order, and the
    // language test compares order as well as content.
    for (const QRegularExpressionMatch& m : anchor.globalMatch(QString::fromUtf8(file.readAll())))
        out << m.captured(1);
    return out;
}

// The windows speak `locale`'s numbers while it lives, then the point again.
struct ShownLanguage {
    // The locale applies from construction, so a ShownLanguage must be made before App for the
    // windows to pick it up.
    explicit ShownLanguage(const QLocale& locale) { setShownLocale(locale); }
    // Resets to the C locale, not to whatever was shown before, so later slots again see points as
    // decimal separators.
    ~ShownLanguage() { setShownLocale(QLocale::c()); }
    // Copies are deleted so that a copy's destructor cannot reset the locale while the original
    // still lives.
    ShownLanguage(const ShownLanguage&) = delete;
    ShownLanguage& operator=(const ShownLanguage&) = delete;
};

// Rests the pointer on bar `index` of `series` and returns the tooltip shown.
QString hover(BarChart& chart, int series, int index)
{
    // Takes the chart's first series as its bar series; constFirst needs the chart to hold at
    // least one series.
    auto* bars = qobject_cast<QAbstractBarSeries*>(chart.chart()->series().constFirst());
    // Emitting hovered directly, rather than moving the pointer, runs the connected slots at once
    // in this thread, so QToolTip::text() already holds the tooltip.
    emit bars->hovered(true, index, chart.set(series));
    return QToolTip::text();
}
}

// Each slot writes its own archive into a fresh WorkDir before starting App, so each slot's
// figures depend only on that slot's draws.
class FairDrawWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Frequencies 2, 1 and 0 against 0.2 expected: X² = 49/45 * 50; Euronumbers 7/6 * 8.
    void fairnessCheckOfTwoDraws()
    {
        WorkDir dir;
        writeTwoDraws(dir.archivePath());
        // MessageCapture is created before App so that messages raised during startup are caught
        // too; the last check demands there are none.
        MessageCapture messages;
        App app;
        app.form1().findChild<QAction*>("FairDrawCheck")->trigger();
        QVERIFY(app.window(F)->isVisible());
        const auto* grid = app.get<TextGrid>(F, "FairGrid");
        // Number 1: frequency 2 against 2 × 0.1 = 0.2 expected, outside its range 0 - 1. Delay 0
        // has chance 1, so 100.0 % and 50 × 1 = 50.0 numbers expected. Row 2: delay 1 gives 0.9,
        // so 90.0 % and 45.0. Row 10: delay 2 gives 0.81, so 81.0 % and 40.5.
        QCOMPARE(row(grid, 1), QStringLiteral("1|2|0.2|0 - 1|0|100.0|50.0"));
        QCOMPARE(row(grid, 2), QStringLiteral("2|1|0.2|0 - 1|1|90.0|45.0"));
        QCOMPARE(row(grid, 10), QStringLiteral("10|0|0.2|0 - 1|2|81.0|40.5"));
        QCOMPARE(row(grid, 50), QStringLiteral("50|0|0.2|0 - 1|2|81.0|40.5"));
        // Euronumber rows: chance 2/8 per draw, so 0.5 expected over two draws with range 0 - 2.
        // Euronumber 2, out one draw, has 0.75, giving 75.0 % and 0.75 × 8 = 6.0.
        QCOMPARE(row(grid, 52), QStringLiteral("1|2|0.5|0 - 2|0|100.0|8.0"));
        QCOMPARE(row(grid, 53), QStringLiteral("2|1|0.5|0 - 2|1|75.0|6.0"));
        // 50 main rows plus 8 Euronumber rows leave two rows, 0 and 51, that hold no number.
        QCOMPARE(grid->rows(), 60);
        // Too few draws for any test: no X², no verdict.
        QCOMPARE(app.get<QLabel>(F, "ChiSquareMain")->text(),
                 QStringLiteral("Too few draws to judge: this test needs at least 50."));
        QCOMPARE(app.get<QLabel>(F, "ChiSquareEuro")->text(),
                 QStringLiteral("Too few draws to judge: this test needs at least 20."));
        QCOMPARE(app.get<QLabel>(F, "Verdict")->text(),
                 QStringLiteral("too few draws to judge: the tests need at least 50 draws"));
        // With no verdict the false-alarm rate line stays empty.
        QCOMPARE(app.get<QLabel>(F, "FalseAlarmRate")->text(), QString());
        // 41 numbers out for both draws: any two draws leave some number out that long.
        QCOMPARE(app.get<QLabel>(F, "LongestDelayMain")->text(),
                 QStringLiteral("Longest delay: 2 draws (41 numbers). In a fair draw the longest of the 50 delays "
                                "reaches 2 or more in 100.0 % of archives this long."));
        // 20 duets drawn; 1225 (243/245)^2 expected never drawn.
        QCOMPARE(app.get<QLabel>(F, "DuetsNeverDrawn")->text(),
                 QStringLiteral("1205, a fair draw expects 1205.1 (95 % range 1204 - 1206)"));
        // Number 1 came back after one draw: one gap of 1 against 50 * 1 * 0.1² expected.
        const QList<QAbstractSeries*> series = app.get<QChartView>(F, "GapChart")->chart()->series();
        QCOMPARE(series.size(), 2);
        const QBarSet* observed = qobject_cast<QAbstractBarSeries*>(series[0])->barSets().constFirst();
        const auto* expected = qobject_cast<QLineSeries*>(series[1]);
        QCOMPARE(observed->objectName(), QStringLiteral("ObservedGaps"));
        QCOMPARE(expected->objectName(), QStringLiteral("ExpectedGaps"));
        // Only one gap length occurs, so there is one bar of height 1, and the expected line has
        // one point at x 0, the first bar's position, at height 0.5.
        QCOMPARE(observed->count(), 1);
        QCOMPARE(observed->at(0), 1.0);
        QCOMPARE(expected->points(), QList<QPointF>{QPointF(0, 0.5)});
        QCOMPARE(messages.messages, QStringList());
    }

    // The first case sits in its own braces so that its App and WorkDir are destroyed before the
    // missing-archive case builds new ones.
    void fairnessVerdictAndMissingArchive()
    {
        {
            // Numbers in turn, 1-5, 6-10, ..., 46-50: perfectly even, yet nothing like chance.
            WorkDir dir;
            ArchiveBuilder cyclic;
            for (int i = 0; i < 600; ++i) {
                // m cycles 0, 5, ..., 45 and e cycles 0, 2, 4, 6. Over 600 draws each main number
                // comes out 60 times, exactly 600 × 0.1, and each Euronumber 150 times, exactly
                // 600 × 0.25. That is why X² is 0.
                const int m = 5 * (i % 10), e = 2 * (i % 4);
                cyclic.draw("02/03/2012", {m + 1, m + 2, m + 3, m + 4, m + 5}, {e + 1, e + 2});
            }
            cyclic.writeTo(dir.archivePath());
            App app;
            app.form1().findChild<QAction*>("FairDrawCheck")->trigger();
            QCOMPARE(app.get<QLabel>(F, "ChiSquareMain")->text(),
                     QStringLiteral("X² = 0.00, 49 degrees of freedom, p = 1.000"));
            QCOMPARE(app.get<QLabel>(F, "Verdict")->text(),
                     QStringLiteral("unusual: the main numbers come out far too evenly for chance; the Euronumbers "
                                    "come out far too evenly for chance; far more duets never drawn than a fair draw "
                                    "leaves; the gaps between appearances do not follow a fair draw's curve"));
            // Red marks an unusual verdict; green, below, marks a consistent one.
            QCOMPARE(textColor(app.get<QLabel>(F, "Verdict")), Colors::Red);
            // A fair archive of the same length.
            ArchiveBuilder().simulated(600, SimulatedDraws::DefaultSeed).writeTo(dir.archivePath());
            // The archive is rewritten under the same App and the action triggered again. The new
            // verdict shows that each trigger reads the archive afresh.
            app.form1().findChild<QAction*>("FairDrawCheck")->trigger();
            QCOMPARE(app.get<QLabel>(F, "Verdict")->text(), QStringLiteral("consistent with a fair draw"));
            QCOMPARE(textColor(app.get<QLabel>(F, "Verdict")), Colors::Green);
            // The simulated rate at 600 draws, and the count outside the ranges at this length.
            const FairnessFigures::FalseAlarmRate rate = FairnessFigures::falseAlarmRate(600);
            // The expected text below is built from this same simulated rate, so the test bounds
            // the rate here instead of writing its digits out.
            QVERIFY(rate.rate > 0.03 && rate.rate < 0.05 && rate.error < 0.002);
            QCOMPARE(app.get<QLabel>(F, "FalseAlarmRate")->text(),
                     QStringLiteral("These tests call a fair archive of this length unusual about %1 of the time "
                                    "(simulated, \u00b1\u00a0%2 %).")
                         .arg(FairDraw::chanceText(rate.rate), QString::number(100 * rate.error, 'f', 1)));
            QCOMPARE(app.get<QLabel>(F, "FairGridCaption")->text(),
                     QStringLiteral("With 50 numbers, a fair draw shows about 2.5 with a chance of delay under 5 % and "
                                    "about 2.1 (0.3 of the 8 Euronumbers) outside their 95 % range: a few such numbers "
                                    "are no sign of anything."));
        }
        WorkDir dir;
        MessageCapture messages;
        App app;
        // Clears whatever startup reported, so exactly one message must come from the trigger
        // itself.
        messages.take();
        app.form1().findChild<QAction*>("FairDrawCheck")->trigger();
        const QStringList shown = messages.take();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.front().startsWith(QStringLiteral("File not open")), qPrintable(shown.front()));
        // A failed archive read leaves the window hidden.
        QVERIFY(!app.window(F)->isVisible());
    }

    // The windows' language: its decimal separator in the figures, its help page behind the button,
    // with every section the buttons open. Languages without a page of their own read English.
    void fairnessInTheWindowsLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("duets");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << "C"
                                 << "1|2|0.2|0 - 1|0|100.0|50.0"
                                 << "1205, a fair draw expects 1205.1 (95 % range 1204 - 1206)"
                                 << "figures-help.html"
                                 << "What these figures mean";
        QTest::newRow("Italian") << "it_IT"
                                 << "1|2|0,2|0 - 1|0|100,0|50,0"
                                 << "1205, a fair draw expects 1205,1 (95 % range 1204 - 1206)"
                                 << "figures-help.it.html"
                                 << "Cosa significano questi dati";
        QTest::newRow("German") << "de_DE"
                                << "1|2|0,2|0 - 1|0|100,0|50,0"
                                << "1205, a fair draw expects 1205,1 (95 % range 1204 - 1206)"
                                << "figures-help.de.html"
                                << "Was diese Kennzahlen bedeuten";
        // Swiss German keeps the point as its decimal separator but shares the German help page.
        QTest::newRow("Swiss German") << "de_CH"
                                      << "1|2|0.2|0 - 1|0|100.0|50.0"
                                      << "1205, a fair draw expects 1205.1 (95 % range 1204 - 1206)"
                                      << "figures-help.de.html"
                                      << "Was diese Kennzahlen bedeuten";
        // French shows comma decimals yet falls back to the English page and title.
        QTest::newRow("French") << "fr_FR"
                                << "1|2|0,2|0 - 1|0|100,0|50,0"
                                << "1205, a fair draw expects 1205,1 (95 % range 1204 - 1206)"
                                << "figures-help.html"
                                << "What these figures mean";
    }

    void fairnessInTheWindowsLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, grid);
        QFETCH(QString, duets);
        QFETCH(QString, page);
        QFETCH(QString, title);
        // Declared first so it is destroyed last, after App and the other locals, resetting the
        // locale only once the windows are gone.
        const ShownLanguage language{QLocale(locale)};
        WorkDir dir;
        writeTwoDraws(dir.archivePath());
        MessageCapture messages;
        App app;
        app.form1().findChild<QAction*>("FairDrawCheck")->trigger();
        QCOMPARE(row(app.get<TextGrid>(F, "FairGrid"), 1), grid);
        QCOMPARE(app.get<QLabel>(F, "DuetsNeverDrawn")->text(), duets);
        click(app.get<QPushButton>(F, "HelpButton"));
        const auto* help = app.get<QTextBrowser>("TFiguresHelp", "HelpText");
        QVERIFY(help->isVisible());
        // The browser reports the qrc: URL, while anchors() opens the same resource through the
        // ":/help/" path.
        QCOMPARE(help->source(), QUrl(QStringLiteral("qrc:/help/") + page));
        QCOMPARE(help->documentTitle(), title);
        const QStringList sections = anchors(QStringLiteral(":/help/") + page);
        // Every translated page must hold the English page's anchors in the same order, so no
        // button lands on a missing section.
        QCOMPARE(sections, anchors(QStringLiteral(":/help/figures-help.html")));
        for (const char* opened : {"verdict", "wizard", "longest", "chance"})
            QVERIFY2(sections.contains(QLatin1StringView(opened)), opened);
        QCOMPARE(messages.messages, QStringList());
    }

    // Over two draws a main number is out with chance 0.1 and expected 0.2 times; Euronumbers 0.25, 0.5.
    void delayChartsShowTheFairFrequency()
    {
        WorkDir dir;
        writeTwoDraws(dir.archivePath());
        App app;
        click(app.get<QPushButton>("TForm1", "SpeedButton5"));
        BarChart& chart = *chartOf(app, "Tritardi");
        QCOMPARE(chart.count(0), 25); // numbers 10..34, delay 2
        const QLineSeries* line = chart.baseline(1);
        QCOMPARE(line->objectName(), QStringLiteral("FairSeries"));
        // 25 levels of 2 × 0.1 = 0.2, the fair frequency over two draws, one level per bar.
        QCOMPARE(levels(line, Qt::Vertical), QList<double>(25, 0.2));
        QVERIFY(line->isVisible());
        // Every one of the 25 bars has the longest delay, which two draws always leave.
        QCOMPARE(hover(chart, 0, 0),
                 QStringLiteral("Fair draw: a delay of 2 or more has a chance of 81.0 %; 40.5 of the 50 numbers "
                                "expected with it. The longest of the 50 delays reaches 2 or more in 100.0 % of "
                                "periods this long. Whatever its delay, its chance of being drawn next is still 10 %, "
                                "as for every number."));
        QCOMPARE(app.get<QLabel>("Tritardi", "FairLongest")->text(),
                 QStringLiteral("Longest delay: 2 draws (41 numbers). In a fair draw the longest of the 50 delays "
                                "reaches 2 or more in 100.0 % of periods this long."));
        // Series 1 holds the frequency bars, whose tooltip gives the expected 0.2 and its range.
        QCOMPARE(hover(chart, 1, 0), QStringLiteral("Fair draw: expected frequency 0.2, 95 % range 0 - 1"));

        // Hidden while unchecked, also across a new fill, which it follows once shown again.
        auto* box = app.get<QCheckBox>("Tritardi", "FairBaseline");
        click(box);
        QVERIFY(!line->isVisible());
        // Sorting by frequency refills the chart with the nine drawn numbers while the box is
        // unchecked; the line must stay hidden through that refill.
        click(app.get<QPushButton>("Tritardi", "SpeedButton7")); // by frequency: 1, then 2..9
        QVERIFY(!line->isVisible());
        click(box);
        QVERIFY(line->isVisible());
        // Once shown again the line follows the new fill: nine levels, not the earlier 25.
        QCOMPARE(levels(line, Qt::Vertical), QList<double>(9, 0.2));

        click(app.get<QPushButton>("TForm1", "SpeedButton19"));
        BarChart& euro = *chartOf(app, "TRitardieuro");
        // Euronumbers 4 to 8 are out for two draws and 2 for one. Euronumbers 1 and 3, drawn last,
        // have no bar.
        QCOMPARE(barLabels(euro, 0), (QStringList{"4", "5", "6", "7", "8", "2"}));
        // 2 × 0.25 = 0.5 per bar.
        QCOMPARE(levels(euro.baseline(1), Qt::Vertical), QList<double>(6, 0.5));
        // Bar 5 is Euronumber 2 with delay 1: 0.75 chance and 0.75 × 8 = 6.0 numbers.
        QCOMPARE(hover(euro, 0, 5),
                 QStringLiteral("Fair draw: a delay of 1 or more has a chance of 75.0 %; 6.0 of the 8 numbers "
                                "expected with it. Whatever its delay, its chance of being drawn next is still 25 %, "
                                "as for every number."));
        // Euronumbers 4..8 out for both draws; two draws of two can never hold all eight.
        QCOMPARE(app.get<QLabel>("TRitardieuro", "FairLongest")->text(),
                 QStringLiteral("Longest delay: 2 draws (numbers 4, 5, 6, 7, 8). In a fair draw the longest of the 8 "
                                "delays reaches 2 or more in 100.0 % of periods this long."));
    }

    // A group of five consecutive numbers holds a duet with chance 1 - (C(45,5) + 5 C(45,4)) / C(50,5);
    // a pair 25 apart is in a draw with chance (25 C(48,3) - C(25,2) 46) / C(50,5).
    void patternChartsShowTheFairDelayAndFrequency()
    {
        WorkDir dir;
        writeTwoDraws(dir.archivePath());
        App app;
        click(app.get<QPushButton>("TForm1", "SpeedButton20"));
        click(app.get<QPushButton>("Tconsecutivi", "BitBtn1"));
        BarChart& groups = *chartOf(app, "Tconsecutivi");
        QCOMPARE(groups.count(0), 19);
        // Group bars are horizontal, so their values are read on x.
        const QList<double> delays = levels(groups.baseline(0), Qt::Horizontal);
        QCOMPARE(delays.size(), 19);
        for (double level : delays)
            QCOMPARE(level, 0.9282476542883573 + 0.9282476542883573 * 0.9282476542883573);
        QCOMPARE(hover(groups, 0, 0), // group 1 is 1 draw late
                 QStringLiteral("Fair draw: expected delay 1.8; a delay of 1 or more has a chance of 92.8 %. Whatever "
                                "the delay, its chance of coming out in the next draw is still 7.2 %, as in every "
                                "draw."));

        click(app.get<QPushButton>("TForm1", "SpeedButton17"));
        click(app.get<QPushButton>("Tdistanze", "Button3")); // distances 13..25
        BarChart& distances = *chartOf(app, "Tdistanze");
        QCOMPARE(distances.label(0, 12), QStringLiteral("25"));
        QCOMPARE(distances.baseline(1)->objectName(), QStringLiteral("FairSeries2"));
        QCOMPARE(levels(distances.baseline(1), Qt::Horizontal).size(), 13);
        // Distance 25 never occurs in either draw: the first has differences 1 to 4 and the second
        // at most 8. Its frequency level is 2 × 0.1976 = 0.395, shown as 0.4.
        QVERIFY(qAbs(levels(distances.baseline(1), Qt::Horizontal).at(12) - 2 * 0.19756838905775076) < 1e-12);
        // Delay 2: the expected delay is 0.8024 + 0.8024² = 1.446, shown as 1.4, and the chance of
        // a delay of 2 or more is 0.8024² = 64.4 %.
        QCOMPARE(hover(distances, 0, 12),
                 QStringLiteral("Fair draw: expected delay 1.4; a delay of 2 or more has a chance of 64.4 %. Whatever "
                                "the delay, its chance of coming out in the next draw is still 19.8 %, as in every "
                                "draw."));
        QCOMPARE(hover(distances, 1, 12), QStringLiteral("Fair draw: expected frequency 0.4, 95 % range 0 - 2"));
        // Delays only: no frequency bars, no frequency line; unchecked: no line at all.
        app.get<QCheckBox>("Tdistanze", "CheckBox1")->click();
        click(app.get<QPushButton>("Tdistanze", "Button3"));
        QCOMPARE(distances.baseline(1)->points().size(), 0);
        // 13 delay bars give 26 points, two per step.
        QCOMPARE(distances.baseline(0)->points().size(), 26);
        app.get<QCheckBox>("Tdistanze", "FairBaseline")->click();
        QVERIFY(!distances.baseline(0)->isVisible());
    }

    // Numbers 1..10 with a minimum of 1: a draw holds one with chance 1 - C(40,5)/C(50,5).
    void groupSearchShowsTheFairFrequencyAndChance()
    {
        WorkDir dir;
        // Draws 1 to 4 each hold at least one of 1 to 10; draw 5 holds none, so the last hit lies
        // one draw back.
        ArchiveBuilder()
            .draw("06/04/2012", {5, 12, 20, 30, 40}, {1, 2})
            .draw("13/04/2012", {1, 2, 3, 4, 6}, {3, 4})
            .draw("20/04/2012", {5, 7, 8, 9, 10}, {5, 6})
            .draw("27/04/2012", {12, 5, 44, 45, 46}, {7, 8})
            .draw("04/05/2012", {11, 13, 14, 15, 16}, {1, 3})
            .writeTo(dir.archivePath());
        App app;
        click(app.get<QPushButton>("TForm1", "SpeedButton8"));
        click(app.get<QWidget>("Tstat1", "SpeedButton1"));
        auto* minimum = app.get<QLineEdit>("Tstat1", "Edit1");
        minimum->setText("1");
        click(app.get<QPushButton>("Tstat1", "SpeedButton21"));
        QCOMPARE(app.get<QLineEdit>("Tstat1", "Edit3")->text(), QStringLiteral("1"));
        // 5 draws × (1 - 658008/2118760) = 5 × 0.6894 = 3.45, shown as 3.4.
        QCOMPARE(app.get<QLineEdit>("Tstat1", "EditExpected")->text(), QStringLiteral("3.4"));
        // 31.1 is C(40,5)/C(50,5) = 0.3106, the chance that a draw misses all of 1 to 10, which is
        // the fair chance of a delay of at least 1.
        QCOMPARE(app.get<QLineEdit>("Tstat1", "EditChance")->text(), QStringLiteral("31.1"));
        click(app.get<QPushButton>("Tstat1", "SpeedButton20"));
        // The other button clears both fair figures rather than leaving stale ones.
        QCOMPARE(app.get<QLineEdit>("Tstat1", "EditExpected")->text(), QString());
        QCOMPARE(app.get<QLineEdit>("Tstat1", "EditChance")->text(), QString());
    }

    // Frequency only: after 1..5 the rows are 1..5 and 6..10. Two draws tested, rows catching
    // 5, 0 (next draw 1..5) and 0, 5 (next draw 6..10).
    void wizardTestOnPastDraws()
    {
        WorkDir dir;
        ArchiveBuilder()
            .draw("02/03/2012", {1, 2, 3, 4, 5}, {1, 2})
            .draw("09/03/2012", {5, 4, 3, 2, 1}, {1, 2})
            .draw("16/03/2012", {6, 7, 8, 9, 10}, {1, 2})
            .writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        click(app.get<QPushButton>("TForm1", "SpeedButton16"));
        // The default starting draw is 100; it is lowered to 1 below so that this three-draw
        // archive can be tested.
        QCOMPARE(app.get<QLineEdit>("Tmigliori", "BackTestFrom")->text(), QStringLiteral("100"));
        click(app.get<QRadioButton>("Tmigliori", "RadioButton10"));
        app.get<QLineEdit>("Tmigliori", "BackTestFrom")->setText("1");
        click(app.get<QPushButton>("Tmigliori", "BackTest"));
        // Draw 2 is caught 5 and 0 times by rows 1-5 and 6-10; draw 3, after 1 to 5 came out
        // twice, is caught 0 and 5 times. 10 hits over 4 rows gives 2.5, against 0.5 per fair row.
        QCOMPARE(app.get<QLabel>("Tmigliori", "BackTestResult")->text(),
                 QStringLiteral("Draws tested: 2. Mean hits per row: 2.500 (95 % interval 1.750 to 3.000, exact law "
                                "of a fair draw); a fair draw gives 0.500."));
        QCOMPARE(app.get<QLabel>("Tmigliori", "BackTestVerdict")->text(),
                 QStringLiteral("Better than random picks would do by chance: p < 0.001"));
        const auto* grid = app.get<TextGrid>("Tmigliori", "BackTestGrid");
        QStringList table;
        for (int r = 1; r < grid->rows(); ++r)
            table << row(grid, r);
        // Expected rows are 4 × the hypergeometric law. 0 hits: 4 × 1221759/2118760 = 2.31. 1 hit:
        // 4 × 0.3516 = 1.41. 2 hits: 4 × 0.067 = 0.27. 3 hits and up round to 0.0.
        QCOMPARE(table, (QStringList{"0|2|2.3", "1|0|1.4", "2|0|0.3", "3|0|0.0", "4|0|0.0", "5|2|0.0"}));
        QCOMPARE(messages.messages, QStringList());

        // Beyond the archive, empty or not a number: the range allowed, and the old result gone.
        for (const char* from : {"3", "0", "", "x1"}) {
            app.get<QLineEdit>("Tmigliori", "BackTestFrom")->setText(from);
            click(app.get<QPushButton>("Tmigliori", "BackTest"));
            QCOMPARE(messages.take(), QStringList{"Test from a draw number between 1 and 2."});
            QCOMPARE(app.get<QLabel>("Tmigliori", "BackTestResult")->text(), QString());
            QCOMPARE(app.get<QLabel>("Tmigliori", "BackTestVerdict")->text(), QString());
            // After a rejected start only the hits column of row 6 remains; both counts are
            // cleared.
            QCOMPARE(row(grid, 6), QStringLiteral("5||"));
        }
        // One draw: nothing to test against, and it says so.
        ArchiveBuilder().draw("02/03/2012", {1, 2, 3, 4, 5}, {1, 2}).writeTo(dir.archivePath());
        App single;
        click(single.get<QPushButton>("TForm1", "SpeedButton16"));
        // Discards the startup messages so that only the button's reply is compared.
        messages.take();
        click(single.get<QPushButton>("Tmigliori", "BackTest"));
        QCOMPARE(messages.take(), QStringList{"Too few draws to test: the test needs at least two draws."});
    }
};

// QTEST_MAIN builds a full application object, which the shown windows and tooltips need.
QTEST_MAIN(FairDrawWindowsTest)
#include "test_fair_draw_windows.moc"
