#include "platform/ClickPanel.h"
#include "platform/Widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ClickPanel::ClickPanel(QWidget* parent, const QString& name, const QString& caption, const QColor& color)
    : QLabel(caption, parent)
{
    setObjectName(name);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    setBackground(this, color);
    setFocusPolicy(Qt::StrongFocus);
}

void ClickPanel::setSpokenName(std::function<QString(const ClickPanel&)> name)
{
    m_spokenName = std::move(name);
    if (m_spokenName)
        setAccessibleName(m_spokenName(*this));
}

void ClickPanel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (m_spokenName && event->type() == QEvent::PaletteChange)
        setAccessibleName(m_spokenName(*this));
}

void ClickPanel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(3, 3, -4, -4));
}

void ClickPanel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickPanel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickPanel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}
