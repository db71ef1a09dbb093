#include "support/TestSupport.h"
#include "archive/SimulatedDraws.h"
#include "main/Unit1.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

namespace testing {

WorkDir::WorkDir() : m_previous(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }

WorkDir::~WorkDir() { QDir::setCurrent(m_previous); }

TDrawRecord makeDraw(const QString& date, std::initializer_list<int> five, std::initializer_list<int> euro)
{
    TDrawRecord d;
    d.DateText = date;
    int pos = 1;
    for (int n : five)
        d.Numbers[size_t(pos++)] = qint16(n);
    pos = 6;
    for (int n : euro)
        d.Numbers[size_t(pos++)] = qint16(n);
    return d;
}

ArchiveBuilder& ArchiveBuilder::draw(const QString& date, std::initializer_list<int> five,
                                     std::initializer_list<int> euro)
{
    m_draws.push_back(makeDraw(date, five, euro));
    return *this;
}

ArchiveBuilder& ArchiveBuilder::simulated(int count, quint32 seed)
{
    for (TDrawRecord& d : SimulatedDraws::make(count, seed))
        m_draws.push_back(std::move(d));
    return *this;
}

std::vector<RawRecord> raw(const std::vector<TDrawRecord>& draws)
{
    std::vector<RawRecord> out;
    out.reserve(draws.size());
    for (const TDrawRecord& d : draws)
        out.push_back(d.toRaw());
    return out;
}

QByteArray ArchiveBuilder::bytes() const
{
    QByteArray out;
    for (const TDrawRecord& d : m_draws) {
        const RawRecord raw = d.toRaw();
        out.append(reinterpret_cast<const char*>(raw.bytes), RawRecord::Size);
    }
    return out;
}

void ArchiveBuilder::writeTo(const QString& path) const { writeFile(path, bytes()); }

QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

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
}

App::App() : m_windows(std::make_unique<SortivoWindows>())
{
    static const bool quiet = (previousHandler = qInstallMessageHandler(quietOffscreen), true);
    Q_UNUSED(quiet);
    form1().show();
}

App::~App() = default;

QWidget* App::window(const QString& className)
{
    if (className == QLatin1StringView("TForm1"))
        return &form1();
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
