/*
 * The information dialog: a title with the build's version, a description of the program, the
 * archive it reads with its draw count, the licence and a notice, then "Other programs" and
 * "Close". The constructor builds every widget once, but Label4 starts empty. showEvent fills
 * Label4 on each opening, so the count follows the file as it is at that moment. The dialog keeps
 * the main window it was built for and reaches that window's altri through it.
 */
#include "windows/Unit6.h"
#include "archive/SimulatedDraws.h"
#include "base/Files.h"
#include "main/Unit1.h"
#include "platform/Widgets.h"
#include "windows/Unit7.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

// SORTIVO_VERSION is a macro set at build time, so the text changes only with a rebuild.
QString Tinfo::version() { return QStringLiteral(SORTIVO_VERSION); }

// The main window is the Qt parent, so it owns and deletes the dialog. It is also kept in m_form1
// for showEvent and for "Other programs".
Tinfo::Tinfo(TForm1* form1) : QDialog(form1), m_form1(form1)
{
    setObjectName(QStringLiteral("Tinfo"));
    setWindowTitle(tr("Informations, EULA"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* title = newLabel(this, QStringLiteral("Label1"), QStringLiteral("Sortivo ") + version());
    setBold(title, 2.0);
    setTextColor(title, Colors::Navy);
    layout->addWidget(title, 0, Qt::AlignHCenter);

    // Every text block goes through this helper. Each block wraps to the dialog's width, can be
    // selected with the mouse to copy it, and is stacked in the order of the calls.
    auto wrapped = [this, layout](const char* name, const QString& text) {
        QLabel* label = newLabel(this, QString::fromLatin1(name), text);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
        return label;
    };
    wrapped("Label2", tr("Statistics of the draws of the Vintara lottery: five main numbers out of 1-50 "
                         "and two Euronumbers out of 1-8.\n\n"
                         "Sortivo keeps the past draws in one archive, shows them one at a time and computes "
                         "delays and frequencies of the numbers and of the Euronumbers, the analytic sheet of "
                         "single numbers and duets, the search for a group of numbers, consecutive numbers, "
                         "distances, and the wizard that proposes two rows to play and checks them against "
                         "the draws that followed."));
    // Left empty here; showEvent fills it with the path and draw count each time the dialog opens.
    Label4 = wrapped("Label4", QString());

    QLabel* licence =
        wrapped("Label5", tr("Sortivo is free software: you can redistribute it and/or modify it under the terms "
                             "of the GNU General Public License as published by the Free Software Foundation, "
                             "either version 3 of the License, or (at your option) any later version.\n"
                             "This program is distributed in the hope that it will be useful, but WITHOUT ANY "
                             "WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A "
                             "PARTICULAR PURPOSE. See the file COPYING for the full licence text."));
    licence->setObjectName(QStringLiteral("Label5"));

    QLabel* notice = wrapped("Label3", tr("This program only shows statistics of past draws. Every draw is random: "
                                          "no statistic can tell the numbers of the next draw, and the program gives "
                                          "no guarantee of winning. Play responsibly."));
    setTextColor(notice, Colors::Red);

    auto* buttons = new QHBoxLayout;
    Button2 = newButton(this, QStringLiteral("Button2"), tr("Other programs"));
    // The dialog accepts first, so the modal dialog is gone before the other window is shown and
    // raised. If altri does not exist yet, the dialog only closes.
    connect(Button2, &QPushButton::clicked, this, [this] {
        accept();
        if (m_form1 && m_form1->altri) {
            m_form1->altri->show();
            m_form1->altri->raise();
            m_form1->altri->activateWindow();
        }
    });
    buttons->addWidget(Button2);
    buttons->addStretch();
    closeButton = newButton(this, QStringLiteral("Button1"), tr("Close"));
    closeButton->setDefault(true);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
}

void Tinfo::showEvent(QShowEvent* event)
{
    if (m_form1) {
        // When DrawFile has no name yet, the default archive path is used instead. Either path is
        // made absolute, so the label shows a full path even for a relative name.
        const QString path =
            QFileInfo(m_form1->DrawFile.name().isEmpty() ? Game::archiveFile() : m_form1->DrawFile.name())
                .absoluteFilePath();
        // The draws as the file holds them now (a draw added by hand included), and whether any
        // of them are the demo's simulated draws.
        const QFileInfo file(path);
        QByteArray bytes;
        // The file is read only if it is a regular file no larger than MaxArchiveDraws records.
        // Otherwise, or when the read fails, the count falls back to the window's DrawCount and no
        // demo draws are reported.
        const bool readable =
            file.isFile() && file.size() <= Game::MaxArchiveDraws * RawRecord::Size && Files::readAll(path, bytes);
        // Integer division drops any partial record at the end: a file of three whole records plus
        // half of one counts 3.
        const qint64 draws = readable ? bytes.size() / RawRecord::Size : qint64(m_form1->DrawCount);
        const qint64 demo = readable ? SimulatedDraws::demoDrawsIn(bytes) : 0;
        QString text = tr("Archive: %1\nDraws in the archive: %2").arg(path).arg(draws);
        if (demo > 0)
            text += tr("\n%1 of them are the demo's simulated draws, not real results.").arg(demo);
        Label4->setText(text);
    }
    // Wide enough for the text at any font size, never wider than the screen.
    if (const QScreen* s = screen()) {
        const QRect available = s->availableGeometry();
        // The width is 70 average characters, capped at the screen's usable width: 7 px characters
        // give 490 px, unless the screen is narrower.
        setMinimumWidth(std::min(fontMetrics().averageCharWidth() * 70, available.width()));
        fitAndCentre(this, available);
        keepFrameInWorkArea(this);
    }
    // The base handler runs after the text and geometry are set, so the dialog appears already
    // filled and placed.
    QDialog::showEvent(event);
}
