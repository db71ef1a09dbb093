/*
 * Opens a link through a test sink set by ScopedLinkSink or, when none is set, through the desktop
 * services. When neither opens it, a message shows the address instead.
 */
#include "platform/Links.h"
#include "platform/Messages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <utility>

namespace {
// One sink, built on first use, is shared by openLink and every ScopedLinkSink. While it is empty,
// the desktop is used.
LinkSink& sink()
{
    static LinkSink s;
    return s;
}
}

ScopedLinkSink::ScopedLinkSink(LinkSink s) : Scoped(sink(), std::move(s)) {}

void openLink(const QUrl& url)
{
    if (sink() ? sink()(url) : QDesktopServices::openUrl(url))
        return;
    // No browser or mail program: the address, to be copied from the message.
    if (url.scheme() == QLatin1StringView("mailto"))
        showMessage(QCoreApplication::translate(
                        "Links", "Nothing could be opened: no mail program is set up here. The address to write "
                                 "to: %1")
                        .arg(url.path()));
    else
        showMessage(QCoreApplication::translate(
                        "Links", "Nothing could be opened: no web browser is set up here. The address to copy: %1")
                        .arg(url.toString()));
}
