/*
 * Sets the whole archive's figures beside what a fair draw gives: a grid with each number's
 * frequency, expectation, range, delay and delay chances, a column of test results with a verdict,
 * and a bar chart of the gaps between appearances. The constructor only builds and lays out the
 * controls, with empty figures and general tooltips. showFigures fills every control from one
 * FairnessFigures::Figures and then rebuilds the chart through showGaps. The free functions turn
 * figures into translated sentences. The grid's rows are fixed: headings in row 0, then the main
 * numbers, a Euronumbers heading and the Euronumbers, found by mainRow and euroRow.
 */
#include "windows/FairnessWindow.h"
#include "base/Shown.h"
#include "main/Unit1.h"
#include "platform/Guard.h"
#include "platform/TextGrid.h"
#include "platform/Widgets.h"
#include "windows/EmptyNote.h"
#include "windows/FiguresHelp.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {
// The seven columns match the headers array and the seven cells that fill writes for each row.
constexpr int GridColumns = 7;
// Row 0 holds headings and the main numbers take rows 1 to MainHigh - MainLow + 1, so the
// Euronumbers heading comes right after the last main number. For pools of 1-50 and 1-8, the
// heading is row 51, the Euronumbers are rows 52-59, and there are 60 rows.
constexpr int EuroHeadingRow = Game::MainHigh - Game::MainLow + 2;
constexpr int GridRows = EuroHeadingRow + (Game::EuroHigh - Game::EuroLow + 1) + 1;
// The gap chart shows gaps of 1 up to this many draws, where nearly all of them lie.
constexpr int LongestGapShown = 40;

QString oneDecimal(double value) { return shownDecimal(value, 1); }

// The figure starts empty until showFigures writes it; it can be selected with the mouse and it
// wraps to the label's width.
QLabel* figureLabel(QWidget* parent, const QString& name, const QString& toolTip = QString())
{
    QLabel* label = newLabel(parent, name, QString());
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    label->setToolTip(toolTip);
    return label;
}

// Stands in for a test's result when its pool lacks the draws that FairDraw::minimumDraws asks of
// that pool.
QString tooFewDraws(FairDraw::Pool pool)
{
    return QCoreApplication::translate("TFairness", "Too few draws to judge: this test needs at least %1.")
        .arg(FairDraw::minimumDraws(pool));
}

// The 95 % range's heading note, with what a fair draw leaves outside it over `draws` draws.
QString rangeTip(qint64 draws)
{
    // With no draw count, as in the constructor, this is only the rule. Otherwise it adds the
    // expected number outside the range, always computed for the main numbers with one decimal.
    QString rule = QCoreApplication::translate(
        "TFairness", "A fair draw keeps a number's frequency inside this range at least 95 "
                     "times in 100, at most 2.5 times in 100 below it and at most 2.5 above.");
    if (draws <= 0)
        return rule;
    return rule + QCoreApplication::translate(
                      "TFairness", " Over %1 draws about %2 of the 50 numbers fall outside it by chance alone.")
                      .arg(draws)
                      .arg(oneDecimal(FairDraw::expectedOutsideRange(FairDraw::MainNumbers, draws)));
}

// The note under the grid: how many numbers a fair draw shows with a small chance or outside the range.
QString gridNote(qint64 draws)
{
    // The constructor uses the draw-free wording; after a count, the expected numbers outside the
    // range are given for both pools, each with one decimal.
    if (draws <= 0)
        return QCoreApplication::translate("TFairness",
                                           "With 50 numbers, a fair draw shows about 2.5 with a chance of delay under "
                                           "5 % and a few outside their 95 % range: a few such numbers are no sign of "
                                           "anything.");
    //: %1 how many of the 50 main numbers, %2 how many of the 8 Euronumbers (decimals).
    return QCoreApplication::translate("TFairness",
                                       "With 50 numbers, a fair draw shows about 2.5 with a chance of delay under 5 % "
                                       "and about %1 (%2 of the 8 Euronumbers) outside their 95 % range: a few such "
                                       "numbers are no sign of anything.")
        .arg(oneDecimal(FairDraw::expectedOutsideRange(FairDraw::MainNumbers, draws)),
             oneDecimal(FairDraw::expectedOutsideRange(FairDraw::Euronumbers, draws)));
}

// The two p levels come from FairnessFigures constants and are written in the windows' locale.
QString chiSquareTip()
{
    //: %1 and %2 are the p levels, 0.004 and 0.999.
    return QCoreApplication::translate("TFairness",
                                       "X² measures how far the frequencies stray from what a fair draw expects; p is "
                                       "the chance that a fair draw strays this far or further. A p below %1 reads as "
                                       "too uneven, a p above %2 as too even for chance.")
        .arg(shownLocale().toString(FairnessFigures::UnevenLevel), shownLocale().toString(FairnessFigures::EvenLevel));
}
}

// The statistic has two decimals, the degrees of freedom are an integer, and the p-value is
// formatted by FairDraw::pValueText.
QString chiSquareText(const FairDraw::Fairness& fairness)
{
    //: %1 the chi-square figure, %2 the degrees of freedom, %3 the p-value ("p = 0.386").
    return QCoreApplication::translate("TFairness", "X² = %1, %2 degrees of freedom, %3")
        .arg(shownDecimal(fairness.statistic, 2))
        .arg(fairness.degreesOfFreedom)
        .arg(FairDraw::pValueText(fairness.pValue));
}

// Numbers that share the longest delay are named in three ways: one is named alone ("number 17"),
// up to five are listed ("numbers 4, 17, 33"), and more are only counted ("7 numbers").
QString longestDelayText(const FairnessFigures::Longest& longest, FairDraw::Pool pool)
{
    // A handful of numbers by name; more share the delay only early in a short archive.
    constexpr qsizetype Named = 5;
    QStringList numbers;
    for (int n : longest.numbers)
        numbers << QString::number(n);
    const QString which =
        numbers.size() == 1 ? QCoreApplication::translate("TFairness", "number %1").arg(numbers.front())
        : numbers.size() <= Named
            //: %1 a list of numbers: "4, 17, 33".
            ? QCoreApplication::translate("TFairness", "numbers %1").arg(numbers.join(QStringLiteral(", ")))
            //: %1 how many numbers share the longest delay.
            : QCoreApplication::translate("TFairness", "%1 numbers").arg(numbers.size());
    //: %1 the delay, %2 which numbers ("number 17"), %3 how many numbers the pool has, %4 a chance ("53.7 %").
    return QCoreApplication::translate("TFairness",
                                       "Longest delay: %1 draws (%2). In a fair draw the longest of the %3 delays "
                                       "reaches %1 or more in %4 of archives this long.")
        .arg(longest.delay)
        .arg(which)
        .arg(pool.size())
        .arg(FairDraw::chanceText(longest.chance));
}

// Each finding becomes one phrase, and showFigures joins the phrases into the verdict; a value
// outside the listed cases gives an empty string.
QString findingText(FairnessFigures::Finding finding)
{
    using FairnessFigures::Finding;
    switch (finding) {
    case Finding::MainTooUneven:
        return QCoreApplication::translate("TFairness", "the main numbers come out far too unevenly for chance");
    case Finding::MainTooEven:
        return QCoreApplication::translate("TFairness", "the main numbers come out far too evenly for chance");
    case Finding::EuroTooUneven:
        return QCoreApplication::translate("TFairness", "the Euronumbers come out far too unevenly for chance");
    case Finding::EuroTooEven:
        return QCoreApplication::translate("TFairness", "the Euronumbers come out far too evenly for chance");
    case Finding::TooManyDuetsOut:
        return QCoreApplication::translate("TFairness", "far more duets never drawn than a fair draw leaves");
    case Finding::TooFewDuetsOut:
        return QCoreApplication::translate("TFairness", "far fewer duets never drawn than a fair draw leaves");
    case Finding::MainGaps:
        return QCoreApplication::translate("TFairness",
                                           "the gaps between appearances do not follow a fair draw's curve");
    case Finding::MainLongestDelay:
        return QCoreApplication::translate("TFairness",
                                           "a main number has been missing far longer than a fair draw allows");
    case Finding::EuroLongestDelay:
        return QCoreApplication::translate("TFairness",
                                           "a Euronumber has been missing far longer than a fair draw allows");
    }
    return {};
}

// The first main number is on row 1, just under the headings; the first Euronumber is on the row
// after the Euronumbers heading.
int TFairness::mainRow(int number) { return number - Game::MainLow + 1; }
int TFairness::euroRow(int number) { return EuroHeadingRow + number - Game::EuroLow + 1; }

// The page holds the title, the draw count, then a body with the grid on the left and the tests
// and gap chart on the right, and at the bottom the help and Close buttons.
TFairness::TFairness(TForm1& form1)
    : SecondaryWindow(form1, QStringLiteral("TFairness"), tr("Fair-draw check of the whole archive"))
{
    auto* page = new QVBoxLayout(this);
    QLabel* title =
        newLabel(this, QStringLiteral("Label1"), tr("Every figure of the archive beside what a fair draw would give"));
    setBold(title, 1.25);
    setTextColor(title, Colors::Blue);
    page->addWidget(title);
    DrawsChecked = figureLabel(this, QStringLiteral("DrawsChecked"));
    page->addWidget(DrawsChecked);

    auto* body = new QHBoxLayout;
    page->addLayout(body, 1);

    // The grid's column and row counts are fixed here, and showFigures only rewrites cell texts.
    FairGrid = new TextGrid(this, QStringLiteral("FairGrid"), GridColumns, GridRows, 92);
    FairGrid->setAccessibleName(tr("Figures beside a fair draw's"));
    // This sentence is added to the tooltips of the three delay columns.
    const QString stillNote = tr(" A long delay changes nothing: its chance of being drawn next is still 10 % "
                                 "(25 % for a Euronumber), as for every number.");
    // Each column has a heading and a tooltip, in column order. Column 3's tooltip is the plain
    // rule until showFigures replaces it with one that gives the draw count.
    const std::pair<QString, QString> headers[GridColumns] = {
        {tr("Number"), tr("The main numbers 1 to 50, then the Euronumbers 1 to 8.")},
        {tr("Frequency"), tr("How many draws of the archive held the number.")},
        {tr("Expected"), tr("The frequency a fair draw gives on average over this many draws.")},
        {tr("95 % range"), rangeTip(0)},
        {tr("Delay"), tr("Draws since the number last came out.") + stillNote},
        {tr("Chance of delay (%)"),
         tr("The chance that a fair draw leaves one given number out this long or longer. With 50 "
            "numbers about 2.5 show a chance under 5 % by chance alone.") +
             stillNote},
        {tr("Numbers expected with this delay or more"),
         tr("How many numbers of the pool a fair draw expects to be out this long or longer.") + stillNote},
    };
    // The headings are the cell texts of row 0, so the data rows start at 1.
    for (int c = 0; c < GridColumns; ++c) {
        FairGrid->setCellText(c, 0, headers[c].first);
        FairGrid->setHeaderToolTip(c, headers[c].second);
    }
    // Each column at least as wide as its heading needs in the style and font of the day.
    const int widths[GridColumns] = {56, 76, 72, 84, 56, 130, 268};
    // The grid asks for every column whole; where the window is narrower (larger fonts, a small
    // screen) it keeps the number, its frequency and the expected one in view and scrolls sideways
    // to the rest.
    constexpr int ColumnsAlwaysInView = 3;
    // total gives the grid's preferred width and inView its minimum. With the listed widths, total
    // is 742 and inView is 56 + 76 + 72 = 204.
    int total = 0;
    int inView = 0;
    for (int c = 0; c < GridColumns; ++c) {
        // Where the header's own size hint is wider than the listed width, for example with a
        // larger font, the hint wins.
        const int width = std::max(widths[c], FairGrid->horizontalHeader()->sectionSizeHint(c));
        FairGrid->setColumnWidth(c, width);
        total += width;
        if (c < ColumnsAlwaysInView)
            inView += width;
    }
    // The last column keeps its computed width rather than stretching, so the grid scrolls
    // sideways over fixed widths.
    FairGrid->horizontalHeader()->setStretchLastSection(false);
    FairGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FairGrid->setCellText(0, EuroHeadingRow, tr("Euronumbers"));
    // Both widths add the vertical scroll bar and the frame on both sides, so the scroll bar never
    // covers a column.
    const int edges = FairGrid->verticalScrollBar()->sizeHint().width() + 2 * FairGrid->frameWidth();
    FairGrid->setPreferredWidth(total + edges);
    FairGrid->setMinimumWidth(inView + edges);
    auto* left = new QVBoxLayout;
    left->addWidget(FairGrid, 1);
    // The caption starts with the general note, and showFigures rewrites it with the draw count.
    FairGridCaption = newLabel(this, QStringLiteral("FairGridCaption"), gridNote(0));
    FairGridCaption->setWordWrap(true);
    setTextColor(FairGridCaption, Colors::Navy);
    left->addWidget(FairGridCaption);
    body->addLayout(left);

    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);
    auto* tests = new QGridLayout;
    QLabel* mainCaption = newLabel(this, QStringLiteral("Label2"), tr("Main numbers:"));
    QLabel* euroCaption = newLabel(this, QStringLiteral("Label3"), tr("Euronumbers:"));
    QLabel* gapCaption = newLabel(this, QStringLiteral("Label6"), tr("Gaps:"));
    QLabel* longestCaption = newLabel(this, QStringLiteral("Label7"), tr("Longest delays:"));
    QLabel* duetCaption = newLabel(this, QStringLiteral("Label4"), tr("Duets never drawn:"));
    QLabel* verdictCaption = newLabel(this, QStringLiteral("Label5"), tr("Verdict:"));
    for (QLabel* l : {mainCaption, euroCaption, gapCaption, longestCaption, duetCaption, verdictCaption})
        setBold(l);
    ChiSquareMain = figureLabel(this, QStringLiteral("ChiSquareMain"), chiSquareTip());
    ChiSquareEuro = figureLabel(this, QStringLiteral("ChiSquareEuro"), chiSquareTip());
    GapTest = figureLabel(this, QStringLiteral("GapTest"),
                          tr("X² of the gaps between appearances of the main numbers against a fair "
                             "draw's curve (the chart below); a p below %1 reads as unusual.")
                              .arg(shownLocale().toString(FairnessFigures::GapLevel)));
    // pool.chance() times 100 gives the percentage each number has of coming out in a draw.
    const auto longestTip = [this](FairDraw::Pool pool) {
        //: %1 is 10 (main numbers) or 25 (Euronumbers).
        return tr("The chance is for the longest of all the pool's delays, not for one number chosen in advance: a few "
                  "long delays are what a fair draw gives. A chance under 1 % reads as unusual. Whatever the delay, "
                  "its chance of being drawn next is still %1 %, as for every number.")
            .arg(QString::number(100 * pool.chance()));
    };
    LongestDelayMain = figureLabel(this, QStringLiteral("LongestDelayMain"), longestTip(FairDraw::MainNumbers));
    LongestDelayEuro = figureLabel(this, QStringLiteral("LongestDelayEuro"), longestTip(FairDraw::Euronumbers));
    DuetsNeverDrawn =
        figureLabel(this, QStringLiteral("DuetsNeverDrawn"),
                    tr("Pairs of main numbers that never came out together, beside what a fair draw leaves and "
                       "its 95 % range. Outside the 99 % range the verdict calls it unusual."));
    const QString verdictTip =
        tr("The verdict weighs the tests together: the frequencies (too uneven or too even), the duets never drawn, "
           "the gaps between appearances and the longest delays. Even a fair archive is sometimes called unusual: "
           "the line below gives how often.");
    Verdict = figureLabel(this, QStringLiteral("Verdict"), verdictTip);
    setBold(Verdict);
    FalseAlarmRate = figureLabel(this, QStringLiteral("FalseAlarmRate"), verdictTip);
    // Each caption and figure pair takes one grid row. A null caption leaves column 0 empty, so
    // the Euronumbers' longest delay and the false-alarm line sit under the caption above them.
    int line = 0;
    for (auto [caption, figure] :
         {std::pair{mainCaption, ChiSquareMain}, std::pair{euroCaption, ChiSquareEuro}, std::pair{gapCaption, GapTest},
          std::pair{longestCaption, LongestDelayMain}, std::pair{static_cast<QLabel*>(nullptr), LongestDelayEuro},
          std::pair{duetCaption, DuetsNeverDrawn}, std::pair{verdictCaption, Verdict},
          std::pair{static_cast<QLabel*>(nullptr), FalseAlarmRate}}) {
        if (caption)
            tests->addWidget(caption, line, 0, Qt::AlignTop);
        tests->addWidget(figure, line++, 1);
    }
    // The figures take all the spare width, and the captions keep only what they need.
    tests->setColumnStretch(1, 1);
    right->addLayout(tests);

    // The chart starts with no series or axes; showGaps fills it each time the figures are shown.
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(tr("Gaps between appearances of the main numbers"));
    chart->legend()->setAlignment(Qt::AlignBottom);
    GapChart = new QChartView(chart, this);
    EmptyNote::add(GapChart);
    GapChart->setObjectName(QStringLiteral("GapChart"));
    GapChart->setAccessibleName(chart->title());
    GapChart->setRenderHint(QPainter::Antialiasing);
    // Wide enough for the figures above it to keep to two lines or three, so that on a short
    // screen (larger fonts) the chart, which gives up height first, keeps room for its axes.
    GapChart->setMinimumSize(500, 190);
    right->addWidget(GapChart, 1);

    NoPrediction =
        newLabel(this, QStringLiteral("NoPrediction"),
                 tr("No statistic predicts the next draw: in a fair draw every number has the same chance every "
                    "time, whatever its delay or frequency."));
    NoPrediction->setWordWrap(true);
    setTextColor(NoPrediction, Colors::Navy);
    right->addWidget(NoPrediction);

    auto* bottom = new QHBoxLayout;
    HelpButton = newFiguresHelpButton(this, form1, QStringLiteral("HelpButton"), QStringLiteral("verdict"));
    bottom->addWidget(HelpButton);
    bottom->addStretch();
    CloseButton = newButton(this, QStringLiteral("CloseButton"), tr("Close"));
    bottom->addWidget(CloseButton);
    page->addLayout(bottom);

    onClick(CloseButton, this, &TFairness::CloseButtonClick);

    // The window is at least 1200 by 700, and wider when its layout asks for more, before it is
    // centred.
    resize(std::max(sizeHint().width(), 1200), 700);
    screenShare = 0.95; // the taller, the more rows of the grid and the more room for the chart
    // Centres the window on the available area of its screen; this is skipped when the window has
    // no screen yet.
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

// The order is the header texts, then the grid, then the test lines and the verdict, and last the
// gap chart.
void TFairness::showFigures(const FairnessFigures::Figures& figures)
{
    DrawsChecked->setText(tr("Draws checked: %1").arg(figures.draws));
    FairGridCaption->setText(gridNote(figures.draws));
    FairGrid->setHeaderToolTip(3, rangeTip(figures.draws));
    {
        // All the cell writes happen while this TextGrid::Filling object exists, which ends at the
        // closing brace before the labels are set.
        TextGrid::Filling filling(*FairGrid);
        // Writes one row's seven cells in header order: the expectations with one decimal, the
        // range as "low - high", and the chance via percentText.
        const auto fill = [this](int row, const FairnessFigures::NumberRow& r) {
            FairGrid->setCellText(0, row, QString::number(r.number));
            FairGrid->setCellText(1, row, QString::number(r.frequency));
            FairGrid->setCellText(2, row, oneDecimal(r.fair.expected));
            FairGrid->setCellText(3, row, QStringLiteral("%1 - %2").arg(r.fair.low).arg(r.fair.high));
            FairGrid->setCellText(4, row, QString::number(r.delay));
            FairGrid->setCellText(5, row, FairDraw::percentText(r.delayChance));
            FairGrid->setCellText(6, row, oneDecimal(r.expectedDelayed));
        };
        // Rows are placed by their number, not by their order in the figures, so the order of rows
        // in the figures does not matter.
        for (const FairnessFigures::NumberRow& r : figures.main.rows)
            fill(mainRow(r.number), r);
        for (const FairnessFigures::NumberRow& r : figures.euro.rows)
            fill(euroRow(r.number), r);
    }
    // Each test line is its X² result or the too-few message for its pool. The gap test goes by
    // the main pool's enoughDraws, because it uses the main numbers.
    const auto judged = [](const FairnessFigures::PoolFigures& pool, FairDraw::Pool which,
                           const FairDraw::Fairness& test) {
        return pool.enoughDraws ? chiSquareText(test) : tooFewDraws(which);
    };
    ChiSquareMain->setText(judged(figures.main, FairDraw::MainNumbers, figures.main.fairness));
    ChiSquareEuro->setText(judged(figures.euro, FairDraw::Euronumbers, figures.euro.fairness));
    GapTest->setText(judged(figures.main, FairDraw::MainNumbers, figures.main.gapFairness));
    // With no draws there is no longest delay to name, so the main line says so and the
    // Euronumbers line is emptied.
    if (figures.draws > 0) {
        LongestDelayMain->setText(longestDelayText(figures.main.longest, FairDraw::MainNumbers));
        LongestDelayEuro->setText(longestDelayText(figures.euro.longest, FairDraw::Euronumbers));
    } else {
        LongestDelayMain->setText(tr("No draws."));
        LongestDelayEuro->clear();
    }
    // The duets line is written whatever the draw count, with the expectation to one decimal and
    // the range bounds as integers.
    DuetsNeverDrawn->setText(tr("%1, a fair draw expects %2 (95 % range %3 - %4)")
                                 .arg(figures.duetsNeverDrawn)
                                 .arg(oneDecimal(figures.duetRange.expected))
                                 .arg(figures.duetRange.low)
                                 .arg(figures.duetRange.high));
    const FairnessFigures::Verdict& verdict = figures.verdict;
    // Without enough draws, the verdict is navy, has no false-alarm line, and gives the main
    // pool's minimum.
    if (!verdict.enoughDraws) {
        Verdict->setText(tr("too few draws to judge: the tests need at least %1 draws")
                             .arg(FairDraw::minimumDraws(FairDraw::MainNumbers)));
        setTextColor(Verdict, Colors::Navy);
        FalseAlarmRate->clear();
    } else {
        // The findings keep their order and are joined by "; ". No findings gives the green
        // "consistent" verdict, and any finding gives a red "unusual" verdict.
        QStringList reasons;
        for (FairnessFigures::Finding f : verdict.findings)
            reasons << findingText(f);
        Verdict->setText(reasons.isEmpty() ? tr("consistent with a fair draw")
                                           : tr("unusual: %1").arg(reasons.join(QStringLiteral("; "))));
        setTextColor(Verdict, reasons.isEmpty() ? Colors::Green : Colors::Red);
        // The rate is written through chanceText, and the error is turned into a percentage with
        // one decimal, so an error of 0.004 shows as 0.4.
        FalseAlarmRate->setText(
            tr("These tests call a fair archive of this length unusual about %1 of the time (simulated, "
               "\u00b1\u00a0%2 %).")
                .arg(FairDraw::chanceText(verdict.falseAlarms.rate), shownDecimal(100 * verdict.falseAlarms.error, 1)));
    }
    showGaps(figures.main);
}

// Observed gaps as bars, the geometric law as a line over them.
void TFairness::showGaps(const FairnessFigures::PoolFigures& main)
{
    // Every call starts from an empty chart, so repeated calls do not stack series or axes.
    QChart* chart = GapChart->chart();
    chart->removeAllSeries();
    // removeAxis gives the axis back to the caller: it is deleted, not left behind at every
    // refresh (the series that used it are gone already).
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }

    auto* observed = new QBarSet(tr("Observed"));
    observed->setObjectName(QStringLiteral("ObservedGaps"));
    observed->setColor(Colors::Blue);
    auto* bars = new QBarSeries;
    bars->append(observed);
    bars->setBarWidth(0.8);
    auto* expected = new QLineSeries;
    expected->setObjectName(QStringLiteral("ExpectedGaps"));
    expected->setName(tr("Fair draw"));
    expected->setPen(QPen(Colors::Red, 2));
    // The gaps are indexed by gap length, and index 0 is never shown. With gaps of size 30, gaps 1
    // to 29 are drawn; with size 100 the chart stops at 40. A size of 0 or 1 leaves the loop
    // empty.
    const int longest = std::min<int>(LongestGapShown, int(main.gaps.size()) - 1);
    // Starting at 1 keeps the count axis at least 0 to 2, as ceil(1 * 1.1) = 2. A top value of 37
    // gives ceil(40.7) = 41 before nice numbers round it up.
    double highest = 1;
    for (int g = 1; g <= longest; ++g) {
        observed->append(double(main.gaps[size_t(g)]));
        // Bar g is category g - 1, so the line point for gap g is put at x = g - 1 to sit over the
        // centre of its bar.
        expected->append(g - 1, main.expectedGaps[size_t(g)]);
        highest = std::max({highest, double(main.gaps[size_t(g)]), main.expectedGaps[size_t(g)]});
    }
    chart->addSeries(bars);
    chart->addSeries(expected);
    // Forty categories are too narrow for their labels: a gap of g stands at g - 1 on a value
    // axis, labelled every five draws.
    auto* gapAxis = new QCategoryAxis;
    gapAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The range from -0.5 to longest - 0.5 spans every bar with half a slot at each end. max keeps
    // a non-empty range when no gaps are shown, and the labels 5, 10 and so on go at 4, 9 and so
    // on.
    gapAxis->setRange(-0.5, std::max(longest, 1) - 0.5);
    gapAxis->setStartValue(-0.5);
    for (int g = 5; g <= longest; g += 5)
        gapAxis->append(QString::number(g), g - 1);
    gapAxis->setTitleText(tr("Draws between two appearances"));
    auto* countAxis = new QValueAxis;
    // The counts are whole numbers, so the labels are written as integers.
    countAxis->setLabelFormat(QStringLiteral("%d"));
    countAxis->setRange(0, std::ceil(highest * 1.1));
    countAxis->applyNiceNumbers();
    chart->addAxis(gapAxis, Qt::AlignBottom);
    chart->addAxis(countAxis, Qt::AlignLeft);
    // The series and the axes are both added to the chart first, because a series can only attach
    // to an axis that its chart holds.
    for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(bars), static_cast<QAbstractSeries*>(expected)}) {
        s->attachAxis(gapAxis);
        s->attachAxis(countAxis);
    }
}

void TFairness::CloseButtonClick() { close(); }
