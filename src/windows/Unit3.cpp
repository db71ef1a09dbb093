/*
 * Builds and drives the group search window: a grid of toggles for the numbers 1 to 50, with row,
 * final-digit, even and odd presets, a period choice, a minimum-count field, a report box and
 * read-only figure fields. The constructor calls buildWindow once. buildWindow calls the builders
 * to create every control, then connects the controls to their handlers, so the builders must run
 * before the connections. A number's selection lives only in its toggle's background: aqua is not
 * selected and white is selected. A search clears the outputs, stores the minimum on the main form
 * and hands the work to Form1.Calcolastat1.
 */
#include "windows/Unit3.h"
#include "main/Unit1.h"
#include "windows/FiguresHelp.h"

#include "base/Convert.h"
#include "platform/BusyAnimation.h"
#include "platform/ClickPanel.h"
#include "platform/Guard.h"
#include "platform/Printing.h"
#include "platform/ReportBox.h"
#include "platform/Widgets.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The colour is always applied, but the scale reaches only setBold, so it has no effect when bold
// is false.
void styleText(QWidget* w, const QColor& color, bool bold, double scale = 1.0)
{
    if (bold)
        setBold(w, scale);
    setTextColor(w, color);
}

// The scale stays at 1.0 here; a caller that wants a larger heading calls styleText again with its
// own scale.
QLabel* label(QWidget* parent, const char* name, const QString& text, const QColor& color, bool bold)
{
    QLabel* l = newLabel(parent, QString::fromLatin1(name), text);
    styleText(l, color, bold);
    return l;
}

// The picture of the preset buttons: a small white toggle with a tick.
QIcon presetIcon()
{
    // The pixmap starts transparent, so the icon shows only the box and the tick over any button
    // face.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Colors::Navy, 1));
    p.setBrush(Colors::White);
    // The half-pixel origin centres the 1-pixel pen on whole pixels. The box spans 1.5 to 14.5, so
    // it stays inside the 16-pixel image.
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setPen(QPen(Colors::Blue, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF{QPointF(4.5, 8.5), QPointF(7, 11), QPointF(11.5, 5)});
    return QIcon(pixmap);
}

QToolButton* presetButton(QWidget* parent, int number, const QIcon& icon)
{
    auto* button = new QToolButton(parent);
    // Row presets get numbers 1 to 5 and column presets 10 to 19, so these object names match the
    // SpeedButton names of the handlers they call.
    button->setObjectName(QStringLiteral("SpeedButton%1").arg(number));
    button->setIcon(icon);
    button->setAutoRaise(false);
    return button;
}

// The memo is one translated text cut at each newline. Each empty line between paragraphs becomes
// a blank memo line.
QStringList helpLines()
{
    //: The help memo, one line of the memo a line here; the memo is narrow, keep the lines about
    //: this long.
    return QCoreApplication::translate("Tstat1", "The panel you see is\n"
                                                 "designed to be SIMPLE\n"
                                                 "TO USE and offers\n"
                                                 "the possibility of studying all\n"
                                                 "possible combinations\n"
                                                 "of 90 numbers.\n"
                                                 "\n"
                                                 "How to proceed:\n"
                                                 "\n"
                                                 "1 - CHOOSE  THE NUMBERS \n"
                                                 "TO ANALYZE OUT OF  50\n"
                                                 "(minimum two) by clicking\n"
                                                 "on each button to highlight\n"
                                                 "individually or use tools for\n"
                                                 "group selection.\n"
                                                 "\n"
                                                 "Groups can be done of  numbers\n"
                                                 "that you choose individually out of 50\n"
                                                 "or can be numbers ending\n"
                                                 "with a specific digit.\n"
                                                 "\n"
                                                 "You can also choose\n"
                                                 "all odd or even numbers.\n"
                                                 "\n"
                                                 "ONE CLICK SELECTION\n"
                                                 "a powerfull set of tools for\n"
                                                 "your studying of drawn\n"
                                                 "numbers in Vintara.\n"
                                                 "\n"
                                                 "2-Set the  miimum quantity of\n"
                                                 "numbers to be found to consider\n"
                                                 "and show the draws where numbers\n"
                                                 "are found.\n"
                                                 "\n"
                                                 "At this point, click the button\n"
                                                 "CALCULATE, all draws are\n"
                                                 "shown as choosen numbers\n"
                                                 "are found.\n"
                                                 "\n"
                                                 "REAL TIME FAST SEARCH\n"
                                                 "COMPLETES IN FEW SECONDS.\n"
                                                 "So you can examine COMPLETE\n"
                                                 "archive in few seconds to check\n"
                                                 "your numbers.\n"
                                                 "Please note that ALWAYS entire\n"
                                                 "draws of 7 numbers are shown\n"
                                                 "but the numbers you choose to\n"
                                                 "check must be in the first 5,\n"
                                                 "just the quintet.")
        .split(u'\n');
}
}

// Every control is created here, so all the member pointers are set once construction returns.
Tstat1::Tstat1(TForm1& form1)
    : SecondaryWindow(
          form1, QStringLiteral("Tstat1"),
          tr("Search for groups of numbers in the past draws. Check if your numbers have been drawn and when"))
{
    buildWindow();
}

void Tstat1::buildWindow()
{
    // The window scrolls on screens too short for it (large fonts); elsewhere it shows whole.
    auto* frame = new QVBoxLayout(this);
    // With zero margins the scroll area fills the window to its edges.
    frame->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("Scroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // A resizable widget stretches to fill a larger viewport, so scroll bars appear only when the
    // window is smaller than the content needs.
    m_scroll->setWidgetResizable(true);
    frame->addWidget(m_scroll);
    auto* content = new QWidget(m_scroll);
    content->setObjectName(QStringLiteral("Content"));
    auto* outer = new QVBoxLayout(content);
    Label10 = label(this, "Label10", tr("Examine groups of numbers. Check your numbers in draws"), Colors::Blue, true);
    // Label10 is restyled at 1.6 times the size, on top of the bold colouring that label() already
    // gave it.
    styleText(Label10, Colors::Blue, true, 1.6);
    outer->addWidget(Label10);

    auto* top = new QHBoxLayout;
    outer->addLayout(top);
    auto* selection = new QVBoxLayout;
    top->addLayout(selection);
    Label11 = label(this, "Label11", tr("Select at least 2 numbers  to search for in past draws"), Colors::Red, false);
    selection->addWidget(Label11);
    // buildNumberGrid fills p, RowPresets and ColumnPresets, which the connections further down
    // read.
    selection->addWidget(buildNumberGrid());
    auto* selectionButtons = new QHBoxLayout;
    SpeedButton20 = newButton(this, QStringLiteral("SpeedButton20"), tr("Reset"));
    SpeedButton25 = newButton(this, QStringLiteral("SpeedButton25"), tr("Select even "));
    SpeedButton26 = newButton(this, QStringLiteral("SpeedButton26"), tr("Select odd"));
    for (QPushButton* b : {SpeedButton20, SpeedButton25, SpeedButton26})
        selectionButtons->addWidget(b);
    selectionButtons->addStretch();
    selection->addLayout(selectionButtons);

    auto* settings = new QVBoxLayout;
    // The stretch factor of 1 gives any extra width to the settings column rather than to the
    // grid.
    top->addLayout(settings, 1);
    settings->addWidget(buildPeriodPanel());
    settings->addWidget(buildMinimumPanel());
    settings->addStretch();

    auto* bottom = new QHBoxLayout;
    // This row takes the spare height, so the report grows when the window is made taller.
    outer->addLayout(bottom, 1);
    re1 = new ReportBox(this);
    re1->setObjectName(QStringLiteral("re1"));
    QFont reportFont(QStringLiteral("Verdana"));
    reportFont.setPointSize(12);
    reportFont.setBold(true);
    re1->setFont(reportFont);
    setTextColor(re1, Colors::Blue);
    // The report starts with a single empty line.
    re1->appendLines({QString()});
    // The minimum height is six lines in the report's own font: with a line spacing of 20 px this
    // is 120 px.
    re1->setMinimumSize(420, 6 * re1->fontMetrics().lineSpacing());
    re1->setAccessibleName(tr("Report"));
    bottom->addWidget(re1, 1);
    bottom->addWidget(buildResults());

    // n is captured by value, so each toggle passes its own number to pClick. The indices 1 to 50
    // match the slots the grid filled.
    for (int n = 1; n <= 50; ++n)
        connect(p[size_t(n)], &ClickPanel::clicked, this, guarded([this, n] { pClick(n); }));
    // RowPresets[i] calls SpeedButton(i+1)Click, and ColumnPresets[i] below calls
    // SpeedButton(i+10)Click, the same numbers used in their object names.
    onClick(RowPresets[0], this, [this] { SpeedButton1Click(); });
    onClick(RowPresets[1], this, [this] { SpeedButton2Click(); });
    onClick(RowPresets[2], this, [this] { SpeedButton3Click(); });
    onClick(RowPresets[3], this, [this] { SpeedButton4Click(); });
    onClick(RowPresets[4], this, [this] { SpeedButton5Click(); });
    onClick(ColumnPresets[0], this, [this] { SpeedButton10Click(); });
    onClick(ColumnPresets[1], this, [this] { SpeedButton11Click(); });
    onClick(ColumnPresets[2], this, [this] { SpeedButton12Click(); });
    onClick(ColumnPresets[3], this, [this] { SpeedButton13Click(); });
    onClick(ColumnPresets[4], this, [this] { SpeedButton14Click(); });
    onClick(ColumnPresets[5], this, [this] { SpeedButton15Click(); });
    onClick(ColumnPresets[6], this, [this] { SpeedButton16Click(); });
    onClick(ColumnPresets[7], this, [this] { SpeedButton17Click(); });
    onClick(ColumnPresets[8], this, [this] { SpeedButton18Click(); });
    onClick(ColumnPresets[9], this, [this] { SpeedButton19Click(); });
    onClick(SpeedButton25, this, [this] { SpeedButton25Click(); });
    onClick(SpeedButton26, this, [this] { SpeedButton26Click(); });
    onClick(SpeedButton20, this, [this] { SpeedButton20Click(); });
    onClick(SpeedButton21, this, [this] { SpeedButton21Click(); });
    returnPresses(Edit1, SpeedButton21);
    onClick(SpeedButton22, this, [this] { SpeedButton22Click(); });
    onClick(SpeedButton23, this, [this] { SpeedButton23Click(); });
    onClick(SpeedButton24, this, [this] { SpeedButton24Click(); });
    // setWidget runs only after the content's layout is complete.
    m_scroll->setWidget(content);
    // Help and Close below the part that scrolls, always in view.
    auto* closing = new QHBoxLayout;
    // The side and bottom margins of 9 keep Help and Close clear of the window edge, since the
    // frame itself has no margins.
    closing->setContentsMargins(9, 0, 9, 9);
    closing->addStretch();
    // Help and Close were created inside the results column but are laid out here. This moves them
    // out of the scrolled part.
    closing->addWidget(SpeedButton23);
    closing->addWidget(SpeedButton22);
    frame->addLayout(closing);
}

QSize Tstat1::sizeHint() const
{
    // The scroll bar's width is added to the content's hint: content of 800×600 with a 15-pixel
    // bar gives 815×600.
    const int bar = m_scroll->verticalScrollBar()->sizeHint().width();
    return m_scroll->widget()->sizeHint() + QSize(bar, 0);
}

QFrame* Tstat1::buildNumberGrid()
{
    Panel1 = newFrame(this, QStringLiteral("Panel1"));
    auto* grid = new QGridLayout(Panel1);
    grid->setSpacing(3);
    const QIcon icon = presetIcon();
    for (int n = 1; n <= 50; ++n) {
        // Each toggle starts aqua, so no number is selected when the window opens.
        auto* toggle = new ClickPanel(Panel1, QStringLiteral("p%1").arg(n), QString::number(n), Colors::Aqua);
        setBold(toggle);
        toggle->setMinimumSize(34, 28);
        toggle->setAccessibleName(tr("Number %1").arg(n));
        // A toggle reports itself as checked exactly when it is white, so its checked state
        // follows the selection colour.
        toggle->setCheckedRule([](const ClickPanel& panel) { return background(&panel) == Colors::White; });
        // Only number 1 keeps the Tab stop.
        if (n > 1) // Tab stops at one number of the grid; the arrows move to the others
            toggle->setFocusPolicy(Qt::ClickFocus);
        p[size_t(n)] = toggle;
        // Ten numbers to a row: 23 goes to row 2, column 2, and 50 to row 4, column 9. Column 10
        // and row 5 are left free for the presets.
        grid->addWidget(toggle, (n - 1) / 10, (n - 1) % 10);
    }
    for (int row = 0; row < 5; ++row) {
        RowPresets[size_t(row)] = presetButton(Panel1, row + 1, icon);
        RowPresets[size_t(row)]->setToolTip(tr("Select %1 - %2").arg(10 * row + 1).arg(10 * row + 10));
        RowPresets[size_t(row)]->setAccessibleName(tr("Numbers %1 to %2").arg(10 * row + 1).arg(10 * row + 10));
        grid->addWidget(RowPresets[size_t(row)], row, 10);
    }
    for (int column = 0; column < 10; ++column) {
        ColumnPresets[size_t(column)] = presetButton(Panel1, column + 10, icon);
        // (column + 1) % 10 turns the last column into digit 0, the column of 10, 20 … 50.
        ColumnPresets[size_t(column)]->setToolTip(tr("Select the numbers ending with %1").arg((column + 1) % 10));
        ColumnPresets[size_t(column)]->setAccessibleName(tr("Numbers ending with %1").arg((column + 1) % 10));
        grid->addWidget(ColumnPresets[size_t(column)], 5, column, Qt::AlignCenter);
    }
    return Panel1;
}

QFrame* Tstat1::buildPeriodPanel()
{
    Panel3 = newFrame(this, QStringLiteral("Panel3"));
    auto* box = new QVBoxLayout(Panel3);
    Label6 = label(Panel3, "Label6", tr("Stats period"), Colors::Blue, true);
    RadioButton1 = new QRadioButton(tr("Complete archive"), Panel3);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton4 = new QRadioButton(tr("Dall'inizio effettivo, primo concorso del 3 / 12 / 1997"), Panel3);
    RadioButton4->setObjectName(QStringLiteral("RadioButton4"));
    auto* group = new QButtonGroup(Panel3);
    // A QButtonGroup is exclusive by default, so checking one radio button unchecks the other. The
    // ids 0 and 1 follow their order here.
    group->addButton(RadioButton1, 0);
    group->addButton(RadioButton4, 1);
    RadioButton1->setChecked(true);
    // RadioButton4 is created and grouped but stays hidden, so RadioButton1 remains the visible,
    // checked choice.
    RadioButton4->hide(); // it lies outside the panel's visible area
    box->addWidget(Label6);
    box->addWidget(RadioButton1);
    box->addWidget(RadioButton4);
    return Panel3;
}

QFrame* Tstat1::buildMinimumPanel()
{
    Panel2 = newFrame(this, QStringLiteral("Panel2"));
    auto* box = new QVBoxLayout(Panel2);
    auto* minimum = new QHBoxLayout;
    Label1 = label(Panel2, "Label1", tr("Minimum quantity of numbers drawn to consider "), Colors::Blue, false);
    Edit1 = newEdit(Panel2, QStringLiteral("Edit1"), 1, QStringLiteral("2"));
    styleText(Edit1, Colors::Blue, true);
    // The edit is sized to fit a single character.
    fitToCharacters(Edit1, 1);
    Label1->setBuddy(Edit1);
    minimum->addWidget(Label1);
    minimum->addWidget(Edit1);
    minimum->addStretch();
    box->addLayout(minimum);
    Label12 = label(Panel2, "Label12", tr("the quintet in stats and show it:"), Colors::Blue, false);
    Label13 = label(Panel2, "Label13", tr("Important notes:"), Colors::Red, true);
    Label2 = label(Panel2, "Label2", tr("If you set 2, then a quintet in past drawn is  considered only"), Colors::Red,
                   false);
    Label3 =
        label(Panel2, "Label3", tr("if a minimum of 2 numbers of the choosen group are found."), Colors::Red, false);
    Label14 =
        label(Panel2, "Label14", tr("Anyway are always shown  the complete draws of 7 numbers "), Colors::Red, true);
    for (QLabel* l : {Label12, Label13, Label2, Label3, Label14})
        box->addWidget(l);
    return Panel2;
}

QWidget* Tstat1::buildResults()
{
    auto* side = new QWidget(this);
    side->setObjectName(QStringLiteral("ResultsSide"));
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);

    auto* start = new QHBoxLayout;
    SpeedButton21 = newButton(side, QStringLiteral("SpeedButton21"), tr("Start searching"));
    // The button keeps the palette's own text colour, so only its weight changes.
    styleText(SpeedButton21, palette().color(QPalette::ButtonText), true);
    SpeedButton21->setMinimumHeight(34);
    Animate1 = new BusyAnimation(side);
    Animate1->setObjectName(QStringLiteral("Animate1"));
    Animate1->hide();
    start->addWidget(SpeedButton21, 1);
    start->addWidget(Animate1);
    column->addLayout(start);
    SpeedButton24 = newButton(side, QStringLiteral("SpeedButton24"), tr("Print"));
    column->addWidget(SpeedButton24);

    // The help memo shares the figures' cell and covers them while it is shown.
    auto* overlay = new QGridLayout;
    // Both the figures and Memo1 are placed at cell (0,0) of this grid, so they occupy the same
    // space.
    column->addLayout(overlay, 1);
    auto* figures = new QWidget(side);
    figures->setObjectName(QStringLiteral("Figures"));
    auto* grid = new QGridLayout(figures);
    Label8 = label(figures, "Label8", tr("Examined draws:"), Colors::Red, true);
    Label9 = label(figures, "Label9", QString(), Colors::Blue, true);
    Label5 = label(figures, "Label5", tr("Frequency of the group"), Colors::Blue, false);
    Label4 = label(figures, "Label4", tr("Actual delay of group"), Colors::Blue, false);
    Label7 = label(figures, "Label7", tr("Historical delay of group"), Colors::Blue, false);
    Edit2 = newEdit(figures, QStringLiteral("Edit2"), Game::drawNumberDigits());
    Edit3 = newEdit(figures, QStringLiteral("Edit3"), Game::drawNumberDigits());
    Edit5 = newEdit(figures, QStringLiteral("Edit5"), Game::drawNumberDigits());
    LabelExpected = label(figures, "LabelExpected", tr("Fair draw expects (frequency)"), Colors::Navy, false);
    LabelChance = label(figures, "LabelChance", tr("Fair draw: chance of this delay or more (%)"), Colors::Navy, false);
    EditExpected = newEdit(figures, QStringLiteral("EditExpected"), Game::drawNumberDigits() + 2);
    EditChance = newEdit(figures, QStringLiteral("EditChance"), 5);
    // These fields are outputs only. The 90-pixel cap stops long values from widening the column.
    for (QLineEdit* e : {Edit2, Edit3, Edit5, EditExpected, EditChance}) {
        e->setReadOnly(true);
        e->setMaximumWidth(90);
    }
    setTextColor(Edit5, Colors::Red);
    Label5->setBuddy(Edit2);
    Label4->setBuddy(Edit3);
    Label7->setBuddy(Edit5);
    LabelExpected->setBuddy(EditExpected);
    LabelChance->setBuddy(EditChance);
    grid->addWidget(Label8, 0, 0);
    grid->addWidget(Label9, 0, 1);
    grid->addWidget(Label5, 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->addWidget(Label4, 2, 0);
    grid->addWidget(Edit3, 2, 1);
    grid->addWidget(Label7, 3, 0);
    grid->addWidget(Edit5, 3, 1);
    grid->addWidget(LabelExpected, 4, 0);
    grid->addWidget(EditExpected, 4, 1);
    grid->addWidget(LabelChance, 5, 0);
    grid->addWidget(EditChance, 5, 1);
    const QString fairTip = tr(
        "What a fair draw gives a group of this size and minimum over the examined draws: the frequency it expects, "
        "and the chance of an actual delay this long or longer. Whatever the delay, the group's chance of coming out "
        "in the next draw stays the same as in every draw.");
    for (QWidget* w : std::initializer_list<QWidget*>{LabelExpected, EditExpected, LabelChance, EditChance})
        w->setToolTip(fairTip);
    FairHelp = newFiguresHelpButton(figures, Form1, QStringLiteral("FairHelp"), QStringLiteral("chance"));
    // FairHelp sits on row 7 beneath the note on row 6. The stretch on row 8 keeps all the rows
    // packed at the top.
    grid->addWidget(FairHelp, 7, 0, 1, 2, Qt::AlignLeft);
    Label15 = label(figures, "Label15",
                    tr("The numbers you choose are then found between the first 5, just the quintet. "
                       "Euronumbers are NOT considered here. "),
                    Colors::Blue, true);
    Label15->setWordWrap(true);
    grid->addWidget(Label15, 6, 0, 1, 2);
    grid->setRowStretch(8, 1);
    overlay->addWidget(figures, 0, 0);

    // It scrolls within the figures' room rather than growing the window to its length.
    Memo1 = newHelpMemo(side, QStringLiteral("Memo1"), helpLines());
    styleText(Memo1, Colors::Blue, true);
    // With a zero minimum height and Ignored policies, the memo's length never enlarges the
    // layout; the memo takes whatever size the shared cell has.
    Memo1->setMinimumHeight(0);
    Memo1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Memo1 is added after the figures, so it is drawn over them whenever it is shown.
    overlay->addWidget(Memo1, 0, 0);

    SpeedButton23 = newButton(side, QStringLiteral("SpeedButton23"), tr("Help"));
    SpeedButton22 = newButton(side, QStringLiteral("SpeedButton22"), tr("Close"));
    // Escape triggers Close.
    escapeButton = SpeedButton22;
    return side;
}

// ---- Selection ----

void Tstat1::pClick(int number)
{
    // Numbers that Game::isMainNumber rejects return here, before p is indexed.
    if (!Game::isMainNumber(number))
        return;
    ClickPanel* toggle = p[size_t(number)];
    const QColor now = background(toggle);
    // Only aqua and white swap. A toggle with any other background keeps it.
    if (now == Colors::Aqua)
        setBackground(toggle, Colors::White);
    else if (now == Colors::White)
        setBackground(toggle, Colors::Aqua);
}

void Tstat1::selectEvery(int first, int step, int last)
{
    // Form1.Puliscistat1 runs before the loop. selectEvery(3, 10, 50) then whitens 3, 13, 23, 33
    // and 43, and stops because 53 exceeds 50.
    Form1.Puliscistat1();
    // last must not exceed 50, the highest slot of p.
    for (int n = first; n <= last; n += step)
        setBackground(p[size_t(n)], Colors::White);
}

void Tstat1::SpeedButton1Click() { selectEvery(1, 1, 10); }
void Tstat1::SpeedButton2Click() { selectEvery(11, 1, 20); }
void Tstat1::SpeedButton3Click() { selectEvery(21, 1, 30); }
void Tstat1::SpeedButton4Click() { selectEvery(31, 1, 40); }
// The last row ends at Game::MainHigh; the first four rows use fixed bounds.
void Tstat1::SpeedButton5Click() { selectEvery(41, 1, Game::MainHigh); }
void Tstat1::SpeedButton10Click() { selectEvery(1, 10, Game::MainHigh); }
void Tstat1::SpeedButton11Click() { selectEvery(2, 10, Game::MainHigh); }
void Tstat1::SpeedButton12Click() { selectEvery(3, 10, Game::MainHigh); }
void Tstat1::SpeedButton13Click() { selectEvery(4, 10, Game::MainHigh); }
void Tstat1::SpeedButton14Click() { selectEvery(5, 10, Game::MainHigh); }
void Tstat1::SpeedButton15Click() { selectEvery(6, 10, Game::MainHigh); }
void Tstat1::SpeedButton16Click() { selectEvery(7, 10, Game::MainHigh); }
void Tstat1::SpeedButton17Click() { selectEvery(8, 10, Game::MainHigh); }
void Tstat1::SpeedButton18Click() { selectEvery(9, 10, Game::MainHigh); }
void Tstat1::SpeedButton19Click() { selectEvery(10, 10, Game::MainHigh); }
void Tstat1::SpeedButton25Click() { selectEvery(2, 2, Game::MainHigh); }
// Odd numbers stop at 49, and the even preset above starts at 2 and steps by 2.
void Tstat1::SpeedButton26Click() { selectEvery(1, 2, 49); }

void Tstat1::SpeedButton20Click()
{
    // Every output is emptied: the five figure fields, the examined-draws count and the report.
    // Form1.Puliscistat1 runs after them.
    Edit2->clear();
    Edit3->clear();
    Edit5->clear();
    EditExpected->clear();
    EditChance->clear();
    Label9->clear();
    re1->clearLines();
    Form1.Puliscistat1();
}

// ---- Search ----

void Tstat1::setSearching(bool searching)
{
    // The start button is disabled while searching, so a second click cannot begin another search.
    // repaint draws the disabled look at once, without waiting for the event loop.
    SpeedButton21->setEnabled(!searching);
    if (searching) {
        Animate1->play();
        SpeedButton21->repaint();
    } else {
        Animate1->stop();
    }
}

void Tstat1::SpeedButton21Click()
{
    // The previous search's report and figures are cleared before the new one begins.
    re1->clearLines();
    Edit2->clear();
    Edit3->clear();
    Edit5->clear();
    EditExpected->clear();
    EditChance->clear();
    Label9->clear();
    setSearching(true);
    // However the search ends, the window is ready for the next one.
    const auto ready = qScopeGuard([this] { setSearching(false); });
    const int minimum = strToInt(Edit1->text());
    // GroupMinimum is set before Calcolastat1 is called. Game::saturated16 narrows the typed value
    // before it is stored.
    Form1.GroupMinimum = Game::saturated16(minimum);
    Form1.Calcolastat1();
}

void Tstat1::SpeedButton24Click()
{
    // A null printer means none was chosen, so nothing is printed.
    std::unique_ptr<QPrinter> printer = Printing::choosePrinter(this);
    if (!printer)
        return;
    // In the report's own font and colour.
    LinePrinter output(*printer, re1->font(), re1->palette().color(QPalette::Text));
    // The report's lines are printed one by one, in the order they appear.
    for (const QString& line : re1->lines())
        output.writeLine(line);
}

// ---- Help and Close ----

void Tstat1::SpeedButton23Click()
{
    // The memo and the figures share one cell, so showing the memo covers the figures. raise keeps
    // it on top, and the button caption tells which action the next click performs.
    if (Memo1->isHidden()) {
        Memo1->show();
        Memo1->raise();
        SpeedButton23->setText(tr("Close Help"));
    } else {
        Memo1->hide();
        SpeedButton23->setText(tr("Help"));
    }
}

// Close just closes the window; the selection and the report stay as they are.
void Tstat1::SpeedButton22Click() { close(); }
