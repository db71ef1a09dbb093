/*
 * A small secondary window with a short note about the publisher's other programs, a button that
 * opens the publisher's web site through openLink, and a Close button. Close is also set as the
 * window's escapeButton, so the same button serves the Escape key.
 */
#include "windows/Unit7.h"
#include "platform/Links.h"
#include "platform/Widgets.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Taltri::Taltri(TForm1& form1) : SecondaryWindow(form1, QStringLiteral("Taltri"), tr("Other programs"))
{
    auto* layout = new QVBoxLayout(this);
    auto* text = newLabel(this, QStringLiteral("Label1"),
                          tr("The publisher of Sortivo also makes statistics programs for other lotteries "
                             "and small tools for keeping archives of draws.\n\n"
                             "Visit the web site for the full list."));
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* site = newButton(this, QStringLiteral("SpeedButton1"), tr("Move to our site"));
    connect(site, &QPushButton::clicked, this, [] { openLink(PublisherLinks::WebSite); });
    layout->addWidget(site);
    auto* close = newButton(this, QStringLiteral("SpeedButton2"), tr("Close"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    escapeButton = close;
    layout->addWidget(close);
}
