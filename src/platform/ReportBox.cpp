/*
 * Shows report lines in a list view over ReportLines, a flat model whose rows all report one size,
 * set by the widest line. Appending measures only the new lines, while a font change measures them
 * all again. ReportBox adds copying to the clipboard and the selection clipboard, a context menu,
 * and saving the whole text as UTF-8.
 */
#include "platform/ReportBox.h"
#include "platform/FileDialogs.h"

#include <QAbstractListModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>
#include <array>
#include <climits>

// The report's lines, one row each. Every row has the size of the widest line, so that the
// view, which takes one row's size for all, scrolls far enough to show every line whole.
class ReportLines : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    const QStringList& lines() const { return m_lines; }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // Qt rows are int, so the count is capped at INT_MAX. A valid parent gets no rows, which
        // keeps the model flat.
        return parent.isValid() ? 0 : int(std::min<qsizetype>(m_lines.size(), INT_MAX));
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_lines.size())
            return {};
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return m_lines[index.row()];
        case Qt::SizeHintRole:
            // A widest line of 300 gives a width of 308.
            return QSize(int(std::min<qsizetype>(m_widest + 2 * qsizetype{TextMargin}, INT_MAX)), m_lineHeight);
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
    }

    void clear()
    {
        beginResetModel();
        m_lines.clear();
        m_widest = 0;
        endResetModel();
    }

    void append(const QStringList& lines)
    {
        const int from = rowCount();
        // With 5 rows and 3 new lines, the range is rows 5 to 7. An empty list would give a range
        // that ends before it starts; appendLines turns that away.
        beginInsertRows({}, from, from + int(lines.size()) - 1);
        m_lines += lines;
        // Only the new lines are measured, so here m_widest can only grow.
        noteWidths(from);
        endInsertRows();
    }

    // The row size follows the font: its line spacing and the advances of its characters.
    void setFont(const QFont& font)
    {
        m_metrics = QFontMetrics(font);
        // The 256 Latin-1 advances are cached once per font, so most characters cost one table
        // lookup.
        for (int c = 0; c < 256; ++c)
            m_advance[size_t(c)] = m_metrics.horizontalAdvance(QChar(c));
        m_lineHeight = m_metrics.lineSpacing() + 2;
        // Advances change with the font, so the widest line is measured again from zero.
        m_widest = 0;
        noteWidths(0);
        // Every row's size changed. An empty model has no range to report.
        if (!m_lines.isEmpty())
            emit dataChanged(index(0), index(rowCount() - 1), {Qt::SizeHintRole});
    }

private:
    // Room the item view leaves on either side of an item's text.
    static constexpr int TextMargin = 4;

    qsizetype widthOf(const QString& line) const
    {
        qsizetype width = 0;
        // Adds the advance of each character on its own, taking Latin-1 from the cache and the
        // rest from the metrics.
        for (const QChar c : line)
            width += c.unicode() < 256 ? m_advance[c.unicode()] : m_metrics.horizontalAdvance(c);
        return width;
    }

    void noteWidths(qsizetype from)
    {
        for (qsizetype i = from; i < m_lines.size(); ++i)
            m_widest = std::max(m_widest, widthOf(m_lines[i]));
    }

    QStringList m_lines;
    // Holds the default font until setFont runs; the ReportBox constructor calls it at its end.
    QFontMetrics m_metrics{QFont()};
    // Advances of the Latin-1 characters in the font, for the width of the widest line.
    std::array<int, 256> m_advance{};
    qsizetype m_widest = 0;
    int m_lineHeight = 1;
};

ReportBox::ReportBox(QWidget* parent) : QListView(parent), m_model(new ReportLines(this))
{
    setModel(m_model);
    // With uniform sizes, the view asks only one row for its size, so long reports lay out at
    // once.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Moves up and down by whole lines and sideways by pixels, since a row can be far wider than
    // the view.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setFocusPolicy(Qt::StrongFocus);
    m_copy = new QAction(tr("&Copy"), this);
    // This action is only put in the context menu, so the shortcut there is a hint. The keys
    // themselves reach copy through keyPressEvent.
    m_copy->setShortcut(QKeySequence::Copy);
    connect(m_copy, &QAction::triggered, this, [this] { copy(); });
    m_selectAll = new QAction(tr("Select All"), this);
    m_selectAll->setShortcut(QKeySequence::SelectAll);
    connect(m_selectAll, &QAction::triggered, this, [this] { selectAll(); });
    m_save = new QAction(tr("&Save as text\u2026"), this);
    m_save->setObjectName(QStringLiteral("SaveReport"));
    connect(m_save, &QAction::triggered, this, [this] {
        //: The file dialog's choice of files; the pattern in brackets stays
        const QString filter = tr("Text files (*.txt)");
        // Hands text(), as UTF-8 bytes, to saveBytesAs along with the dialog title, the suggested
        // name and the filter.
        saveBytesAs(window(), tr("Save the report"), QStringLiteral("report.txt"), filter, QStringLiteral("txt"),
                    text().toUtf8());
    });
    // Gives the model the widget's current font; later changes arrive through changeEvent.
    fontChanged();
}

const QStringList& ReportBox::lines() const { return m_model->lines(); }

QString ReportBox::text() const
{
    // Sizes the result first, each line plus one break. Lines of 4, 0 and 2 characters need 9.
    qsizetype size = 0;
    for (const QString& line : lines())
        size += line.size() + 1;
    QString out;
    out.reserve(size);
    for (const QString& line : lines()) {
        out += line;
        out += u'\n';
    }
    return out;
}

void ReportBox::clearLines()
{
    m_model->clear();
    emit linesChanged();
}

void ReportBox::appendLines(const QStringList& lines)
{
    // An empty list changes nothing, so no signal is sent.
    if (lines.isEmpty())
        return;
    m_model->append(lines);
    // The keyboard starts on the first line, which is not selected yet.
    if (!currentIndex().isValid())
        selectionModel()->setCurrentIndex(m_model->index(0), QItemSelectionModel::NoUpdate);
    emit linesChanged();
}

QString ReportBox::selectedText() const
{
    QList<int> rows;
    // Selection ranges need not follow report order, so rows are gathered and then sorted.
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows << row;
    std::sort(rows.begin(), rows.end());
    QStringList out;
    out.reserve(rows.size());
    for (const int row : rows)
        out << lines()[row];
    // There is no break after the last line, unlike text(): selected lines b and e give b, a
    // break, e.
    return out.join(u'\n');
}

void ReportBox::copy() const
{
    if (selectionModel()->hasSelection())
        QApplication::clipboard()->setText(selectedText());
}

// On systems with a selection clipboard, what is selected can be pasted there.
void ReportBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QListView::selectionChanged(selected, deselected);
    QClipboard* clipboard = QApplication::clipboard();
    // Only a non-empty selection is put there, so clearing the selection leaves the selection
    // clipboard as it was.
    if (selectionModel()->hasSelection() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void ReportBox::fontChanged() { m_model->setFont(font()); }

void ReportBox::changeEvent(QEvent* event)
{
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fontChanged();
}

void ReportBox::keyPressEvent(QKeyEvent* event)
{
    // Copy keys go to copy() rather than to the base view. With nothing selected they do nothing.
    if (event->matches(QKeySequence::Copy))
        copy();
    else
        QListView::keyPressEvent(event);
}

void ReportBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    // Enabled states are set each time from the current selection and row count.
    m_copy->setEnabled(selectionModel()->hasSelection());
    m_selectAll->setEnabled(m_model->rowCount() > 0);
    menu.addAction(m_copy);
    menu.addSeparator();
    menu.addAction(m_selectAll);
    menu.addSeparator();
    menu.addAction(m_save);
    // exec blocks until the menu closes, so the stack menu outlives its use.
    menu.exec(event->globalPos());
}
