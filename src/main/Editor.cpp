// The main window's side of the manual editor: the typed draw goes into CurrentDraw and
// through DrawFile into the archive. A write holds the archive lock, goes to the file the
// archive's name means at that moment, and either stores the whole draw or leaves the file as
// it was.
#include "archive/ArchiveLock.h"
#include "archive/Versions.h"
#include "base/Convert.h"
#include "base/Errors.h"
#include "base/Game.h"
#include "main/ArchiveTransfer.h"
#include "main/Unit1.h"
#include "windows/Unit4.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <cstring>

namespace {
// Every non-empty number field sets its position; a non-empty Edit8 sets the date text.
void fillFromEditor(const Taggiorna& editor, TDrawRecord& draw)
{
    const std::array<QLineEdit*, 7> fields = editor.numberFields();
    for (int pos = 1; pos <= 7; ++pos) {
        const QString text = fields[size_t(pos - 1)]->text();
        if (!text.isEmpty())
            draw.Numbers[size_t(pos)] = qint16(strToInt(text));
    }
    if (!editor.Edit8->text().isEmpty())
        draw.DateText = editor.Edit8->text().left(RawRecord::DateCapacity);
}

// Takes the archive lock for one write and makes DrawFile the archive as it is now: another
// copy may have replaced the file since it was opened.
void prepareWrite(RecordFile& file, ArchiveLock& lock)
{
    if (file.isOpen())
        file.requireWritable();
    lock.lock();
    file.reopenIfReplaced();
    file.requireWritable();
}

// Keeps the archive as it is as a version before the editor changes it; the version goes again
// when the write fails.
class KeptVersion {
public:
    explicit KeptVersion(const QString& change) : m_store(Game::archiveFile())
    {
        QString why;
        if (!m_store.keep(change, m_id, why))
            throw InOutError(QCoreApplication::translate(
                                 "TForm1", "The archive could not be kept as a version (%1): nothing was changed.")
                                 .arg(why));
    }
    KeptVersion(const KeptVersion&) = delete;
    KeptVersion& operator=(const KeptVersion&) = delete;
    ~KeptVersion()
    {
        if (!m_done)
            m_store.drop(m_id);
    }
    void done()
    {
        m_done = true;
        m_store.commit(m_id);
    }

private:
    Versions::Store m_store;
    QString m_id;
    bool m_done = false;
};
}

void TForm1::Saverecord()
{
    ArchiveLock lock(Game::archiveFile());
    prepareWrite(DrawFile, lock);
    fillFromEditor(*aggiorna, CurrentDraw);
    const qint64 count = DrawFile.recordCount();
    // One more draw would make an archive the program can no longer load.
    if (count >= Game::MaxArchiveDraws)
        throw InOutError(tr("The archive already holds %1 draws: no draw can be added.").arg(Game::MaxArchiveDraws));
    KeptVersion version(Versions::drawChange(CurrentDraw.DateText, QStringLiteral("added")));
    DrawFile.seek(count);
    DrawFile.writeDurably(CurrentDraw);
    version.done();
    // The counter follows the new draw, so it shows its number with its date and numbers.
    CurrentRecNo = qint32(count);
    Showrecord();
    showArchiveStatus();
}

qint32 TForm1::findModifiedRecord(qint32 recNo)
{
    // Another copy may have imported or deleted draws since the modification started: the draw
    // to replace is the record that still holds the draw read then, wherever it is now.
    if (DrawFile.isOpen())
        DrawFile.reopenIfReplaced();
    const RawRecord original = ModifyDraw.toRaw();
    auto holdsOriginal = [&](qint64 k) {
        DrawFile.seek(k);
        TDrawRecord now;
        DrawFile.read(now);
        const RawRecord raw = now.toRaw();
        return std::memcmp(raw.bytes, original.bytes, RawRecord::Size) == 0;
    };
    // Only an existing record is replaced: a record number at the end would append instead.
    if (recNo >= 0 && recNo < DrawFile.recordCount() && holdsOriginal(recNo))
        return recNo;
    qint32 found = -1;
    for (qint64 k = 0, count = DrawFile.recordCount(); k < count; ++k)
        if (holdsOriginal(k)) {
            found = found < 0 ? qint32(k) : -2; // -2: more than one, none can be told
            if (found == -2)
                break;
        }
    // Gone, or not to be told apart: no other draw is ever written over.
    return found < 0 ? -1 : found;
}

bool TForm1::Replacerecord(qint32 recNo)
{
    ArchiveLock lock(Game::archiveFile());
    prepareWrite(DrawFile, lock);
    recNo = findModifiedRecord(recNo);
    if (recNo < 0)
        return false;
    fillFromEditor(*aggiorna, CurrentDraw);
    KeptVersion version(Versions::drawChange(CurrentDraw.DateText, QStringLiteral("modified")));
    DrawFile.seek(recNo);
    DrawFile.writeDurably(CurrentDraw);
    version.done();
    showArchiveStatus();
    return true;
}

ArchiveTransfer::DrawPlan TForm1::planTypedDraw(qint32 replacing)
{
    fillFromEditor(*aggiorna, CurrentDraw);
    return ArchiveTransfer::planDraw(CurrentDraw.toRaw(), Game::archiveFile(), replacing);
}

void TForm1::Insertrecord(const ArchiveTransfer::DrawPlan& plan, const QString& change)
{
    if (DrawFile.isOpen())
        DrawFile.requireWritable();
    libera();
    QString why;
    const bool written = ArchiveTransfer::writeDraw(plan, Game::archiveFile(), change, why);
    carica();
    if (!written)
        throw InOutError(ArchiveTransfer::refusal(tr("The draw was not stored"), why));
    // The counter follows the draw to its place.
    CurrentRecNo = qint32(plan.at);
    DrawFile.seek(CurrentRecNo);
    DrawFile.read(CurrentDraw);
    Showrecord();
}
