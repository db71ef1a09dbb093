#pragma once
#include "base/Scoped.h"
#include <functional>

// Sounds the system's default beep.
void beep();

// Test seam: while one lives, beeps go to its sink instead of the speaker.
using BeepSink = std::function<void()>;
class ScopedBeepSink : Scoped<BeepSink> {
public:
    explicit ScopedBeepSink(BeepSink sink);
};
