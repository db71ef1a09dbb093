#pragma once
#include "base/Scoped.h"
#include <QString>
#include <functional>

// Shows a modal message box titled "Sortivo" with one OK button.
void showMessage(const QString& text);

// Test seam: while one lives, messages go to its sink instead of a box; the one before it (or
// the box) comes back when it ends, so no test can leave it switched on.
using MessageSink = std::function<void(const QString&)>;
class ScopedMessageSink : Scoped<MessageSink> {
public:
    explicit ScopedMessageSink(MessageSink sink);
};

// Asks a Yes/No question in a modal box titled "Sortivo"; true for Yes. No is the default.
bool askYesNo(const QString& question);

// Test seam: while one lives, questions go to its sink, which gives the answer.
using QuestionSink = std::function<bool(const QString&)>;
class ScopedQuestionSink : Scoped<QuestionSink> {
public:
    explicit ScopedQuestionSink(QuestionSink sink);
};
