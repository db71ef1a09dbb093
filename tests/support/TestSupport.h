#pragma once
// Helpers of the window suites: message capture, file-dialog answers, and the program's windows
// over the working folder's archive. The core helpers come with them.
#include "main/Application.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/Settings.h"
#include "support/CoreSupport.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <optional>

class TForm1;

namespace testing {

// Captures every message box text, in order, while alive.
class MessageCapture {
public:
    MessageCapture();
    QStringList messages;
    // Returns the messages so far and forgets them.
    QStringList take();

private:
    ScopedMessageSink m_sink;
};

// Answers every file dialog with `name` (empty: cancelled) while alive, and keeps the titles of
// the dialogs asked, in order.
class FileChoice {
public:
    explicit FileChoice(const QString& name);
    QStringList asked;

private:
    QString m_name;
    ScopedFileChooser m_chooser;
};

// The whole program over the archive in the current folder (create it first).
class App {
public:
    App();
    ~App();
    TForm1& form1() { return m_windows->Form1(); }
    // The window with this class name ("TForm1", "Tritardi", ...), or nullptr.
    QWidget* window(const QString& className);
    // The control named `name` inside the window `className`, or nullptr when it is missing or
    // of another type: for checking that a control is absent.
    template <typename T>
    T* find(const QString& className, const QString& name)
    {
        QWidget* w = window(className);
        if (!w)
            return nullptr;
        if (w->objectName() == name)
            return qobject_cast<T*>(w);
        return w->findChild<T*>(name);
    }
    // The control named `name` inside the window `className`. A control that is missing or of
    // another type (renamed, say) ends the test run at once, naming the control, rather than
    // leaving a null pointer to the test. Example: app.get<QPushButton>("TForm1", "SpeedButton5").
    template <typename T>
    T* get(const QString& className, const QString& name)
    {
        T* control = find<T>(className, name);
        if (!control)
            missingControl(className, name, T::staticMetaObject.className());
        return control;
    }

private:
    [[noreturn]] static void missingControl(const QString& className, const QString& name, const char* type);
    // Each program keeps its settings in its own file, unless the test put one in place (to
    // start the program twice over the same settings).
    QTemporaryDir m_settingsDir;
    std::optional<ScopedSettingsFile> m_settings;
    std::unique_ptr<SortivoWindows> m_windows;
};

// Clicks a button as the user does (a real mouse click in its middle).
void click(QWidget* button);
}
