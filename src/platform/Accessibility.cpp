#include "platform/Accessibility.h"
#include "platform/ClickPanel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>

namespace {
// A panel as the accessibility layer sees it: a button (a toggle button while the panel is a
// toggle) named by its caption, that presses as a click does.
class ClickPanelAccessible : public QAccessibleWidget {
public:
    explicit ClickPanelAccessible(ClickPanel* panel) : QAccessibleWidget(panel, QAccessible::Button) {}

    ClickPanel* panel() const { return qobject_cast<ClickPanel*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && panel()->accessibleName().isEmpty())
            return panel()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = panel()->isToggle();
        s.checked = panel()->isChecked();
        s.pressed = s.checked;
        return s;
    }

    QStringList actionNames() const override
    {
        return {panel()->isToggle() ? toggleAction() : pressAction(), setFocusAction()};
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() || action == toggleAction())
            panel()->press();
        else
            QAccessibleWidget::doAction(action);
    }
};

// A window, or a dialog while it is modal.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
    QAccessible::Role role() const override { return widget()->isModal() ? QAccessible::Dialog : QAccessible::Window; }
};

QAccessibleInterface* sortivoInterface(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1StringView("ClickPanel"))
        return new ClickPanelAccessible(qobject_cast<ClickPanel*>(widget));
    // Each secondary window (their common class lies above the platform layer).
    if (className == QLatin1StringView("SecondaryWindow"))
        return new WindowAccessible(widget);
    if (className == QLatin1StringView("QChartView"))
        return new QAccessibleWidget(widget, QAccessible::Chart);
    // A frame that holds controls is a panel, not a window's frame.
    if (className == QLatin1StringView("QFrame") && widget->metaObject() == &QFrame::staticMetaObject)
        return new QAccessibleWidget(widget, QAccessible::Pane);
    return nullptr;
}
}

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(sortivoInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
