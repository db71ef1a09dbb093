#include "windows/TicketsWindow.h"
#include "base/Files.h"
#include "base/Game.h"
#include "main/Unit1.h"
#include "platform/FileDialogs.h"
#include "platform/Guard.h"
#include "platform/Messages.h"
#include "platform/Printing.h"
#include "platform/TextGrid.h"
#include "platform/Widgets.h"

#include <QAbstractItemDelegate>
#include <QCheckBox>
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
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {
QString dateOf(const RawRecord& r) { return QString::fromLatin1(r.dateChars(), r.dateLength()); }

// The row's numbers with those the draw holds in brackets: "[5] 12 20 [30] 40 + [3] 7".
QString markedNumbers(const TicketFile::Ticket& row, const Tickets::Masks& matched)
{
    QStringList main, euro;
    for (int n : row.main)
        main << (matched.main >> n & 1 ? QStringLiteral("[%1]").arg(n) : QString::number(n));
    for (int n : row.euro)
        euro << (matched.euro >> n & 1 ? QStringLiteral("[%1]").arg(n) : QString::number(n));
    return main.join(u' ') + QStringLiteral(" + ") + euro.join(u' ');
}

QString rowsText(qint64 rows) { return rows == 1 ? QStringLiteral("1") : QStringLiteral("%1 (system)").arg(rows); }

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
    while (rest.size() > columns) {
        qsizetype cut = rest.lastIndexOf(u' ', columns);
        if (cut <= 0)
            cut = columns;
        parts << rest.left(cut);
        rest = rest.mid(cut).trimmed();
    }
    parts << rest;
    return parts;
}

constexpr int ResultColumns = 5;
constexpr int SummaryColumns = 3;
}

TTickets::TTickets(TForm1& form1) : SecondaryWindow(form1, QStringLiteral("TTickets"), QStringLiteral("My tickets"))
{
    auto* page = new QHBoxLayout(this);

    // ---- The rows ----
    auto* rowsBox = new QGroupBox(QStringLiteral("Your rows"), this);
    rowsBox->setObjectName(QStringLiteral("RowsBox"));
    auto* rowsColumn = new QVBoxLayout(rowsBox);
    TicketGrid = named(new QTableWidget(0, 3, rowsBox), QStringLiteral("Your rows"));
    TicketGrid->setObjectName(QStringLiteral("TicketGrid"));
    TicketGrid->setHorizontalHeaderLabels({QStringLiteral("Numbers"), QStringLiteral("Label"), QStringLiteral("Rows")});
    // The numbers and the count whole; the label takes the room left and is cut, not wrapped.
    TicketGrid->horizontalHeader()->setSectionResizeMode(NumbersColumn, QHeaderView::ResizeToContents);
    TicketGrid->horizontalHeader()->setSectionResizeMode(LabelColumn, QHeaderView::Stretch);
    tipCutCells(TicketGrid);
    TicketGrid->horizontalHeader()->setSectionResizeMode(RowsColumn, QHeaderView::ResizeToContents);
    TicketGrid->setWordWrap(false);
    TicketGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    TicketGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    TicketGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    TicketGrid->setMinimumWidth(360);
    rowsColumn->addWidget(TicketGrid, 1);
    TicketsHelp = newLabel(rowsBox, QStringLiteral("TicketsHelp"),
                           QStringLiteral("One row a line: 5 main numbers + 2 Euronumbers, e.g. 5 12 20 30 40 + 3 7. "
                                          "A system row has 6 to 10 main numbers + 2 to 5 Euronumbers. Double-click "
                                          "a cell to change it. The rows are kept in %1 beside the archive.")
                               .arg(TicketFile::playerFile()));
    TicketsHelp->setWordWrap(true);
    rowsColumn->addWidget(TicketsHelp);
    auto* rowButtons = new QGridLayout;
    AddTicket =
        named(newButton(rowsBox, QStringLiteral("AddTicket"), QStringLiteral("&Add row")), QStringLiteral("Add row"));
    RemoveTicket = named(newButton(rowsBox, QStringLiteral("RemoveTicket"), QStringLiteral("&Remove row")),
                         QStringLiteral("Remove row"));
    ImportTickets = named(newButton(rowsBox, QStringLiteral("ImportTickets"), QStringLiteral("&Import rows\u2026")),
                          QStringLiteral("Import rows from a file"));
    ExportTickets = named(newButton(rowsBox, QStringLiteral("ExportTickets"), QStringLiteral("E&xport rows\u2026")),
                          QStringLiteral("Export rows to a file"));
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
    auto* fromLabel = newLabel(this, QStringLiteral("CheckFromLabel"), QStringLiteral("&From"));
    auto* toLabel = newLabel(this, QStringLiteral("CheckToLabel"), QStringLiteral("&to"));
    CheckFrom = named(newEdit(this, QStringLiteral("CheckFrom"), 10), QStringLiteral("First draw date"));
    CheckTo = named(newEdit(this, QStringLiteral("CheckTo"), 10), QStringLiteral("Last draw date"));
    for (QLineEdit* e : {CheckFrom, CheckTo}) {
        e->setPlaceholderText(QStringLiteral("last draw"));
        fitToCharacters(e, 11);
    }
    fromLabel->setBuddy(CheckFrom);
    toLabel->setBuddy(CheckTo);
    CheckTickets = named(newButton(this, QStringLiteral("CheckTickets"), QStringLiteral("&Check my rows")),
                         QStringLiteral("Check my rows"));
    setBold(CheckTickets);
    ShowAllResults =
        named(new QCheckBox(QStringLiteral("Show all res&ults"), this), QStringLiteral("Show all results"));
    ShowAllResults->setObjectName(QStringLiteral("ShowAllResults"));
    period->addWidget(fromLabel);
    period->addWidget(CheckFrom);
    period->addWidget(toLabel);
    period->addWidget(CheckTo);
    period->addWidget(CheckTickets);
    period->addStretch();
    period->addWidget(ShowAllResults);
    checkColumn->addLayout(period);
    TicketPeriod = newLabel(this, QStringLiteral("TicketPeriod"), QString());
    TicketPeriod->setAccessibleDescription(QStringLiteral("Draws checked"));
    TicketPeriod->setWordWrap(true);
    checkColumn->addWidget(TicketPeriod);

    TicketResultGrid = new TextGrid(this, QStringLiteral("TicketResultGrid"), ResultColumns, 1, 80, 18);
    TicketResultGrid->setAccessibleName(QStringLiteral("Results by draw and row"));
    const QStringList resultHeaders{QStringLiteral("Date"), QStringLiteral("Row"), QStringLiteral("Hits"),
                                    QStringLiteral("Numbers (drawn ones in [ ])"), QStringLiteral("Label")};
    for (int c = 0; c < ResultColumns; ++c)
        TicketResultGrid->setCellText(c, 0, resultHeaders[c]);
    TicketResultGrid->setColumnWidth(1, 40);
    TicketResultGrid->setColumnWidth(2, 40);
    TicketResultGrid->setColumnWidth(3, 260);
    TicketResultGrid->setMinimumWidth(80 + 40 + 40 + 260 + 120);
    checkColumn->addWidget(TicketResultGrid, 1);

    // ---- The summary, the verdict and the actions ----
    auto* side = new QVBoxLayout;
    page->addLayout(side, 2);
    TicketSummary =
        new TextGrid(this, QStringLiteral("TicketSummary"), SummaryColumns, Tickets::Categories + 1, 90, 18);
    TicketSummary->setAccessibleName(QStringLiteral("Hits by category beside a fair draw"));
    TicketSummary->setCellText(0, 0, QStringLiteral("Category"));
    TicketSummary->setCellText(1, 0, QStringLiteral("Hits"));
    TicketSummary->setCellText(2, 0, QStringLiteral("Fair draw expects"));
    for (int k = 0; k < Tickets::Categories; ++k)
        TicketSummary->setCellText(0, k + 1, Tickets::categoryName(k));
    TicketSummary->setColumnWidth(0, 70);
    TicketSummary->setColumnWidth(1, 70);
    TicketSummary->setMinimumWidth(300);
    TicketSummary->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded); // every category fits
    // Every category in view at once.
    TicketSummary->setMinimumHeight(TicketSummary->horizontalHeader()->height() + Tickets::Categories * 18 +
                                    2 * TicketSummary->frameWidth() + 2);
    side->addWidget(TicketSummary);
    TicketVerdict = newLabel(this, QStringLiteral("TicketVerdict"), QString());
    TicketVerdict->setAccessibleDescription(QStringLiteral("Verdict"));
    TicketVerdict->setWordWrap(true);
    TicketVerdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setBold(TicketVerdict);
    setTextColor(TicketVerdict, Colors::Navy);
    // Room for the longest verdict before there is one, so the window need not grow for it.
    TicketVerdict->setMinimumHeight(6 * TicketVerdict->fontMetrics().lineSpacing());
    TicketVerdict->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    side->addWidget(TicketVerdict);
    side->addStretch();
    PrintTickets = named(newButton(this, QStringLiteral("PrintTickets"), QStringLiteral("&Print")),
                         QStringLiteral("Print the result"));
    SaveTickets = named(newButton(this, QStringLiteral("SaveTickets"), QStringLiteral("&Save as text\u2026")),
                        QStringLiteral("Save the result as text"));
    CloseButton =
        named(newButton(this, QStringLiteral("CloseButton"), QStringLiteral("C&lose")), QStringLiteral("Close"));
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
    returnPresses(CheckFrom, CheckTickets);
    returnPresses(CheckTo, CheckTickets);
    connect(ShowAllResults, &QCheckBox::toggled, this, guarded([this] {
                if (m_checked)
                    CheckTicketsClick();
            }));
    // An edit is taken once the grid has closed its editor: the grid may then be refilled.
    connect(TicketGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (m_filling)
            return;
        const int row = item->row();
        const int column = item->column();
        const QString text = item->text();
        QTimer::singleShot(0, this, guarded([this, row, column, text] {
                               QTableWidgetItem* now = TicketGrid->item(row, column);
                               if (now && now->text() == text)
                                   cellEdited(now);
                           }));
    });
    // A new row whose editor closed empty (Escape, or a click elsewhere) is taken away again.
    connect(TicketGrid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
        QTimer::singleShot(0, this, guarded([this] {
                               const QTableWidgetItem* item =
                                   m_newRow < 0 ? nullptr : TicketGrid->item(m_newRow, NumbersColumn);
                               if (item && item->text().trimmed().isEmpty())
                                   fillGrid();
                           }));
    });
    load();
}

void TTickets::showEvent(QShowEvent* event)
{
    reloadIfChanged();
    SecondaryWindow::showEvent(event);
}

void TTickets::load()
{
    TicketFile::Result read;
    QString why;
    if (!TicketFile::load(TicketFile::playerFile(), read, why, &m_stored)) {
        showMessage(QStringLiteral("Your rows cannot be read: %1.").arg(why));
        // What is there, so that it is not taken for a change until it changes.
        Files::readAll(TicketFile::playerFile(), m_stored);
    }
    m_rows = read.tickets;
    if (!read.bad.isEmpty()) {
        QStringList lines;
        for (const TicketFile::BadLine& bad : read.bad)
            lines << QStringLiteral("line %1: %2").arg(bad.line).arg(bad.reason);
        showMessage(QStringLiteral("Some lines of %1 are no rows and are left out:\n%2")
                        .arg(TicketFile::playerFile(), lines.mid(0, 20).join(u'\n')));
    }
    fillGrid();
    Form1.ShowYourRows();
}

bool TTickets::reloadIfChanged()
{
    QByteArray now;
    if (QFileInfo::exists(TicketFile::playerFile()))
        Files::readAll(TicketFile::playerFile(), now);
    if (now == m_stored)
        return false;
    load();
    return true;
}

bool TTickets::store(const QString& change)
{
    QString why;
    bool changed = false;
    if (TicketFile::save(TicketFile::playerFile(), Game::archiveFile(), m_rows, change, why, &m_stored, &changed)) {
        m_stored = TicketFile::write(m_rows);
        fillGrid();
        Form1.ShowYourRows();
        return true;
    }
    showMessage(changed ? QStringLiteral("Your rows were changed meanwhile (by an undo or another copy of Sortivo): "
                                         "they are shown as they are now. Make your change again.")
                        : QStringLiteral("Your rows were not saved: %1.").arg(why));
    load();
    return false;
}

void TTickets::fillGrid()
{
    m_filling = true;
    m_newRow = -1;
    TicketGrid->setRowCount(int(m_rows.size()));
    for (size_t r = 0; r < m_rows.size(); ++r) {
        const TicketFile::Ticket& t = m_rows[r];
        TicketGrid->setItem(int(r), NumbersColumn, new QTableWidgetItem(t.numbersText()));
        TicketGrid->setItem(int(r), LabelColumn, new QTableWidgetItem(t.label));
        auto* rows = new QTableWidgetItem(rowsText(t.rowCount()));
        rows->setFlags(rows->flags() & ~Qt::ItemIsEditable);
        TicketGrid->setItem(int(r), RowsColumn, rows);
    }
    m_filling = false;
}

void TTickets::cellEdited(QTableWidgetItem* item)
{
    const int r = item->row();
    const bool isNew = r == m_newRow;
    if (item->column() == LabelColumn) {
        if (isNew || r >= int(m_rows.size()))
            return;
        m_rows[size_t(r)].label = item->text().simplified();
        store(QStringLiteral("your rows: label of row %1 changed").arg(r + 1));
        return;
    }
    if (item->column() != NumbersColumn)
        return;
    const QString text = item->text();
    if (isNew && text.trimmed().isEmpty()) {
        fillGrid(); // the new row was left empty
        return;
    }
    TicketFile::Ticket row;
    QString why;
    if (!TicketFile::parseLine(text, row, why)) {
        showMessage(QStringLiteral("Row %1: \"%2\" %3.")
                        .arg(r + 1)
                        .arg(text.left(80),
                             why.isEmpty() ? QStringLiteral("holds no numbers") : QStringLiteral("is no row: ") + why));
        fillGrid();
        return;
    }
    if (isNew) {
        m_rows.push_back(row);
        store(QStringLiteral("your rows: row %1 added").arg(m_rows.size()));
        return;
    }
    if (r >= int(m_rows.size()))
        return;
    if (!text.contains(u'#'))
        row.label = m_rows[size_t(r)].label;
    m_rows[size_t(r)] = row;
    store(QStringLiteral("your rows: row %1 changed").arg(r + 1));
}

void TTickets::AddTicketClick()
{
    fillGrid();
    const int r = TicketGrid->rowCount();
    m_filling = true;
    TicketGrid->setRowCount(r + 1);
    TicketGrid->setItem(r, NumbersColumn, new QTableWidgetItem(QString()));
    TicketGrid->setItem(r, LabelColumn, new QTableWidgetItem(QString()));
    auto* rows = new QTableWidgetItem(QString());
    rows->setFlags(rows->flags() & ~Qt::ItemIsEditable);
    TicketGrid->setItem(r, RowsColumn, rows);
    m_filling = false;
    m_newRow = r;
    TicketGrid->setFocus();
    TicketGrid->setCurrentCell(r, NumbersColumn);
    TicketGrid->editItem(TicketGrid->item(r, NumbersColumn));
}

void TTickets::RemoveTicketClick()
{
    const int r = TicketGrid->currentRow();
    if (r < 0 || r >= int(m_rows.size())) {
        showMessage(QStringLiteral("Choose the row to remove first."));
        return;
    }
    m_rows.erase(m_rows.begin() + r);
    store(QStringLiteral("your rows: row %1 removed").arg(r + 1));
}

void TTickets::ImportTicketsClick()
{
    const QString path = chooseFileToOpen(this, QStringLiteral("Import rows"),
                                          QStringLiteral("Rows files (*.txt *.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    TicketFile::Result read;
    QString why;
    if (!TicketFile::load(path, read, why) || !QFileInfo::exists(path)) {
        showMessage(QStringLiteral("Nothing imported: %1.")
                        .arg(why.isEmpty() ? QStringLiteral("%1 does not exist").arg(path) : why));
        return;
    }
    QStringList report;
    for (const TicketFile::BadLine& bad : read.bad)
        report << QStringLiteral("line %1: %2").arg(bad.line).arg(bad.reason);
    if (read.tickets.empty()) {
        showMessage(QStringLiteral("No row found in %1.%2")
                        .arg(path, report.isEmpty() ? QString() : u'\n' + report.mid(0, 20).join(u'\n')));
        return;
    }
    m_rows.insert(m_rows.end(), read.tickets.begin(), read.tickets.end());
    if (!store(QStringLiteral("your rows: %1 rows imported from %2")
                   .arg(read.tickets.size())
                   .arg(QFileInfo(path).fileName())))
        return;
    QString text = QStringLiteral("%1 rows imported from %2.").arg(read.tickets.size()).arg(path);
    if (!report.isEmpty())
        text += QStringLiteral("\nLeft out, %1 lines that are no rows:\n%2")
                    .arg(report.size())
                    .arg(report.mid(0, 20).join(u'\n') + (report.size() > 20 ? QStringLiteral("\n\u2026") : QString()));
    showMessage(text);
}

void TTickets::ExportTicketsClick()
{
    saveBytesAs(this, QStringLiteral("Export rows"), TicketFile::playerFile(), QStringLiteral("Rows files (*.txt)"),
                QStringLiteral("txt"), TicketFile::write(m_rows));
}

void TTickets::CheckTicketsClick()
{
    reloadIfChanged();
    Form1.controllaschedine();
}

void TTickets::showCheck(const std::vector<RawRecord>& draws, const Tickets::Check& check,
                         const std::vector<Tickets::DrawResult>& results)
{
    m_draws = draws;
    m_checkedRows = m_rows;
    m_check = check;
    m_results = results;
    m_checked = true;
    if (draws.empty())
        TicketPeriod->setText(QStringLiteral("No draw in this period."));
    else
        TicketPeriod->setText(QStringLiteral("%1 %2 from %3 to %4; %5 rows of yours, %6 rows of 5 + 2.")
                                  .arg(draws.size())
                                  .arg(draws.size() == 1 ? QStringLiteral("draw") : QStringLiteral("draws"))
                                  .arg(dateOf(draws.front()), dateOf(draws.back()))
                                  .arg(m_checkedRows.size())
                                  .arg(check.rows));
    {
        TextGrid::Filling filling(*TicketSummary);
        for (int k = 0; k < Tickets::Categories; ++k) {
            TicketSummary->setCellText(1, k + 1, QString::number(check.hits[size_t(k)]));
            TicketSummary->setCellText(2, k + 1, QString::number(check.expected[size_t(k)], 'f', 2));
        }
    }
    TicketVerdict->setText(Tickets::verdict(check));
    fillResults();
}

void TTickets::fillResults()
{
    TextGrid::Filling filling(*TicketResultGrid);
    TicketResultGrid->clearRows();
    TicketResultGrid->setRows(int(m_results.size()) + 1);
    for (size_t i = 0; i < m_results.size(); ++i) {
        const Tickets::DrawResult& r = m_results[i];
        const TicketFile::Ticket& row = m_checkedRows[size_t(r.row)];
        const int line = int(i) + 1;
        TicketResultGrid->setCellText(0, line, dateOf(m_draws[size_t(r.draw)]));
        TicketResultGrid->setCellText(1, line, QString::number(r.row + 1));
        TicketResultGrid->setCellText(2, line, QStringLiteral("%1+%2").arg(r.mainHits).arg(r.euroHits));
        TicketResultGrid->setCellText(3, line, markedNumbers(row, r.matched));
        TicketResultGrid->setCellText(4, line, row.label);
    }
    if (m_check.listed > qint64(m_results.size()))
        TicketPeriod->setText(
            TicketPeriod->text() +
            QStringLiteral(" The list shows the first %1 of %2 results.").arg(m_results.size()).arg(m_check.listed));
    else if (m_results.empty() && !m_draws.empty() && !ShowAllResults->isChecked())
        TicketPeriod->setText(TicketPeriod->text() + QStringLiteral(" No result of 2+0, 1+2 or better."));
}

QStringList TTickets::reportLines() const
{
    QStringList lines{QStringLiteral("My tickets"), TicketPeriod->text(), QString()};
    for (int r = 0; r < TicketSummary->rows(); ++r)
        lines << QStringLiteral("%1  %2  %3")
                     .arg(TicketSummary->cellText(0, r), -10)
                     .arg(TicketSummary->cellText(1, r), 8)
                     .arg(TicketSummary->cellText(2, r), 18);
    lines << QString() << TicketVerdict->text() << QString();
    for (int r = 1; r < TicketResultGrid->rows(); ++r)
        lines << QStringLiteral("%1  row %2  %3  %4  %5")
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
    const int columns = std::max(40, int(width / QFontMetricsF(fixed, printer.get()).horizontalAdvance(u'M')) - 1);
    LinePrinter output(*printer, fixed);
    for (const QString& line : reportLines())
        for (const QString& part : wrapped(line, columns))
            output.writeLine(part);
}

void TTickets::SaveTicketsClick()
{
    saveBytesAs(this, QStringLiteral("Save the result"), QStringLiteral("my-tickets.txt"),
                QStringLiteral("Text files (*.txt)"), QStringLiteral("txt"),
                (reportLines().join(u'\n') + u'\n').toUtf8());
}

void TTickets::CloseButtonClick() { close(); }
