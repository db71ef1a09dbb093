#include "platform/ReportBox.h"
#include "platform/FileDialogs.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

ReportBox::ReportBox(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setLineWrapMode(QTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_save = new QAction(QStringLiteral("&Save as text\u2026"), this);
    m_save->setObjectName(QStringLiteral("SaveReport"));
    connect(m_save, &QAction::triggered, this, [this] {
        saveBytesAs(window(), QStringLiteral("Save the report"), QStringLiteral("report.txt"),
                    QStringLiteral("Text files (*.txt)"), QStringLiteral("txt"), toPlainText().toUtf8());
    });
}

void ReportBox::contextMenuEvent(QContextMenuEvent* event)
{
    std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    menu->addSeparator();
    menu->addAction(m_save);
    menu->exec(event->globalPos());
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
