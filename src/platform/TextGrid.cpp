#include "platform/TextGrid.h"
#include "platform/FileDialogs.h"
#include "platform/Widgets.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

TextGrid::TextGrid(QWidget* parent, const QString& name, int columns, int rows, int columnWidth, int rowHeight)
    : QTableWidget(qMax(0, rows - 1), columns, parent)
{
    setObjectName(name);
    for (int c = 0; c < columns; ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
    horizontalHeader()->setDefaultSectionSize(columnWidth);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setFixedHeight(rowHeight + 4);
    horizontalHeader()->viewport()->installEventFilter(this);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(rowHeight);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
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

    auto* copy = new QAction(QStringLiteral("&Copy"), this);
    copy->setObjectName(QStringLiteral("CopyCells"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &TextGrid::copySelection);
    auto* save = new QAction(QStringLiteral("&Save as CSV\u2026"), this);
    save->setObjectName(QStringLiteral("SaveGridCsv"));
    connect(save, &QAction::triggered, this, [this] {
        saveBytesAs(window(), QStringLiteral("Save the table"), QStringLiteral("table.csv"),
                    QStringLiteral("CSV files (*.csv)"), QStringLiteral("csv"), csvText().toUtf8());
    });
    addAction(copy);
    addAction(save);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

QSize TextGrid::sizeHint() const
{
    QSize hint = QTableWidget::sizeHint();
    if (m_preferredWidth > 0)
        hint.setWidth(m_preferredWidth);
    return hint;
}

void TextGrid::setRows(int rows) { setRowCount(qMax(0, rows - 1)); }

QString TextGrid::cellText(int column, int row) const
{
    const QTableWidgetItem* it = row == 0 ? horizontalHeaderItem(column) : item(row - 1, column);
    return it ? it->text() : QString();
}

void TextGrid::setCellText(int column, int row, const QString& text)
{
    if (row == 0) {
        horizontalHeaderItem(column)->setText(text);
        return;
    }
    if (QTableWidgetItem* it = item(row - 1, column))
        it->setText(text);
    else
        setItem(row - 1, column, new QTableWidgetItem(text));
}

void TextGrid::clearRows() { clearContents(); }

void TextGrid::setCurrent(int column, int row)
{
    if (row >= 1 && row < rows() && column >= 0 && column < columnCount())
        setCurrentCell(row - 1, column);
}

TextGrid::Filling::Filling(TextGrid& grid) : m_grid(grid), m_sorting(grid.isSortingEnabled())
{
    m_grid.setSortingEnabled(false);
    m_grid.setUpdatesEnabled(false);
}

TextGrid::Filling::~Filling()
{
    m_grid.setUpdatesEnabled(true);
    m_grid.setSortingEnabled(m_sorting);
}

QString TextGrid::selectedText() const
{
    const QModelIndexList chosen = selectedIndexes();
    if (chosen.isEmpty()) {
        const QTableWidgetItem* it = currentItem();
        return it ? it->text() : QString();
    }
    int top = rowCount(), bottom = -1, left = columnCount(), right = -1;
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
            const QTableWidgetItem* it = item(row, column);
            cells << (it && it->isSelected() ? it->text() : QString());
        }
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}

namespace {
QString csvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    return u'"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}
}

QString TextGrid::csvText() const
{
    QString out;
    for (int row = 0; row < rows(); ++row) {
        QStringList cells;
        for (int column = 0; column < columnCount(); ++column)
            cells << csvField(cellText(column, row));
        out += cells.join(u',') + u'\n';
    }
    return out;
}

void TextGrid::copySelection() const { QGuiApplication::clipboard()->setText(selectedText()); }

void TextGrid::mouseReleaseEvent(QMouseEvent* event)
{
    QTableWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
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
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        emit cellReleased(currentColumn(), currentRow() + 1);
        return;
    }
    QTableWidget::keyPressEvent(event);
}

bool TextGrid::eventFilter(QObject* watched, QEvent* event)
{
    const auto* release =
        event->type() == QEvent::MouseButtonRelease ? dynamic_cast<const QMouseEvent*>(event) : nullptr;
    if (watched == horizontalHeader()->viewport() && release && release->button() != Qt::RightButton) {
        const int column = horizontalHeader()->logicalIndexAt(release->position().toPoint());
        if (column >= 0)
            emit cellReleased(column, 0);
    }
    return QTableWidget::eventFilter(watched, event);
}
