#pragma once
#include "base/Scoped.h"
#include <QUrl>
#include <functional>

// The publisher's addresses, in one place.
namespace PublisherLinks {
inline const QUrl WebSite{QStringLiteral("https://www.example.com/sortivo/")};
inline const QUrl Mail{QStringLiteral("mailto:info@example.com?subject=Sortivo")};
}

// Opens a web address in the system browser or a mail address in the mail program; when none
// opens, a message gives the address to copy.
void openLink(const QUrl& url);

// Test seam: while one lives, links go to its sink instead of the desktop; it answers whether
// the link was opened.
using LinkSink = std::function<bool(const QUrl&)>;
class ScopedLinkSink : Scoped<LinkSink> {
public:
    explicit ScopedLinkSink(LinkSink sink);
};
