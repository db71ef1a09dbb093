#include "windows/Unit6.h"
#include "platform/Widgets.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Tinfo::Tinfo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tinfo"));
    setWindowTitle(QStringLiteral("Informations, EULA"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* title = newLabel(this, QStringLiteral("Label1"), QStringLiteral("Sortivo"));
    setBold(title, 2.0);
    setTextColor(title, Colors::Navy);
    layout->addWidget(title, 0, Qt::AlignHCenter);

    auto* about =
        newLabel(this, QStringLiteral("Label2"),
                 QStringLiteral("Statistics of the draws of the Vintara lottery: five main numbers out of 1-50 "
                                "and two Euronumbers out of 1-8.\n\n"
                                "Sortivo keeps the past draws in the archive \"estrazioni.dat\" in its working folder, "
                                "shows them one at a time and computes delays, frequencies, groups, "
                                "consecutive numbers and distances over them."));
    about->setWordWrap(true);
    layout->addWidget(about);

    auto* notice = newLabel(this, QStringLiteral("Label3"),
                            QStringLiteral("This program only shows statistics of past draws. Every draw is random: "
                                           "no statistic can tell the numbers of the next draw, and the program gives "
                                           "no guarantee of winning. Play responsibly."));
    notice->setWordWrap(true);
    setTextColor(notice, Colors::Red);
    layout->addWidget(notice);

    closeButton = newButton(this, QStringLiteral("Button1"), QStringLiteral("Close"));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(closeButton, 0, Qt::AlignRight);
    resize(480, 300);
}
