// The main window's changes that can be undone: undo, restore of an earlier version, deleting
// the draw shown, starting over with an empty archive. Each keeps the archive as it was as a
// version first (Versions), under the archive lock, and ends with the archive loaded again and
// the status line current.
#include "archive/Versions.h"
#include "base/Game.h"
#include "main/ArchiveTransfer.h"
#include "main/Unit1.h"
#include "platform/Messages.h"
#include "windows/VersionsWindow.h"

#include <QLabel>

namespace {
// The archive's draws now; 0 when none is open.
qint64 drawsNow(const RecordFile& file) { return file.isOpen() ? file.recordCount() : 0; }
}

// Loads the archive again and shows record `show` (the last one when past the end); an empty
// or missing archive leaves no draw on show.
void TForm1::reloadAfterChange(qint64 show)
{
    libera();
    carica();
    const qint64 count = DrawFile.isOpen() ? DrawFile.recordCount() : 0;
    if (count == 0) {
        CurrentRecNo = 0;
        CurrentDraw = {};
        Label17->setText(QString());
        Panelda->setText(QString());
        for (QLabel* panel : NumberPanels)
            panel->setText(QString());
        DrawShown = false;
        ShowYourRows(); // no draw, so no best result of the player's rows
        return;
    }
    if (show >= 0 && show < count - 1)
        stepTo(qint32(show));
}

void TForm1::UndoLastChangeClick()
{
    libera();
    QString done, why;
    bool nothing = false;
    QStringList damaged;
    const bool undone = Versions::undoLast(Game::archiveFile(), done, nothing, why, &damaged);
    reloadAfterChange();
    for (const QString& line : damaged)
        showMessage(line);
    if (undone) {
        const qint64 draws = drawsNow(DrawFile);
        //: %1 is the change undone, as the list of earlier versions names it.
        const QString text = draws == 1 ? tr("Undone: %1. The archive holds %2 draw.")
                                        //: %1 is the change undone, as the list of earlier versions names it.
                                        : tr("Undone: %1. The archive holds %2 draws.");
        showMessage(text.arg(Versions::shownChange(done), QString::number(draws)));
    } else if (nothing)
        showMessage(tr("There is no change to undo."));
    else
        showMessage(ArchiveTransfer::refusal(tr("Nothing was undone"), why));
}

void TForm1::RestoreVersionClick()
{
    versionsWindow->refresh();
    showWindow(versionsWindow);
}

void TForm1::restoreVersion(const QString& id)
{
    libera();
    QString why;
    const bool restored = Versions::restoreVersion(Game::archiveFile(), id, why);
    reloadAfterChange();
    if (restored) {
        const qint64 draws = drawsNow(DrawFile);
        showMessage((draws == 1
                         ? tr("The earlier version is back: the archive holds %1 draw. Undo last change (Ctrl+Z) "
                              "puts back the archive as it was before.")
                         : tr("The earlier version is back: the archive holds %1 draws. Undo last change "
                              "(Ctrl+Z) puts back the archive as it was before."))
                        .arg(draws));
    } else
        showMessage(ArchiveTransfer::refusal(tr("Nothing was restored"), why));
}

void TForm1::DeleteDrawClick()
{
    const qint64 count = DrawFile.isOpen() ? DrawFile.recordCount() : 0;
    if (count == 0 || CurrentRecNo < 0 || CurrentRecNo >= count) {
        showMessage(tr("There is no draw to delete."));
        return;
    }
    // The record as it is in the file now: what the question names is what goes.
    const qint32 recNo = CurrentRecNo;
    DrawFile.seek(recNo);
    TDrawRecord shown;
    DrawFile.read(shown);
    QStringList main, euro;
    for (int pos = 1; pos <= Game::Positions; ++pos)
        (pos <= Game::MainDrawn ? main : euro) << QString::number(shown.Numbers[size_t(pos)]);
    //: %1 is the draw's number, %2 its date, %3 its main numbers, %4 its Euronumbers.
    if (!askYesNo(tr("Delete draw %1 of %2, %3 with Euronumbers %4? The other draws keep their order; "
                     "Undo last change puts it back.")
                      .arg(recNo + 1)
                      .arg(shown.DateText, main.join(u' '), euro.join(u' '))))
        return;
    libera();
    QString why;
    const bool deleted = ArchiveTransfer::deleteDraw(Game::archiveFile(), recNo, shown.toRaw(), why);
    reloadAfterChange(recNo);
    if (!deleted)
        showMessage(ArchiveTransfer::refusal(tr("Nothing was deleted"), why));
}

void TForm1::StartOverClick()
{
    const qint64 count = DrawFile.isOpen() ? DrawFile.recordCount() : 0;
    if (!askYesNo((count == 1 ? tr("Start a new empty archive? The current archive (%1 draw) is kept as an earlier "
                                   "version and can be restored.")
                              : tr("Start a new empty archive? The current archive (%1 draws) is kept as an earlier "
                                   "version and can be restored."))
                      .arg(count)))
        return;
    libera();
    QString why;
    const bool done = ArchiveTransfer::startOver(Game::archiveFile(), why);
    reloadAfterChange();
    if (!done)
        showMessage(ArchiveTransfer::refusal(tr("The archive was not changed"), why));
}
