/*
 * Draws a sheet with ruled lines and a magnifying glass whose place on it depends on the current
 * frame. A QTimer moves on one frame every 90 ms while playing, and each frame schedules a
 * repaint.
 */
#include "platform/BusyAnimation.h"

#include <QPainter>
#include <QtMath>

namespace {
constexpr int FrameMilliseconds = 90;
}

BusyAnimation::BusyAnimation(QWidget* parent) : QWidget(parent)
{
    // Fixed at the 48×40 size hint, which is what the drawing is scaled to.
    setFixedSize(sizeHint());
    // Keeps its place in the layout while hidden, so showing it moves nothing.
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    m_timer.setInterval(FrameMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &BusyAnimation::advance);
}

void BusyAnimation::play()
{
    m_frame = 1;
    show();
    m_timer.start();
    // Paints at once instead of queuing, so frame 1 is on screen before the first tick.
    repaint();
}

void BusyAnimation::stop()
{
    m_timer.stop();
    hide();
}

void BusyAnimation::advance()
{
    // Wraps 1..FrameCount: frame 8 gives 8 % 8 + 1 = 1, and frame 3 gives 4.
    m_frame = m_frame % FrameCount + 1;
    update();
}

void BusyAnimation::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF sheet(width() * 0.18, height() * 0.1, width() * 0.5, height() * 0.8);
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    p.setPen(QPen(Qt::lightGray, 1));
    for (int row = 1; row <= 5; ++row) {
        const qreal y = sheet.top() + sheet.height() * row / 6.0;
        p.drawLine(QPointF(sheet.left() + 4, y), QPointF(sheet.right() - 4, y));
    }
    // The glass circles the middle of the sheet, one eighth of a turn per frame.
    const qreal angle = (m_frame - 1) * 2 * M_PI / FrameCount;
    const qreal radius = height() * 0.16;
    const QPointF centre(sheet.center().x() + radius * qCos(angle), sheet.center().y() + radius * qSin(angle));
    const qreal lens = height() * 0.2;
    p.setPen(QPen(QColor(0x60, 0x40, 0x20), 3, Qt::SolidLine, Qt::RoundCap));
    // The handle runs down and to the right, starting just outside the lens.
    p.drawLine(centre + QPointF(lens * 0.7, lens * 0.7), centre + QPointF(lens * 1.6, lens * 1.6));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(0xB0, 0xE0, 0xFF, 0xC0));
    p.drawEllipse(centre, lens, lens);
}
