#include "platform/Links.h"
#include <QDesktopServices>
#include <utility>

namespace {
std::function<void(const QUrl&)>& sink()
{
    static std::function<void(const QUrl&)> s;
    return s;
}
}

ScopedLinkSink::ScopedLinkSink(LinkSink s) : m_previous(std::exchange(sink(), std::move(s))) {}

ScopedLinkSink::~ScopedLinkSink() { sink() = std::move(m_previous); }

void openLink(const QUrl& url)
{
    if (sink())
        sink()(url);
    else
        QDesktopServices::openUrl(url);
}
