#include "platform/ReportBox.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

ReportBox::ReportBox(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setLineWrapMode(QTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

QStringList ReportBox::lines() const
{
    const QString text = toPlainText();
    if (text.isEmpty())
        return {};
    QStringList out = text.split(u'\n');
    out.removeLast(); // the break after the last line
    return out;
}

qsizetype ReportBox::lineCount() const { return document()->isEmpty() ? 0 : document()->blockCount() - 1; }

void ReportBox::clearLines() { clear(); }

void ReportBox::appendLines(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    QString text;
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 1;
    text.reserve(size);
    for (const QString& line : lines) {
        text.append(line);
        text.append(u'\n');
    }
    if (document()->isEmpty()) {
        setPlainText(text);
        return;
    }
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
}
