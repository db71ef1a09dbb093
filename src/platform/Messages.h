#pragma once
#include <QString>
#include <functional>

// Shows a modal message box titled "Sortivo" with one OK button.
void showMessage(const QString& text);

// Test seam: while a sink is set, messages go to it instead of a box. Pass {} to restore the box.
using MessageSink = std::function<void(const QString&)>;
void setMessageSink(MessageSink sink);
