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

ScopedBeepSink::ScopedBeepSink(BeepSink s) : m_previous(std::exchange(sink(), std::move(s))) {}

ScopedBeepSink::~ScopedBeepSink() { sink() = std::move(m_previous); }

void beep()
{
    if (sink())
        sink()();
    else
        QApplication::beep();
}
