#include "platform/ReportBox.h"
#include "platform/FileDialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <climits>

namespace {
// Room between the frame and the text, as a text document leaves it.
constexpr int Margin = 4;
}

ReportBox::ReportBox(QWidget* parent) : QAbstractScrollArea(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    m_copy = new QAction(QStringLiteral("&Copy"), this);
    m_copy->setShortcut(QKeySequence::Copy);
    connect(m_copy, &QAction::triggered, this, [this] { copy(); });
    m_selectAll = new QAction(QStringLiteral("Select All"), this);
    m_selectAll->setShortcut(QKeySequence::SelectAll);
    connect(m_selectAll, &QAction::triggered, this, [this] { selectAll(); });
    m_save = new QAction(QStringLiteral("&Save as text\u2026"), this);
    m_save->setObjectName(QStringLiteral("SaveReport"));
    connect(m_save, &QAction::triggered, this, [this] {
        saveBytesAs(window(), QStringLiteral("Save the report"), QStringLiteral("report.txt"),
                    QStringLiteral("Text files (*.txt)"), QStringLiteral("txt"), text().toUtf8());
    });
    fontChanged();
}

QString ReportBox::text() const
{
    qsizetype size = 0;
    for (const QString& line : m_lines)
        size += line.size() + 1;
    QString out;
    out.reserve(size);
    for (const QString& line : m_lines) {
        out += line;
        out += u'\n';
    }
    return out;
}

void ReportBox::clearLines()
{
    m_lines.clear();
    m_anchor = m_cursor = {};
    m_widest = 0;
    updateScrollBars();
    viewport()->update();
    emit linesChanged();
}

void ReportBox::appendLines(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    const qsizetype from = m_lines.size();
    m_lines += lines;
    noteWidths(from);
    updateScrollBars();
    viewport()->update();
    emit linesChanged();
}

QString ReportBox::selectedText() const
{
    const Spot first = std::min(m_anchor, m_cursor);
    const Spot last = std::max(m_anchor, m_cursor);
    if (first == last)
        return {};
    if (first.line == last.line)
        return m_lines[first.line].mid(first.column, last.column - first.column);
    QString out = m_lines[first.line].mid(first.column);
    for (qsizetype line = first.line + 1; line < last.line; ++line)
        out += u'\n' + m_lines[line];
    if (last.line < m_lines.size())
        out += u'\n' + m_lines[last.line].left(last.column);
    return out;
}

void ReportBox::selectAll()
{
    m_anchor = {};
    // The end of the text, past the break of the last line.
    m_cursor = {m_lines.size(), 0};
    if (!m_lines.isEmpty())
        m_cursor = {m_lines.size() - 1, m_lines.last().size()};
    publishSelection();
    viewport()->update();
}

void ReportBox::copy() const
{
    if (hasSelection())
        QApplication::clipboard()->setText(selectedText());
}

// On systems with a selection clipboard, what is selected with the mouse can be pasted there.
void ReportBox::publishSelection() const
{
    QClipboard* clipboard = QApplication::clipboard();
    if (hasSelection() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

int ReportBox::lineHeight() const { return std::max(1, fontMetrics().lineSpacing()); }

qsizetype ReportBox::widthOf(const QString& line) const
{
    qsizetype width = 0;
    for (const QChar c : line)
        width += c.unicode() < 256 ? m_advance[c.unicode()] : fontMetrics().horizontalAdvance(c);
    return width;
}

void ReportBox::noteWidths(qsizetype from)
{
    for (qsizetype i = from; i < m_lines.size(); ++i)
        m_widest = std::max(m_widest, widthOf(m_lines[i]));
}

void ReportBox::fontChanged()
{
    const QFontMetrics metrics = fontMetrics();
    for (int c = 0; c < 256; ++c)
        m_advance[size_t(c)] = metrics.horizontalAdvance(QChar(c));
    m_widest = 0;
    noteWidths(0);
    updateScrollBars();
    viewport()->update();
}

void ReportBox::updateScrollBars()
{
    const QSize view = viewport()->size();
    const qint64 height = qint64(m_lines.size()) * lineHeight() + 2 * Margin;
    const qint64 width = m_widest + 2 * Margin + 2;
    verticalScrollBar()->setRange(0, int(std::clamp<qint64>(height - view.height(), 0, INT_MAX)));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(lineHeight());
    horizontalScrollBar()->setRange(0, int(std::clamp<qint64>(width - view.width(), 0, INT_MAX)));
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setSingleStep(20);
}

void ReportBox::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void ReportBox::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fontChanged();
}

void ReportBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.setFont(font());
    const int height = lineHeight();
    const int ascent = fontMetrics().ascent();
    const int top = verticalScrollBar()->value() - Margin;
    const int left = Margin - horizontalScrollBar()->value();
    const QRect area = event->rect();
    const qsizetype first = std::max(0, (top + area.top()) / height);
    const qsizetype last = std::min<qsizetype>(m_lines.size() - 1, (top + area.bottom()) / height);
    const Spot from = std::min(m_anchor, m_cursor);
    const Spot to = std::max(m_anchor, m_cursor);
    const QPalette& colours = palette();
    for (qsizetype i = first; i <= last; ++i) {
        const QString& line = m_lines[i];
        const int y = int(i * height - top);
        painter.setPen(colours.color(QPalette::Text));
        painter.drawText(left, y + ascent, line);
        if (from == to || i < from.line || i > to.line)
            continue;
        // The selected part, from its first character to its last, and the line break when
        // the selection goes on past the line.
        const qsizetype begin = i == from.line ? from.column : 0;
        const qsizetype end = i == to.line ? to.column : line.size();
        const QString part = line.mid(begin, end - begin);
        const int x = left + fontMetrics().horizontalAdvance(line.left(begin));
        int w = fontMetrics().horizontalAdvance(part);
        if (i < to.line)
            w += fontMetrics().horizontalAdvance(u' ');
        painter.fillRect(QRect(x, y, w, height), colours.color(QPalette::Highlight));
        painter.setPen(colours.color(QPalette::HighlightedText));
        painter.drawText(x, y + ascent, part);
    }
}

ReportBox::Spot ReportBox::spotAt(const QPoint& point) const
{
    if (m_lines.isEmpty())
        return {};
    const int y = point.y() + verticalScrollBar()->value() - Margin;
    if (y < 0)
        return {0, 0};
    const qsizetype line = y / lineHeight();
    if (line >= m_lines.size())
        return {m_lines.size() - 1, m_lines.last().size()};
    const QString& text = m_lines[line];
    const int x = point.x() + horizontalScrollBar()->value() - Margin;
    // The character boundary nearest to x.
    int before = 0;
    for (qsizetype column = 0; column < text.size(); ++column) {
        const int after = fontMetrics().horizontalAdvance(text.left(column + 1));
        if (x < (before + after) / 2)
            return {line, column};
        before = after;
    }
    return {line, text.size()};
}

void ReportBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const Spot spot = spotAt(event->position().toPoint());
    m_cursor = spot;
    if (!(event->modifiers() & Qt::ShiftModifier))
        m_anchor = spot;
    m_dragging = true;
    viewport()->update();
}

void ReportBox::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint point = event->position().toPoint();
    // Dragging past an edge scrolls on.
    if (point.y() < 0)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (point.y() > viewport()->height())
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    m_cursor = spotAt(point);
    viewport()->update();
}

void ReportBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_dragging) {
        m_dragging = false;
        publishSelection();
    }
}

void ReportBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_lines.isEmpty())
        return;
    const Spot spot = spotAt(event->position().toPoint());
    const QString& line = m_lines[spot.line];
    auto inWord = [&line](qsizetype at) { return at >= 0 && at < line.size() && line[at].isLetterOrNumber(); };
    qsizetype begin = spot.column;
    qsizetype end = spot.column;
    while (inWord(begin - 1))
        --begin;
    while (inWord(end))
        ++end;
    m_anchor = {spot.line, begin};
    m_cursor = {spot.line, end};
    m_dragging = false;
    publishSelection();
    viewport()->update();
}

void ReportBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::MoveToStartOfDocument)) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    } else if (event->matches(QKeySequence::MoveToEndOfDocument)) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    } else {
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void ReportBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    m_copy->setEnabled(hasSelection());
    m_selectAll->setEnabled(!m_lines.isEmpty());
    menu.addAction(m_copy);
    menu.addSeparator();
    menu.addAction(m_selectAll);
    menu.addSeparator();
    menu.addAction(m_save);
    menu.exec(event->globalPos());
}
