// The player's rows as operations of the main window: the menu entry that opens "My tickets",
// the check of the rows over the period that window asks for, and the line under the draw shown
// with the rows' best result in it.
#include "archive/TicketFile.h"
#include "main/Unit1.h"
#include "platform/Guard.h"
#include "platform/Messages.h"
#include "platform/Widgets.h"
#include "stats/Tickets.h"
#include "windows/TicketsWindow.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

void TForm1::buildTicketTools()
{
    QAction* myTickets = menuBar()->addAction(tr("&My tickets"));
    myTickets->setObjectName(QStringLiteral("MyTickets"));
    myTickets->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    addAction(myTickets);
    connect(myTickets, &QAction::triggered, this, guarded([this] { showWindow(tickets); }));

    YourRows = newLabel(this, QStringLiteral("YourRows"), QString());
    YourRows->setAccessibleDescription(tr("Best result of your rows in the draw shown"));
    setBold(YourRows);
    setTextColor(YourRows, Colors::Purple);
    YourRows->hide();
    auto* drawBox = findChild<QGroupBox*>(QStringLiteral("DrawBox"));
    if (auto* grid = drawBox ? qobject_cast<QGridLayout*>(drawBox->layout()) : nullptr) {
        YourRows->setParent(drawBox);
        grid->addWidget(YourRows, grid->rowCount(), 0, 1, grid->columnCount());
    } else if (centralWidget() && centralWidget()->layout()) {
        centralWidget()->layout()->addWidget(YourRows);
    }
}

void TForm1::ShowYourRows()
{
    if (!YourRows)
        return;
    // Without a rows file there are no rows: no need to build the window that keeps them.
    if (!tickets.built() && !QFileInfo::exists(TicketFile::playerFile())) {
        YourRows->clear();
        YourRows->hide();
        return;
    }
    if (tickets)
        tickets->reloadIfChanged(); // an undo or another copy may have changed them
    if (!tickets || tickets->rows().empty() || !DrawShown) {
        YourRows->clear();
        YourRows->hide();
        return;
    }
    const Tickets::Best best = Tickets::best(ShownDraw.toRaw(), tickets->rows());
    YourRows->setText(tr("Your rows: best %1+%2, row %3")
                          .arg(best.mainHits)
                          .arg(best.euroHits)
                          .arg(tickets->gridRowOf(size_t(best.row)) + 1));
    YourRows->show();
}

void TForm1::controllaschedine()
{
    TTickets& w = *tickets;
    if (!w.readOnlyReason().isEmpty()) {
        showMessage(tr("Your rows cannot be checked: %1 cannot be read (%2).")
                        .arg(TicketFile::playerFile(), w.readOnlyReason()));
        return;
    }
    if (w.rows().empty()) {
        showMessage(tr("Add a row first: there is nothing to check."));
        return;
    }
    const QString fromText = w.CheckFrom->text().trimmed();
    const QString toText = w.CheckTo->text().trimmed();
    const int from = Tickets::dateKey(fromText);
    const int to = Tickets::dateKey(toText);
    for (const auto& [text, key] : {std::pair{fromText, from}, std::pair{toText, to}})
        if (!text.isEmpty() && key == 0) {
            showMessage(tr("\"%1\" is no date: write it as dd/mm/yyyy, e.g. 28/06/2024.").arg(text));
            return;
        }
    if (from != 0 && to != 0 && from > to) {
        showMessage(tr("The first date comes after the last one."));
        return;
    }
    // With no archive open this fails before anything is read.
    const qint64 count = DrawFile.recordCount();
    std::vector<RawRecord> draws = readPeriodAgain(1, count);
    if (fromText.isEmpty() && toText.isEmpty()) {
        // By default the last draw only: "did I win this week?". The boxes stay empty, so the next
        // check looks at the archive's last draw of then, also after an update.
        if (!draws.empty())
            draws.erase(draws.begin(), draws.end() - 1);
    } else {
        draws = Tickets::inPeriod(draws, from, to);
    }
    std::vector<Tickets::DrawResult> results;
    const Tickets::Check check =
        Tickets::check(draws, w.rows(), &results, w.ShowAllResults->isChecked(), TTickets::MostResults);
    w.showCheck(draws, check, results);
}
