#pragma once
// Helpers shared by the test suites: a temporary working folder per test, an archive builder,
// message capture, and the program's windows over the folder's archive.
#include "archive/DrawRecord.h"
#include "main/Application.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <initializer_list>
#include <memory>
#include <vector>

class TForm1;

namespace testing {

// Enters a new empty temporary folder for the test's lifetime, then goes back.
class WorkDir {
public:
    WorkDir();
    ~WorkDir();
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    QString archivePath() const { return file(QStringLiteral("estrazioni.dat")); }

private:
    QString m_previous;
    QTemporaryDir m_dir;
};

// Builds archives from readable draws: date, five main numbers, two Euronumbers.
class ArchiveBuilder {
public:
    ArchiveBuilder& draw(const QString& date, std::initializer_list<int> five, std::initializer_list<int> euro);
    // `count` weekly draws from 23/03/2012 with simulated numbers from `seed`.
    ArchiveBuilder& simulated(int count, quint32 seed = 1);
    const std::vector<TDrawRecord>& draws() const { return m_draws; }
    QByteArray bytes() const;
    void writeTo(const QString& path) const;

private:
    std::vector<TDrawRecord> m_draws;
};

// The draws as the archive file stores them, for the statistic cores.
std::vector<RawRecord> raw(const std::vector<TDrawRecord>& draws);
TDrawRecord makeDraw(const QString& date, std::initializer_list<int> five, std::initializer_list<int> euro);
QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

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
    std::unique_ptr<SortivoWindows> m_windows;
};

// Clicks a button as the user does (a real mouse click in its middle).
void click(QWidget* button);
}
