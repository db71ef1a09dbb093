/*
 * Shows a text grid in a table view whose column headers are grid row 0 and whose model rows are
 * grid rows 1 and up; TextGrid's methods add or subtract one between the two. TextGridModel keeps
 * cells in one row-major vector, and header texts and tips in two per-column vectors. It reports
 * each cell change, except while a Filling scope is open; then the outermost scope's end sends one
 * change for all cells. The grid adds copying a selection as tab-separated text and saving
 * everything as CSV. Its cellReleased signal covers mouse releases on cells or headers, and
 * Return.
 */
#include "platform/TextGrid.h"
#include "platform/FileDialogs.h"
#include "platform/Widgets.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>

#include <vector>

// The grid's cells: the header row's texts and tool tips, and the rows below it in one vector,
// row after row.
class TextGridModel final : public QAbstractTableModel {
public:
    // Sizes the three vectors up front. The counts are taken as given; TextGrid passes them
    // clamped at 0.
    TextGridModel(QObject* parent, int columns, int rows)
        : QAbstractTableModel(parent),
          m_columns(columns),
          m_rows(rows),
          m_header(static_cast<std::size_t>(columns)),
          m_headerTips(static_cast<std::size_t>(columns)),
          m_cells(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows))
    {
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_columns;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || role != Qt::DisplayRole)
            return {};
        return cell(index.column(), index.row());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Only horizontal headers answer; the vertical one is hidden by TextGrid.
        if (orientation != Qt::Horizontal || section < 0 || section >= m_columns)
            return {};
        if (role == Qt::DisplayRole)
            return m_header[static_cast<std::size_t>(section)];
        // An empty tip gives no tool tip at all.
        if (role == Qt::ToolTipRole && !m_headerTips[static_cast<std::size_t>(section)].isEmpty())
            return m_headerTips[static_cast<std::size_t>(section)];
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    QString cell(int column, int row) const
    {
        // Positions out of range read as an empty string, and setCell ignores them, so callers
        // need not check.
        if (column < 0 || column >= m_columns || row < 0 || row >= m_rows)
            return {};
        return m_cells[offset(column, row)];
    }

    void setCell(int column, int row, const QString& text)
    {
        if (column < 0 || column >= m_columns || row < 0 || row >= m_rows)
            return;
        m_cells[offset(column, row)] = text;
        // While filling, the per-cell change is held back, and endFilling reports the whole table.
        if (m_filling == 0) {
            const QModelIndex at = index(row, column);
            emit dataChanged(at, at, {Qt::DisplayRole});
        }
    }

    void setHeader(int column, const QString& text, bool tip)
    {
        if (column < 0 || column >= m_columns)
            return;
        (tip ? m_headerTips : m_header)[static_cast<std::size_t>(column)] = text;
        emit headerDataChanged(Qt::Horizontal, column, column);
    }

    void setRows(int rows)
    {
        // Negative counts become 0. Row-major order means resizing adds or drops whole rows at the
        // end: 3 columns going from 2 rows to 4 grows 6 cells to 12, and rows 2 and 3 start empty.
        rows = qMax(0, rows);
        if (rows > m_rows) {
            beginInsertRows(QModelIndex(), m_rows, rows - 1);
            m_cells.resize(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(rows));
            m_rows = rows;
            endInsertRows();
        } else if (rows < m_rows) {
            beginRemoveRows(QModelIndex(), rows, m_rows - 1);
            m_cells.resize(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(rows));
            m_rows = rows;
            endRemoveRows();
        }
    }

    void clearCells()
    {
        // Header texts and tips are untouched.
        for (QString& text : m_cells)
            text.clear();
        changedAll();
    }

    void beginFilling() { ++m_filling; }
    void endFilling()
    {
        // Fillings may nest; only the outermost end reports.
        if (--m_filling == 0)
            changedAll();
    }

private:
    std::size_t offset(int column, int row) const
    {
        // With 3 columns, cell (column 1, row 2) sits at 2*3+1 = 7.
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) + static_cast<std::size_t>(column);
    }
    void changedAll()
    {
        // An empty table has no valid index to report.
        if (m_rows > 0 && m_columns > 0)
            emit dataChanged(index(0, 0), index(m_rows - 1, m_columns - 1), {Qt::DisplayRole});
    }

    int m_columns;
    int m_rows;
    std::vector<QString> m_header;
    std::vector<QString> m_headerTips;
    std::vector<QString> m_cells;
    int m_filling = 0;
};

TextGrid::TextGrid(QWidget* parent, const QString& name, int columns, int rows, int columnWidth)
    : QTableView(parent), m_model(new TextGridModel(this, qMax(0, columns), qMax(0, rows - 1)))
{
    setObjectName(name);
    setModel(m_model);
    horizontalHeader()->setDefaultSectionSize(columnWidth);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    // The filter on the header's viewport is what turns header releases into cellReleased with row
    // 0.
    horizontalHeader()->viewport()->installEventFilter(this);
    verticalHeader()->hide();
    // Fixed rows take the height fitRowHeight sets and can't be dragged.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fitRowHeight();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false); // Tab leaves the grid; inside, the arrows move
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setShowGrid(true);
    setWordWrap(false);
    setSortingEnabled(false);
    tipCutCells(this);

    auto* copy = new QAction(tr("&Copy"), this);
    copy->setObjectName(QStringLiteral("CopyCells"));
    copy->setShortcut(QKeySequence::Copy);
    // The shortcut works only while this grid has focus, so several grids in one window don't
    // clash.
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &TextGrid::copySelection);
    auto* save = new QAction(tr("&Save as CSV\u2026"), this);
    save->setObjectName(QStringLiteral("SaveGridCsv"));
    connect(save, &QAction::triggered, this, [this] {
        //: The file dialog's choice of files; the pattern in brackets stays
        const QString filter = tr("CSV files (*.csv)");
        saveBytesAs(window(), tr("Save the table"), QStringLiteral("table.csv"), filter, QStringLiteral("csv"),
                    csvText().toUtf8());
    });
    addAction(copy);
    addAction(save);
    // The right-click menu is built from the two actions added above.
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TextGrid::fitRowHeight()
{
    // A line of the font with a little room above and below it.
    const int height = fontMetrics().lineSpacing() + 4;
    // Minimum and default are set together, so every fixed row gets exactly this height.
    verticalHeader()->setMinimumSectionSize(height);
    verticalHeader()->setDefaultSectionSize(height);
    // With a line spacing of 16, rows are 20 high and the header row 24.
    horizontalHeader()->setFixedHeight(height + 4);
}

void TextGrid::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    // A new font means new row heights.
    if (event->type() == QEvent::FontChange)
        fitRowHeight();
}

// The header row adds one, so an empty model still gives 1.
int TextGrid::rows() const { return m_model->rowCount() + 1; }

int TextGrid::columns() const { return m_model->columnCount(); }

QSize TextGrid::sizeHint() const
{
    QSize hint = QTableView::sizeHint();
    // A value of 0 keeps the view's own size.
    if (m_preferredWidth > 0)
        hint.setWidth(m_preferredWidth);
    if (m_preferredHeight > 0)
        hint.setHeight(m_preferredHeight);
    return hint;
}

// setRows(5) keeps the header and four rows below it; 0 or 1 leaves none below it.
void TextGrid::setRows(int rows) { m_model->setRows(rows - 1); }

QString TextGrid::cellText(int column, int row) const
{
    // Row 0 reads the header text. A column out of range gives an empty string on either path.
    return row == 0 ? m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()
                    : m_model->cell(column, row - 1);
}

void TextGrid::setCellText(int column, int row, const QString& text)
{
    if (row == 0)
        m_model->setHeader(column, text, false);
    else
        m_model->setCell(column, row - 1, text);
}

void TextGrid::setHeaderToolTip(int column, const QString& text) { m_model->setHeader(column, text, true); }

void TextGrid::clearRows() { m_model->clearCells(); }

void TextGrid::setCurrent(int column, int row)
{
    // The header row has no model index, so row 0 is turned away.
    if (row >= 1 && row < rows() && column >= 0 && column < columns())
        setCurrentIndex(m_model->index(row - 1, column));
}

TextGrid::Filling::Filling(TextGrid& grid) : m_grid(grid)
{
    // Repaints stop first, and resume only after endFilling has sent its single change.
    m_grid.setUpdatesEnabled(false);
    m_grid.m_model->beginFilling();
}

TextGrid::Filling::~Filling()
{
    m_grid.m_model->endFilling();
    m_grid.setUpdatesEnabled(true);
}

QString TextGrid::selectedText() const
{
    // With nothing selected, only the current cell's text comes back, with no trailing break.
    const QModelIndexList chosen = selectedIndexes();
    if (chosen.isEmpty()) {
        const QModelIndex current = currentIndex();
        return current.isValid() ? m_model->cell(current.column(), current.row()) : QString();
    }
    // Starts from an empty box, and each selected index widens it to the bounding rectangle.
    int top = m_model->rowCount(), bottom = -1, left = columns(), right = -1;
    for (const QModelIndex& index : chosen) {
        top = qMin(top, index.row());
        bottom = qMax(bottom, index.row());
        left = qMin(left, index.column());
        right = qMax(right, index.column());
    }
    QStringList lines;
    for (int row = top; row <= bottom; ++row) {
        QStringList cells;
        for (int column = left; column <= right; ++column) {
            // Unselected cells inside the bounds give empty fields, so the tabs keep columns
            // aligned.
            const bool chosenCell = selectionModel()->isSelected(m_model->index(row, column));
            cells << (chosenCell ? m_model->cell(column, row) : QString());
        }
        lines << cells.join(u'\t');
    }
    // Every line ends in a break, the last one too.
    return lines.join(u'\n') + u'\n';
}

namespace {
QString csvField(const QString& text)
{
    // Only fields with a comma, quote or line break are quoted, with quotes doubled: a"b,c becomes
    // "a""b,c".
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    return u'"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}
}

QString TextGrid::csvText() const
{
    QString out;
    // The header texts, row 0, come first; header tool tips are not written.
    for (int row = 0; row < rows(); ++row) {
        QStringList cells;
        for (int column = 0; column < columns(); ++column)
            cells << csvField(cellText(column, row));
        out += cells.join(u',') + u'\n';
    }
    return out;
}

void TextGrid::copySelection() const { QGuiApplication::clipboard()->setText(selectedText()); }

void TextGrid::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    // Right-button releases open the context menu and are not reported.
    if (event->button() == Qt::RightButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    // indexAt gives model rows, and +1 turns them into grid rows.
    if (index.isValid())
        emit cellReleased(index.column(), index.row() + 1);
}

void TextGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
        event->accept();
        return;
    }
    // Return and keypad Enter report the current cell like a release over it and do not reach the
    // view.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        emit cellReleased(currentIndex().column(), currentIndex().row() + 1);
        return;
    }
    QTableView::keyPressEvent(event);
}

bool TextGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Only button releases are inspected; every event still goes on to QTableView's filter.
    const auto* release =
        event->type() == QEvent::MouseButtonRelease ? dynamic_cast<const QMouseEvent*>(event) : nullptr;
    if (watched == horizontalHeader()->viewport() && release && release->button() != Qt::RightButton) {
        const int column = horizontalHeader()->logicalIndexAt(release->position().toPoint());
        // logicalIndexAt gives -1 past the last column, so empty header space reports nothing.
        if (column >= 0)
            emit cellReleased(column, 0);
    }
    return QTableView::eventFilter(watched, event);
}
