/*
 * Reads the archive file into raw records and plans changes to it without writing anything: a
 * results file, a downloaded publisher archive or one typed draw each becomes an ImportPlan,
 * merged with Import::merge against the archive as it was read. The writing functions take the
 * archive lock, read the archive again, refuse when it differs from the copy the plan was made on,
 * keep the current archive as a version through Versions::Store and then write the new bytes with
 * Files::writeAtomically. Deleting a draw and starting over follow the same lock, reread and
 * version path, and the reason texts shared by the window and the command line are built here too.
 */
#include "main/ArchiveTransfer.h"
#include "archive/ArchiveLock.h"
#include "archive/DrawDate.h"
#include "archive/Export.h"
#include "archive/ResultsRows.h"
#include "archive/SimulatedDraws.h"
#include "archive/Versions.h"
#include "base/Files.h"
#include "base/Game.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <sys/stat.h>

namespace ArchiveTransfer {
namespace {
// The reasons and messages a player reads. What goes into the archive's history (the changes'
// texts) stays as it is, in every language.
struct Say {
    // Gives Say::tr the ArchiveTransfer context, so every message here is looked up for
    // translation under that one name.
    Q_DECLARE_TR_FUNCTIONS(ArchiveTransfer)
};
}

// Checks step by step and returns at the first problem with the fields filled so far. A missing
// file gives exists false and an empty problem, so callers tell "no archive" from "bad archive" by
// exists; records is filled only when every check passed.
Archive readArchive(const QString& path)
{
    Archive archive;
    const QFileInfo info(path);
    archive.exists = info.exists();
    if (!archive.exists)
        return archive;
    // Set before the regular-file check, so it is known even for a file that is then refused.
    archive.readOnly = !info.isWritable();
    // A pipe or a device would block or never end: only a plain file is read.
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file is read like the file itself.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        archive.problem = Say::tr("The archive %1 is not a regular file.").arg(info.absoluteFilePath());
        return archive;
    }
    // The size is checked before anything is read, and the reading stops at the largest archive
    // whatever the file says (an incomplete record's bytes beyond it included).
    constexpr qint64 Largest = Game::MaxArchiveDraws * RawRecord::Size + RawRecord::Size - 1;
    // Largest is the bytes of MaxArchiveDraws whole records plus one byte short of another: with
    // records of 20 bytes and a limit of 10 draws it is 219, so a 219-byte file passes here and is
    // reported below as ending in an incomplete record, while 220 bytes is too large. The lambda
    // serves both the size check and the read's overflow flag.
    const auto tooLarge = [&] {
        archive.problem = Say::tr("The archive %1 holds more than the %2 draws it can hold.")
                              .arg(info.absoluteFilePath())
                              .arg(Game::MaxArchiveDraws);
    };
    // The reported size is tested before reading; a file that grows afterwards is caught by the
    // over flag that Files::readAtMost sets.
    if (qint64(st.st_size) > Largest) {
        tooLarge();
        return archive;
    }
    QString why;
    bool over = false;
    if (!Files::readAtMost(path, Largest, archive.bytes, why, over)) {
        if (over)
            tooLarge();
        else
            archive.problem = Say::tr("The archive %1 cannot be read: %2.").arg(info.absoluteFilePath(), why);
        return archive;
    }
    // A remainder means a partial last record, and the whole archive is refused rather than cut.
    if (archive.bytes.size() % RawRecord::Size != 0) {
        archive.problem = Say::tr("The archive %1 ends in an incomplete record.").arg(info.absoluteFilePath());
        return archive;
    }
    const qsizetype count = archive.bytes.size() / RawRecord::Size;
    if (count > Game::MaxArchiveDraws) {
        archive.problem = Say::tr("The archive %1 holds %2 draws, more than the %3 it can hold.")
                              .arg(info.absoluteFilePath())
                              .arg(count)
                              .arg(Game::MaxArchiveDraws);
        return archive;
    }
    // The records are copied straight from the bytes, so records[k] is byte for byte the k-th
    // Size-byte slice of bytes.
    archive.records.resize(size_t(count));
    // Skipped for an empty file, where the vector's data() may be null.
    if (count > 0)
        std::memcpy(archive.records.data(), archive.bytes.constData(), size_t(archive.bytes.size()));
    return archive;
}

// The results file is checked and read first, then the archive, then the text is parsed and
// merged. At the first failure only problem is set and outcome keeps its defaults, which makes
// impossible() true.
ImportPlan planImport(const QString& resultsPath, const QString& archivePath)
{
    ImportPlan plan;
    plan.source = resultsPath;
    QByteArray bytes;
    const QFileInfo info(resultsPath);
    if (!info.exists()) {
        plan.problem = Say::tr("Cannot read %1: there is no such file.").arg(resultsPath);
        return plan;
    }
    if (!info.isFile()) {
        plan.problem = Say::tr("Cannot read %1: it is not a plain file.").arg(resultsPath);
        return plan;
    }
    // Far above the largest archive's results (32767 lines), and bounds what reading may take:
    // the size the file reports is checked first, and the reading stops at the cap whatever it
    // says.
    const auto tooLarge = [&] {
        plan.problem = Say::tr("Cannot read %1: it holds more than the %2 MB a results file may have.")
                           .arg(resultsPath)
                           .arg(MaxResultsFileBytes / (qint64{1024} * 1024));
    };
    if (info.size() > MaxResultsFileBytes) {
        tooLarge();
        return plan;
    }
    QString why;
    bool over = false;
    if (!Files::readAtMost(resultsPath, MaxResultsFileBytes, bytes, why, over)) {
        if (over)
            tooLarge();
        else
            plan.problem = Say::tr("Cannot read %1: %2.").arg(resultsPath, why);
        return plan;
    }
    // The plan keeps the archive exactly as read, so writePlan can later compare it with what the
    // file holds under the lock.
    plan.archive = readArchive(archivePath);
    if (!plan.archive.problem.isEmpty()) {
        plan.problem = plan.archive.problem;
        return plan;
    }
    plan.file = ResultsFile::read(bytes);
    if (!plan.file.problem.isEmpty()) {
        // A parse problem is prefixed with the results path; an archive problem above already
        // names the archive.
        plan.problem = QStringLiteral("%1: %2").arg(resultsPath, plan.file.problem);
        return plan;
    }
    plan.outcome = Import::merge(plan.archive.records, plan.file);
    // Counted from the archive's bytes so that writeReplacingDemo can refuse when there is nothing
    // to replace.
    plan.demoDraws = SimulatedDraws::demoDrawsIn(plan.archive.bytes);
    return plan;
}

// A byte-wise prefix test: equal bytes count as extending, and an empty archive is extended by any
// download, an empty one included.
bool extendsArchive(const QByteArray& archive, const QByteArray& download)
{
    return download.size() >= archive.size() && download.startsWith(archive);
}

// The download is turned into a ResultsFile::Result from its raw records instead of parsed text,
// so Import::merge treats it like any results file; no parse step exists, so file.problem stays
// empty and demoDraws stays 0.
ImportPlan planUpdate(const QByteArray& download, const QString& archivePath)
{
    ImportPlan plan;
    plan.update = true;
    plan.source = QStringLiteral("the publisher's archive");
    plan.archive = readArchive(archivePath);
    if (!plan.archive.problem.isEmpty()) {
        plan.problem = plan.archive.problem;
        return plan;
    }
    // Each record of the download is one row, numbered from 1 like the draws.
    ResultsFile::Result file;
    file.columns = Say::tr("the publisher's archive file");
    RawRecord record{};
    // Only whole records are taken: with 45 bytes and records of 20, rows start at 0 and 20 and
    // the last 5 bytes are left out.
    for (qsizetype at = 0; at + RawRecord::Size <= download.size(); at += RawRecord::Size) {
        std::memcpy(record.bytes, download.constData() + at, RawRecord::Size);
        ResultsFile::Draw draw;
        draw.line = int(at / RawRecord::Size) + 1;
        draw.date = DrawDate::fromRecord(record);
        QStringList main, euro;
        for (int pos = 1; pos <= Game::Positions; ++pos) {
            draw.numbers[size_t(pos - 1)] = record.number(pos);
            (pos <= Game::MainDrawn ? main : euro) << QString::number(record.number(pos));
        }
        // The row text reads as the date, the first Game::MainDrawn numbers joined by '-', a
        // slash, then the remaining positions; the date bytes pass through ResultsRows::printable
        // since they come from the download.
        draw.text = QStringLiteral("%1 %2 / %3")
                        .arg(ResultsRows::printable(QString::fromLatin1(record.dateChars(), record.dateLength())),
                             main.join(u'-'), euro.join(u'-'));
        file.draws.push_back(draw);
    }
    plan.file = file;
    plan.outcome = Import::merge(plan.archive.records, plan.file);
    return plan;
}

namespace {
// Whether a reason says already that nothing was changed: in English, or in the words of the
// language the program speaks.
bool saysNothingChanged(const QString& why)
{
    //: Must be the words that end, in your language, the reasons which say that nothing was changed
    //: ("Another copy of Sortivo is changing the archive: nothing was changed."), so that they are not said twice
    const QString translated = Say::tr("nothing was changed");
    // Either wording is matched case-insensitively, so a reason in English is recognised whatever
    // language the program speaks.
    return why.contains(QStringLiteral("nothing was changed"), Qt::CaseInsensitive) ||
           why.contains(translated, Qt::CaseInsensitive);
}
}

// For "disk full" it gives "The import could not be written (disk full): the archive was not
// changed."; a reason that already says nothing was changed follows a colon instead.
QString notWritten(const QString& why)
{
    if (saysNothingChanged(why))
        return Say::tr("The import could not be written: %1").arg(why);
    return Say::tr("The import could not be written (%1): the archive was not changed.").arg(why);
}

// "Nothing was undone" with "no version" gives "Nothing was undone: no version."; a reason that
// already says nothing was changed is returned alone.
QString refusal(const QString& what, const QString& why)
{
    if (saysNothingChanged(why))
        return why;
    return QStringLiteral("%1: %2.").arg(what, why);
}

// Stays in English whatever the language, since it becomes the version's history text; only the
// file name is kept, so 3 draws from /tmp/r.csv give "import of r.csv: 3 draws added".
QString changeText(const ImportPlan& plan)
{
    const QString what = plan.outcome.added == 1 ? QStringLiteral("1 draw added")
                                                 : QStringLiteral("%1 draws added").arg(plan.outcome.added);
    if (plan.update)
        return QStringLiteral("update: %1").arg(what);
    return QStringLiteral("import of %1: %2").arg(QFileInfo(plan.source).fileName(), what);
}

QString summary(const ImportPlan& plan)
{
    // With a problem nothing was merged, so the problem alone is shown.
    if (!plan.problem.isEmpty())
        return plan.problem + u'\n';
    return Import::summary(plan.file, plan.outcome);
}

namespace {
// Under the archive lock: keeps the archive as a version for `change`, then writes `bytes`
// over it in one step; the version goes again when the write fails.
bool changeArchive(const QString& archivePath, const QString& change, const QByteArray& bytes, QString& why)
{
    // The version is kept before the write so it holds the archive as it was; it is committed only
    // once the write succeeded and dropped otherwise, so no version is left for a change that did
    // not happen.
    Versions::Store versions(archivePath);
    QString kept;
    if (!versions.keep(change, kept, why)) {
        why = Say::tr("the archive could not be kept as a version: %1").arg(why);
        return false;
    }
    if (Files::writeAtomically(archivePath, bytes, why)) {
        versions.commit(kept);
        return true;
    }
    versions.drop(kept);
    return false;
}

// The archive is read only after the lock is taken, so the change that follows starts from what
// the file held then. A missing archive passes with exists false and no records, since readArchive
// leaves both problem and readOnly unset for it.
bool lockWritable(ArchiveLock& lock, const QString& archivePath, Archive& now, QString& why)
{
    if (!lock.tryLock(why))
        return false;
    now = readArchive(archivePath);
    if (!now.problem.isEmpty()) {
        why = now.problem;
        return false;
    }
    if (now.readOnly) {
        why = Say::tr("%1 is read-only: it can be viewed but not changed").arg(archivePath);
        return false;
    }
    return true;
}
}

namespace {
// writeImport with the version's text given.
bool writePlan(const ImportPlan& plan, const QString& archivePath, const QString& change, QString& why)
{
    // Also false for an impossible plan, since writes() requires !impossible().
    if (!plan.writes()) {
        why = Say::tr("there is nothing to import");
        return false;
    }
    ArchiveLock lock(archivePath);
    if (!lock.tryLock(why))
        return false;
    const Archive now = readArchive(archivePath);
    if (now.readOnly) {
        why = Say::tr("%1 is read-only: it can be viewed but not changed").arg(archivePath);
        return false;
    }
    // Both exists and bytes must match what the plan read: an archive created, removed or
    // rewritten by another copy since planning would make the merge stale, so nothing is written.
    if (now.exists != plan.archive.exists || now.bytes != plan.archive.bytes) {
        why = Say::tr("%1 was changed by someone else since the file was read").arg(archivePath);
        return false;
    }
    // The merged records go back to disk as their raw bytes, record after record.
    const std::vector<RawRecord>& merged = plan.outcome.merged;
    QByteArray bytes(qsizetype(merged.size()) * RawRecord::Size, Qt::Uninitialized);
    std::memcpy(bytes.data(), merged.data(), size_t(bytes.size()));
    return changeArchive(archivePath, change, bytes, why);
}
}

bool writeImport(const ImportPlan& plan, const QString& archivePath, QString& why)
{
    return writePlan(plan, archivePath, changeText(plan), why);
}

// One typed draw becomes a results file of a single row, so the editor reuses the import's date
// placement and conflict rules. When replacing, the old record is taken out before the merge, so
// an edited draw does not clash with itself.
DrawPlan planDraw(const RawRecord& draw, const QString& archivePath, qint64 replacing)
{
    DrawPlan out;
    ImportPlan& plan = out.plan;
    plan.source = QStringLiteral("the editor");
    plan.archive = readArchive(archivePath);
    if (!plan.archive.problem.isEmpty()) {
        plan.problem = plan.archive.problem;
        return out;
    }
    ResultsFile::Draw typed;
    typed.line = 1;
    typed.date = DrawDate::fromRecord(draw);
    for (int pos = 1; pos <= Game::Positions; ++pos)
        typed.numbers[size_t(pos - 1)] = draw.number(pos);
    typed.text = QString::fromLatin1(draw.dateChars(), draw.dateLength());
    plan.file.draws.push_back(typed);
    std::vector<RawRecord> others = plan.archive.records;
    // An out-of-range replacing is ignored and nothing is taken out.
    if (replacing >= 0 && replacing < qint64(others.size()))
        others.erase(others.begin() + qsizetype(replacing));
    // Stops at the first match. k counts records of others; when a record was taken out, records
    // from there on sat one later in the archive, so replacing 2 with a match at k 2 gives record
    // 3.
    for (size_t k = 0; k < others.size() && out.sameDate < 0; ++k)
        if (DrawDate::fromRecord(others[k]) == typed.date)
            out.sameDate = qint64(k) + (replacing >= 0 && qint64(k) >= replacing ? 1 : 0);
    plan.outcome = Import::merge(others, plan.file);
    // The single row's place in the merged archive.
    out.at = plan.outcome.rows.front().at;
    return out;
}

bool writeDraw(const DrawPlan& draw, const QString& archivePath, const QString& change, QString& why)
{
    // Goes through writePlan, so the same lock, reread and unchanged-archive checks apply to an
    // edited draw.
    return writePlan(draw.plan, archivePath, change, why);
}

bool writeReplacingDemo(const ImportPlan& plan, const QString& archivePath, qint64& total, QString& why)
{
    // Impossible plans and archives without demo draws are both refused with the same reason.
    if (plan.impossible() || plan.demoDraws == 0) {
        why = Say::tr("the archive holds no demo draws");
        return false;
    }
    ArchiveLock lock(archivePath);
    Archive now;
    if (!lockWritable(lock, archivePath, now, why))
        return false;
    // Only the bytes are compared here; the merge is then rebuilt under the lock, so plan.outcome
    // is not used.
    if (now.bytes != plan.archive.bytes) {
        why = Say::tr("%1 was changed by someone else since the file was read").arg(archivePath);
        return false;
    }
    std::vector<RawRecord> real;
    for (const RawRecord& r : now.records)
        if (!SimulatedDraws::isDemoDraw(r))
            real.push_back(r);
    // The file's draws are merged into the archive's real draws only, which is how the demo draws
    // go.
    const Import::Outcome outcome = Import::merge(real, plan.file);
    if (outcome.overLimit) {
        why = Say::tr("the archive would hold %1 draws, more than it can hold").arg(outcome.total);
        return false;
    }
    QByteArray bytes(qsizetype(outcome.merged.size()) * RawRecord::Size, Qt::Uninitialized);
    // Skipped for an empty result, where the vector's data() may be null.
    if (!bytes.isEmpty())
        std::memcpy(bytes.data(), outcome.merged.data(), size_t(bytes.size()));
    // Set before the write, so total holds the new count even when false is returned.
    total = qint64(outcome.merged.size());
    return changeArchive(archivePath,
                         QStringLiteral("import of %1: %2 demo draws replaced by %3 draws")
                             .arg(QFileInfo(plan.source).fileName())
                             .arg(plan.demoDraws)
                             .arg(outcome.added),
                         bytes, why);
}

bool deleteDraw(const QString& archivePath, qint64 recNo, const RawRecord& shown, QString& why)
{
    ArchiveLock lock(archivePath);
    Archive now;
    if (!lockWritable(lock, archivePath, now, why))
        return false;
    // recNo counts from 0 and is shown counted from 1; the record must still hold exactly the
    // bytes of the draw shown, or the deletion is refused.
    if (recNo < 0 || recNo >= qint64(now.records.size()) ||
        std::memcmp(now.records[size_t(recNo)].bytes, shown.bytes, RawRecord::Size) != 0) {
        why = Say::tr("the archive was changed meanwhile: draw %1 is no longer the one shown").arg(recNo + 1);
        return false;
    }
    QByteArray bytes = now.bytes;
    // With records of 20 bytes, recNo 2 removes bytes 40 to 59 and later records move up.
    bytes.remove(qsizetype(recNo) * RawRecord::Size, RawRecord::Size);
    return changeArchive(
        archivePath,
        Versions::drawChange(QString::fromLatin1(shown.dateChars(), shown.dateLength()), QStringLiteral("deleted")),
        bytes, why);
}

bool startOver(const QString& archivePath, QString& why)
{
    ArchiveLock lock(archivePath);
    Archive now;
    if (!lockWritable(lock, archivePath, now, why))
        return false;
    // Writes an empty archive; the version keeps the old one, and its text records how many draws
    // it held.
    return changeArchive(archivePath,
                         QStringLiteral("start of a new empty archive (%1 draws before)").arg(now.records.size()),
                         QByteArray(), why);
}

bool csvOfArchive(const QString& archivePath, QByteArray& csv, qint64& draws, QString& why)
{
    const Archive archive = readArchive(archivePath);
    // Tested before problem, since a missing file carries no problem text.
    if (!archive.exists) {
        why = Say::tr("there is no archive %1").arg(QFileInfo(archivePath).absoluteFilePath());
        return false;
    }
    if (!archive.problem.isEmpty()) {
        why = archive.problem;
        return false;
    }
    csv = Export::csv(archive.records);
    draws = qint64(archive.records.size());
    return true;
}

bool exportCsv(const QString& archivePath, const QString& csvPath, qint64& draws, QString& why)
{
    QByteArray csv;
    qint64 count = 0;
    if (!csvOfArchive(archivePath, csv, count, why))
        return false;
    struct stat target {};
    struct stat archive {};
    // Device and inode numbers identify a file whatever its name, so the archive reached through a
    // hard or symbolic link is refused too; the test runs only when the target already exists.
    const bool exists = ::stat(QFile::encodeName(csvPath).constData(), &target) == 0;
    if (exists && ::stat(QFile::encodeName(archivePath).constData(), &archive) == 0 &&
        target.st_dev == archive.st_dev && target.st_ino == archive.st_ino) {
        why = Say::tr("%1 is the archive itself").arg(csvPath);
        return false;
    }
    if (!Files::writeInto(csvPath, csv, why))
        return false;
    // draws is set only on success.
    draws = count;
    return true;
}
}
