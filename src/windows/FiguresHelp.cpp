#include "windows/FiguresHelp.h"
#include "main/Unit1.h"
#include "platform/Guard.h"
#include "platform/Widgets.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
const QString Page = QStringLiteral("qrc:/help/figures-help.html");
}

TFiguresHelp::TFiguresHelp(TForm1& form1)
    : SecondaryWindow(form1, QStringLiteral("TFiguresHelp"), QStringLiteral("What these figures mean"))
{
    auto* layout = new QVBoxLayout(this);
    HelpText = new QTextBrowser(this);
    HelpText->setObjectName(QStringLiteral("HelpText"));
    HelpText->setOpenExternalLinks(false);
    HelpText->setSource(QUrl(Page));
    HelpText->setMinimumSize(560, 480);
    layout->addWidget(HelpText, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    CloseButton = newButton(this, QStringLiteral("CloseButton"), QStringLiteral("Close"));
    bottom->addWidget(CloseButton);
    layout->addLayout(bottom);
    onClick(CloseButton, this, [this] { close(); });
    escapeButton = CloseButton;
    screenShare = 0.5;
}

void TFiguresHelp::showSection(const QString& anchor)
{
    show();
    raise();
    activateWindow();
    HelpText->scrollToAnchor(anchor);
}

QPushButton* newFiguresHelpButton(QWidget* parent, TForm1& form1, const QString& name, const QString& anchor)
{
    QPushButton* button = newButton(parent, name, QStringLiteral("What these figures mean"));
    button->setToolTip(QStringLiteral("Opens a page that explains these figures in plain words."));
    onClick(button, parent, [&form1, anchor] {
        if (form1.figuresHelp)
            form1.figuresHelp->showSection(anchor);
    });
    return button;
}
