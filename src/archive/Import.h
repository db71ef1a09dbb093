#pragma once
// A read results file merged into the archive.
//
// The result is the archive's draws plus the file's new draws, in date order: the archive's
// records keep their bytes and their order, each new draw goes in before the first archive draw
// of a later date. A file draw with the date and the numbers (as sets, main and Euronumbers
// apart) of an archive draw is already present and skipped; one with the date of an archive
// draw but other numbers is a conflict, as are rows of the file that give one date different
// numbers: conflicts are listed and not applied. A draw the file repeats counts once. When the
// archive would pass Game::MaxArchiveDraws draws, nothing is applied.
#include "archive/DrawRecord.h"
#include "archive/ResultsFile.h"
#include <QList>
#include <QString>
#include <vector>

namespace Import {
enum class Status { New, AlreadyPresent, Repeated, Conflict };

// What became of one draw of the file.
struct Row {
    int line = 0;
    Status status = Status::New;
    QString note;   // for a conflict, what it conflicts with
    qint64 at = -1; // for a new draw, the record it becomes in the merged archive
};

// A row of the file that is not applied, with its line, its text and the reason.
struct Listed {
    int line = 0;
    QString text;
    QString reason;
};

struct Outcome {
    std::vector<RawRecord> merged; // what the archive becomes; the archive itself when over the limit
    std::vector<Row> rows;         // what became of file.draws[i], for every i
    QList<Listed> conflicts;       // in file order
    QList<Listed> rejected;        // the rows that are not draws, from the file's reading (the first ones)
    int rejectedLeftOut = 0;       // rows that are not draws past those, counted only
    int added = 0;
    int alreadyPresent = 0;
    int repeated = 0; // draws the file gives more than once, past the first
    qint64 total = 0; // draws the archive would hold
    bool overLimit = false;
    bool changes() const { return !overLimit && added > 0; }
    int rejectedCount() const { return int(rejected.size()) + rejectedLeftOut; }
};

Outcome merge(const std::vector<RawRecord>& archive, const ResultsFile::Result& file);

// A few lines for the command line and the preview: how the file was read, the counts, then
// every conflict and rejected row.
QString summary(const ResultsFile::Result& file, const Outcome& outcome);
}
