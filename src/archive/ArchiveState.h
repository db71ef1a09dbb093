#pragma once
#include "archive/RecordFile.h"
#include <QString>
#include <vector>

// The most draws an archive may hold: draw and record numbers are kept in 16 bits.
inline constexpr qint64 MaxArchiveDraws = 32767;

// The shared description of the loaded archive. One instance lives in the main window.
struct ArchiveState {
    RecordFile DrawFile;
    TDrawRecord CurrentDraw;
    qint32 CurrentRecNo = 0; // zero-based record of the draw the main window shows
    qint32 LastRecNo = -1;   // record count - 1 as of the last load
    qint16 DrawCount = 0;    // record count as of the last load
    QString ArchiveName;

    // Binds DrawFile to "estrazioni.dat" again.
    void bindArchive();
    // Binds and opens DrawFile again, as every calculation does before it reads.
    void reopenArchive();
    // Reads the draws first..last (1-based, inclusive) in one call. Afterwards the position
    // follows `last` and CurrentDraw holds draw `last`, as a record-by-record scan would leave
    // them. An empty period (last < first) reads nothing and changes nothing.
    std::vector<RawRecord> readPeriod(qint32 first, qint32 last);
};
