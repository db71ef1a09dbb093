/*
 * A window that charts each number's delay (blue, series 0) and frequency (red, series 1) as
 * vertical bars and sets both against a fair draw: a dashed baseline on the frequency bars, hover
 * text for either bar, and a line on the longest delay. The members fairPool, fairDraws and
 * fairLongest are read lazily by the baseline and hover callbacks and by showFairLongest, so they
 * must describe the current period before the chart is shown or hovered. The Reset and order
 * buttons, and Return in the last-draws box, clear the chart, then run calculate() and show()
 * again.
 */
#include "windows/DelayChartWindow.h"
#include "base/Shown.h"
#include "main/Unit1.h"
#include "platform/BarChart.h"
#include "platform/Guard.h"
#include "platform/Printing.h"
#include "platform/Widgets.h"
#include "windows/EmptyNote.h"
#include "windows/FiguresHelp.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>

QColor scrollBarColor() { return QApplication::palette("QScrollBar").color(QPalette::Button); }

// Steps through a fixed cycle: White, Aqua, the palette's scroll-bar button color, Green, black,
// Purple, Navy, then White again. The checks run in order, so a scroll-bar color equal to an
// earlier entry is taken by that entry's branch.
QColor nextChartBackground(const QColor& current)
{
    const QColor black(0, 0, 0);
    // Converted to RGB so that a color held in another spec still matches the RGB constants.
    const QColor c = current.toRgb();
    if (c == Colors::White)
        return Colors::Aqua;
    if (c == Colors::Aqua)
        return scrollBarColor();
    if (c == scrollBarColor())
        return Colors::Green;
    if (c == Colors::Green)
        return black;
    if (c == black)
        return Colors::Purple;
    if (c == Colors::Purple)
        return Colors::Navy;
    if (c == Colors::Navy)
        return Colors::White;
    // A color outside the cycle comes back unchanged, so pressing the button again does nothing
    // until the background is set to one of the cycle's colors.
    return current;
}

namespace {
// The fair draw's line: dark orange, seen on every background of the cycle.
const QColor FairColor(0xFF, 0x8C, 0x00);

QLabel* legendLabel(QWidget* parent, const QString& name, const QString& text, const QColor& color)
{
    QLabel* label = newLabel(parent, name, text);
    setBold(label);
    setTextColor(label, color);
    return label;
}
}

// Builds, top to bottom: the explanation panel, the chart with the help memo over it, the button
// and legend grid, then the period choice, the hidden last-draws sentence and Close.
DelayChartWindow::DelayChartWindow(TForm1& form1, const Texts& texts)
    : SecondaryWindow(form1, texts.className, texts.caption)
{
    mainLayout = new QVBoxLayout(this);

    Panel1 = newFrame(this, QStringLiteral("Panel1"));
    auto* explanation = new QVBoxLayout(Panel1);
    Label1 = newLabel(Panel1, QStringLiteral("Label1"), texts.label1);
    Label2 =
        newLabel(Panel1, QStringLiteral("Label2"), tr("On each bar the delay and frequency for the relative  number "));
    explanation->addWidget(Label1);
    explanation->addWidget(Label2);
    mainLayout->addWidget(Panel1);

    // The chart fills the middle; the help text lies over its left part.
    m_chart =
        std::make_unique<BarChart>(this, BarChart::Orientation::Vertical,
                                   std::vector<std::pair<QString, QColor>>{{QStringLiteral("Series1"), Colors::Blue},
                                                                           {QStringLiteral("Series2"), Colors::Red}},
                                   BarChart::ZeroMarks::Hidden);
    // A raw alias of the chart that m_chart owns, valid for the window's lifetime.
    chart = m_chart.get();
    chart->view()->setAccessibleName(texts.chartTitle.trimmed());
    chart->setSpokenSeries({tr("delay"), tr("frequency")});
    EmptyNote::add(chart->view());
    QChart* c = chart->chart();
    chart->setBackground(Colors::White);
    // With the plot area unfilled, the background set on the chart shows through, so the color
    // button recolors the whole chart.
    c->setPlotAreaBackgroundVisible(false); // the back wall: white, transparent fill
    c->setTitle(texts.chartTitle);
    c->setTitleFont(pixelFont(c->titleFont(), 16, false));
    chart->categoryAxis()->setTitleText(tr("NUMBERS"));
    chart->categoryAxis()->setTitleFont(pixelFont(c->titleFont(), 16, true));
    QValueAxis* valueAxis = chart->valueAxis();
    valueAxis->setTitleText(tr("Delay and Frequency of Numbers"));
    valueAxis->setTitleBrush(Colors::Red);
    valueAxis->setProperty("sortivoOwnTitleColor", true);
    valueAxis->setLinePen(QPen(Colors::Aqua, 3)); // the left wall
    chart->setPointerLines(0, true);
    chart->setPointerLines(1, true);

    Memo1 = newHelpMemo(this, QStringLiteral("Memo1"), texts.help);
    Memo1->setFixedWidth(260);
    // The memo and the chart share cell 0,0; the memo sits top-left and is raised to draw above
    // the chart.
    auto* chartArea = new QGridLayout;
    chartArea->addWidget(chart->view(), 0, 0);
    chartArea->addWidget(Memo1, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    Memo1->raise();
    mainLayout->addLayout(chartArea, 1);

    buttonRow = new QGridLayout;
    SpeedButton2 = newButton(this, QStringLiteral("SpeedButton2"), tr("Change background color"));
    SpeedButton7 = newButton(this, QStringLiteral("SpeedButton7"), tr("Change order (Dly o Fqy)"));
    SpeedButton3 = newButton(this, QStringLiteral("SpeedButton3"), tr("Reset"));
    SpeedButton4 = newButton(this, QStringLiteral("SpeedButton4"), tr("Print"));
    SpeedButton6 = newButton(this, QStringLiteral("SpeedButton6"), tr("How to read graph"));
    SpeedButton6->setCursor(Qt::WhatsThisCursor);
    Label3 = legendLabel(this, QStringLiteral("Label3"), tr("BLU = Delay"), Colors::Blue);
    Label4 = legendLabel(this, QStringLiteral("Label4"), tr("RED = Frequency"), Colors::Red);
    int column = 0;
    for (QWidget* w :
         std::initializer_list<QWidget*>{SpeedButton2, SpeedButton7, SpeedButton3, SpeedButton4, SpeedButton6})
        buttonRow->addWidget(w, 0, column++);
    // The legend and the fair-draw controls on a row of their own, so that large fonts still fit.
    buttonRow->addWidget(Label3, 1, 0);
    buttonRow->addWidget(Label4, 1, 1);
    FairBaseline = new QCheckBox(tr("Fair draw"), this);
    FairBaseline->setObjectName(QStringLiteral("FairBaseline"));
    FairBaseline->setChecked(true);
    FairBaseline->setToolTip(tr(
        "The dashed line: the frequency a fair draw expects over the period. Rest the pointer on a bar for what a fair "
        "draw gives beside it."));
    buttonRow->addWidget(FairBaseline, 1, 2);
    FairHelp = newFiguresHelpButton(this, form1, QStringLiteral("FairHelp"), QStringLiteral("longest"));
    buttonRow->addWidget(FairHelp, 1, 3);
    // Column 10 takes the spare width, keeping the widgets on the left; FairLongest spans columns
    // 0 to 10 on row 2.
    buttonRow->setColumnStretch(10, 1);
    FairLongest = newLabel(this, QStringLiteral("FairLongest"), QString());
    FairLongest->setToolTip(
        tr("The chance is for the longest of all the delays, not for one number chosen in advance."));
    buttonRow->addWidget(FairLongest, 2, 0, 1, 11);
    mainLayout->addLayout(buttonRow);

    auto* bottom = new QHBoxLayout;
    RadioGroup1 = new QGroupBox(tr("Statistics period"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    m_periodItems = new QGridLayout(RadioGroup1);
    RadioGroup1Items = new QButtonGroup(RadioGroup1);
    addPeriodItem(tr("Complete archive"));
    // Id 0 is the only period item added here, so it is the one checked at start.
    RadioGroup1Items->button(0)->setChecked(true);
    bottom->addWidget(RadioGroup1);

    // Reads as one sentence around the edit box.
    Panel2 = newFrame(this, QStringLiteral("Panel2"));
    auto* sentence = new QHBoxLayout(Panel2);
    Edit1 = newEdit(Panel2, QStringLiteral("Edit1"), 5, QStringLiteral("150"));
    fitToCharacters(Edit1, 5);
    sentence->addWidget(newLabel(Panel2, QStringLiteral("Label5"), tr("Lavora sulle")));
    sentence->addWidget(Edit1);
    sentence->addWidget(newLabel(Panel2, QStringLiteral("Label6"), tr("ultime ")));
    sentence->addWidget(newLabel(Panel2, QStringLiteral("Label7"), tr("estrazioni")));
    Panel2->hide();
    bottom->addWidget(Panel2);
    bottom->addStretch();

    BitBtn1 = newButton(this, QStringLiteral("BitBtn1"), tr("Close"));
    setBold(BitBtn1);
    bottom->addWidget(BitBtn1, 0, Qt::AlignBottom);
    mainLayout->addLayout(bottom);

    // Only the frequency series gets a baseline, and it is flat: the index is ignored, and each
    // call reads the current fairPool and fairDraws through this.
    chart->setBaseline(1, QStringLiteral("FairSeries"), FairColor,
                       [this](int) { return FairDraw::expectedFrequency(fairPool.chance(), fairDraws); });
    // Hover text is built from the bar's own value, so it follows whatever calculate() last put in
    // the chart.
    chart->setHoverText([this](int series, int index) { return fairText(series, chart->value(series, index)); });
    // The box starts checked, so the baseline is visible until it is cleared.
    connect(FairBaseline, &QCheckBox::toggled, this, [this](bool on) { chart->setBaselinesVisible(on); });

    onClick(SpeedButton2, this, [this] { SpeedButton2Click(); });
    onClick(SpeedButton7, this, [this] { SpeedButton7Click(); });
    onClick(SpeedButton3, this, [this] { SpeedButton3Click(); });
    onClick(SpeedButton4, this, [this] { SpeedButton4Click(); });
    onClick(SpeedButton6, this, [this] { SpeedButton6Click(); });

    escapeButton = BitBtn1;
    screenShare = 0.8;
    // Return in the last-draws box recomputes over the new period, as "Reset" does.
    connect(Edit1, &QLineEdit::returnPressed, this, guarded([this] { SpeedButton3Click(); }));
}

DelayChartWindow::~DelayChartWindow() = default;

// Finds the largest delay over the pool's numbers and every number that has it. When a number
// raises the maximum, the list is cleared and the equality test then adds that same number.
// Example: delays 12 for numbers 7 and 12, all others below, give "numbers 7, 12"; six or more
// tied give a count such as "9 numbers". When every delay is 0, every number is listed.
void DelayChartWindow::showFairLongest(const std::array<qint16, 91>& delay)
{
    fairLongest = 0;
    QStringList numbers;
    for (int n = fairPool.low; n <= fairPool.high; ++n) {
        if (delay[size_t(n)] > fairLongest)
            fairLongest = delay[size_t(n)], numbers.clear();
        if (delay[size_t(n)] == fairLongest)
            numbers << QString::number(n);
    }
    // fairLongest is set before this check, so the hover text still compares against it even when
    // the label is left empty.
    if (fairDraws <= 0) {
        FairLongest->clear();
        return;
    }
    //: %1 draws; %2 the numbers that have it ("number 7", "numbers 7, 12", "9 numbers"); %3 how many numbers the
    //: pool holds; %4 a chance
    FairLongest->setText(
        tr("Longest delay: %1 draws (%2). In a fair draw the longest of the %3 delays "
           "reaches %1 or more in %4 of periods this long.")
            .arg(fairLongest)
            .arg(numbers.size() == 1   ? tr("number %1").arg(numbers.front())
                 : numbers.size() <= 5 ? tr("numbers %1").arg(numbers.join(QStringLiteral(", ")))
                                       : tr("%1 numbers").arg(numbers.size()))
            .arg(fairPool.size())
            .arg(FairDraw::chanceText(FairDraw::longestDelayChance(fairPool, fairLongest, fairDraws))));
}

// Series 0 is explained as a delay; any other series is explained as a frequency.
QString DelayChartWindow::fairText(int series, double value) const
{
    // Bars hold doubles; rounding gives the whole count of draws the chance functions take, e.g.
    // 11.6 becomes 12.
    const qint64 v = qint64(std::llround(value));
    if (series == 0) {
        //: %1 a delay in draws, %2 a chance, %3 how many numbers a fair draw expects with it, of the %4 numbers
        QString text = tr("Fair draw: a delay of %1 or more has a chance of %2; %3 of the %4 numbers expected with it.")
                           .arg(v)
                           .arg(FairDraw::chanceText(FairDraw::delayChance(fairPool, v, fairDraws)))
                           .arg(shownDecimal(FairDraw::expectedDelayCount(fairPool, v, fairDraws), 1))
                           .arg(fairPool.size());
        // The longest-delay sentence is added only on the bar that holds the maximum, and never
        // for a zero delay.
        if (v == fairLongest && v > 0)
            text += tr(" The longest of the %1 delays reaches %2 or more in %3 of periods this long.")
                        .arg(fairPool.size())
                        .arg(v)
                        .arg(FairDraw::chanceText(FairDraw::longestDelayChance(fairPool, v, fairDraws)));
        //: %1 the sentence that ends it, on the number's chance in the next draw
        return text + tr(" Whatever its delay, %1").arg(FairDraw::nextDrawNote(fairPool));
    }
    // Range of the frequency for the same pool and period; its low and high are shown as they are,
    // and the expected value with one decimal.
    const FairDraw::FrequencyRange range = FairDraw::frequencyRange(fairPool, fairDraws);
    //: %1 the frequency a fair draw expects; %2 - %3 the range of 95 % of fair draws
    return tr("Fair draw: expected frequency %1, 95 % range %2 - %3")
        .arg(shownDecimal(range.expected, 1))
        .arg(range.low)
        .arg(range.high);
}

// The new item's id is the number of buttons before it, so ids run 0, 1, 2 and so on; id / 3 and
// id % 3 give the grid cell, e.g. id 4 goes to row 1, column 1.
void DelayChartWindow::addPeriodItem(const QString& caption)
{
    const int index = int(RadioGroup1Items->buttons().size());
    auto* item = new QRadioButton(caption, RadioGroup1);
    item->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(index));
    RadioGroup1Items->addButton(item, index);
    m_periodItems->addWidget(item, index / 3, index % 3); // three columns
}

void DelayChartWindow::SpeedButton2Click() { chart->setBackground(nextChartBackground(chart->background())); }

// Clears before recomputing so the new figures do not pile onto the old bars.
void DelayChartWindow::SpeedButton3Click()
{
    chart->clearAll();
    calculate();
    show();
}

void DelayChartWindow::SpeedButton4Click()
{
    // Prints only when a printer comes back; a null pointer leaves the window as it is.
    const std::unique_ptr<QPrinter> printer = Printing::choosePrinter(this);
    if (printer)
        Printing::printWidget(*printer, this);
}

// The memo is raised again on showing because it shares its grid cell with the chart view.
void DelayChartWindow::SpeedButton6Click()
{
    if (Memo1->isHidden()) {
        Memo1->show();
        Memo1->raise();
        SpeedButton6->setText(tr("Close Help"));
    } else {
        Memo1->hide();
        SpeedButton6->setText(tr("How to read graph"));
    }
}

// Swaps the shared OrderMode of the main form between "freq" and "rita". Any other value is left
// unchanged, but the chart is still cleared and recomputed.
void DelayChartWindow::SpeedButton7Click()
{
    chart->clearAll();
    QString& order = Form1.OrderMode;
    if (order == QLatin1StringView("freq"))
        order = QStringLiteral("rita");
    else if (order == QLatin1StringView("rita"))
        order = QStringLiteral("freq");
    calculate();
    show();
}
