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

ScopedLinkSink::ScopedLinkSink(LinkSink s) : Scoped(sink(), std::move(s)) {}

void openLink(const QUrl& url)
{
    if (sink())
        sink()(url);
    else
        QDesktopServices::openUrl(url);
}
