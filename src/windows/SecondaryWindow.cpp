#include "windows/SecondaryWindow.h"
#include "main/Unit1.h"
#include "platform/Widgets.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QScreen>

SecondaryWindow::SecondaryWindow(TForm1& form1, const QString& className, const QString& caption)
    : QWidget(nullptr, Qt::Window), Form1(form1)
{
    setObjectName(className);
    setWindowTitle(caption);
    setAttribute(Qt::WA_QuitOnClose, false);
}

void SecondaryWindow::showEvent(QShowEvent* event)
{
    if (!m_placed && !event->spontaneous()) {
        m_placed = true;
        if (const QScreen* s = screen())
            fitAndCentre(this, s->availableGeometry(), screenShare);
    }
    QWidget::showEvent(event);
}

void SecondaryWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (escapeButton && escapeButton->isVisible() && escapeButton->isEnabled())
            escapeButton->click();
        else if (!escapeButton)
            close();
        return;
    }
    QWidget::keyPressEvent(event);
}
