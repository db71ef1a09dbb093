#pragma once
#include <functional>

// Sounds the system's default beep.
void beep();

// Test seam: while a sink is set, beeps go to it instead of the speaker. Pass {} to restore.
using BeepSink = std::function<void()>;
void setBeepSink(BeepSink sink);
