#pragma once
// Import of a results file into the archive and export of the archive as CSV, shared by the
// main window's menu and the command line.
//
// An import is planned first (the file read, checked and merged with the archive as it is now)
// and written afterwards, in one step: the merged archive goes into a new file beside the old
// one, which is flushed and renamed over it (Files::writeAtomically), so the archive is always
// either the old one or the whole new one. The write holds the archive lock, and is made only
// when the archive is still what the plan was made on.
#include "archive/Import.h"
#include "archive/ResultsFile.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace ArchiveTransfer {

// The archive file as it lies on the disk.
struct Archive {
    bool exists = false;
    bool readOnly = false; // it exists and may not be written
    QByteArray bytes;
    std::vector<RawRecord> records;
    QString problem; // why it cannot be used: unreadable, an incomplete record, too many draws
};
Archive readArchive(const QString& path);

struct ImportPlan {
    QString source;      // the results file
    bool update = false; // the publisher's archive, downloaded by the update
    ResultsFile::Result file;
    Import::Outcome outcome;
    Archive archive;      // what the merge was made on
    qint64 demoDraws = 0; // the demo's simulated draws in that archive
    QString problem;      // why nothing can be imported; empty when the file was read
    // Nothing can be done: the file or the archive unreadable, no draws found, over the limit.
    bool impossible() const { return !problem.isEmpty() || outcome.overLimit; }
    // Some rows of the file are not applied (rejected or in conflict).
    bool partial() const { return !outcome.rejected.isEmpty() || !outcome.conflicts.isEmpty(); }
    // There is something to write.
    bool writes() const { return !impossible() && outcome.changes(); }
};
// A results file larger than this is refused unread.
inline constexpr qint64 MaxResultsFileBytes = 64LL * 1024 * 1024;
ImportPlan planImport(const QString& resultsPath, const QString& archivePath);

// Whether every draw of `archive` (date and numbers, byte for byte) stands, in order, at the
// start of `download`: then the download may simply replace it.
bool extendsArchive(const QByteArray& archive, const QByteArray& download);
// The publisher's archive (whole, checked records) merged into the archive like a results
// file: draws the archive lacks go in by date, the archive's own draws stay, a date with other
// numbers is a conflict and the archive's draw is kept.
ImportPlan planUpdate(const QByteArray& download, const QString& archivePath);
// Why an import was not written, said once: "The import could not be written (why): the
// archive was not changed.", without repeating a reason that says so already.
QString notWritten(const QString& why);

// "What: why." for a change that was not made, or the reason alone when it says already that
// nothing was changed (another copy holds the archive lock, say).
QString refusal(const QString& what, const QString& why);

// What a written plan did, as the archive's versions record it:
// "import of results.csv: 12 draws added".
QString changeText(const ImportPlan& plan);

// What the command line prints and the preview shows: the reason when nothing could be read,
// otherwise how the file was read, the counts and the rows not applied.
QString summary(const ImportPlan& plan);

// Writes the merged archive over `archivePath` in one step, holding the archive lock, after
// keeping the archive as it was as a version. False with the reason in `why` (another copy
// holds the lock, the archive is read-only or changed since the plan, the write failed); the
// archive is then as it was.
bool writeImport(const ImportPlan& plan, const QString& archivePath, QString& why);

// One draw of the editor, planned as the import of a file that holds it alone: it goes in date
// order before the first draw of a later date (`at`, counted in the archive as it will be),
// unless the archive already holds a draw of its date (`sameDate`). The record `replacing` (the
// draw being modified, or -1) is left out of the archive the draw is placed in.
struct DrawPlan {
    ImportPlan plan;
    qint64 at = -1;       // the record the draw becomes; the draws from there on move one on
    qint64 sameDate = -1; // the record holding a draw of the same date, or -1
};
DrawPlan planDraw(const RawRecord& draw, const QString& archivePath, qint64 replacing = -1);
// Writes a planned draw like an import, in one step, with `change` as the version's text.
bool writeDraw(const DrawPlan& draw, const QString& archivePath, const QString& change, QString& why);

// Removes draw record `recNo` from the archive, in one step under the archive lock, after
// keeping the archive as a version; the other draws keep their order. The record must still
// hold `shown` (another copy may have changed the archive). False with the reason.
bool deleteDraw(const QString& archivePath, qint64 recNo, const RawRecord& shown, QString& why);
// Keeps the archive as a version and leaves an empty archive in its place. False with the reason.
bool startOver(const QString& archivePath, QString& why);

// The archive as CSV; `draws` tells how many. False with the reason.
bool csvOfArchive(const QString& archivePath, QByteArray& csv, qint64& draws, QString& why);
// Like writeImport, but the archive's demo draws go: the file's draws are merged into the
// archive's other draws only. `total` tells the draws the archive then holds.
bool writeReplacingDemo(const ImportPlan& plan, const QString& archivePath, qint64& total, QString& why);

// Writes the archive as CSV into `csvPath`; `draws` tells how many. False with the reason. A
// file is written beside its name and renamed over it only when whole; a device or a pipe is
// written straight into; the archive itself (or a link to it) is refused.
bool exportCsv(const QString& archivePath, const QString& csvPath, qint64& draws, QString& why);
}
