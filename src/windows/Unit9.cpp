/*
 * The wizard window. The calculation draw is chosen with Back, Ahead and Last. Each move reads
 * that record from the main window's DrawFile into CurrentDraw, shows its number in the hidden
 * Label7 and its date in Label8, then asks the main window to recalculate. The check side steps
 * its own record number, CheckRecNo. It shows that draw's five main numbers in Pa and paints red
 * every number that also appears in the chosen proposed row or rows. Both sides share the main
 * window's DrawFile position and CurrentDraw, so whichever reads last leaves its draw there. The
 * "Test on past draws" button hands the whole back test to the main window.
 */
#include "windows/Unit9.h"
#include "base/Convert.h"
#include "main/Unit1.h"
#include "platform/BarChart.h"
#include "platform/TextGrid.h"
#include "platform/Widgets.h"
#include "stats/FairDraw.h"
#include "windows/DelayChartWindow.h"
#include "windows/FiguresHelp.h"
#include "windows/PatternWindow.h"
#include "windows/Unit2.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Taken from the application palette, so the reset colour of the checked numbers matches the
// platform's button colour.
QColor buttonFace() { return QApplication::palette().color(QPalette::Button); }

// Every number cell in this window uses this style: bold navy text, enlarged by scale, on the
// given background.
QLabel* numberPanel(QWidget* parent, const QString& name, double scale, const QColor& color)
{
    QLabel* panel = newPanel(parent, name, QString(), color);
    setBold(panel, scale);
    setTextColor(panel, Colors::Navy);
    return panel;
}
}

Tmigliori::Tmigliori(TForm1& form1)
    : SecondaryWindow(form1, QStringLiteral("Tmigliori"), tr("What to play ..let the wizard help you"))
{
    // The pointing-hand cursor is set on the whole window, not only on the buttons.
    setCursor(Qt::PointingHandCursor);
    // The long form scrolls on screens too short for it; elsewhere it shows whole.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("Scroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Resizable content stretches to the window when it is tall enough, so the scroll bars appear
    // only when the form does not fit.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    outer->addWidget(m_scroll);
    auto* content = new QWidget(m_scroll);
    content->setObjectName(QStringLiteral("Content"));
    auto* page = new QVBoxLayout(content);

    // ---- Title and explanation ----
    auto* title = newButton(this, QStringLiteral("SpeedButton1"), tr("The Wizard !"));
    title->setIcon(standardIcon(QStyle::SP_MessageBoxInformation));
    title->setFlat(true);
    setBold(title, 1.8);
    setTextColor(title, Colors::Red);
    page->addWidget(title);
    // QT_TR_NOOP only marks the texts for translation; tr(text) inside the loop translates them at
    // run time.
    for (const auto& [name, text] :
         {std::pair{"Label16", QT_TR_NOOP("Balance delay and frequency of  numbers  to obtain your 5 numbers to play")},
          std::pair{"Label9", QT_TR_NOOP("Each calculation find 2 rows of 5 numbers")}}) {
        QLabel* label = newLabel(this, QString::fromLatin1(name), tr(text));
        setBold(label);
        setTextColor(label, Colors::Blue);
        page->addWidget(label);
    }
    QFrame* panel1 = newFrame(this, QStringLiteral("Panel1"));
    auto* explanation = new QVBoxLayout(panel1);
    //: Three lines, each a label of its own: keep the two line breaks.
    const QStringList lines =
        tr("Automatic function  evaluates situation of delays and frequency based on your BALANCE CHOICE\n"
           "to calculate  best 5 numbers to play. \n"
           "Of course there is not warranty of winning, anyway statistic indication could help you to play")
            .split(u'\n');
    // lines.value(i) yields an empty text when a translation has fewer than three lines, so a
    // short translation leaves a blank label instead of reading past the list. Only the first two
    // lines are bold.
    for (int i = 0; i < 3; ++i) {
        QLabel* label =
            newWrappedLabel(panel1, QStringLiteral("Panel1Line%1").arg(i + 1).toLatin1().constData(), lines.value(i));
        if (i < 2)
            setBold(label);
        setTextColor(label, Colors::Navy);
        explanation->addWidget(label);
    }
    page->addWidget(panel1);

    // ---- The proposal ----
    QFrame* panel2 = newFrame(this, QStringLiteral("Panel2"));
    auto* rows = new QGridLayout(panel2);
    QLabel* label4 = newLabel(panel2, QStringLiteral("Label4"), tr("First row of 5 nums -->"));
    QLabel* label5 = newLabel(panel2, QStringLiteral("Label5"), tr("Second row of 5 num-->"));
    setBold(label4);
    setBold(label5);
    rows->addWidget(label4, 0, 0);
    rows->addWidget(label5, 1, 0);
    for (int i = 0; i < 5; ++i) {
        // The first row's cells are named Panel3..Panel7 and the second row's Panel9..Panel13.
        // Each cell sits in grid column 1..5, after the row's caption in column 0.
        FirstRow[size_t(i)] = numberPanel(panel2, QStringLiteral("Panel%1").arg(3 + i), 1.8, Colors::White);
        SecondRow[size_t(i)] = numberPanel(panel2, QStringLiteral("Panel%1").arg(9 + i), 1.8, Colors::White);
        FirstRow[size_t(i)]->setMinimumSize(56, 44);
        SecondRow[size_t(i)]->setMinimumSize(56, 44);
        rows->addWidget(FirstRow[size_t(i)], 0, 1 + i);
        rows->addWidget(SecondRow[size_t(i)], 1, 1 + i);
    }
    auto* picture = newButton(panel2, QStringLiteral("SpeedButton4"), QString());
    picture->setIcon(standardIcon(QStyle::SP_DialogHelpButton));
    picture->setIconSize(QSize(40, 40));
    picture->setFlat(true);
    picture->setAccessibleName(tr("Wizard"));
    picture->setFocusPolicy(Qt::NoFocus); // a picture without action
    // The picture spans both rows in column 6, to the right of the ten number cells.
    rows->addWidget(picture, 0, 6, 2, 1);
    page->addWidget(panel2);

    auto* columns = new QHBoxLayout;
    page->addLayout(columns);

    // ---- Left: calculation draw, balance, Calculate ----
    auto* left = new QVBoxLayout;
    columns->addLayout(left, 1);
    QFrame* panel15 = newFrame(this, QStringLiteral("Panel15"));
    auto* calculation = new QVBoxLayout(panel15);
    auto* drawLine = new QHBoxLayout;
    drawLine->addWidget(newLabel(panel15, QStringLiteral("Label6"), tr("Calculation done until draw of: ")));
    // The placeholder texts are not numbers. showEvent relies on this: while Label7 cannot be read
    // as an integer, no calculation draw has been set yet.
    Label8 = newLabel(panel15, QStringLiteral("Label8"), QStringLiteral("Label8"));
    setBold(Label8);
    setTextColor(Label8, Colors::Red);
    drawLine->addWidget(Label8);
    Label7 = newLabel(panel15, QStringLiteral("Label7"), QStringLiteral("Label7"));
    Label7->hide();
    drawLine->addWidget(Label7);
    drawLine->addStretch();
    calculation->addLayout(drawLine);
    auto* moves = new QHBoxLayout;
    //: The calculation draw one draw back.
    SpeedButton5 = newButton(panel15, QStringLiteral("SpeedButton5"), tr("Back"));
    SpeedButton5->setIcon(standardIcon(QStyle::SP_ArrowBack));
    SpeedButton6 = newButton(panel15, QStringLiteral("SpeedButton6"), tr("Ahead"));
    SpeedButton6->setIcon(standardIcon(QStyle::SP_ArrowForward));
    //: The calculation draw becomes the archive's last draw.
    SpeedButton7 = newButton(panel15, QStringLiteral("SpeedButton7"), tr("Last"));
    for (QPushButton* b : {SpeedButton5, SpeedButton6, SpeedButton7})
        moves->addWidget(b);
    calculation->addLayout(moves);

    auto* radioGroup2 = new QGroupBox(tr("Balancing Delay and Frequency"), panel15);
    radioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    auto* scale = new QGridLayout(radioGroup2);
    Balance = new QButtonGroup(radioGroup2);
    // Seven positions with ids 0..6: ids 0–2 lean toward delay, 3 is even, and 4–6 lean toward
    // frequency. The printed step shrinks toward the middle, so id 1 shows "2" and gets the
    // accessible name "Balance: 2 toward delay".
    const char* const steps[7] = {"3", "2", "1", "0", "1", "2", "3"};
    for (int i = 0; i < 7; ++i) {
        QLabel* step = newLabel(radioGroup2, QStringLiteral("StaticText%1").arg(i + 1), QString::fromLatin1(steps[i]));
        setBold(step);
        step->setAlignment(Qt::AlignCenter);
        scale->addWidget(step, 0, i, Qt::AlignCenter);
        auto* radio = new QRadioButton(radioGroup2);
        radio->setObjectName(QStringLiteral("RadioButton%1").arg(4 + i));
        //: The accessible name of the middle position of the balance scale.
        const QString even = tr("Balance: even");
        //: %1 is the step of the scale, 1 to 3.
        const QString towardDelay = tr("Balance: %1 toward delay").arg(steps[i]);
        //: %1 is the step of the scale, 1 to 3.
        const QString towardFrequency = tr("Balance: %1 toward frequency").arg(steps[i]);
        radio->setAccessibleName(i == 3 ? even : i < 3 ? towardDelay : towardFrequency);
        Balance->addButton(radio, i);
        scale->addWidget(radio, 1, i, Qt::AlignCenter);
    }
    // The even position is the default, so balance() returns 3 until the user picks another.
    Balance->button(3)->setChecked(true); // RadioButton7, the even balance
    QLabel* moreDelay = newLabel(radioGroup2, QStringLiteral("StaticText8"), tr("+ more delay"));
    QLabel* moreFrequency = newLabel(radioGroup2, QStringLiteral("StaticText9"), tr("+ more frequency"));
    moreFrequency->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The two captions span columns 0–2 and 4–6, leaving column 3 under the even position empty.
    scale->addWidget(moreDelay, 2, 0, 1, 3);
    scale->addWidget(moreFrequency, 2, 4, 1, 3);
    calculation->addWidget(radioGroup2);
    left->addWidget(panel15);

    SpeedButton2 = newButton(this, QStringLiteral("SpeedButton2"), tr("Calculate"));
    SpeedButton2->setIcon(standardIcon(QStyle::SP_DialogApplyButton));
    setBold(SpeedButton2, 1.4);
    SpeedButton2->setMinimumHeight(44);
    left->addWidget(SpeedButton2);
    QLabel* panel16 =
        newPanel(this, QStringLiteral("Panel16"),
                 tr("You can move backward and ahead in draws\nrecalculate and then check results"), buttonFace());
    left->addWidget(panel16);
    left->addStretch();

    // ---- Right: the check ----
    auto* right = new QVBoxLayout;
    columns->addLayout(right, 1);
    auto* radioGroup1 = new QGroupBox(tr("Check result"), this);
    radioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* check = new QVBoxLayout(radioGroup1);
    RadioButton1 = new QRadioButton(tr("Check first quintet"), radioGroup1);
    RadioButton2 = new QRadioButton(tr("Check second quintet"), radioGroup1);
    RadioButton3 = new QRadioButton(tr("Check both quintet"), radioGroup1);
    auto* checkModes = new QButtonGroup(radioGroup1);
    int mode = 0;
    // ++mode gives the object names RadioButton1..3, while mode - 1 gives the group ids 0..2. The
    // group makes the three choices exclusive.
    for (QRadioButton* radio : {RadioButton1, RadioButton2, RadioButton3}) {
        radio->setObjectName(QStringLiteral("RadioButton%1").arg(++mode));
        checkModes->addButton(radio, mode - 1);
        check->addWidget(radio, 0, Qt::AlignLeft);
    }
    RadioButton1->setChecked(true);
    BitBtn1 = newButton(radioGroup1, QStringLiteral("BitBtn1"), tr("Go !"));
    setBold(BitBtn1);
    check->addWidget(BitBtn1);
    right->addWidget(radioGroup1);
    QLabel* label12 = newLabel(this, QStringLiteral("Label12"), tr("Here below you see caught numbers in RED "));
    setBold(label12);
    right->addWidget(label12);
    right->addWidget(
        newLabel(this, QStringLiteral("Label14"), tr("As you clic GO, check starts at the calculation date")));

    QFrame* panel17 = newFrame(this, QStringLiteral("Panel17"));
    auto* checked = new QHBoxLayout(panel17);
    Padata = numberPanel(panel17, QStringLiteral("Padata"), 1.0, Colors::White);
    Padata->setMinimumWidth(100);
    checked->addWidget(Padata);
    for (int i = 0; i < 5; ++i) {
        // The checked draw's cells start with the button colour, which azzeracolori restores
        // before each new check.
        Pa[size_t(i)] = numberPanel(panel17, QStringLiteral("Pa%1").arg(i + 1), 1.2, buttonFace());
        Pa[size_t(i)]->setMinimumSize(40, 32);
        checked->addWidget(Pa[size_t(i)]);
    }
    right->addWidget(panel17);

    QFrame* panel18 = newFrame(this, QStringLiteral("Panel18"));
    auto* stepping = new QGridLayout(panel18);
    QLabel* label13 =
        newLabel(panel18, QStringLiteral("Label13"), tr("Go ahead to check calculated numbers in more draws"));
    setTextColor(label13, Colors::Red);
    stepping->addWidget(label13, 0, 0, 1, 2);
    SpeedButton9 = newButton(panel18, QStringLiteral("SpeedButton9"), tr("<--- Back"));
    SpeedButton8 = newButton(panel18, QStringLiteral("SpeedButton8"), tr("Ahead --->"));
    stepping->addWidget(SpeedButton9, 1, 0);
    stepping->addWidget(SpeedButton8, 1, 1);
    right->addWidget(panel18);
    right->addStretch();

    // ---- Far right: the test on past draws ----
    auto* backTestBox = new QGroupBox(tr("Test on past draws"), this);
    backTestBox->setObjectName(QStringLiteral("BackTestBox"));
    auto* backTest = new QVBoxLayout(backTestBox);
    auto* fromLine = new QHBoxLayout;
    fromLine->addWidget(newLabel(backTestBox, QStringLiteral("BackTestFromLabel"), tr("From draw:")));
    // The text starts as 100. The back test run by the main window reads this field.
    BackTestFrom =
        newEdit(backTestBox, QStringLiteral("BackTestFrom"), Game::drawNumberDigits(), QStringLiteral("100"));
    BackTestFrom->setMaximumWidth(70);
    fromLine->addWidget(BackTestFrom);
    fromLine->addStretch();
    backTest->addLayout(fromLine);
    BackTest = newButton(backTestBox, QStringLiteral("BackTest"), tr("Test on past draws"));
    setBold(BackTest);
    backTest->addWidget(BackTest);
    BackTestResult = newLabel(backTestBox, QStringLiteral("BackTestResult"), QString());
    BackTestResult->setWordWrap(true);
    BackTestResult->setMinimumWidth(240);
    backTest->addWidget(BackTestResult);
    BackTestVerdict = newLabel(backTestBox, QStringLiteral("BackTestVerdict"), QString());
    BackTestVerdict->setWordWrap(true);
    setBold(BackTestVerdict);
    BackTestVerdict->setToolTip(
        tr("p is the chance that random picks of ten numbers catch this many or more in as many draws. "
           "Below 0.05 the rows did better than chance would; otherwise they did not."));
    backTest->addWidget(BackTestVerdict);
    // The grid has three columns: hits, rows and the fair-draw expectation. Row 0 holds the
    // headings, and rows 1..RowSize+1 hold hit counts 0..RowSize.
    BackTestGrid = new TextGrid(backTestBox, QStringLiteral("BackTestGrid"), 3, FairDraw::RowSize + 2, 80);
    BackTestGrid->setAccessibleName(tr("Hits of the rows against a fair draw"));
    //: Column heading: how many of a row's numbers a draw caught (0 to 5).
    BackTestGrid->setCellText(0, 0, tr("Hits"));
    BackTestGrid->setCellText(1, 0, tr("Rows"));
    //: Column heading: how many rows a fair draw expects with that many hits; the column is narrow.
    BackTestGrid->setCellText(2, 0, tr("Fair draw"));
    for (int hits = 0; hits <= FairDraw::RowSize; ++hits)
        BackTestGrid->setCellText(0, hits + 1, QString::number(hits));
    // The height covers the header plus one default-height row for each hit count (six for 0 to 5)
    // and the frame on both sides. Every row then shows without a vertical scroll bar, which is
    // turned off below.
    BackTestGrid->setFixedHeight(BackTestGrid->horizontalHeader()->height() +
                                 (FairDraw::RowSize + 1) * BackTestGrid->verticalHeader()->defaultSectionSize() +
                                 2 * BackTestGrid->frameWidth() + 2);
    BackTestGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // every row is in sight
    // This matches the three 80-pixel columns plus the frame on both sides.
    BackTestGrid->setMinimumWidth(3 * 80 + 2 * BackTestGrid->frameWidth());
    backTest->addWidget(BackTestGrid);
    // The key "wizard" selects which explanation of the figures the help button shows.
    BackTestHelp = newFiguresHelpButton(backTestBox, form1, QStringLiteral("BackTestHelp"), QStringLiteral("wizard"));
    backTest->addWidget(BackTestHelp);
    backTest->addStretch();
    columns->addWidget(backTestBox, 1);

    // ---- Bottom ----
    for (const auto& [name, text] :
         {std::pair{"Label15", QT_TR_NOOP("Each balancing position give you two rows to play.  ")},
          std::pair{"Label17", QT_TR_NOOP("The game is still young..this function will give better  stats "
                                          "results as the archive grows")}}) {
        QLabel* label = newWrappedLabel(this, name, tr(text));
        setBold(label);
        setTextColor(label, Colors::Navy);
        page->addWidget(label);
    }
    QFrame* panel19 = newFrame(this, QStringLiteral("Panel19"));
    auto* bottom = new QHBoxLayout(panel19);
    bottom->addStretch();
    SpeedButton3 = newButton(panel19, QStringLiteral("SpeedButton3"), tr("Close"));
    // Close also serves as the window's escapeButton.
    escapeButton = SpeedButton3;
    SpeedButton3->setIcon(standardIcon(QStyle::SP_DialogCloseButton));
    bottom->addWidget(SpeedButton3);
    // Below the part that scrolls: Close stays in view however long the results grow.
    outer->addWidget(panel19);

    // The content is handed to the scroll area only after all its layouts are filled. sizeHint
    // reads the size hint of m_scroll->widget(), so that widget must already be set when the size
    // is first queried.
    m_scroll->setWidget(content);
    onClick(SpeedButton2, this, &Tmigliori::SpeedButton2Click);
    onClick(SpeedButton5, this, &Tmigliori::SpeedButton5Click);
    onClick(SpeedButton6, this, &Tmigliori::SpeedButton6Click);
    onClick(SpeedButton7, this, &Tmigliori::SpeedButton7Click);
    onClick(BitBtn1, this, &Tmigliori::BitBtn1Click);
    onClick(SpeedButton8, this, &Tmigliori::SpeedButton8Click);
    onClick(SpeedButton9, this, &Tmigliori::SpeedButton9Click);
    onClick(SpeedButton3, this, &Tmigliori::SpeedButton3Click);
    onClick(BackTest, this, &Tmigliori::BackTestClick);
}

// The vertical scroll bar's width is added, so when the bar appears it does not cover the content
// or force a horizontal scroll bar.
QSize Tmigliori::sizeHint() const
{
    const int bar = m_scroll->verticalScrollBar()->sizeHint().width();
    return m_scroll->widget()->sizeHint() + QSize(bar, 0);
}

// checkedId() is -1 when no position is checked; the max turns that into 0, the strongest delay
// position.
int Tmigliori::balance() const { return std::max(0, Balance->checkedId()); }

// The base handler runs first. A calculation draw is then set only if none has been set yet
// (Label7 still holds no number) and the archive has at least one draw (LastRecNo >= 0). Later
// openings keep the draw the user chose.
void Tmigliori::showEvent(QShowEvent* event)
{
    SecondaryWindow::showEvent(event);
    bool holdsNumber = false;
    Label7->text().toInt(&holdsNumber);
    // With no draw in the archive there is nothing to calculate on: the window opens empty.
    // The first calculation draws the delay chart's bars as "Calculate" does: on an emptied chart.
    if (!holdsNumber && Form1.LastRecNo >= 0)
        guarded([this] {
            // The delay chart is cleared before the first calculation, as "Calculate" does, so its
            // bars are drawn on an empty chart.
            Form1.ritardi->chart->clearAll();
            SpeedButton7Click();
        })();
}

// ---- The calculation draw ----

void Tmigliori::SpeedButton2Click()
{
    // Clearing the delay chart before recalculating keeps the previous run's bars from staying in
    // the chart.
    Form1.ritardi->chart->clearAll();
    Form1.calcolamigliori();
}

void Tmigliori::SpeedButton5Click()
{
    // Record 1 is the lowest the calculation draw can reach: from 1, Back gives max(0, 1) = 1 and
    // stays.
    Form1.WizardRecNo = qint16(std::max(Form1.WizardRecNo - 1, 1));
    setCalculationDraw();
}

void Tmigliori::SpeedButton6Click()
{
    // The comparison is done in qint32, then narrowed back to qint16. With LastRecNo 120 and
    // WizardRecNo 120, Ahead stays at 120.
    Form1.WizardRecNo = qint16(std::min<qint32>(Form1.WizardRecNo + 1, Form1.LastRecNo));
    setCalculationDraw();
}

void Tmigliori::SpeedButton7Click()
{
    Form1.WizardRecNo = qint16(Form1.LastRecNo);
    setCalculationDraw();
}

void Tmigliori::setCalculationDraw()
{
    // This read overwrites the main window's CurrentDraw, which is shared with showCheckedDraw.
    // Label7 is set before calcolamigliori runs because the delay calculation reads the
    // calculation draw's number from Label7.
    Form1.DrawFile.seek(Form1.WizardRecNo);
    Form1.DrawFile.read(Form1.CurrentDraw);
    Label7->setText(intToStr(Form1.WizardRecNo));
    Label8->setText(Form1.CurrentDraw.DateText);
    Form1.calcolamigliori();
}

// ---- The check ----

void Tmigliori::BitBtn1Click()
{
    // The colours are cleared before the new draw's numbers are shown, so no red stays from the
    // previous check. The check starts at the calculation draw itself.
    azzeracolori();
    Form1.CheckRecNo = Form1.WizardRecNo;
    showCheckedDraw();
    controlla();
}

void Tmigliori::SpeedButton8Click()
{
    azzeracolori();
    // The check draw stops at the last record and, on Back, at record 1, the same limits as the
    // calculation draw.
    Form1.CheckRecNo = qint16(std::min<qint32>(Form1.CheckRecNo + 1, Form1.LastRecNo));
    showCheckedDraw();
    controlla();
}

void Tmigliori::SpeedButton9Click()
{
    azzeracolori();
    Form1.CheckRecNo = qint16(std::max(Form1.CheckRecNo - 1, 1));
    showCheckedDraw();
    controlla();
}

void Tmigliori::showCheckedDraw()
{
    Form1.DrawFile.seek(Form1.CheckRecNo);
    Form1.DrawFile.read(Form1.CurrentDraw);
    Padata->setText(Form1.CurrentDraw.DateText);
    // The main numbers are read from positions 1..5 of Numbers into Pa1..Pa5.
    for (int pos = 1; pos <= 5; ++pos)
        Pa[size_t(pos - 1)]->setText(intToStr(Form1.CurrentDraw.Numbers[size_t(pos)]));
}

void Tmigliori::azzeracolori()
{
    // Resets all five cells to the palette's button colour.
    for (QLabel* panel : Pa)
        setBackground(panel, buttonFace());
}

void Tmigliori::controlla()
{
    // Numbers are compared by their displayed text. An empty proposed cell is skipped, so a row
    // not yet calculated cannot match an empty Pa caption. With proposed "7" and drawn "7", that
    // drawn cell turns red.
    auto mark = [this](const std::array<QLabel*, 5>& row) {
        for (const QLabel* proposed : row)
            for (QLabel* drawn : Pa)
                if (!proposed->text().isEmpty() && proposed->text() == drawn->text())
                    setBackground(drawn, Colors::Red);
    };
    if (RadioButton1->isChecked())
        mark(FirstRow);
    if (RadioButton2->isChecked())
        mark(SecondRow);
    // The three choices are exclusive, so only one branch runs; "both" marks the drawn numbers
    // found in either row.
    if (RadioButton3->isChecked()) {
        mark(FirstRow);
        mark(SecondRow);
    }
}

void Tmigliori::SpeedButton3Click() { close(); }

// The whole back test, including reading BackTestFrom and filling the result labels and grid, is
// left to the main window.
void Tmigliori::BackTestClick() { Form1.provamigliori(); }
