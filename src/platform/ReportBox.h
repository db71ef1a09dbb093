#pragma once
// A read-only rich text box that holds a report as a list of lines. Every line is followed by
// a line break, so an empty box holds no line and a box showing one empty line holds one.
#include <QStringList>
#include <QTextEdit>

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
};
