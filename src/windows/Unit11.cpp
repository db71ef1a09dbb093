/*
 * Builds and drives the consecutive-groups window. The constructor lays out the explanation, a
 * radio group for group sizes 2 to 9, a one-series horizontal bar chart with three block buttons
 * and the side panel, then wires the buttons. Each button goes through showGroups. It has the main
 * form recompute, then copies Form1.ConsecutiveDelay into the chart, indexed by a group's first
 * number and with that number as the bar's label. fairChance reads the label back and pairs it
 * with Form1.ConsecutiveSpan, so baselines and tooltips use the span of the last calculation.
 */
#include "windows/Unit11.h"
#include "base/Convert.h"
#include "main/Unit1.h"
#include "platform/BarChart.h"
#include "platform/Widgets.h"
#include "stats/FairDraw.h"
#include "windows/EmptyNote.h"

#include <QButtonGroup>
#include <QChartView>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

Tconsecutivi::Tconsecutivi(TForm1& form1)
    : SecondaryWindow(
          form1, QStringLiteral("Tconsecutivi"),
          tr("Consecutive numbers. Delay of duet drawn in the  quintet   (the first 5 numbers drawn in the game)"))
{
    auto* page = new QVBoxLayout(this);

    auto* groupBox1 =
        new QGroupBox(tr("Examine goups of consecutive numbers (groups of 2..3..4..until 9 numbers)"), this);
    groupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* explanation = new QVBoxLayout(groupBox1);
    explanation->addWidget(newWrappedLabel(
        groupBox1, "Label4",
        tr("The graph  shows the dealy of DUET in consecutive groups..most delayed groups  could be favourite "
           "because must equilibrate  in time")));
    explanation->addWidget(newWrappedLabel(
        groupBox1, "Label5", tr("Number on the left of the graph means the  FIRST NUMBER OF THE GROUP.")));
    explanation->addWidget(newWrappedLabel(
        groupBox1, "Label6",
        tr("For example if checked group is 5,  then grroups are: 1,2,3,4,5 then 2,3,4,5,6 then 3,4,5,6,7 "
           "and so on until group 46, 47, 48, 49, 50  ")));
    page->addWidget(groupBox1);

    RadioGroup1 = new QGroupBox(tr("Select the amount of numbers for each group of consecutive"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1Items = new QButtonGroup(RadioGroup1);
    auto* sizes = new QGridLayout(RadioGroup1);
    // Eight radios, ids 0 to 7, read "2 num" to "9 num". The grid holds five a row, so item 6 ("8
    // num") goes to row 1, column 1.
    for (int item = 0; item < 8; ++item) {
        //: %1 is how many consecutive numbers a group has (2 to 9).
        auto* radio = new QRadioButton(tr("%1 num").arg(item + 2), RadioGroup1);
        radio->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(item));
        RadioGroup1Items->addButton(radio, item);
        sizes->addWidget(radio, item / 5, item % 5);
    }
    // Id 3 is the fourth size, 3 + 2 = 5 numbers, chosen before any calculation.
    RadioGroup1Items->button(3)->setChecked(true); // "5 num"
    page->addWidget(RadioGroup1);

    auto* body = new QHBoxLayout;
    page->addLayout(body, 1);

    auto* left = new QVBoxLayout;
    body->addLayout(left, 3);
    QLabel* label3 =
        newLabel(this, QStringLiteral("Label3"), tr("The delay of duet in the consecutive groups of numbers "));
    setBold(label3);
    setTextColor(label3, Colors::Red);
    left->addWidget(label3);
    // Only series 0 exists here; setPointerLines, the baseline and the hover text all refer to it.
    chart = std::make_unique<BarChart>(
        this, BarChart::Orientation::Horizontal,
        std::vector<std::pair<QString, QColor>>{{QStringLiteral("Series1"), Colors::Blue}}, BarChart::ZeroMarks::Shown);
    styleHorizontalBars(*chart, 0.30);
    chart->setPointerLines(0, true);
    chart->view()->setAccessibleName(tr("Delay of duet in the consecutive groups"));
    chart->setSpokenSeries({tr("delay")});
    left->addWidget(chart->view(), 1);
    EmptyNote::add(chart->view());
    auto* blocks = new QHBoxLayout;
    Button2 = newHandButton(this, QStringLiteral("Button2"), tr("Block 1 - 15"));
    Button3 = newHandButton(this, QStringLiteral("Button3"), tr("Block 16 - 30"));
    Button4 = newHandButton(this, QStringLiteral("Button4"), tr("Block 31 - 50"));
    for (QPushButton* b : {Button2, Button3, Button4})
        blocks->addWidget(b);
    left->addLayout(blocks);

    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);
    // The legend's lines, shown in the player's language once the column is built.
    const std::initializer_list<LegendLine> legend = {
        {"Label7", QT_TR_NOOP("Number on the left")},
        {"Label8", QT_TR_NOOP("of the graph means")},
        {"Label9", QT_TR_NOOP("the first number of the group"), false, {}, 10},
        {"Label10", QT_TR_NOOP("Each bar shows")},
        {"Label11", QT_TR_NOOP("the delay of DUET")},
        {"Label12", QT_TR_NOOP("in that group")}};
    // The legend labels made from the list are looked up by name afterwards and given their text
    // through tr, which translates the QT_TR_NOOP strings at run time.
    const PatternPanel side = buildPatternPanel(this, right, period, tr("Set period for calculation"), legend, *chart);
    for (const LegendLine& line : legend)
        findChild<QLabel*>(QLatin1String(line.name))->setText(tr(line.text));
    BitBtn1 = side.calculate;
    BitBtn2 = side.close;
    FairBaseline = side.fairBaseline;
    // The expected delay is worked out when the chart asks, from the bar's chance and fairDraws as
    // it then stands.
    chart->setBaseline(0, QStringLiteral("FairSeries"), fairDelayColor(),
                       [this](int index) { return FairDraw::expectedDelay(fairChance(index), fairDraws); });
    chart->setHoverText([this](int series, int index) {
        // The tooltip also gets the bar's own delay, cast to qint64, to set beside the expected
        // one.
        return fairDelayText(fairChance(index), qint64(chart->value(series, index)), fairDraws);
    });
    escapeButton = BitBtn2;
    screenShare = 0.95; // room for twenty bar labels one above the other

    QLabel* label13 =
        newWrappedLabel(this, "Label13", tr("Note: Calculation is based on the first 5 numbers drawn in the game"));
    setTextColor(label13, Colors::Red);
    page->addWidget(label13);
    page->addWidget(newWrappedLabel(
        this, "Label14",
        tr("This stat could give some indication about groups of consecutive numbers to play, all consecutive "
           "draws must equilibrate in time")));

    onClick(BitBtn1, this, &Tconsecutivi::BitBtn1Click);
    onClick(Button2, this, &Tconsecutivi::Button2Click);
    onClick(Button3, this, &Tconsecutivi::Button3Click);
    onClick(Button4, this, &Tconsecutivi::Button4Click);
    onClick(period.Button1, this, &Tconsecutivi::Button1Click);
    onClick(BitBtn2, this, &Tconsecutivi::BitBtn2Click);
}

Tconsecutivi::~Tconsecutivi() = default;

double Tconsecutivi::fairChance(int index) const
{
    // The group's first number comes from the bar label written by showGroups, so a bar labelled
    // 31 is asked about group 31 with the current Form1.ConsecutiveSpan.
    return FairDraw::consecutiveChance(Form1.ConsecutiveSpan, chart->label(0, index).toInt());
}

void Tconsecutivi::showEvent(QShowEvent* event)
{
    // Each time the window is shown, the period is given the archive's current draw count before
    // the base class handles the event.
    period.fillEmptyEnd(Form1.DrawCount);
    EmptyNote::followArchive(chart->view());
    SecondaryWindow::showEvent(event);
}

void Tconsecutivi::showGroups(int first, int last)
{
    // Recomputing comes first so the delays read below belong to this calculation; the empty note
    // is updated only after it.
    Form1.calcolaconsecutivi();
    EmptyNote::follow(chart->view(), fairDraws);
    // The last whole group ends at 50; the span is the one the calculation just used.
    if (last == LastWholeGroup)
        last = Game::MainHigh - Form1.ConsecutiveSpan;
    // The old bars go before any new ones, so each block replaces the last instead of adding to
    // it.
    chart->clear(0);
    for (int g = first; g <= last; ++g)
        chart->append(0, Form1.ConsecutiveDelay[size_t(g)], intToStr(g), chart->color(0));
}

// Calculate shows groups 1 to 19; the block buttons show 1 to 15, 16 to 30 and 31 up to the last
// whole group.
void Tconsecutivi::BitBtn1Click() { showGroups(1, 19); }
void Tconsecutivi::Button2Click() { showGroups(1, 15); }
void Tconsecutivi::Button3Click() { showGroups(16, 30); }
void Tconsecutivi::Button4Click() { showGroups(31, LastWholeGroup); }
void Tconsecutivi::Button1Click() { period.untilLast(Form1.DrawCount); }

// Closes the window without clearing the chart.
void Tconsecutivi::BitBtn2Click() { close(); }
