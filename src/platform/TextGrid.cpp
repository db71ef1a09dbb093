#include "platform/TextGrid.h"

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
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setShowGrid(true);
    setWordWrap(false);
    setSortingEnabled(false);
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

void TextGrid::mouseReleaseEvent(QMouseEvent* event)
{
    QTableWidget::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        emit cellReleased(index.column(), index.row() + 1);
}

void TextGrid::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        emit cellReleased(currentColumn(), currentRow() + 1);
        return;
    }
    QTableWidget::keyPressEvent(event);
}

bool TextGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == horizontalHeader()->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const int column = horizontalHeader()->logicalIndexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (column >= 0)
            emit cellReleased(column, 0);
    }
    return QTableWidget::eventFilter(watched, event);
}
