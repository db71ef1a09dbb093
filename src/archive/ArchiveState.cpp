#include "archive/ArchiveState.h"

void ArchiveState::bindArchive()
{
    ArchiveName = QStringLiteral("estrazioni.dat");
    DrawFile.bind(ArchiveName);
}

void ArchiveState::reopenArchive()
{
    bindArchive();
    DrawFile.open();
}

std::vector<RawRecord> ArchiveState::readPeriod(qint32 first, qint32 last)
{
    if (last < first)
        return {};
    DrawFile.seek(first - 1);
    std::vector<RawRecord> records = DrawFile.readRaw(qint64(last) - first + 1);
    CurrentDraw = TDrawRecord::fromRaw(records.back());
    return records;
}
