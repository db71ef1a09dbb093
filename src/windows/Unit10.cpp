/*
 * Builds and drives the cyclometric distance window. The constructor lays out the explanation, a
 * two-series horizontal bar chart, the block buttons and the side panel from buildPatternPanel,
 * then wires each button to its handler. Every block button goes through showDistances. It has the
 * main form recompute, then copies Form1.DistanceDelay and DistanceFrequency into the chart,
 * indexed by distance and with the distance as each bar's label. The fair-draw baselines and
 * tooltips read that label back through fairChance, so they follow the distance a bar shows rather
 * than its position.
 */
#include "windows/Unit10.h"
#include "base/Convert.h"
#include "main/Unit1.h"
#include "platform/BarChart.h"
#include "platform/Widgets.h"
#include "stats/FairDraw.h"
#include "windows/EmptyNote.h"

#include <QChartView>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

Tdistanze::Tdistanze(TForm1& form1)
    : SecondaryWindow(form1, QStringLiteral("Tdistanze"),
                      tr("Examine most delayed distances to find the best numbers to play"))
{
    auto* page = new QVBoxLayout(this);

    auto* groupBox1 = new QGroupBox(
        tr("Here we examine duets at all ciclometric distances (examining the stats of the first 5 numbers "
           "out of 50 in the draw)"),
        this);
    groupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* explanation = new QVBoxLayout(groupBox1);
    explanation->addWidget(
        newWrappedLabel(groupBox1, "Label4",
                        tr("Check delay and frequency at a ciclometric distance... from distance 2 to distance 25.")));
    explanation->addWidget(newWrappedLabel(
        groupBox1, "Label5",
        tr("Ciclometric distance is calulated doing bigger number less the smallest one , if resul is over 25  "
           "then we do  50 less the diffence between the two ")));
    explanation->addWidget(newWrappedLabel(
        groupBox1, "Label6",
        tr("Maximum distance can be 25, minum distance is 2.    All possible combnation of duet in 50 numbers "
           "are examinated.")));
    page->addWidget(groupBox1);

    auto* body = new QHBoxLayout;
    page->addLayout(body, 1);

    auto* left = new QVBoxLayout;
    body->addLayout(left, 3);
    QLabel* label3 = newWrappedLabel(
        this, "Label3",
        tr("Delay and Frequency of Duet  at the ciclometric distance indicated (from dist. 2 untill 25)"));
    setBold(label3, 1.25);
    left->addWidget(label3);
    // Series 0 holds delays and series 1 frequencies; the baselines, hover text and spoken names
    // below use those same indices.
    chart =
        std::make_unique<BarChart>(this, BarChart::Orientation::Horizontal,
                                   std::vector<std::pair<QString, QColor>>{{QStringLiteral("Series1"), Colors::Blue},
                                                                           {QStringLiteral("Series2"), Colors::Red}},
                                   BarChart::ZeroMarks::Shown);
    styleHorizontalBars(*chart, 0.70); // two bars of 35 % side by side in each slot
    chart->setPointerLines(1, true);   // frequencies only
    chart->view()->setAccessibleName(tr("Delay and frequency of duets by distance"));
    chart->setSpokenSeries({tr("delay"), tr("frequency")});
    left->addWidget(chart->view(), 1);
    EmptyNote::add(chart->view());
    auto* blocks = new QHBoxLayout;
    Button2 = newHandButton(this, QStringLiteral("Button2"), tr("Group Distance 2 - 12"));
    Button3 = newHandButton(this, QStringLiteral("Button3"), tr("Group Distance 16 - 25"));
    blocks->addWidget(Button2);
    blocks->addWidget(Button3);
    left->addLayout(blocks);

    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);
    // The legend's lines, shown in the player's language once the column is built.
    const std::initializer_list<LegendLine> legend = {{"Label7", QT_TR_NOOP("On the left of graph")},
                                                      {"Label8", QT_TR_NOOP("the DISTANCE"), true},
                                                      {"Label9", QT_TR_NOOP("On the right in graph")},
                                                      {"Label10", QT_TR_NOOP("BLU = DELAY"), true, Colors::Blue},
                                                      {"Label11", QT_TR_NOOP("RED = FREQUENCY"), true, Colors::Red},
                                                      {"Label12", QT_TR_NOOP("of Duet with that distance")},
                                                      {"Label15", QT_TR_NOOP("into the period")}};
    // The period box, calculate and close buttons and fair-draw box come back in side. The labels
    // made for the legend lines are then found by name and given their text through tr, which is
    // when the QT_TR_NOOP strings get translated.
    const PatternPanel side = buildPatternPanel(this, right, period, tr("Set limits for calculation"), legend, *chart);
    for (const LegendLine& line : legend)
        findChild<QLabel*>(QLatin1String(line.name))->setText(tr(line.text));
    BitBtn1 = side.calculate;
    BitBtn2 = side.close;
    FairBaseline = side.fairBaseline;
    // The delay-only box goes into the legend just before the fair-draw box, under the same parent
    // widget.
    CheckBox1 = new QCheckBox(tr("Show delay only"), FairBaseline->parentWidget());
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setCursor(Qt::PointingHandCursor);
    side.legend->insertWidget(side.legend->indexOf(FairBaseline), CheckBox1);
    // Both baselines are lambdas over this window, so each value is worked out when the chart
    // asks, from fairChance of that bar and fairDraws as it then stands.
    chart->setBaseline(0, QStringLiteral("FairSeries"), fairDelayColor(),
                       [this](int index) { return FairDraw::expectedDelay(fairChance(0, index), fairDraws); });
    chart->setBaseline(1, QStringLiteral("FairSeries2"), fairFrequencyColor(),
                       [this](int index) { return FairDraw::expectedFrequency(fairChance(1, index), fairDraws); });
    // Delay tooltips also pass the bar's own value, cast to qint64, while frequency tooltips need
    // only the chance and the draw count.
    chart->setHoverText([this](int series, int index) {
        const double chance = fairChance(series, index);
        return series == 0 ? fairDelayText(chance, qint64(chart->value(series, index)), fairDraws)
                           : fairFrequencyText(chance, fairDraws);
    });
    escapeButton = BitBtn2;
    screenShare = 0.95; // room for twenty bar labels one above the other

    page->addWidget(newWrappedLabel(
        this, "Label13",
        tr("This statistic could result difficult to comprehend... no problem, come to our site and watch "
           "examples ")));
    page->addWidget(newWrappedLabel(this, "Label14", tr("What is ciclometry ? Visit oyr site for topic")));

    onClick(BitBtn1, this, &Tdistanze::BitBtn1Click);
    onClick(Button2, this, &Tdistanze::Button2Click);
    onClick(Button3, this, &Tdistanze::Button3Click);
    onClick(period.Button1, this, &Tdistanze::Button1Click);
    onClick(BitBtn2, this, &Tdistanze::BitBtn2Click);
}

Tdistanze::~Tdistanze() = default;

double Tdistanze::fairChance(int series, int index) const
{
    // The bar label is the distance written by showDistances, so a bar labelled 7 gives
    // distanceChance(7) whatever its position in the chart.
    return FairDraw::distanceChance(chart->label(series, index).toInt());
}

void Tdistanze::showEvent(QShowEvent* event)
{
    // Each time the window is shown, the period is given the archive's current draw count before
    // the base class handles the event.
    period.fillEmptyEnd(Form1.DrawCount);
    EmptyNote::followArchive(chart->view());
    SecondaryWindow::showEvent(event);
}

void Tdistanze::showDistances(int first, int last)
{
    // Recomputing comes first so the arrays read below belong to this calculation; the empty note
    // is updated only after it.
    Form1.calcoladistanze();
    EmptyNote::follow(chart->view(), fairDraws);
    // Both series are cleared even when only delays will be added, so frequency bars from an
    // earlier run do not stay beside the new delays.
    chart->clear(0);
    chart->clear(1);
    for (int d = first; d <= last; ++d) {
        const QString label = intToStr(d);
        // Distances index the arrays directly: showDistances(13, 25) reads DistanceDelay[13]
        // through DistanceDelay[25], thirteen bars, each labelled with its distance.
        chart->append(0, Form1.DistanceDelay[size_t(d)], label, chart->color(0));
        // With "Show delay only" ticked, series 1 gets no bars; the box is read on each click, not
        // when it changes.
        if (!CheckBox1->isChecked())
            chart->append(1, Form1.DistanceFrequency[size_t(d)], label, chart->color(1));
    }
}

// Calculate and the first block button both show distances 2 to 12; the other block button shows
// 13 to 25, so between them every distance from 2 to 25 is covered.
void Tdistanze::BitBtn1Click() { showDistances(2, 12); }
void Tdistanze::Button2Click() { showDistances(2, 12); }
void Tdistanze::Button3Click() { showDistances(13, 25); }
void Tdistanze::Button1Click() { period.untilLast(Form1.DrawCount); }
void Tdistanze::BitBtn2Click() { close(); }
