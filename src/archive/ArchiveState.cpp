/*
 * Binds, opens and reads the draws of the shared ArchiveState. Any archive holding more than
 * Game::MaxArchiveDraws records is closed again and refused with an InOutError. Every read goes
 * through readPeriod, which seeks once, reads the whole period and leaves CurrentDraw on its last
 * draw. readPeriodAgain and readTypedPeriod bind and open by name first. The first answers a
 * period the file lacks with an empty list; the second throws a PeriodError naming the draws that
 * can be asked for.
 */
#include "archive/ArchiveState.h"
#include "base/Convert.h"
#include "base/Errors.h"

#include <QCoreApplication>
#include <algorithm>

QString tooManyDrawsMessage()
{
    return QCoreApplication::translate("ArchiveState", "The archive holds more than %1 draws and cannot be read.")
        .arg(Game::MaxArchiveDraws);
}

void ArchiveState::bindArchive()
{
    ArchiveName = Game::archiveFile();
    DrawFile.bind(ArchiveName);
}

void ArchiveState::openArchive()
{
    DrawFile.open();
    // The count is checked right after opening, so no caller reads an oversized archive, and the
    // closed handle lets openRecordCount refuse it again.
    if (DrawFile.recordCount() > Game::MaxArchiveDraws) {
        DrawFile.close();
        throw InOutError(tooManyDrawsMessage());
    }
}

qint64 ArchiveState::openRecordCount()
{
    // An empty name or a missing file skips the open, and the count of the handle as it stands is
    // returned.
    if (!DrawFile.isOpen() && !DrawFile.name().isEmpty() && DrawFile.exists())
        openArchive();
    return DrawFile.recordCount();
}

void ArchiveState::reopenArchive()
{
    bindArchive();
    openArchive();
}

std::vector<RawRecord> ArchiveState::readPeriod(qint32 first, qint32 last)
{
    if (last < first)
        return {};
    // Draw n lies at 0-based record n - 1: draws 3..5 seek to record 2 and read three records.
    DrawFile.seek(first - 1);
    // Widened to qint64 so that last - first + 1 is computed outside qint32.
    std::vector<RawRecord> records = DrawFile.readRaw(qint64(last) - first + 1);
    CurrentDraw = TDrawRecord::fromRaw(records.back());
    return records;
}

std::vector<RawRecord> ArchiveState::readPeriodAgain(qint64 first, qint64 last)
{
    bindArchive();
    if (!DrawFile.exists())
        return {};
    openArchive();
    // Unlike readTypedPeriod, a period the file lacks is answered with an empty list, not an
    // error.
    if (first < 1 || last < first || last > DrawFile.recordCount())
        return {};
    return readPeriod(qint32(first), qint32(last));
}

namespace {
// A period the archive does not hold. Like the archive's own errors it ends the action with its
// message, before anything is drawn.
class PeriodError : public SortivoError {
public:
    using SortivoError::SortivoError;
};
}

std::vector<RawRecord> ArchiveState::readTypedPeriod(const QString& firstText, const QString& lastText)
{
    bindArchive();
    // A text that is no whole number throws during conversion, before openArchive runs.
    const int first = strToInt(firstText);
    const int last = strToInt(lastText);
    openArchive();
    // Counters are 16-bit: a period reaches at most the last draw an archive may hold.
    const qint64 records = std::min(DrawFile.recordCount(), Game::MaxArchiveDraws);
    // For an archive of 100 draws, a typed period 0..10 or 90..120 is refused with "draws from 1
    // to 100".
    if (first < 1 || last < first || last > records)
        throw PeriodError(
            QCoreApplication::translate("ArchiveState", "Check the period: draws from 1 to %1").arg(records));
    return readPeriod(first, last);
}
