#pragma once
#include <functional>

// Sounds the system's default beep.
void beep();

// Test seam: while one lives, beeps go to its sink instead of the speaker.
using BeepSink = std::function<void()>;
class ScopedBeepSink {
public:
    explicit ScopedBeepSink(BeepSink sink);
    ~ScopedBeepSink();
    ScopedBeepSink(const ScopedBeepSink&) = delete;
    ScopedBeepSink& operator=(const ScopedBeepSink&) = delete;

private:
    BeepSink m_previous;
};
