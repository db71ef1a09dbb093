#include "platform/Sound.h"
#include <QApplication>

namespace {
BeepSink& sink()
{
    static BeepSink s;
    return s;
}
}

void setBeepSink(BeepSink s) { sink() = std::move(s); }

void beep()
{
    if (sink())
        sink()();
    else
        QApplication::beep();
}
