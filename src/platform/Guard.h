#pragma once
#include "base/Errors.h"
#include "platform/Messages.h"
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
