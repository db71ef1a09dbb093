#include "platform/Links.h"
#include <QDesktopServices>

namespace {
std::function<void(const QUrl&)>& sink()
{
    static std::function<void(const QUrl&)> s;
    return s;
}
}

void setLinkSink(std::function<void(const QUrl&)> s) { sink() = std::move(s); }

void openLink(const QUrl& url)
{
    if (sink())
        sink()(url);
    else
        QDesktopServices::openUrl(url);
}
