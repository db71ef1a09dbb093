/*
 * Shows a help page, bundled in the resources, in the windows' language, and makes the buttons
 * that other windows use to open it at a named section. Only the language picks the page: there is
 * an Italian page, a German page, and a default for any other language. A button opens the section
 * only when the main form holds a figuresHelp window at the moment of the click; otherwise the
 * click does nothing.
 */
#include "windows/FiguresHelp.h"
#include "base/Shown.h"
#include "main/Unit1.h"
#include "platform/Guard.h"
#include "platform/Widgets.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

// Only the language part of the locale counts, not its country, so every Italian or German locale
// gets its own page.
QUrl figuresHelpPage(const QLocale& language)
{
    switch (language.language()) {
    case QLocale::Italian:
        return QUrl(QStringLiteral("qrc:/help/figures-help.it.html"));
    case QLocale::German:
        return QUrl(QStringLiteral("qrc:/help/figures-help.de.html"));
    default:
        return QUrl(QStringLiteral("qrc:/help/figures-help.html"));
    }
}

TFiguresHelp::TFiguresHelp(TForm1& form1)
    : SecondaryWindow(form1, QStringLiteral("TFiguresHelp"), tr("What these figures mean"))
{
    auto* layout = new QVBoxLayout(this);
    HelpText = new QTextBrowser(this);
    HelpText->setObjectName(QStringLiteral("HelpText"));
    // Links are not handed to the system's browser.
    HelpText->setOpenExternalLinks(false);
    // The windows' language is the one whose separators they show.
    HelpText->setSource(figuresHelpPage(shownLocale()));
    HelpText->setMinimumSize(560, 480);
    layout->addWidget(HelpText, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    CloseButton = newButton(this, QStringLiteral("CloseButton"), tr("Close"));
    bottom->addWidget(CloseButton);
    layout->addLayout(bottom);
    onClick(CloseButton, this, [this] { close(); });
    escapeButton = CloseButton;
    screenShare = 0.5;
}

// Shows, raises and activates the window before scrolling, so the section comes into view even
// when the window was closed or behind others.
void TFiguresHelp::showSection(const QString& anchor)
{
    show();
    raise();
    activateWindow();
    HelpText->scrollToAnchor(anchor);
}

QPushButton* newFiguresHelpButton(QWidget* parent, TForm1& form1, const QString& name, const QString& anchor)
{
    QPushButton* button =
        newButton(parent, name, QCoreApplication::translate("TFiguresHelp", "What these figures mean"));
    button->setToolTip(
        QCoreApplication::translate("TFiguresHelp", "Opens a page that explains these figures in plain words."));
    // form1 is captured by reference and must outlive the button, while the anchor is copied.
    // figuresHelp is read at each click, not when the button is made.
    onClick(button, parent, [&form1, anchor] {
        if (form1.figuresHelp)
            form1.figuresHelp->showSection(anchor);
    });
    return button;
}
