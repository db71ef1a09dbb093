#pragma once
// A read-only rich text box that holds a report as a list of lines. Every line is followed by
// a line break, so an empty box holds no line and a box showing one empty line holds one.
// Its context menu adds "Save as text…" to the usual Copy and Select All.
#include <QStringList>
#include <QTextEdit>

class QAction;

class ReportBox : public QTextEdit {
    Q_OBJECT
public:
    explicit ReportBox(QWidget* parent = nullptr);

    QStringList lines() const;
    qsizetype lineCount() const;
    // Removes every line.
    void clearLines();
    // Appends the lines at the end in one edit, so the cost follows the number of new lines.
    void appendLines(const QStringList& lines);

    // "Save as text…" (objectName SaveReport): asks for a file and writes the whole report.
    QAction* saveAction() const { return m_save; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QAction* m_save = nullptr;
};
