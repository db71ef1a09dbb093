/*
 * Shows messages and Yes/No questions in modal boxes over the active window, unless a test sink
 * for that kind is set. A set sink takes the text instead and, for a question, gives the answer.
 * Each kind has its own function-local static, shared by its Scoped class and its function.
 */
#include "platform/Messages.h"
#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace {
MessageSink& sink()
{
    static MessageSink s;
    return s;
}

QuestionSink& questions()
{
    static QuestionSink s;
    return s;
}
}

ScopedQuestionSink::ScopedQuestionSink(QuestionSink s) : Scoped(questions(), std::move(s)) {}

bool askYesNo(const QString& question)
{
    if (questions())
        return questions()(question);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Sortivo"), question, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    // With No as the default, pressing Enter declines.
    box.setDefaultButton(QMessageBox::No);
    // Any result other than Yes gives false, so a box closed without a choice counts as No.
    return box.exec() == QMessageBox::Yes;
}

ScopedMessageSink::ScopedMessageSink(MessageSink s) : Scoped(sink(), std::move(s)) {}

void showMessage(const QString& text)
{
    // A set sink gets the text, and no box is shown.
    if (sink()) {
        sink()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Sortivo"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    // A path or an address in the text can be copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}
