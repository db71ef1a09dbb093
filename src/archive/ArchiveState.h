#pragma once
#include "archive/RecordFile.h"
#include "base/Game.h"
#include <QString>
#include <vector>

// What the program says of an archive that holds more draws than it can read.
QString tooManyDrawsMessage();

// The shared description of the loaded archive. One instance lives in the main window.
struct ArchiveState {
    RecordFile DrawFile;
    TDrawRecord CurrentDraw;
    qint32 CurrentRecNo = 0; // zero-based record of the draw the main window shows
    qint32 LastRecNo = -1;   // record count - 1 as of the last load
    qint16 DrawCount = 0;    // record count as of the last load
    QString ArchiveName;

    // Binds DrawFile to the archive's name again.
    void bindArchive();
    // Opens the bound DrawFile. An archive of more draws than the program can count is closed
    // again and refused with tooManyDrawsMessage(): every path that opens it reads none of it.
    void openArchive();
    // The record count of the open DrawFile. A handle left closed by a refused archive that is
    // still there is opened again first, so the calculation is refused with the same message.
    qint64 openRecordCount();
    // Binds and opens DrawFile again, as every calculation does before it reads.
    void reopenArchive();
    // Reads the draws first..last (1-based, inclusive) in one call. Afterwards the position
    // follows `last` and CurrentDraw holds draw `last`, as a record-by-record scan would leave
    // them. An empty period (last < first) reads nothing and changes nothing.
    std::vector<RawRecord> readPeriod(qint32 first, qint32 last);
    // Binds the archive again by name and, when the file is there, opens it and reads draws
    // first..last; nothing is read (an empty list) when the file is gone or does not hold them.
    std::vector<RawRecord> readPeriodAgain(qint64 first, qint64 last);
    // Opens the archive again by name and reads the period the user typed (the whole numbers in
    // `firstText` and `lastText`). A period outside the draws an archive may hold is an error
    // that names the draws it holds; a text that is no whole number is a conversion error.
    std::vector<RawRecord> readTypedPeriod(const QString& firstText, const QString& lastText);
};
