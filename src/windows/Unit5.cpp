/*
 * Shows the analytic sheet: the single numbers or the duets grouped by how many draws they have
 * been out, with the date they last came out. The Single numbers and Duet buttons follow the same
 * path: they ask Form1 to compute the delays, group Form1's tables with AnalyticSheet into rows,
 * add the fair-draw figures and write the rows into the grid under a header. Printing reads back
 * what the grid holds, and closing the window empties the group tables that both buttons fill on
 * Form1.
 */
#include "windows/Unit5.h"
#include "base/Errors.h"
#include "base/Shown.h"
#include "main/Unit1.h"
#include "platform/Guard.h"
#include "platform/Messages.h"
#include "platform/Printing.h"
#include "platform/TextGrid.h"
#include "platform/Widgets.h"
#include "stats/AnalyticSheet.h"
#include "windows/EmptyNote.h"
#include "windows/FiguresHelp.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
// One column each for the delay, the numbers or duets, the last date, the observed count and the
// fair-draw expectation, matching the five captions setHeader writes.
constexpr int GridColumns = 5;
// Only the starting size: each button then resizes the grid to its maximum delay plus one.
constexpr int GridRowsAtStart = 4006;

QFont headingFont(const QWidget* w) { return pixelFont(w->font(), 16, true); }
}

Tstat2::Tstat2(TForm1& form1)
    : SecondaryWindow(form1, QStringLiteral("Tstat2"), tr("Analytic Sheet showing delay of duet and single numbers"))
{
    auto* layout = new QVBoxLayout(this);

    auto* titles = new QHBoxLayout;
    Label1 = newLabel(this, QStringLiteral("Label1"), tr("Sheet showing the delay of duet"));
    Label1->setFont(headingFont(Label1));
    setTextColor(Label1, Colors::Blue);
    Label3 = newLabel(this, QStringLiteral("Label3"), tr("Delay of duet in the 5 numbers draw"));
    Label3->setFont(headingFont(Label3));
    setTextColor(Label3, Colors::Red);
    Label3->hide();
    titles->addWidget(Label1);
    titles->addStretch();
    titles->addWidget(Label3);
    layout->addLayout(titles);

    auto* buttons = new QHBoxLayout;
    //: Two main numbers drawn together: the button that lists them and the heading of their column.
    SpeedButton2 = newButton(this, QStringLiteral("SpeedButton2"), tr("Duet"));
    SpeedButton1 = newButton(this, QStringLiteral("SpeedButton1"), tr("Single numbers"));
    SpeedButton3 = newButton(this, QStringLiteral("SpeedButton3"), tr("Help"));
    SpeedButton5 = newButton(this, QStringLiteral("SpeedButton5"), tr("Print"));
    Button1 = newButton(this, QStringLiteral("Button1"), tr("About the printing"));
    SpeedButton4 = newButton(this, QStringLiteral("SpeedButton4"), tr("Close"));
    for (QPushButton* b : {SpeedButton2, SpeedButton1, SpeedButton3, SpeedButton5, Button1, SpeedButton4})
        buttons->addWidget(b);
    FairHelp = newFiguresHelpButton(this, form1, QStringLiteral("FairHelp"), QStringLiteral("chance"));
    buttons->addWidget(FairHelp);
    buttons->addStretch();
    layout->addLayout(buttons);

    // The help text lies over the grid; the printing notice stands beside it.
    auto* body = new QHBoxLayout;
    auto* gridArea = new QGridLayout;
    // 120 is the width every column gets; only column 3 is widened below.
    StringGrid1 = new TextGrid(this, QStringLiteral("StringGrid1"), GridColumns, GridRowsAtStart, 120);
    StringGrid1->viewport()->setCursor(Qt::PointingHandCursor);
    StringGrid1->setAccessibleName(tr("Analytic sheet"));
    EmptyNote::add(StringGrid1);
    // The fair-draw columns after the three of the sheet: the first has a long caption.
    StringGrid1->setColumnWidth(3, 210);
    // Four columns of 120 plus column 3 at 210 give 690, plus the vertical scroll bar and a frame
    // on each side, so all five columns fit without horizontal scrolling.
    StringGrid1->setMinimumWidth((GridColumns - 1) * 120 + 210 + StringGrid1->verticalScrollBar()->sizeHint().width() +
                                 2 * StringGrid1->frameWidth());
    gridArea->addWidget(StringGrid1, 0, 0);
    //: The help shown over the sheet, one line of it a line of the help box.
    Memo1 = newHelpMemo(this, QStringLiteral("Memo1"),
                        tr("THIS SHEET SHOWS THE DELAY OF DUETS \nand SINGLE NUMBERS\n\nAll draws in archive are "
                           "considered.\n\nClic Duet or Single Numbers Button,\nstats of delay will be shown.\n\nThe "
                           "date you see is the date when combinations\nor numbers were drawn.\n\n\n")
                            .split(u'\n'));
    setBold(Memo1);
    Memo1->setMaximumSize(430, 320);
    Memo1->setMinimumSize(430, 320);
    // Placed in the same cell as the grid and pinned top-left at a fixed 430 by 320, so the help
    // covers part of the sheet instead of taking its own space.
    gridArea->addWidget(Memo1, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    body->addLayout(gridArea, 1);
    //: The notice beside the sheet, one line of it a line of the box.
    Memo2 = newMemo(this, QStringLiteral("Memo2"),
                    tr("Printing can be very long.\nPrepare your printer\nthen go ahead.").split(u'\n'));
    Memo2->setMinimumWidth(190);
    Memo2->setMaximumHeight(90);
    Memo2->hide();
    body->addWidget(Memo2, 0, Qt::AlignTop);
    layout->addLayout(body, 1);

    Label4 = newLabel(this, QStringLiteral("Label4"), tr("Clic on a cell to have a complete vision of all"));
    setTextColor(Label4, Colors::Blue);
    layout->addWidget(Label4);

    onClick(SpeedButton1, this, &Tstat2::SpeedButton1Click);
    onClick(SpeedButton2, this, &Tstat2::SpeedButton2Click);
    onClick(SpeedButton3, this, &Tstat2::SpeedButton3Click);
    onClick(SpeedButton4, this, &Tstat2::SpeedButton4Click);
    onClick(SpeedButton5, this, &Tstat2::SpeedButton5Click);
    onClick(Button1, this, &Tstat2::Button1Click);
    connect(StringGrid1, &TextGrid::cellReleased, this,
            [this](int column, int row) { guarded([=, this] { StringGrid1MouseUp(column, row); })(); });

    // Wide enough for the printing notice beside the grid, so showing it moves nothing else.
    escapeButton = SpeedButton4;
    screenShare = 0.6;
}

void Tstat2::emptyGrid()
{
    // The current cell is moved to column 1, row 1 before the rows are emptied.
    StringGrid1->setCurrent(1, 1);
    StringGrid1->clearRows();
}

void Tstat2::setHeader(const QString& middle)
{
    // Row 0 holds the captions; only the second caption changes, "Numbers" or "Duet", depending on
    // which button filled the sheet.
    StringGrid1->setCellText(0, 0, tr("Delay (Draws)"));
    StringGrid1->setCellText(1, 0, middle);
    StringGrid1->setCellText(2, 0, tr("Date Last Drawn"));
    StringGrid1->setCellText(3, 0, tr("Observed with this delay or more"));
    StringGrid1->setCellText(4, 0, tr("Fair draw expects"));
    StringGrid1->setHeaderToolTip(3,
                                  tr("How many of the sheet's numbers (or duets) have been out this long or longer."));
    StringGrid1->setHeaderToolTip(
        4, tr("How many a fair draw expects to be out this long or longer over the whole archive. A long "
              "delay changes nothing: a number's chance of being drawn next is still 10 %, as for every "
              "number."));
}

void Tstat2::fillRows(const std::vector<AnalyticSheet::Row>& rows)
{
    // Data rows start at 1 below the header and follow the vector's order. The caller must have
    // sized the grid to hold them all.
    TextGrid::Filling filling(*StringGrid1);
    int row = 1;
    for (const AnalyticSheet::Row& r : rows) {
        StringGrid1->setCellText(0, row, QString::number(r.delay));
        StringGrid1->setCellText(2, row, r.date);
        StringGrid1->setCellText(1, row, r.items);
        StringGrid1->setCellText(3, row, QString::number(r.observed));
        StringGrid1->setCellText(4, row, shownDecimal(r.expected, 1));
        ++row;
    }
    // Emptying the rows dropped the current cell: the sheet starts again at column 1, row 1.
    StringGrid1->setCurrent(1, 1);
}

void Tstat2::SpeedButton1Click()
{
    emptyGrid();
    // The duet heading belongs only to the duet sheet, so it is hidden here and shown by the Duet
    // button.
    Label3->hide();
    setHeader(tr("Numbers"));
    // Runs before MaxDelay and the delay tables are read, so the sheet shows what this call leaves
    // on Form1.
    Form1.calcolaanaliticoestratti();
    const int maxDelay = Form1.MaxDelay;
    // One header row plus maxDelay rows: a maximum delay of 30 gives 31 rows.
    StringGrid1->setRows(maxDelay + 1);
    AnalyticSheet::groupSingles(Form1.NumberDelay, maxDelay, Form1.DelayGroupText, Form1.DelayGroupNumber);
    std::vector<AnalyticSheet::Row> rows =
        AnalyticSheet::singleRows(Form1.DelayGroupText, Form1.DelayGroupNumber, Form1.LastDrawnDate, maxDelay);
    AnalyticSheet::addSingleFairFigures(rows, Form1.NumberDelay, Form1.SheetDraws);
    fillRows(rows);
    EmptyNote::follow(StringGrid1, Form1.SheetDraws);
}

void Tstat2::SpeedButton2Click()
{
    StringGrid1->setCurrent(1, 1);
    // Entries 1 to DelayTableSize-1 are emptied before groupDuets runs, so no text or date from an
    // earlier Duet run stays in them. Index 0 is left as it is.
    for (int v = 1; v < StatsResults::DelayTableSize; ++v) {
        Form1.DuetGroupText[size_t(v)].clear();
        Form1.DuetGroupDate[size_t(v)].clear();
    }
    StringGrid1->clearRows();
    Form1.calcolaanaliticoambi();
    Label3->show();
    //: Two main numbers drawn together: the button that lists them and the heading of their column.
    setHeader(tr("Duet"));
    const int maxDelay = Form1.DuetMaxDelay;
    // Sized the same way as the single numbers: DuetMaxDelay plus one header row.
    StringGrid1->setRows(maxDelay + 1);
    AnalyticSheet::groupDuets(Form1.DuetDelay, Form1.DuetLastDate, maxDelay, Form1.DuetGroupText, Form1.DuetGroupDate);
    std::vector<AnalyticSheet::Row> rows = AnalyticSheet::duetRows(Form1.DuetGroupText, Form1.DuetGroupDate, maxDelay);
    AnalyticSheet::addDuetFairFigures(rows, Form1.DuetDelay, Form1.SheetDraws);
    fillRows(rows);
    EmptyNote::follow(StringGrid1, Form1.SheetDraws);
}

void Tstat2::showEvent(QShowEvent* event)
{
    // Runs before the base show, so the note over an empty sheet reflects the archive before the
    // window appears.
    EmptyNote::followArchive(StringGrid1);
    SecondaryWindow::showEvent(event);
}

void Tstat2::SpeedButton3Click()
{
    // The caption follows the new state: showing the help gives the close caption, hiding it gives
    // the other.
    const bool show = Memo1->isHidden();
    Memo1->setVisible(show);
    SpeedButton3->setText(show ? tr("Chiudi Istruzioni") : tr("Istruzioni"));
}

void Tstat2::Button1Click()
{
    // Toggles the printing notice in the same way as the help button toggles the help.
    const bool show = Memo2->isHidden();
    Memo2->setVisible(show);
    Button1->setText(show ? tr("Chiudi Avviso") : tr("Avviso Circa la Stampa"));
}

// A cell may be too narrow for its whole list of numbers or duets, so a release on it shows the
// full text in a message.
void Tstat2::StringGrid1MouseUp(int column, int row) { showMessage(StringGrid1->cellText(column, row)); }

void Tstat2::SpeedButton5Click()
{
    std::unique_ptr<QPrinter> printer = Printing::defaultPrinter();
    // With no printer the user gets a message and nothing is thrown. A printer that exists but
    // cannot start throws InOutError instead.
    if (!printer) {
        showMessage(tr("No printer is available: the sheet cannot be printed."));
        return;
    }
    LinePrinter lines(*printer, QFontDatabase::systemFont(QFontDatabase::FixedFont));
    if (!lines.isActive())
        throw InOutError(tr("Printer error: the printer could not start printing."));
    lines.writeLine(tr("Stampa del Tabellone Analitico"));
    lines.writeLine(QStringLiteral(" "));
    lines.writeLine(QStringLiteral(" "));
    const QString before = QString(11, u' ');
    const QString after = QString(12, u' ');
    // Stops at the end of the grid or at the first row with an empty second column. Each line
    // joins the delay, 11 spaces, the items, 12 spaces and the date, so "3", "5 12" and a date
    // print as "3" followed by 11 spaces, "5 12", 12 spaces and the date. The observed and
    // expected columns are not printed.
    for (int r = 1; r < StringGrid1->rows() && !StringGrid1->cellText(1, r).isEmpty(); ++r)
        lines.writeLine(StringGrid1->cellText(0, r) + before + StringGrid1->cellText(1, r) + after +
                        StringGrid1->cellText(2, r));
}

void Tstat2::SpeedButton4Click() { close(); }

void Tstat2::FormClose()
{
    // Empties the duet texts and dates and the single-number texts from index 1 up, as the Duet
    // button does before each run.
    for (int v = 1; v < StatsResults::DelayTableSize; ++v) {
        Form1.DuetGroupText[size_t(v)].clear();
        Form1.DuetGroupDate[size_t(v)].clear();
        Form1.DelayGroupText[size_t(v)].clear();
    }
    StringGrid1->clearRows();
}

void Tstat2::closeEvent(QCloseEvent* event)
{
    // FormClose runs before the base close handling, so the tables are emptied whenever the window
    // closes, whether by the Close button or otherwise.
    FormClose();
    SecondaryWindow::closeEvent(event);
}
