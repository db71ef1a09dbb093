/*
 * Implements the panel's clicks, keyboard moves and toggle announcements. A mouse click is a left
 * press followed by a left release inside the panel, while Space, Return and Enter emit clicked at
 * once. When the parent is laid out by a QGridLayout, the focused panel becomes its siblings' only
 * StrongFocus one, and the arrows walk the grid through neighbour. With a check rule set, each
 * palette change asks the rule again and tells accessibility only when the answer flipped.
 */
#include "platform/ClickPanel.h"
#include "platform/Widgets.h"

#include <QAccessible>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ClickPanel::ClickPanel(QWidget* parent, const QString& name, const QString& caption, const QColor& background)
    : QLabel(caption, parent)
{
    setObjectName(name);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    setBackground(this, background);
    setFocusPolicy(Qt::StrongFocus);
}

void ClickPanel::setCheckedRule(std::function<bool(const ClickPanel&)> checked)
{
    m_checked = std::move(checked);
    // Records the state now, so that the first palette change announces only a real flip.
    m_wasChecked = isChecked();
}

void ClickPanel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // Without a rule nothing is announced; only palette changes are looked at, since the rule may
    // read the colour.
    if (!m_checked || event->type() != QEvent::PaletteChange || isChecked() == m_wasChecked)
        return;
    // Flipping the stored value makes it equal to the isChecked just compared.
    m_wasChecked = !m_wasChecked;
    QAccessible::State changed;
    changed.checked = true;
    changed.pressed = true;
    QAccessibleStateChangeEvent change(this, changed);
    QAccessible::updateAccessibility(&change);
}

void ClickPanel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    // On a 100×40 panel the dotted rectangle runs from (3,3) to (95,35), inside the raised frame.
    painter.drawRect(rect().adjusted(3, 3, -4, -4));
}

ClickPanel* ClickPanel::neighbour(int key) const
{
    auto* grid = parentWidget() ? qobject_cast<QGridLayout*>(parentWidget()->layout()) : nullptr;
    const int at = grid ? grid->indexOf(this) : -1;
    if (at < 0)
        return nullptr;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(at, &row, &column, &rows, &columns);
    // Any other key gives a zero step, and the loop then looks only at the panel's own cell.
    const int down = key == Qt::Key_Down ? 1 : key == Qt::Key_Up ? -1 : 0;
    const int right = key == Qt::Key_Right ? 1 : key == Qt::Key_Left ? -1 : 0;
    // Steps cell by cell until it leaves the grid, so empty cells and hidden panels are passed
    // over: Right from column 0 with column 1 hidden lands on column 2.
    for (row += down, column += right;
         row >= 0 && column >= 0 && row < grid->rowCount() && column < grid->columnCount();
         row += down, column += right) {
        QLayoutItem* item = grid->itemAtPosition(row, column);
        if (auto* panel = item ? qobject_cast<ClickPanel*>(item->widget()) : nullptr; panel && panel->isVisible())
            return panel;
        if (down == 0 && right == 0)
            break;
    }
    return nullptr;
}

// The panel with the focus is the one Tab stops at; the others of its grid are reached by the arrows.
void ClickPanel::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    // A panel outside a grid keeps its own Tab stop.
    if (!parentWidget() || !qobject_cast<QGridLayout*>(parentWidget()->layout()))
        return;
    // ClickFocus keeps the other panels focusable by the mouse while Tab passes them.
    for (ClickPanel* other : parentWidget()->findChildren<ClickPanel*>(Qt::FindDirectChildrenOnly))
        other->setFocusPolicy(other == this ? Qt::StrongFocus : Qt::ClickFocus);
}

void ClickPanel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        emit clicked();
        return;
    }
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
        if (ClickPanel* next = neighbour(key))
            next->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Other keys, Tab included, keep QLabel's handling.
    QLabel::keyPressEvent(event);
}

void ClickPanel::mousePressEvent(QMouseEvent* event)
{
    // A press with another button clears the flag, so its release is no click.
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // Dragging out of the panel before releasing cancels the click.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}
