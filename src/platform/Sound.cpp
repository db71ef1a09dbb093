/*
 * Beeps through QApplication::beep, unless a ScopedBeepSink has set the shared sink, which is then
 * called.
 */
#include "platform/Sound.h"
#include <QApplication>
#include <utility>

namespace {
BeepSink& sink()
{
    static BeepSink s;
    return s;
}
}

ScopedBeepSink::ScopedBeepSink(BeepSink s) : Scoped(sink(), std::move(s)) {}

void beep()
{
    if (sink())
        sink()();
    else
        QApplication::beep();
}
