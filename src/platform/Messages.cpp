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
}

ScopedMessageSink::ScopedMessageSink(MessageSink s) : Scoped(sink(), std::move(s)) {}

void showMessage(const QString& text)
{
    if (sink()) {
        sink()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Sortivo"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}
