#pragma once
#include "base/Errors.h"
#include "platform/Messages.h"

#include <QAbstractButton>
#include <utility>

// Wraps an event handler so that an archive or conversion error ends the handler, shows its
// text in the message box and leaves the program running. Every handler is connected through it.
template <typename Handler>
auto guarded(Handler handler)
{
    return [handler = std::move(handler)]() {
        try {
            handler();
        } catch (const SortivoError& e) {
            showMessage(e.text());
        }
    };
}

// Connects a button's click to a handler through the guard; `context` ends the connection.
template <typename Handler>
void onClick(QAbstractButton* button, QObject* context, Handler handler)
{
    QObject::connect(button, &QAbstractButton::clicked, context, guarded(std::move(handler)));
}

// Connects a button's click to a handler of its window through the guard.
template <typename Window>
void onClick(QAbstractButton* button, Window* window, void (Window::*handler)())
{
    onClick(button, window, [window, handler] { (window->*handler)(); });
}
