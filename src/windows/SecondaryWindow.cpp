/*
 * Gives each window other than the main one a place that lasts across runs. The first show the
 * program asks for either restores the rectangle saved under "windows/" plus the object name,
 * fitted to the current screen, or sizes and centres the window. Hiding the window, or destroying
 * it while it is shown, saves the rectangle again. Escape goes to escapeButton, or closes the
 * window when there is none.
 */
#include "windows/SecondaryWindow.h"
#include "main/Unit1.h"
#include "platform/Settings.h"
#include "platform/Widgets.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QScreen>
#include <QSettings>

SecondaryWindow::SecondaryWindow(TForm1& form1, const QString& className, const QString& caption)
    : QWidget(nullptr, Qt::Window), Form1(form1)
{
    // The object name is also the settings key (see placeKey), so windows given the same className
    // share one saved place.
    setObjectName(className);
    setWindowTitle(caption);
    // With this off, this window takes no part in deciding when closing the last window ends the
    // application.
    setAttribute(Qt::WA_QuitOnClose, false);
}

namespace {
QString placeKey(const QWidget* window) { return QStringLiteral("windows/") + window->objectName(); }
}

void SecondaryWindow::showEvent(QShowEvent* event)
{
    // Spontaneous shows come from the window system, as when a minimised window is restored; they
    // keep whatever position the window has.
    if (!m_placed && !event->spontaneous()) {
        m_placed = true;
        if (const QScreen* s = screen()) {
            // A missing or unreadable entry gives a null QRect, which isValid rejects, so the very
            // first show takes the centring branch.
            const QRect left = userSettings()->value(placeKey(this)).toRect();
            if (left.isValid()) {
                // The saved size is first grown to at least minimumSizeHint, so content that needs
                // more room than last time is not squeezed.
                const QRect placed =
                    keptWithin(left.size().expandedTo(minimumSizeHint()), left.topLeft(), s->availableGeometry());
                resize(placed.size());
                move(placed.topLeft());
            } else {
                fitAndCentre(this, s->availableGeometry(), screenShare);
            }
        }
        keepFrameInWorkArea(this);
    }
    QWidget::showEvent(event);
}

// Where the window was left is kept each time it is hidden (its close box, its Close button),
// and when the program ends while it is open.
void SecondaryWindow::hideEvent(QHideEvent* event)
{
    // m_placed stops a window that was never shown from saving a rectangle; spontaneous hides,
    // such as minimising, save nothing.
    if (m_placed && !event->spontaneous())
        keepPlace();
    QWidget::hideEvent(event);
}

SecondaryWindow::~SecondaryWindow()
{
    // Saves the place when the window is destroyed while still shown, and only if it was ever
    // placed.
    if (m_placed && isVisible())
        keepPlace();
}

// Stored as pos() and size(); showEvent reads them back through topLeft and size.
void SecondaryWindow::keepPlace() { userSettings()->setValue(placeKey(this), QRect(pos(), size())); }

void SecondaryWindow::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Escape is taken; with any modifier the key goes on to QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // If the window has an escapeButton that is hidden or disabled, Escape is swallowed and
        // nothing happens.
        if (escapeButton && escapeButton->isVisible() && escapeButton->isEnabled())
            escapeButton->click();
        else if (!escapeButton)
            close();
        return;
    }
    QWidget::keyPressEvent(event);
}
