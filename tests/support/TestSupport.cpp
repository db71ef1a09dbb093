#include "support/TestSupport.h"
#include "main/Unit1.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace testing {

MessageCapture::MessageCapture() : m_sink([this](const QString& text) { messages << text; }) {}

QStringList MessageCapture::take()
{
    QStringList out;
    out.swap(messages);
    return out;
}

FileChoice::FileChoice(const QString& name)
    : m_name(name), m_chooser([this](const QString& title) {
          asked << title;
          return m_name;
      })
{
}

namespace {
QtMessageHandler previousHandler = nullptr;

// Clicks raise and resize windows; the off-screen platform the tests run on warns each time,
// which says nothing about the program and buries what does.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.startsWith(QLatin1String("This plugin does not support")))
        previousHandler(type, context, text);
}

// Whatever runs in a test process outside an App keeps its settings here, never in the user's.
const QTemporaryDir settingsFallbackDir;
const ScopedSettingsFile settingsFallback(settingsFallbackDir.filePath(QStringLiteral("settings.ini")));
}

App::App()
{
    if (settingsFileInUse() == settingsFallbackDir.filePath(QStringLiteral("settings.ini")))
        m_settings.emplace(m_settingsDir.filePath(QStringLiteral("settings.ini")));
    m_windows = std::make_unique<SortivoWindows>();
    static const bool quiet = (previousHandler = qInstallMessageHandler(quietOffscreen), true);
    Q_UNUSED(quiet);
    form1().show();
}

App::~App() = default;

QWidget* App::window(const QString& className)
{
    if (className == QLatin1StringView("TForm1"))
        return &form1();
    m_windows->buildAll(); // windows are built when first reached: a look-up by name reaches them all
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == className)
            return w;
    return form1().findChild<QWidget*>(className); // a dialog owned by the main window
}

void App::missingControl(const QString& className, const QString& name, const char* type)
{
    qFatal("%s has no %s named %s", qPrintable(className), type, qPrintable(name));
}

void click(QWidget* button)
{
    QVERIFY2(button, "button missing");
    QVERIFY2(button->isEnabled(), qPrintable(button->objectName() + QStringLiteral(" is disabled")));
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}
}
