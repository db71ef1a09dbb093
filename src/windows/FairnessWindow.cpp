#include "windows/FairnessWindow.h"
#include "main/Unit1.h"
#include "platform/Guard.h"
#include "platform/TextGrid.h"
#include "platform/Widgets.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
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
constexpr int GridColumns = 6;
constexpr int EuroHeadingRow = Game::MainHigh - Game::MainLow + 2;
constexpr int GridRows = EuroHeadingRow + (Game::EuroHigh - Game::EuroLow + 1) + 1;
// The gap chart shows gaps of 1 up to this many draws, where nearly all of them lie.
constexpr int LongestGapShown = 40;

QString oneDecimal(double value) { return QString::number(value, 'f', 1); }

QLabel* figureLabel(QWidget* parent, const QString& name)
{
    QLabel* label = newLabel(parent, name, QString());
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}
}

QString chiSquareText(const FairDraw::Fairness& fairness)
{
    return QStringLiteral("X² = %1, %2 degrees of freedom, p = %3")
        .arg(QString::number(fairness.statistic, 'f', 2))
        .arg(fairness.degreesOfFreedom)
        .arg(QString::number(fairness.pValue, 'f', 3));
}

int TFairness::mainRow(int number) { return number - Game::MainLow + 1; }
int TFairness::euroRow(int number) { return EuroHeadingRow + number - Game::EuroLow + 1; }

TFairness::TFairness(TForm1& form1)
    : SecondaryWindow(form1, QStringLiteral("TFairness"), QStringLiteral("Fair-draw check of the whole archive"))
{
    auto* page = new QVBoxLayout(this);
    QLabel* title = newLabel(this, QStringLiteral("Label1"),
                             QStringLiteral("Every figure of the archive beside what a fair draw would give"));
    setBold(title, 1.25);
    setTextColor(title, Colors::Blue);
    page->addWidget(title);
    DrawsChecked = figureLabel(this, QStringLiteral("DrawsChecked"));
    page->addWidget(DrawsChecked);

    auto* body = new QHBoxLayout;
    page->addLayout(body, 1);

    FairGrid = new TextGrid(this, QStringLiteral("FairGrid"), GridColumns, GridRows, 92, 16);
    const QStringList headers{QStringLiteral("Number"),   QStringLiteral("Frequency"),
                              QStringLiteral("Expected"), QStringLiteral("95 % range"),
                              QStringLiteral("Delay"),    QStringLiteral("Chance of delay (%)")};
    for (int c = 0; c < GridColumns; ++c)
        FairGrid->setCellText(c, 0, headers[c]);
    FairGrid->setColumnWidth(0, 60);
    FairGrid->setColumnWidth(5, 130);
    FairGrid->setCellText(0, EuroHeadingRow, QStringLiteral("Euronumbers"));
    FairGrid->setMinimumWidth(60 + 4 * 92 + 130 + FairGrid->verticalScrollBar()->sizeHint().width() +
                              2 * FairGrid->frameWidth());
    body->addWidget(FairGrid);

    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);
    auto* tests = new QGridLayout;
    QLabel* mainCaption = newLabel(this, QStringLiteral("Label2"), QStringLiteral("Main numbers:"));
    QLabel* euroCaption = newLabel(this, QStringLiteral("Label3"), QStringLiteral("Euronumbers:"));
    QLabel* duetCaption = newLabel(this, QStringLiteral("Label4"), QStringLiteral("Duets never drawn:"));
    QLabel* verdictCaption = newLabel(this, QStringLiteral("Label5"), QStringLiteral("Verdict:"));
    for (QLabel* l : {mainCaption, euroCaption, duetCaption, verdictCaption})
        setBold(l);
    ChiSquareMain = figureLabel(this, QStringLiteral("ChiSquareMain"));
    ChiSquareEuro = figureLabel(this, QStringLiteral("ChiSquareEuro"));
    DuetsNeverDrawn = figureLabel(this, QStringLiteral("DuetsNeverDrawn"));
    Verdict = figureLabel(this, QStringLiteral("Verdict"));
    setBold(Verdict);
    tests->addWidget(mainCaption, 0, 0);
    tests->addWidget(ChiSquareMain, 0, 1);
    tests->addWidget(euroCaption, 1, 0);
    tests->addWidget(ChiSquareEuro, 1, 1);
    tests->addWidget(duetCaption, 2, 0);
    tests->addWidget(DuetsNeverDrawn, 2, 1);
    tests->addWidget(verdictCaption, 3, 0);
    tests->addWidget(Verdict, 3, 1);
    tests->setColumnStretch(1, 1);
    right->addLayout(tests);

    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(QStringLiteral("Gaps between appearances of the main numbers"));
    chart->legend()->setAlignment(Qt::AlignBottom);
    GapChart = new QChartView(chart, this);
    GapChart->setObjectName(QStringLiteral("GapChart"));
    GapChart->setRenderHint(QPainter::Antialiasing);
    GapChart->setMinimumSize(520, 340);
    right->addWidget(GapChart, 1);

    NoPrediction = newLabel(
        this, QStringLiteral("NoPrediction"),
        QStringLiteral("No statistic predicts the next draw: in a fair draw every number has the same chance every "
                       "time, whatever its delay or frequency."));
    NoPrediction->setWordWrap(true);
    setTextColor(NoPrediction, Colors::Navy);
    right->addWidget(NoPrediction);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    CloseButton = newButton(this, QStringLiteral("CloseButton"), QStringLiteral("Close"));
    bottom->addWidget(CloseButton);
    page->addLayout(bottom);

    onClick(CloseButton, this, &TFairness::CloseButtonClick);

    resize(std::max(minimumSizeHint().width(), 1100), 660);
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void TFairness::showFigures(const FairnessFigures::Figures& figures)
{
    DrawsChecked->setText(QStringLiteral("Draws checked: %1").arg(figures.draws));
    {
        TextGrid::Filling filling(*FairGrid);
        const auto fill = [this](int row, const FairnessFigures::NumberRow& r) {
            FairGrid->setCellText(0, row, QString::number(r.number));
            FairGrid->setCellText(1, row, QString::number(r.frequency));
            FairGrid->setCellText(2, row, oneDecimal(r.fair.expected));
            FairGrid->setCellText(3, row, QStringLiteral("%1 - %2").arg(r.fair.low).arg(r.fair.high));
            FairGrid->setCellText(4, row, QString::number(r.delay));
            FairGrid->setCellText(5, row, oneDecimal(100 * r.delayChance));
        };
        for (const FairnessFigures::NumberRow& r : figures.main.rows)
            fill(mainRow(r.number), r);
        for (const FairnessFigures::NumberRow& r : figures.euro.rows)
            fill(euroRow(r.number), r);
    }
    ChiSquareMain->setText(chiSquareText(figures.main.fairness));
    ChiSquareEuro->setText(chiSquareText(figures.euro.fairness));
    DuetsNeverDrawn->setText(QStringLiteral("%1, a fair draw expects %2")
                                 .arg(figures.duetsNeverDrawn)
                                 .arg(oneDecimal(figures.expectedDuetsNeverDrawn)));
    const bool fair = FairDraw::consistentWithFairDraw(figures.main.fairness.pValue) &&
                      FairDraw::consistentWithFairDraw(figures.euro.fairness.pValue);
    Verdict->setText(fair ? QStringLiteral("consistent with a fair draw")
                          : QStringLiteral("unusual: check the archive for typing errors"));
    setTextColor(Verdict, fair ? Colors::Green : Colors::Red);
    showGaps(figures.main);
}

// Observed gaps as bars, the geometric law as a line over them.
void TFairness::showGaps(const FairnessFigures::PoolFigures& main)
{
    QChart* chart = GapChart->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis);

    auto* observed = new QBarSet(QStringLiteral("Observed"));
    observed->setObjectName(QStringLiteral("ObservedGaps"));
    observed->setColor(Colors::Blue);
    auto* bars = new QBarSeries;
    bars->append(observed);
    bars->setBarWidth(0.8);
    auto* expected = new QLineSeries;
    expected->setObjectName(QStringLiteral("ExpectedGaps"));
    expected->setName(QStringLiteral("Fair draw"));
    expected->setPen(QPen(Colors::Red, 2));
    const int longest = std::min<int>(LongestGapShown, int(main.gaps.size()) - 1);
    double highest = 1;
    for (int g = 1; g <= longest; ++g) {
        observed->append(double(main.gaps[size_t(g)]));
        expected->append(g - 1, main.expectedGaps[size_t(g)]);
        highest = std::max({highest, double(main.gaps[size_t(g)]), main.expectedGaps[size_t(g)]});
    }
    chart->addSeries(bars);
    chart->addSeries(expected);
    // Forty categories are too narrow for their labels: a gap of g stands at g - 1 on a value
    // axis, labelled every five draws.
    auto* gapAxis = new QCategoryAxis;
    gapAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    gapAxis->setRange(-0.5, std::max(longest, 1) - 0.5);
    gapAxis->setStartValue(-0.5);
    for (int g = 5; g <= longest; g += 5)
        gapAxis->append(QString::number(g), g - 1);
    gapAxis->setTitleText(QStringLiteral("Draws between two appearances"));
    auto* countAxis = new QValueAxis;
    countAxis->setLabelFormat(QStringLiteral("%d"));
    countAxis->setRange(0, std::ceil(highest * 1.1));
    countAxis->applyNiceNumbers();
    chart->addAxis(gapAxis, Qt::AlignBottom);
    chart->addAxis(countAxis, Qt::AlignLeft);
    for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(bars), static_cast<QAbstractSeries*>(expected)}) {
        s->attachAxis(gapAxis);
        s->attachAxis(countAxis);
    }
}

void TFairness::CloseButtonClick() { close(); }
