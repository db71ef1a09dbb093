#pragma once
#include <functional>

// Sounds the system's default beep.
void Beep();

// Test seam: while a sink is set, beeps go to it instead of the speaker. Pass {} to restore.
using BeepSink = std::function<void()>;
void setBeepSink(BeepSink sink);
