/*
 * Shows the player's rows of numbers in an editable table, keeps them in the rows file through
 * TicketFile, and shows how they did against a period of draws. TTickets holds one entry for each
 * non-empty line of the file, plus rows typed in that are not yet valid. TicketModel only reads
 * those entries for the view and hands each edit back to cellEdited after the editor has closed.
 * An accepted edit changes m_lines, then store writes its bytes; if that fails, the window rereads
 * the file. showCheck keeps its own copies of the draws, rows and results, which feed the result
 * grid, the summary, printing and saving.
 */
#include "windows/TicketsWindow.h"
#include "archive/Versions.h"
#include "base/Files.h"
#include "base/Game.h"
#include "main/ArchiveTransfer.h"
#include "main/Unit1.h"
#include "platform/FileDialogs.h"
#include "platform/Guard.h"
#include "platform/Messages.h"
#include "platform/Printing.h"
#include "platform/TextGrid.h"
#include "platform/Widgets.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

namespace {
// The date is read as a counted Latin-1 span of dateLength() characters.
QString dateOf(const RawRecord& r) { return QString::fromLatin1(r.dateChars(), r.dateLength()); }

// The row's numbers with those the draw holds in brackets: "[5] 12 20 [30] 40 + [3] 7".
QString markedNumbers(const TicketFile::Ticket& row, const Tickets::Masks& matched)
{
    // Number n counts as drawn when bit n of the mask is set, so the masks are indexed by the
    // number itself, not by its place in the row.
    QStringList main, euro;
    for (int n : row.main)
        main << (matched.main >> n & 1 ? QStringLiteral("[%1]").arg(n) : QString::number(n));
    for (int n : row.euro)
        euro << (matched.euro >> n & 1 ? QStringLiteral("[%1]").arg(n) : QString::number(n));
    return main.join(u' ') + QStringLiteral(" + ") + euro.join(u' ');
}

//: %1 how many rows of 5 + 2 a system row plays
QString rowsText(qint64 rows)
{
    // Any count other than 1 is shown as a system row, e.g. 21 becomes "21 (system)".
    return rows == 1 ? QStringLiteral("1") : QCoreApplication::translate("TTickets", "%1 (system)").arg(rows);
}

// Sets an accessible name beside the object name, for screen readers.
template <typename W>
W* named(W* widget, const QString& accessible)
{
    widget->setAccessibleName(accessible);
    return widget;
}

// A line broken at spaces into parts of at most `columns` characters (a longer word is cut).
QStringList wrapped(const QString& line, int columns)
{
    QStringList parts;
    QString rest = line;
    // E.g. "alpha beta gamma" with columns 10: the last space at or before index 10 is at 10,
    // giving "alpha beta", and then the remaining "gamma".
    while (rest.size() > columns) {
        qsizetype cut = rest.lastIndexOf(u' ', columns);
        // No space, or one only at index 0, gives cut <= 0; the line is then cut hard at columns,
        // so each pass shortens rest.
        if (cut <= 0)
            cut = columns;
        parts << rest.left(cut);
        // Trimming drops the space where the line broke, so no part begins with a blank.
        rest = rest.mid(cut).trimmed();
    }
    parts << rest;
    return parts;
}

// A cell that holds no row: dark red on light red.
const QColor MarkedText{0xA0, 0x00, 0x00};
const QColor MarkedBackground{0xFF, 0xE4, 0xE4};

// Date, row, hits, numbers and label, as the constructor heads them.
constexpr int ResultColumns = 5;
// Category, hits and what a fair draw expects.
constexpr int SummaryColumns = 3;
}

TicketModel::TicketModel(TTickets& window) : QAbstractTableModel(&window), m_window(window) {}

int TicketModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the root has children, one row for each entry, whether it is valid or
    // not.
    return parent.isValid() ? 0 : int(m_window.m_entries.size());
}

int TicketModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant TicketModel::data(const QModelIndex& index, int role) const
{
    // Guards against a view asking for a row the entries no longer hold.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TicketEntry& e = m_window.m_entries[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case TTickets::NumbersColumn:
            // An entry that is not a valid row shows its text as typed or as the file has it, with
            // its label kept apart.
            return e.valid ? e.row.numbersText() : e.text;
        case TTickets::LabelColumn:
            return e.valid ? e.row.label : e.label;
        default:
            // For a valid row, the count of 5 + 2 rows. Otherwise it tells whether the bad text
            // came from the file (asInFile) or was typed in and never saved.
            return e.valid ? rowsText(e.row.rowCount()) : e.asInFile ? tr("no row") : tr("not saved");
        }
    case Qt::ToolTipRole:
        // Invalid entries get their reason as a tooltip and the marked colours in the numbers and
        // rows cells; the label cell stays plain.
        return e.valid || index.column() == TTickets::LabelColumn ? QVariant() : QVariant(e.reason);
    case Qt::ForegroundRole:
        return e.valid || index.column() == TTickets::LabelColumn ? QVariant() : QVariant(MarkedText);
    case Qt::BackgroundRole:
        return e.valid || index.column() == TTickets::LabelColumn ? QVariant() : QVariant(MarkedBackground);
    default:
        return {};
    }
}

QVariant TicketModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The vertical header keeps Qt's default numbering from 1, which TicketProblem and the result
    // grid also count in.
    if (orientation == Qt::Vertical || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case TTickets::NumbersColumn:
        return tr("Numbers");
    case TTickets::LabelColumn:
        return tr("Label");
    default:
        return tr("Rows");
    }
}

Qt::ItemFlags TicketModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Nothing is editable while the file could not be read (m_readOnly then holds the reason), and
    // the rows count is never editable.
    if (index.column() != TTickets::RowsColumn && m_window.m_readOnly.isEmpty())
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool TicketModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Checks flags again, so a commit is refused if the file became read-only after the editor
    // opened.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // Taken once the cell editor has closed: the grid may then change under it.
    const int row = index.row();
    const int column = index.column();
    const QString text = value.toString();
    // load and removeEntry raise m_generation, so an edit queued before rows were reloaded or
    // removed is dropped instead of landing on the wrong row.
    const quint64 generation = m_window.m_generation;
    QTimer::singleShot(0, &m_window, guarded([this, row, column, text, generation] {
                           if (generation == m_window.m_generation) // the rows are still those edited
                               m_window.cellEdited(row, column, text);
                       }));
    // Returns true at once; the view sees success even when cellEdited later ignores or marks the
    // text.
    return true;
}

void TicketModel::reset()
{
    // Used whenever m_entries is rebuilt as a whole; the view then rereads every row.
    beginResetModel();
    endResetModel();
}

// Repaints all three cells of the entry, since new numbers change the count and the marking too.
void TicketModel::changed(int row) { emit dataChanged(index(row, 0), index(row, columnCount() - 1)); }

void TicketModel::added()
{
    // The entry has already been pushed onto m_entries, so the last index is the new one.
    const int row = rowCount() - 1;
    beginInsertRows({}, row, row);
    endInsertRows();
}

void TicketModel::removed(int row)
{
    // Announces an entry already erased from m_entries at this index.
    beginRemoveRows({}, row, row);
    endRemoveRows();
}

TTickets::TTickets(TForm1& form1) : SecondaryWindow(form1, QStringLiteral("TTickets"), tr("My tickets"))
{
    // Three parts side by side, stretched 3:4:2: the rows, the check with its results, and the
    // summary with the actions.
    auto* page = new QHBoxLayout(this);

    // ---- The rows ----
    auto* rowsBox = new QGroupBox(tr("Your rows"), this);
    rowsBox->setObjectName(QStringLiteral("RowsBox"));
    auto* rowsColumn = new QVBoxLayout(rowsBox);
    // The model is parented to this window and must exist before setModel below.
    m_model = new TicketModel(*this);
    TicketGrid = named(new QTableView(rowsBox), tr("Your rows"));
    TicketGrid->setObjectName(QStringLiteral("TicketGrid"));
    TicketGrid->setModel(m_model);
    // The numbers and the count whole; the label takes the room left and is cut, not wrapped.
    TicketGrid->horizontalHeader()->setSectionResizeMode(NumbersColumn, QHeaderView::ResizeToContents);
    TicketGrid->horizontalHeader()->setSectionResizeMode(LabelColumn, QHeaderView::Stretch);
    tipCutCells(TicketGrid);
    TicketGrid->horizontalHeader()->setSectionResizeMode(RowsColumn, QHeaderView::ResizeToContents);
    TicketGrid->setWordWrap(false);
    // Tab leaves the grid instead of moving from cell to cell, so keyboard users reach the
    // buttons.
    TicketGrid->setTabKeyNavigation(false);
    // Typing on the current cell begins editing it at once, as do a double-click and the
    // platform's edit key.
    TicketGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    TicketGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    TicketGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    TicketGrid->setMinimumWidth(360);
    rowsColumn->addWidget(TicketGrid, 1);
    TicketsHelp = newLabel(
        rowsBox, QStringLiteral("TicketsHelp"),
        tr("One row a line: 5 main numbers + 2 Euronumbers, e.g. 5 12 20 30 40 + 3 7. A system row has 6 to 10 "
           "main numbers + 2 to 5 Euronumbers. Double-click a cell to change it. The rows are kept "
           "in %1 beside the archive.")
            .arg(TicketFile::playerFile()));
    TicketsHelp->setWordWrap(true);
    rowsColumn->addWidget(TicketsHelp);
    // Hidden until showProblem finds an entry that is no row.
    TicketProblem =
        named(newLabel(rowsBox, QStringLiteral("TicketProblem"), QString()), tr("Why the row marked is no row"));
    TicketProblem->setWordWrap(true);
    setTextColor(TicketProblem, MarkedText);
    TicketProblem->hide();
    rowsColumn->addWidget(TicketProblem);
    TicketsReadOnly = newLabel(rowsBox, QStringLiteral("TicketsReadOnly"), QString());
    TicketsReadOnly->setWordWrap(true);
    setBold(TicketsReadOnly);
    setTextColor(TicketsReadOnly, Colors::Red);
    TicketsReadOnly->hide();
    rowsColumn->addWidget(TicketsReadOnly);
    auto* rowButtons = new QGridLayout;
    AddTicket = named(newButton(rowsBox, QStringLiteral("AddTicket"), tr("&Add row")), tr("Add row"));
    RemoveTicket = named(newButton(rowsBox, QStringLiteral("RemoveTicket"), tr("&Remove row")), tr("Remove row"));
    ImportTickets =
        named(newButton(rowsBox, QStringLiteral("ImportTickets"), tr("&Import rows…")), tr("Import rows from a file"));
    ExportTickets =
        named(newButton(rowsBox, QStringLiteral("ExportTickets"), tr("E&xport rows…")), tr("Export rows to a file"));
    rowButtons->addWidget(AddTicket, 0, 0);
    rowButtons->addWidget(RemoveTicket, 0, 1);
    rowButtons->addWidget(ImportTickets, 1, 0);
    rowButtons->addWidget(ExportTickets, 1, 1);
    rowsColumn->addLayout(rowButtons);
    page->addWidget(rowsBox, 3);

    // ---- The check ----
    auto* checkColumn = new QVBoxLayout;
    page->addLayout(checkColumn, 4);
    auto* period = new QHBoxLayout;
    auto* fromLabel = newLabel(this, QStringLiteral("CheckFromLabel"), tr("&From"));
    auto* toLabel = newLabel(this, QStringLiteral("CheckToLabel"), tr("&to"));
    CheckFrom = named(newEdit(this, QStringLiteral("CheckFrom"), 10), tr("First draw date"));
    CheckTo = named(newEdit(this, QStringLiteral("CheckTo"), 10), tr("Last draw date"));
    for (QLineEdit* e : {CheckFrom, CheckTo}) {
        e->setPlaceholderText(tr("last draw"));
        fitToCharacters(e, 11);
    }
    // The buddies let the &From and &to mnemonics move focus to the date fields.
    fromLabel->setBuddy(CheckFrom);
    toLabel->setBuddy(CheckTo);
    CheckTickets = named(newButton(this, QStringLiteral("CheckTickets"), tr("&Check my rows")), tr("Check my rows"));
    setBold(CheckTickets);
    ShowAllResults = named(new QCheckBox(tr("Show all res&ults"), this), tr("Show all results"));
    ShowAllResults->setObjectName(QStringLiteral("ShowAllResults"));
    period->addWidget(fromLabel);
    period->addWidget(CheckFrom);
    period->addWidget(toLabel);
    period->addWidget(CheckTo);
    period->addWidget(CheckTickets);
    period->addStretch();
    checkColumn->addLayout(period);
    // The choice of results stands beside the draws checked, not after the period: the line of
    // the period stays whole in a narrow window.
    auto* shown = new QHBoxLayout;
    TicketPeriod = newLabel(this, QStringLiteral("TicketPeriod"), QString());
    TicketPeriod->setAccessibleDescription(tr("Draws checked"));
    TicketPeriod->setWordWrap(true);
    shown->addWidget(TicketPeriod, 1);
    shown->addWidget(ShowAllResults, 0, Qt::AlignTop);
    checkColumn->addLayout(shown);

    // Only the header row at first; fillResults adds one line for each result.
    TicketResultGrid = new TextGrid(this, QStringLiteral("TicketResultGrid"), ResultColumns, 1, 80);
    TicketResultGrid->setAccessibleName(tr("Results by draw and row"));
    const QStringList resultHeaders{tr("Date"), tr("Row"), tr("Hits"), tr("Numbers (drawn ones in [ ])"), tr("Label")};
    for (int c = 0; c < ResultColumns; ++c)
        TicketResultGrid->setCellText(c, 0, resultHeaders[c]);
    TicketResultGrid->setColumnWidth(1, 40);
    TicketResultGrid->setColumnWidth(2, 40);
    TicketResultGrid->setColumnWidth(3, 260);
    // Every column in view where there is room; in a narrow window the date, the row and its
    // hits stay and the grid scrolls sideways to the numbers and the label.
    const int resultEdges =
        TicketResultGrid->verticalScrollBar()->sizeHint().width() + 2 * TicketResultGrid->frameWidth();
    // 80 + 40 + 40 + 260 + 120 = 540 pixels of columns, plus the scroll bar and both frame edges;
    // the minimum keeps only the first 160.
    TicketResultGrid->setPreferredWidth(80 + 40 + 40 + 260 + 120 + resultEdges);
    TicketResultGrid->setMinimumWidth(80 + 40 + 40 + resultEdges);
    TicketResultGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    checkColumn->addWidget(TicketResultGrid, 1);

    // ---- The summary, the verdict and the actions ----
    auto* side = new QVBoxLayout;
    page->addLayout(side, 2);
    // A header row, then one row for each category.
    TicketSummary = new TextGrid(this, QStringLiteral("TicketSummary"), SummaryColumns, Tickets::Categories + 1, 90);
    TicketSummary->setAccessibleName(tr("Hits by category beside a fair draw"));
    TicketSummary->setCellText(0, 0, tr("Category"));
    TicketSummary->setCellText(1, 0, tr("Hits"));
    TicketSummary->setCellText(2, 0, tr("Fair draw expects"));
    for (int k = 0; k < Tickets::Categories; ++k)
        TicketSummary->setCellText(0, k + 1, Tickets::categoryName(k));
    TicketSummary->setColumnWidth(0, 70);
    TicketSummary->setColumnWidth(1, 70);
    // Each heading whole at the least; wider where there is room.
    TicketSummary->setPreferredWidth(300);
    // Two fixed columns of 70, the third column's header hint and both frame edges.
    TicketSummary->setMinimumWidth(70 + 70 + TicketSummary->horizontalHeader()->sectionSizeHint(2) +
                                   2 * TicketSummary->frameWidth());
    TicketSummary->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    TicketSummary->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Every category in view at once where the screen has room; on a small screen, with a long
    // verdict (the German one, with large fonts), the grid gives way down to eight and scrolls.
    const auto heightFor = [this](int categories) {
        return TicketSummary->horizontalHeader()->height() +
               categories * TicketSummary->verticalHeader()->defaultSectionSize() + 2 * TicketSummary->frameWidth() + 2;
    };
    TicketSummary->setPreferredHeight(heightFor(Tickets::Categories));
    TicketSummary->setMinimumHeight(heightFor(8));
    side->addWidget(TicketSummary);
    TicketVerdict = newLabel(this, QStringLiteral("TicketVerdict"), QString());
    TicketVerdict->setAccessibleDescription(tr("Verdict"));
    TicketVerdict->setWordWrap(true);
    TicketVerdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setBold(TicketVerdict);
    setTextColor(TicketVerdict, Colors::Navy);
    // Room for the longest verdict before there is one, so the window need not grow for it.
    TicketVerdict->setMinimumHeight(6 * TicketVerdict->fontMetrics().lineSpacing());
    TicketVerdict->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    side->addWidget(TicketVerdict);
    side->addStretch();
    PrintTickets = named(newButton(this, QStringLiteral("PrintTickets"), tr("&Print")), tr("Print the result"));
    SaveTickets =
        named(newButton(this, QStringLiteral("SaveTickets"), tr("&Save as text…")), tr("Save the result as text"));
    CloseButton = named(newButton(this, QStringLiteral("CloseButton"), tr("C&lose")), tr("Close"));
    // SecondaryWindow's Escape handling presses this button, so Escape ends in CloseButtonClick
    // like a click.
    escapeButton = CloseButton;
    screenShare = 0.8; // the more room, the more results in view
    side->addWidget(PrintTickets);
    side->addWidget(SaveTickets);
    side->addWidget(CloseButton);

    onClick(AddTicket, this, &TTickets::AddTicketClick);
    onClick(RemoveTicket, this, &TTickets::RemoveTicketClick);
    onClick(ImportTickets, this, &TTickets::ImportTicketsClick);
    onClick(ExportTickets, this, &TTickets::ExportTicketsClick);
    onClick(CheckTickets, this, &TTickets::CheckTicketsClick);
    onClick(PrintTickets, this, &TTickets::PrintTicketsClick);
    onClick(SaveTickets, this, &TTickets::SaveTicketsClick);
    onClick(CloseButton, this, &TTickets::CloseButtonClick);
    // Return in either date field runs the check as the button does.
    returnPresses(CheckFrom, CheckTickets);
    returnPresses(CheckTo, CheckTickets);
    // Toggling the box runs the last check again so the list follows it; before any check has been
    // shown, nothing runs.
    connect(ShowAllResults, &QCheckBox::toggled, this, guarded([this] {
                if (m_checked)
                    CheckTicketsClick();
            }));
    // Moving to another row shows that row's problem, or that of the first bad entry when the
    // current one is fine.
    connect(TicketGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { showProblem(); });
    // A new row whose editor closed empty (Escape, or a click elsewhere) is taken away again,
    // once the edit it may have committed is taken.
    connect(TicketGrid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this] { QTimer::singleShot(0, this, guarded([this] { dropEmptyNewRow(); })); });
    // Ctrl+Z undoes the last edit of the rows from their own history (a cell being edited keeps
    // Ctrl+Z for its own text).
    auto* undoRows = new QAction(tr("Undo the last edit of the rows"), this);
    undoRows->setObjectName(QStringLiteral("UndoRowsEdit"));
    undoRows->setShortcut(QKeySequence::Undo);
    undoRows->setShortcutContext(Qt::WindowShortcut);
    addAction(undoRows);
    connect(undoRows, &QAction::triggered, this, guarded([this] { UndoRowsClick(); }));
    // The file is read last, once every widget that load touches exists.
    load();
}

// The grid goes first: it reads the entries until it is gone.
TTickets::~TTickets() { delete TicketGrid; }

void TTickets::UndoRowsClick()
{
    QString done, why;
    bool nothing = false;
    // Reports through its out-parameters: done names the change undone, nothing is set when the
    // history holds no edit of the rows, and why gives the refusal otherwise.
    const bool undone = Versions::undoLastRows(Game::archiveFile(), TicketFile::playerFile(), done, nothing, why);
    // Reloads whatever the outcome, so the grid shows the file as it is now, even after a failed
    // undo.
    load();
    if (undone)
        //: %1 the change undone, as the rows' history names it
        showMessage(tr("Undone: %1.").arg(Versions::shownChange(done)));
    else if (nothing)
        showMessage(tr("There is no edit of your rows to undo."));
    else
        showMessage(ArchiveTransfer::refusal(tr("Nothing was undone"), why));
}

void TTickets::showEvent(QShowEvent* event)
{
    // The file may have changed while the window was hidden; it is reread before the base class
    // places the window.
    reloadIfChanged();
    SecondaryWindow::showEvent(event);
}

void TTickets::load()
{
    const QString file = TicketFile::playerFile();
    // Rows typed in and not yet rows are not the file's: they stay, after the file's rows.
    std::vector<TicketEntry> typed;
    // Only entries never in the file (line < 0), not valid and not blank are kept. Those from the
    // file are rebuilt from it, and blank new rows are dropped.
    for (TicketEntry& entry : m_entries)
        if (entry.line < 0 && !entry.valid && !entry.text.trimmed().isEmpty())
            typed.push_back(std::move(entry));
    m_entries.clear();
    // Raising the generation voids any cell edit still queued against the old rows.
    ++m_generation;
    m_stored.clear();
    m_readOnly.clear();
    m_newRow = -1;
    QString why;
    // A missing file is no error: it reads as no rows and stays editable. An unreadable one sets
    // m_readOnly, which blocks every edit.
    if (QFileInfo::exists(file) && !TicketFile::readFile(file, m_stored, why))
        m_readOnly = why;
    // Edits replace, append or remove lines of m_lines, and store saves m_lines.bytes().
    m_lines = TicketFile::Lines(m_stored);
    for (int i = 0; i < m_lines.count(); ++i) {
        TicketFile::LineRead line = TicketFile::readLine(m_lines.text(i));
        // Blank lines get no entry, so grid rows and file lines differ. entry.line keeps the file
        // line counted from 0, row.line the same line counted from 1.
        if (line.kind == TicketFile::LineRead::Empty)
            continue;
        TicketEntry entry;
        entry.line = i;
        if (line.kind == TicketFile::LineRead::Row) {
            entry.valid = true;
            entry.row = std::move(line.ticket);
            entry.row.line = i + 1;
        } else {
            // Shown as the file has it, its label apart; nothing of it is changed until the
            // player makes it a row.
            const QString text = TicketFile::visible(line.text);
            // Split at the first '#': the numbers before it, the label after it, both trimmed.
            // E.g. "5 6 x # mine" gives text "5 6 x" and label "mine".
            const qsizetype hash = text.indexOf(u'#');
            entry.text = (hash < 0 ? text : text.left(hash)).trimmed();
            entry.label = hash < 0 ? QString() : text.mid(hash + 1).trimmed();
            entry.reason = line.reason;
            entry.asInFile = true;
        }
        m_entries.push_back(std::move(entry));
    }
    const bool readOnly = !m_readOnly.isEmpty();
    // Typed entries come back only when the file can be written; while it is read-only they are
    // dropped.
    if (!readOnly)
        std::move(typed.begin(), typed.end(), std::back_inserter(m_entries));
    TicketsReadOnly->setVisible(readOnly);
    if (readOnly) {
        TicketsReadOnly->setText(
            tr("Your rows cannot be read from %1: %2. The file is left as it is; nothing here changes it.")
                .arg(file, m_readOnly));
        showMessage(TicketsReadOnly->text());
    }
    for (QPushButton* b : {AddTicket, RemoveTicket, ImportTickets, ExportTickets})
        b->setEnabled(!readOnly);
    collectRows();
    m_model->reset();
    // Runs after collectRows has rebuilt m_rows and m_gridRows.
    Form1.ShowYourRows();
}

bool TTickets::reloadIfChanged()
{
    const QString file = TicketFile::playerFile();
    QByteArray now;
    QString why;
    // taken is true when the file is absent (now stays empty) or was read. In that case nothing
    // changed if the window was writable and the bytes equal m_stored. When the read fails,
    // nothing changed only if it fails for the same reason as before.
    const bool taken = !QFileInfo::exists(file) || TicketFile::readFile(file, now, why);
    if (taken ? m_readOnly.isEmpty() && now == m_stored : why == m_readOnly)
        return false;
    load();
    return true;
}

bool TTickets::store(const QString& change)
{
    QString why;
    bool changed = false;
    // The bytes are taken before saving, so m_stored becomes exactly what was written. save also
    // gets the last stored bytes, and changed picks the "changed meanwhile" message.
    const QByteArray bytes = m_lines.bytes();
    collectRows();
    if (TicketFile::save(TicketFile::playerFile(), Game::archiveFile(), bytes, change, why, &m_stored, &changed)) {
        m_stored = bytes;
        Form1.ShowYourRows();
        return true;
    }
    showMessage(changed ? tr("Your rows were changed meanwhile (by an undo or another copy of Sortivo): they are shown "
                             "as they are now. Make your change again.")
                        : tr("Your rows were not saved: %1.").arg(why));
    // After any failure the file is read again; the unsaved change leaves the grid, except typed
    // entries that are no rows.
    load();
    return false;
}

void TTickets::collectRows()
{
    // m_rows holds the valid rows in grid order and m_gridRows the grid index of each; e.g.
    // entries valid, bad, valid give m_gridRows {0, 2}.
    m_rows.clear();
    m_gridRows.clear();
    for (size_t r = 0; r < m_entries.size(); ++r)
        if (m_entries[r].valid) {
            m_rows.push_back(m_entries[r].row);
            m_gridRows.push_back(int(r));
        }
    showProblem();
}

void TTickets::showProblem()
{
    int r = TicketGrid->currentIndex().row();
    // When the current row is not a bad entry, the first bad entry is shown instead. E.g. entries
    // valid, bad, valid with the third current show row 2.
    if (r < 0 || r >= int(m_entries.size()) || m_entries[size_t(r)].valid) {
        const auto marked =
            std::find_if(m_entries.begin(), m_entries.end(), [](const TicketEntry& e) { return !e.valid; });
        r = marked == m_entries.end() ? -1 : int(marked - m_entries.begin());
    }
    TicketProblem->setVisible(r >= 0);
    if (r < 0) {
        TicketProblem->clear();
        return;
    }
    const TicketEntry& e = m_entries[size_t(r)];
    TicketProblem->setText(
        //: %1 the grid's row, %2 the line of the rows file %3, %4 why
        e.asInFile ? tr("Row %1 (line %2 of %3) is no row: %4. The line stays as it is until you correct it.")
                         .arg(r + 1)
                         .arg(e.line + 1)
                         .arg(TicketFile::playerFile(), e.reason)
                   : tr("Row %1 is not saved: %2. Correct it, or remove it.").arg(r + 1).arg(e.reason));
}

void TTickets::cellEdited(int r, int column, const QString& text)
{
    // Edits on a row that is gone, or made while read-only, are ignored.
    if (r < 0 || r >= int(m_entries.size()) || !m_readOnly.isEmpty())
        return;
    TicketEntry& entry = m_entries[size_t(r)];
    const bool isNew = r == m_newRow;
    if (column == LabelColumn) {
        const QString label = text.simplified();
        // A label on an invalid entry is held in entry.label and only written once the numbers
        // make a valid row; nothing is saved now.
        if (!entry.valid) {
            entry.label = label; // kept with the row until it is one
            m_model->changed(r);
            return;
        }
        // An unchanged label neither rewrites the file nor adds to its history.
        if (label == entry.row.label)
            return;
        entry.row.label = label;
        m_lines.replace(entry.line, entry.row.lineText());
        m_model->changed(r);
        store(QStringLiteral("your rows: label of row %1 changed").arg(r + 1));
        return;
    }
    if (column != NumbersColumn)
        return;
    // Only a new row goes away when emptied; an existing row emptied becomes an invalid entry
    // below ("it holds no numbers").
    if (isNew && text.trimmed().isEmpty()) {
        removeEntry(r); // the new row was left empty
        return;
    }
    // After its first numbers edit a row is no longer new, even if the text is bad, so closing its
    // editor later does not drop it.
    m_newRow = -1;
    TicketFile::Ticket row;
    QString why;
    // The label carries over from the valid row, or from the label held for an invalid entry.
    const QString label = entry.valid ? entry.row.label : entry.label;
    if (!TicketFile::parseLine(text, row, why)) {
        // The text stays in its cell, marked, for the player to correct; the file keeps what it
        // held, so it never gets half a row.
        entry.valid = false;
        entry.text = text.trimmed();
        entry.label = label;
        entry.reason = why.isEmpty() ? tr("it holds no numbers") : why;
        entry.asInFile = false;
        collectRows();
        m_model->changed(r);
        Form1.ShowYourRows();
        return;
    }
    // A label typed after '#' in the numbers cell replaces the old one; without '#' the old label
    // stays.
    if (!text.contains(u'#'))
        row.label = label;
    if (entry.valid && row == entry.row)
        return; // the same row: its line stays as it is
    // An entry with no file line (typed in, or a bad typed row made good) is appended to m_lines;
    // one from the file replaces its own line.
    const bool added = entry.line < 0;
    entry.valid = true;
    entry.row = row;
    entry.text.clear();
    entry.label.clear();
    entry.reason.clear();
    entry.asInFile = false;
    if (added)
        entry.line = m_lines.append(row.lineText());
    else
        m_lines.replace(entry.line, row.lineText());
    // row.line stays equal to entry.line + 1.
    entry.row.line = entry.line + 1;
    m_model->changed(r);
    store(added ? QStringLiteral("your rows: row %1 added").arg(r + 1)
                : QStringLiteral("your rows: row %1 changed").arg(r + 1));
}

void TTickets::removeEntry(int r)
{
    // m_newRow is moved so it still points at the same entry after the erase; e.g. new row 5,
    // removing row 2, makes it 4.
    if (m_newRow == r)
        m_newRow = -1;
    else if (m_newRow > r)
        --m_newRow;
    m_entries.erase(m_entries.begin() + r);
    // Voids cell edits queued against the old row indexes.
    ++m_generation;
    m_model->removed(r);
    // Rebuilds m_gridRows, since every grid index after r has shifted.
    collectRows();
}

void TTickets::dropEmptyNewRow()
{
    // Runs after every editor close, so having no new row is the usual case.
    if (m_newRow < 0 || m_newRow >= int(m_entries.size()))
        return;
    const TicketEntry& entry = m_entries[size_t(m_newRow)];
    // Only a new row with no file line, not valid and blank is dropped; one holding bad text
    // stays, marked.
    if (entry.line < 0 && !entry.valid && entry.text.trimmed().isEmpty())
        removeEntry(m_newRow);
}

void TTickets::AddTicketClick()
{
    // An earlier blank new row goes first, so there is at most one new row at a time.
    dropEmptyNewRow();
    m_entries.push_back(TicketEntry{});
    m_model->added();
    const int r = int(m_entries.size()) - 1;
    m_newRow = r;
    const QModelIndex cell = m_model->index(r, NumbersColumn);
    // Focus, current index and scroll come before edit(), so the editor opens in view on the new
    // numbers cell.
    TicketGrid->setFocus();
    TicketGrid->setCurrentIndex(cell);
    TicketGrid->scrollTo(cell);
    TicketGrid->edit(cell);
}

void TTickets::RemoveTicketClick()
{
    const int r = TicketGrid->currentIndex().row();
    if (r < 0 || r >= int(m_entries.size())) {
        showMessage(tr("Choose the row to remove first."));
        return;
    }
    const int line = m_entries[size_t(r)].line;
    removeEntry(r);
    if (line < 0)
        return; // typed in and never saved: the file does not hold it
    m_lines.remove(line);
    for (TicketEntry& entry : m_entries)
        if (entry.line > line) {
            --entry.line;
            entry.row.line = entry.line + 1;
        }
    // The history names the grid row before removal, counted from 1.
    store(QStringLiteral("your rows: row %1 removed").arg(r + 1));
}

void TTickets::ImportTicketsClick()
{
    const QString path = chooseFileToOpen(this, tr("Import rows"), tr("Rows files (*.txt *.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    TicketFile::Result read;
    QString why;
    // A failed load, or a path that does not exist, is reported; an empty why reads as "there is
    // no such file".
    if (!TicketFile::load(path, read, why) || !QFileInfo::exists(path)) {
        showMessage(tr("Nothing imported from %1: %2.").arg(path, why.isEmpty() ? tr("there is no such file") : why));
        return;
    }
    QStringList report;
    for (const TicketFile::BadLine& bad : read.bad)
        report << tr("line %1: %2").arg(bad.line).arg(bad.reason);
    // Without any row nothing is appended; at most 20 of the bad lines are listed.
    if (read.tickets.empty()) {
        //: %1 the file, %2 the lines that are no rows, each on a line of its own
        showMessage(tr("No row found in %1.%2")
                        .arg(path, report.isEmpty() ? QString() : u'\n' + report.mid(0, 20).join(u'\n')));
        return;
    }
    // A blank new row is dropped first, so imported rows follow the real entries.
    dropEmptyNewRow();
    for (TicketFile::Ticket& t : read.tickets) {
        TicketEntry entry;
        // Each imported row gets a new line at the end of m_lines; nothing reaches the file until
        // store below, which rereads it if the save fails.
        entry.line = m_lines.append(t.lineText());
        entry.valid = true;
        entry.row = std::move(t);
        entry.row.line = entry.line + 1;
        m_entries.push_back(std::move(entry));
    }
    // A reset, since any number of rows were appended.
    m_model->reset();
    if (!store(QStringLiteral("your rows: %1 rows imported from %2")
                   .arg(read.tickets.size())
                   .arg(QFileInfo(path).fileName())))
        return;
    QString text = tr("%1 rows imported from %2.").arg(read.tickets.size()).arg(path);
    // At most 20 bad lines are listed, followed by a line holding only an ellipsis when there are
    // more.
    if (!report.isEmpty())
        text += tr("\nLeft out, %1 lines that are no rows:\n%2")
                    .arg(report.size())
                    .arg(report.mid(0, 20).join(u'\n') + (report.size() > 20 ? QStringLiteral("\n\u2026") : QString()));
    showMessage(text);
}

void TTickets::ExportTicketsClick()
{
    // Exports m_rows, the valid rows only; entries that are no row are left out.
    saveBytesAs(this, tr("Export rows"), TicketFile::playerFile(), tr("Rows files (*.txt)"), QStringLiteral("txt"),
                TicketFile::write(m_rows));
}

void TTickets::CheckTicketsClick()
{
    // The file is reread first, so the check uses the rows as they are on disk.
    reloadIfChanged();
    Form1.controllaschedine();
}

void TTickets::showCheck(const std::vector<RawRecord>& draws, const Tickets::Check& check,
                         const std::vector<Tickets::DrawResult>& results)
{
    // Copies are kept so the results stay consistent when the grid is edited later: r.row indexes
    // m_checkedRows and m_checkedGridRows, r.draw indexes m_draws.
    m_draws = draws;
    m_checkedRows = m_rows;
    m_checkedGridRows = m_gridRows;
    m_check = check;
    m_results = results;
    m_checked = true;
    if (draws.empty())
        TicketPeriod->setText(tr("No draw in this period."));
    else
        //: %1 how many draws, %2 and %3 their first and last date, %4 the player's rows, %5 the rows of 5 + 2
        //: they play
        TicketPeriod->setText((draws.size() == 1 ? tr("%1 draw from %2 to %3; %4 rows of yours, %5 rows of 5 + 2.")
                                                 : tr("%1 draws from %2 to %3; %4 rows of yours, %5 rows of 5 + 2."))
                                  .arg(draws.size())
                                  .arg(dateOf(draws.front()), dateOf(draws.back()))
                                  .arg(m_checkedRows.size())
                                  .arg(check.rows));
    {
        TextGrid::Filling filling(*TicketSummary);
        for (int k = 0; k < Tickets::Categories; ++k) {
            // Row k + 1 under the header; column 1 the hits, column 2 what a fair draw expects.
            TicketSummary->setCellText(1, k + 1, QString::number(check.hits[size_t(k)]));
            TicketSummary->setCellText(2, k + 1, Tickets::expectationText(check.expected[size_t(k)], 2));
        }
    }
    TicketVerdict->setText(Tickets::verdict(check));
    fillResults();
}

void TTickets::fillResults()
{
    TextGrid::Filling filling(*TicketResultGrid);
    // Emptied, then sized to the header row plus one line for each result.
    TicketResultGrid->clearRows();
    TicketResultGrid->setRows(int(m_results.size()) + 1);
    for (size_t i = 0; i < m_results.size(); ++i) {
        const Tickets::DrawResult& r = m_results[i];
        // Row and grid number come from the checked copies, not m_rows, so they match the rows as
        // they were when checked.
        const TicketFile::Ticket& row = m_checkedRows[size_t(r.row)];
        const int line = int(i) + 1;
        TicketResultGrid->setCellText(0, line, dateOf(m_draws[size_t(r.draw)]));
        TicketResultGrid->setCellText(1, line, QString::number(m_checkedGridRows[size_t(r.row)] + 1));
        TicketResultGrid->setCellText(2, line, QStringLiteral("%1+%2").arg(r.mainHits).arg(r.euroHits));
        TicketResultGrid->setCellText(3, line, markedNumbers(row, r.matched));
        TicketResultGrid->setCellText(4, line, row.label);
    }
    // listed can exceed the results given; the period line then tells how many are shown. With no
    // results in the default view, it says nothing reached 2+0 or 1+2.
    if (m_check.listed > qint64(m_results.size()))
        TicketPeriod->setText(
            TicketPeriod->text() +
            tr(" The list shows the first %1 of %2 results.").arg(m_results.size()).arg(m_check.listed));
    else if (m_results.empty() && !m_draws.empty() && !ShowAllResults->isChecked())
        TicketPeriod->setText(TicketPeriod->text() + tr(" No result of 2+0, 1+2 or better."));
}

QStringList TTickets::reportLines() const
{
    // Title, period and a blank line; the summary with its header; a blank, the verdict and a
    // blank; then one line for each result after header row 0.
    QStringList lines{tr("My tickets"), TicketPeriod->text(), QString()};
    for (int r = 0; r < TicketSummary->rows(); ++r)
        lines << QStringLiteral("%1  %2  %3")
                     .arg(TicketSummary->cellText(0, r), -10)
                     .arg(TicketSummary->cellText(1, r), 8)
                     .arg(TicketSummary->cellText(2, r), 18);
    lines << QString() << TicketVerdict->text() << QString();
    for (int r = 1; r < TicketResultGrid->rows(); ++r)
        //: a line of the printed result: date, row, hits, numbers, label
        lines << tr("%1  row %2  %3  %4  %5")
                     .arg(TicketResultGrid->cellText(0, r), TicketResultGrid->cellText(1, r),
                          TicketResultGrid->cellText(2, r), TicketResultGrid->cellText(3, r),
                          TicketResultGrid->cellText(4, r))
                     .trimmed();
    return lines;
}

void TTickets::PrintTicketsClick()
{
    std::unique_ptr<QPrinter> printer = Printing::choosePrinter(this);
    if (!printer)
        return;
    // In a fixed font, so the columns stand under each other; a line longer than the page is
    // broken at a space rather than cut off.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(9);
    const double width = printer->pageLayout().paintRectPixels(printer->resolution()).width();
    // Characters a line: printable width over the width of 'M' in the 9-point fixed font, less
    // one, at least 40. E.g. 4800 pixels / 75 a character = 64, less one gives 63.
    const int columns = std::max(40, int(width / QFontMetricsF(fixed, printer.get()).horizontalAdvance(u'M')) - 1);
    LinePrinter output(*printer, fixed);
    for (const QString& line : reportLines())
        for (const QString& part : wrapped(line, columns))
            output.writeLine(part);
}

void TTickets::SaveTicketsClick()
{
    // UTF-8, with every line ending in a newline, the last one too.
    saveBytesAs(this, tr("Save the result"), QStringLiteral("my-tickets.txt"), tr("Text files (*.txt)"),
                QStringLiteral("txt"), (reportLines().join(u'\n') + u'\n').toUtf8());
}

// The window is only hidden, and hideEvent then saves its place.
void TTickets::CloseButtonClick() { close(); }
