/*
 * Keeps versions of the archive, or of the player's rows file, in one SQLite database beside the
 * archive, so that a change can be undone or an earlier state restored. Each entry holds the
 * tracked file's state before a change (its bytes, or that it was absent) with a SHA-256 hash; the
 * track column keeps the two files apart in the same table. A writer holding the archive lock
 * calls keep before changing the file, then commit on success or drop on failure, and restore
 * writes an earlier state between the same two records. An entry still pending after a kill is
 * settled from the file itself: a file whose hash is unchanged means the change never happened.
 * Old releases' folder of version files is read into the database once, and prune bounds the
 * history by count and by total bytes.
 */
#include "archive/Versions.h"
#include "archive/ArchiveLock.h"
#include "archive/DrawRecord.h"
#include "archive/DrawRules.h"
#include "archive/TicketFile.h"
#include "base/Files.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace Versions {
namespace {
// The kinds and states of an entry as the database holds them. Rows of any other value were not
// written by the program: they are never listed, restored or removed.
enum Kind : int { ChangeKind = 0, UndoKind = 1 };
// Pending is written before the file changes and Done once it has; Undone marks a change whose
// kept state an undo has written back, so that undo moves on to the change before it.
enum State : int { Pending = 0, Done = 1, Undone = 2 };

// Stands where a hash would be for a file that did not exist; it can never equal a SHA-256 hex
// text, so an absent file and an empty one are different states.
const QString Absent = QStringLiteral("absent");

// The hash of a file's state: its bytes, or that it did not exist.
QString stateHash(bool present, const QByteArray& bytes)
{
    // An empty present file gives the SHA-256 of no bytes, not Absent, so creating an empty file
    // still counts as a change.
    return present ? QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()) : Absent;
}

// The one hook pointer, held in a function-local static and null until a ScopedStepHook sets it;
// returned by reference so that step and ScopedStepHook share it.
void (*&stepHook())()
{
    static void (*hook)() = nullptr;
    return hook;
}

// Called between every write to the database and every write to the tracked file, so a hook sees
// each point at which a kill could leave the history and the file apart.
void step()
{
    if (stepHook())
        stepHook()();
}

// An empty file is kept as an empty blob, never as NULL.
QVariant blob(const QByteArray& bytes) { return bytes.isNull() ? QVariant(QByteArray("", 0)) : QVariant(bytes); }

// The driver's error text without surrounding white space, so it fits inside a sentence.
QString sqlText(const QSqlError& error) { return error.text().trimmed(); }

// SQLite names a failed write "disk I/O error"; the system's reason (a full disk, a file too
// large) is still in errno, which is cleared before each statement. ENOENT is SQLite looking
// for a journal that is not there.
QString withSystemReason(const QString& what, int error)
{
    // With errno ENOSPC the text becomes "the history cannot be written: disk I/O error ("
    // followed by strerror's text and ")"; with 0 or ENOENT only `what` is returned.
    return error != 0 && error != ENOENT
               ? QStringLiteral("%1 (%2)").arg(what, QString::fromLocal8Bit(std::strerror(error)))
               : what;
}

// Executes a prepared statement; errno is cleared first so the value read after a failure belongs
// to this statement alone.
bool run(QSqlQuery& query, QString& why)
{
    errno = 0;
    if (query.exec())
        return true;
    // Read at once, before translate or lastError can run code that sets errno again.
    const int error = errno;
    why = withSystemReason(
        QCoreApplication::translate("Versions", "the history cannot be written: %1").arg(sqlText(query.lastError())),
        error);
    return false;
}

// Ends a transaction: committed when every step went through, else rolled back with `why` set.
bool finish(QSqlDatabase& db, bool ok, QString& why)
{
    // A commit is tried only when every step succeeded; a failed step keeps the reason run already
    // put in `why`.
    if (ok && db.commit())
        return true;
    if (ok)
        why = QCoreApplication::translate("Versions", "the history cannot be written: %1").arg(sqlText(db.lastError()));
    // Reached after a failed step or a failed commit: nothing of the transaction is kept.
    db.rollback();
    return false;
}

// The versions folder of earlier releases: one file a version, taken over once.
namespace Folder {
// First line of every old version file; a one-line JSON header follows, then the bytes of each
// file it lists, back to back.
const QByteArray Magic = "SORTIVO VERSION 1\n";
// The 6 to 9 digits are the version's number, which alone orders the old versions.
const QRegularExpression Name(QStringLiteral("^v(\\d{6,9})\\.version$"));

// One old version: `name` is its file name, `undid` the file name of the version an undo restored
// (empty for a change), `present` and `bytes` the archive's state.
struct Old {
    int number = 0;
    QString name;
    QDateTime time;
    QString change;
    QString undid;
    bool present = false;
    QByteArray bytes;
};

// The archive's file of one version file; false when anything does not add up.
bool parse(const QByteArray& bytes, const QString& archiveName, Old& v)
{
    // The bytes after the header line are walked with `at`, one listed file after another; every
    // file's hash is checked, but only the one named like the archive is kept.
    if (!bytes.startsWith(Magic))
        return false;
    const qsizetype headerEnd = bytes.indexOf('\n', Magic.size());
    if (headerEnd < 0)
        return false;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes.mid(Magic.size(), headerEnd - Magic.size()), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonObject o = doc.object();
    v.time = QDateTime::fromString(o.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
    v.change = o.value(QStringLiteral("change")).toString();
    v.undid = o.value(QStringLiteral("undid")).toString();
    qsizetype at = headerEnd + 1;
    bool found = false;
    for (const auto& value : o.value(QStringLiteral("files")).toArray()) {
        const QJsonObject f = value.toObject();
        // A missing or non-numeric size becomes -1 and is refused, as is a size larger than the
        // bytes left: with 100 bytes, `at` 40 and size 70, only 60 remain.
        const qint64 size = qint64(f.value(QStringLiteral("size")).toDouble(-1));
        if (size < 0 || size > bytes.size() - at)
            return false;
        const QByteArray content = bytes.mid(at, qsizetype(size));
        at += qsizetype(size);
        const bool present = f.value(QStringLiteral("present")).toBool();
        // The hash is always taken of the stored bytes, so an absent file must be stored with
        // bytes matching its sha256 as well.
        if (stateHash(true, content) != f.value(QStringLiteral("sha256")).toString())
            return false;
        if (f.value(QStringLiteral("name")).toString() == archiveName) {
            found = true;
            v.present = present;
            // An absent file keeps no bytes, whatever was stored for it.
            v.bytes = present ? content : QByteArray();
        }
    }
    // Accepted only when the archive's own file was listed, the sizes account for every byte up to
    // the end, and the time parses.
    return found && at == bytes.size() && v.time.isValid();
}
}

// Numbers each Store's connection name, since Qt's connection names are shared by the whole
// process; atomic, so two stores made on different threads never get one name.
std::atomic<int> connections{0};
}

ScopedStepHook::ScopedStepHook(void (*hook)()) : Scoped(stepHook(), hook) {}

// The paths are made absolute once; the database always follows the archive's path, so both tracks
// of one archive share a database.
Store::Store(const QString& archivePath, Track track, const QString& rowsPath)
    : m_archive(QFileInfo(archivePath).absoluteFilePath()),
      m_track(track),
      m_connection(QStringLiteral("sortivo-versions-%1").arg(connections++))
{
    // An empty rowsPath means the player's rows file, taken in the archive's folder.
    if (track == Track::Archive)
        m_file = m_archive;
    else
        m_file = QFileInfo(rowsPath.isEmpty() ? QFileInfo(m_archive).absoluteDir().filePath(TicketFile::playerFile())
                                              : rowsPath)
                     .absoluteFilePath();
}

// Closes only what open added; the handle from database() is a temporary gone before
// removeDatabase, so no handle still uses the connection when it is removed.
Store::~Store()
{
    if (!m_open)
        return;
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

QString Store::databaseFile(const QString& archivePath)
{
    // For archive.dat in the working folder this is the absolute path of
    // archive.dat.versions.sqlite.
    return QFileInfo(archivePath).absoluteFilePath() + QStringLiteral(".versions.sqlite");
}

// Connects on first use; const methods can call it because it only sets up the connection. m_open
// is set as soon as the connection is added, so the destructor removes it even when the database
// cannot be opened.
bool Store::open(QString& why) const
{
    if (m_open)
        return true;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_open = true;
    db.setDatabaseName(databaseFile(m_archive));
    // A statement waits up to 5000 ms for another connection's lock on the database file before it
    // fails.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        why = QCoreApplication::translate("Versions", "the history %1 cannot be opened: %2")
                  .arg(databaseFile(m_archive), sqlText(db.lastError()));
        return false;
    }
    // An entry's present, size, bytes and sha describe the file before its change; `after` is the
    // hash of the state a restore writes, `undid` the id of the entry an undo writes back; meta
    // records facts done once, such as the folder take-over.
    QSqlQuery query(db);
    // Full syncs: a committed entry survives a crash of the machine, not only of the program.
    for (const QString& statement :
         {QStringLiteral("PRAGMA synchronous=FULL"),
          QStringLiteral("CREATE TABLE IF NOT EXISTS entries(id INTEGER PRIMARY KEY AUTOINCREMENT, "
                         "track INTEGER NOT NULL, kind INTEGER NOT NULL, state INTEGER NOT NULL, "
                         "time TEXT NOT NULL, change TEXT NOT NULL, present INTEGER NOT NULL, "
                         "size INTEGER NOT NULL, bytes BLOB NOT NULL, sha TEXT NOT NULL, "
                         "after TEXT, undid INTEGER)"),
          QStringLiteral("CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT)")}) {
        errno = 0;
        if (!query.exec(statement)) {
            const int error = errno;
            why = withSystemReason(QCoreApplication::translate("Versions", "the history %1 cannot be used: %2")
                                       .arg(databaseFile(m_archive), sqlText(query.lastError())),
                                   error);
            return false;
        }
    }
    return true;
}

// A missing file is a success with `present` false and no bytes; anything that exists but is no
// regular file, is over maxBytes or cannot be read is refused.
bool Store::readTracked(bool& present, QByteArray& bytes, QString& why) const
{
    bytes.clear();
    const QFileInfo info(m_file);
    present = info.exists();
    if (!present)
        return true;
    if (!info.isFile()) {
        why = QCoreApplication::translate("Versions", "%1 is not a regular file").arg(m_file);
        return false;
    }
    // The reported size refuses a large file before reading it; the bounded read that follows
    // still holds when the reported size is wrong.
    if (info.size() > maxBytes) {
        why = QCoreApplication::translate(
                  "Versions", "%1 is too large to keep in the history (%2 bytes, at most %3): nothing was changed")
                  .arg(m_file)
                  .arg(info.size())
                  .arg(maxBytes);
        return false;
    }
    QString reason;
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly)) {
        why = QCoreApplication::translate("Versions", "cannot read %1 to keep it: %2").arg(m_file, file.errorString());
        return false;
    }
    // Never more than the bound, whatever size the file reports.
    bytes = file.read(maxBytes + 1);
    // Reading one byte more than the bound tells a file of exactly maxBytes from a longer one:
    // with a bound of 10, 11 bytes come back only when the file has more than 10.
    if (file.error() != QFileDevice::NoError || bytes.size() > maxBytes) {
        why =
            bytes.size() > maxBytes
                ? QCoreApplication::translate("Versions", "%1 is too large to keep in the history: nothing was changed")
                      .arg(m_file)
                : QCoreApplication::translate("Versions", "cannot read %1 to keep it: %2")
                      .arg(m_file, file.errorString());
        return false;
    }
    return true;
}

// Called before the tracked file is changed: settles any entry left pending, then records the
// current state as a pending change; `id` goes to commit once the change is made, or to drop when
// it fails.
bool Store::keep(const QString& change, QString& id, QString& why)
{
    if (!settle(why))
        return false;
    bool present = false;
    QByteArray bytes;
    if (!readTracked(present, bytes, why))
        return false;
    step();
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("INSERT INTO entries(track, kind, state, time, change, present, size, bytes, sha) "
                                 "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant& value :
         {QVariant(int(m_track)), QVariant(int(ChangeKind)), QVariant(int(Pending)),
          QVariant(QDateTime::currentDateTime().toString(Qt::ISODateWithMs)), QVariant(change), QVariant(present),
          QVariant(bytes.size()), blob(bytes), QVariant(stateHash(present, bytes))})
        query.addBindValue(value);
    if (!run(query, why))
        return false;
    // The row id that AUTOINCREMENT gave the entry, as text.
    id = query.lastInsertId().toString();
    step();
    return true;
}

// Marks a kept change done and prunes; any failure is silent, because the file is already changed
// and settle can still tell that from its hash.
void Store::commit(const QString& id)
{
    QString why;
    if (!open(why))
        return;
    step();
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // Only an entry still pending and of the change kind is touched, so a repeated commit or an
    // undo's id changes nothing.
    query.prepare(QStringLiteral("UPDATE entries SET state = ? WHERE id = ? AND state = ? AND kind = ?"));
    query.addBindValue(int(Done));
    query.addBindValue(id.toLongLong());
    query.addBindValue(int(Pending));
    query.addBindValue(int(ChangeKind));
    // When this fails, the entry stays pending and the next writer settles it.
    if (!query.exec())
        return;
    step();
    // The new entry's id is passed so that pruning never removes the state it just recorded.
    prune(id.toLongLong());
    step();
}

// Removes the entry of a change that did not happen; only a pending entry of this track is
// removed, so a settled entry never goes.
void Store::drop(const QString& id)
{
    QString why;
    if (!open(why))
        return;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("DELETE FROM entries WHERE id = ? AND state = ? AND track = ?"));
    query.addBindValue(id.toLongLong());
    query.addBindValue(int(Pending));
    query.addBindValue(int(m_track));
    query.exec();
}

// Every pending entry of this track is decided against the file as it is now, oldest first, each
// in its own transaction.
bool Store::settle(QString& why)
{
    // The caller holds the archive lock: no other copy is writing the tracked file now, so its
    // temporary files are left over from a kill.
    Files::removeLeftovers(m_file);
    if (!open(why) || !takeOverFolder(why))
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT id, kind, sha, after, undid FROM entries WHERE track = ? AND state = ? "
                                 "AND kind IN (0, 1) ORDER BY id"));
    query.addBindValue(int(m_track));
    query.addBindValue(int(Pending));
    if (!run(query, why))
        return false;
    struct Left {
        qint64 id;
        int kind;
        QString sha, after;
        qint64 undid;
    };
    QList<Left> left;
    while (query.next())
        left.append({query.value(0).toLongLong(), query.value(1).toInt(), query.value(2).toString(),
                     query.value(3).toString(), query.value(4).toLongLong()});
    if (left.isEmpty())
        return true;
    bool present = false;
    QByteArray bytes;
    if (!readTracked(present, bytes, why))
        return false;
    // One hash of the file now serves every pending entry.
    const QString now = stateHash(present, bytes);
    for (const Left& l : left) {
        // The file still as it was kept: the change (or undo) never happened, and is forgotten.
        // An undo whose file is what it restored is finished; any other change happened.
        const bool happened = now != l.sha;
        if (!db.transaction()) {
            why = QCoreApplication::translate("Versions", "the history cannot be written: %1")
                      .arg(sqlText(db.lastError()));
            return false;
        }
        QSqlQuery update(db);
        // For example, keep recorded hash H and the program was killed before writing: the file
        // still hashes to H, so the entry is deleted; killed after the write, the file hashes to
        // something else and the entry becomes Done.
        if (!happened) {
            update.prepare(QStringLiteral("DELETE FROM entries WHERE id = ?"));
            update.addBindValue(l.id);
        } else {
            update.prepare(QStringLiteral("UPDATE entries SET state = ? WHERE id = ?"));
            update.addBindValue(int(Done));
            update.addBindValue(l.id);
        }
        bool ok = run(update, why);
        // An undo that got as far as writing its target's state also marks the change it undid as
        // Undone, as restore would have; when the file is something else the undo is only marked
        // done.
        if (ok && happened && l.kind == UndoKind && now == l.after) {
            QSqlQuery undone(db);
            undone.prepare(QStringLiteral("UPDATE entries SET state = ? WHERE id = ? AND track = ? AND kind = ?"));
            undone.addBindValue(int(Undone));
            undone.addBindValue(l.undid);
            undone.addBindValue(int(m_track));
            undone.addBindValue(int(ChangeKind));
            ok = run(undone, why);
        }
        // A failure stops here with the reason; the entries after it stay pending for the next
        // writer.
        if (!finish(db, ok, why))
            return false;
    }
    return true;
}

// Only the archive track had a folder; the meta key 'folder' makes the import happen at most once
// for a database.
bool Store::takeOverFolder(QString& why)
{
    if (m_track != Track::Archive)
        return true;
    const QDir folder(m_archive + QStringLiteral(".versions"));
    if (!folder.exists())
        return true;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery taken(db);
    taken.prepare(QStringLiteral("SELECT value FROM meta WHERE key = 'folder'"));
    if (!run(taken, why))
        return false;
    if (taken.next())
        return true; // taken over already: what is left there is never read again
    QList<Folder::Old> old;
    QStringList names;
    for (const QString& name : folder.entryList(QDir::Files)) {
        const QRegularExpressionMatch m = Folder::Name.match(name);
        QByteArray bytes;
        Folder::Old v;
        v.name = name;
        v.number = m.hasMatch() ? m.captured(1).toInt() : -1;
        // Files with other names, larger than maxBytes plus 1 MiB for the header, or unreadable
        // are skipped and stay on disk; a read file is listed for removal even when it does not
        // parse and so is not imported.
        if (v.number < 0 || QFileInfo(folder.filePath(name)).size() > maxBytes + (1 << 20) ||
            !Files::readAll(folder.filePath(name), bytes))
            continue;
        names << name;
        if (Folder::parse(bytes, QFileInfo(m_archive).fileName(), v))
            old.append(v);
    }
    // In number order an undo comes after the version it undid, whose new id is then already in
    // `ids`; an undid name never seen gives -1.
    std::sort(old.begin(), old.end(), [](const Folder::Old& a, const Folder::Old& b) { return a.number < b.number; });
    QSet<QString> undoneNames;
    for (const Folder::Old& v : old)
        undoneNames.insert(v.undid);
    if (!db.transaction()) {
        why = QCoreApplication::translate("Versions", "the history cannot be written: %1").arg(sqlText(db.lastError()));
        return false;
    }
    QHash<QString, qint64> ids;
    bool ok = true;
    for (const Folder::Old& v : old) {
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO entries(track, kind, state, time, change, present, size, bytes, "
                                      "sha, undid) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        const bool isUndo = !v.undid.isEmpty();
        for (const QVariant& value :
             {QVariant(int(Track::Archive)), QVariant(int(isUndo ? UndoKind : ChangeKind)),
              QVariant(int(undoneNames.contains(v.name) ? Undone : Done)), QVariant(v.time.toString(Qt::ISODateWithMs)),
              QVariant(v.change), QVariant(v.present), QVariant(v.bytes.size()), blob(v.bytes),
              QVariant(stateHash(v.present, v.bytes)), isUndo ? QVariant(ids.value(v.undid, -1)) : QVariant()})
            insert.addBindValue(value);
        // After the first failure no further statement runs, and finish rolls back all the
        // inserts.
        ok = ok && run(insert, why);
        ids.insert(v.name, insert.lastInsertId().toLongLong());
    }
    QSqlQuery mark(db);
    mark.prepare(QStringLiteral("INSERT INTO meta(key, value) VALUES('folder', 'taken over')"));
    ok = ok && run(mark, why);
    if (!finish(db, ok, why))
        return false;
    // What the folder held is in the history now; only its own version files go.
    for (const QString& name : names)
        QFile::remove(folder.filePath(name));
    QDir().rmdir(folder.absolutePath());
    // -1 matches no entry, so every imported entry may be pruned.
    prune(-1);
    return true;
}

// Walks all settled entries newest first; the 2 by 2 arrays are indexed by track and kind, which
// the query keeps to 0 and 1. Counts are per track and kind, but the byte total is shared by all
// entries. For example, with maxKept 2 and changes 9, 8, 7 of one track, 9 and 8 stay, and 7 and
// every older change of that track go, however small.
void Store::prune(qint64 newest)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT id, track, kind, size FROM entries WHERE state IN (1, 2) AND kind IN (0, 1) "
                                 "AND track IN (0, 1) ORDER BY id DESC"));
    if (!query.exec())
        return;
    QList<qint64> gone;
    int kept[2][2] = {{0, 0}, {0, 0}};
    bool full[2][2] = {{false, false}, {false, false}};
    qint64 bytes = 0;
    while (query.next()) {
        const qint64 id = query.value(0).toLongLong();
        const int track = query.value(1).toInt();
        const int kind = query.value(2).toInt();
        const qint64 size = query.value(3).toLongLong();
        // The newest MaxKept changes and MaxKept undo states of each track, while they fit
        // together; from the first that does not, all older ones of its kind go, so that undo
        // never skips a change. The entry just written always stays (it was refused before the
        // change when it alone did not fit).
        full[track][kind] = full[track][kind] || kept[track][kind] >= maxKept || bytes + size > maxBytes;
        // Once a track and kind is full it stays full for every older entry; only `newest` is kept
        // past that point, and its size is still counted.
        if (id != newest && full[track][kind]) {
            gone.append(id);
            continue;
        }
        ++kept[track][kind];
        bytes += size;
    }
    // Pruning is best effort: a failed delete is ignored and a failed commit is rolled back,
    // leaving the entries in place.
    if (gone.isEmpty() || !db.transaction())
        return;
    for (qint64 id : gone) {
        QSqlQuery remove(db);
        remove.prepare(QStringLiteral("DELETE FROM entries WHERE id = ?"));
        remove.addBindValue(id);
        remove.exec();
    }
    if (!db.commit())
        db.rollback();
}

// Lists this track's settled entries newest first; with no database file the listing is empty, and
// none is created just to read it.
Listing Store::list() const
{
    Listing listing;
    QString why;
    if (!QFileInfo::exists(databaseFile(m_archive)) || !open(why))
        return listing;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT id, kind, state, time, change, present, size, undid FROM entries "
                                 "WHERE track = ? AND state IN (1, 2) AND kind IN (0, 1) ORDER BY id DESC"));
    query.addBindValue(int(m_track));
    if (!query.exec()) {
        listing.damaged << QCoreApplication::translate("Versions", "The history %1 cannot be read: %2")
                               .arg(databaseFile(m_archive), sqlText(query.lastError()));
        return listing;
    }
    while (query.next()) {
        Version v;
        v.number = query.value(0).toLongLong();
        v.id = QString::number(v.number);
        v.undone = query.value(2).toInt() == Undone;
        v.time = QDateTime::fromString(query.value(3).toString(), Qt::ISODateWithMs);
        v.change = query.value(4).toString();
        v.present = query.value(5).toBool();
        v.size = query.value(6).toLongLong();
        // The archive's draw count is its size in whole records of RawRecord::Size bytes; the rows
        // track counts no draws.
        v.draws = m_track == Track::Archive && v.present ? v.size / RawRecord::Size : 0;
        if (query.value(1).toInt() == UndoKind)
            v.undid = query.value(7).toString();
        listing.versions.append(v);
    }
    return listing;
}

// Finds a settled entry of this track by numeric id; a stored size that differs from the bytes, an
// absent state with bytes, or a hash mismatch is reported as damage before checkRestorable.
bool Store::load(const QString& id, Version& version, QString& why) const
{
    bool number = false;
    const qint64 n = id.toLongLong(&number);
    if (!number || !QFileInfo::exists(databaseFile(m_archive)) || !open(why)) {
        why = QCoreApplication::translate("Versions", "version %1 does not exist").arg(id);
        return false;
    }
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT kind, state, time, change, present, size, bytes, sha, undid FROM entries "
                                 "WHERE id = ? AND track = ? AND state IN (1, 2) AND kind IN (0, 1)"));
    query.addBindValue(n);
    query.addBindValue(int(m_track));
    if (!query.exec() || !query.next()) {
        why = QCoreApplication::translate("Versions", "version %1 does not exist").arg(id);
        return false;
    }
    version.number = n;
    version.id = QString::number(n);
    version.undone = query.value(1).toInt() == Undone;
    version.time = QDateTime::fromString(query.value(2).toString(), Qt::ISODateWithMs);
    version.change = query.value(3).toString();
    version.present = query.value(4).toBool();
    version.size = query.value(5).toLongLong();
    version.bytes = query.value(6).toByteArray();
    version.undid = query.value(0).toInt() == UndoKind ? query.value(8).toString() : QString();
    version.draws = m_track == Track::Archive && version.present ? version.size / RawRecord::Size : 0;
    if (version.size != version.bytes.size() || (!version.present && !version.bytes.isEmpty()) ||
        stateHash(version.present, version.bytes) != query.value(7).toString()) {
        why = QCoreApplication::translate("Versions", "version %1 is damaged: its bytes do not match their checksum")
                  .arg(id);
        return false;
    }
    return checkRestorable(version, why);
}

// An absent state is always restorable: restoring it removes the file.
bool Store::checkRestorable(const Version& version, QString& why) const
{
    if (!version.present)
        return true;
    if (version.bytes.size() > maxBytes) {
        why = QCoreApplication::translate("Versions", "version %1 is damaged: it is larger than the history keeps")
                  .arg(version.id);
        return false;
    }
    // What would become the archive is checked as a download or an import is.
    if (m_track == Track::Archive && !DrawRules::isInstallableArchive(version.bytes)) {
        why = QCoreApplication::translate("Versions",
                                          "version %1 is damaged: it is no archive of whole, possible draws (%2 bytes)")
                  .arg(version.id)
                  .arg(version.bytes.size());
        return false;
    }
    return true;
}

// A present state is written atomically; an absent one is restored by removing the file, and a
// file already missing counts as done.
bool Store::writeTracked(const Version& version, QString& why) const
{
    if (version.present)
        return Files::writeAtomically(m_file, version.bytes, why);
    if (QFileInfo(m_file).exists() && !QFile::remove(m_file)) {
        why = QCoreApplication::translate("Versions", "cannot remove %1").arg(m_file);
        return false;
    }
    return true;
}

// The listing is newest first, so the target is the newest change not yet undone; with undo 12,
// change 11 undone and change 10, the target is 10.
QString Store::undoTarget(const Listing& listing) const
{
    for (const Version& v : listing.versions)
        if (v.undid.isEmpty() && !v.undone)
            return v.id;
    return {};
}

// Settles, loads the target, refuses a read-only file, records the current state as pending with
// `after` set to the target's hash, writes the target, then marks the entry done (and the target
// Undone for an undo) and prunes.
bool Store::restore(const QString& id, const QString& change, bool asUndo, QString& why)
{
    if (!settle(why))
        return false;
    Version version;
    if (!load(id, version, why))
        return false;
    // An archive (or rows file) the user may not write is refused before anything is recorded,
    // as an import refuses it.
    const QByteArray name = QFile::encodeName(m_file);
    // AT_EACCESS checks with the effective ids; only an existing file that cannot be written is
    // refused, a missing one is created.
    if (::faccessat(AT_FDCWD, name.constData(), F_OK, AT_EACCESS) == 0 &&
        ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0) {
        why = QCoreApplication::translate("Versions", "%1 is read-only: it can be viewed but not changed").arg(m_file);
        return false;
    }
    bool present = false;
    QByteArray bytes;
    if (!readTracked(present, bytes, why))
        return false;
    step();
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO entries(track, kind, state, time, change, present, size, bytes, sha, "
                                  "after, undid) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant& value :
         {QVariant(int(m_track)), QVariant(int(asUndo ? UndoKind : ChangeKind)), QVariant(int(Pending)),
          QVariant(QDateTime::currentDateTime().toString(Qt::ISODateWithMs)), QVariant(change), QVariant(present),
          QVariant(bytes.size()), blob(bytes), QVariant(stateHash(present, bytes)),
          QVariant(stateHash(version.present, version.bytes)), asUndo ? QVariant(version.number) : QVariant()})
        insert.addBindValue(value);
    if (!run(insert, why))
        return false;
    const qint64 entry = insert.lastInsertId().toLongLong();
    step();
    if (!writeTracked(version, why)) {
        // The file was not changed, so its pending entry is removed rather than left for settle.
        drop(QString::number(entry));
        return false;
    }
    step();
    // The file is restored: what follows only records it, and a failure here is settled by the
    // next writer from the file itself.
    if (db.transaction()) {
        QSqlQuery done(db);
        done.prepare(QStringLiteral("UPDATE entries SET state = ? WHERE id = ?"));
        done.addBindValue(int(Done));
        done.addBindValue(entry);
        bool ok = done.exec();
        if (ok && asUndo) {
            QSqlQuery undone(db);
            undone.prepare(QStringLiteral("UPDATE entries SET state = ? WHERE id = ?"));
            undone.addBindValue(int(Undone));
            undone.addBindValue(version.number);
            ok = undone.exec();
        }
        if (!ok || !db.commit())
            db.rollback();
    }
    step();
    prune(entry);
    step();
    return true;
}

// Gives the "draw of ..." descriptions that ChangeForms recognises; a `date` with a space in it
// matches none of them.
QString drawChange(const QString& date, const QString& what) { return QStringLiteral("draw of %1 %2").arg(date, what); }

namespace {
// The descriptions the program writes, each with the text it is shown as; the groups fill %1, %2...
struct ChangeForm {
    const char* pattern;
    const char* shown;
};
// Descriptions are stored in English in the database and translated only when shown, through these
// anchored patterns; the order of this table is the order they are tried.
constexpr ChangeForm ChangeForms[] = {
    {"^draw of (\\S+) added$", QT_TRANSLATE_NOOP("VersionChange", "draw of %1 added")},
    {"^draw of (\\S+) modified$", QT_TRANSLATE_NOOP("VersionChange", "draw of %1 modified")},
    {"^draw of (\\S+) deleted$", QT_TRANSLATE_NOOP("VersionChange", "draw of %1 deleted")},
    {"^update: 1 draw added$", QT_TRANSLATE_NOOP("VersionChange", "update: 1 draw added")},
    {"^update: (\\d+) draws added$", QT_TRANSLATE_NOOP("VersionChange", "update: %1 draws added")},
    {"^import of (.+): 1 draw added$", QT_TRANSLATE_NOOP("VersionChange", "import of %1: 1 draw added")},
    {"^import of (.+): (\\d+) draws added$", QT_TRANSLATE_NOOP("VersionChange", "import of %1: %2 draws added")},
    {"^import of (.+): (\\d+) demo draws replaced by (\\d+) draws$",
     QT_TRANSLATE_NOOP("VersionChange", "import of %1: %2 demo draws replaced by %3 draws")},
    {"^start of a new empty archive \\((\\d+) draws before\\)$",
     QT_TRANSLATE_NOOP("VersionChange", "start of a new empty archive (%1 draws before)")},
    {"^new empty archive$", QT_TRANSLATE_NOOP("VersionChange", "new empty archive")},
    {"^demo archive of (\\d+) simulated draws$",
     QT_TRANSLATE_NOOP("VersionChange", "demo archive of %1 simulated draws")},
    {"^restore of the version of (.+)$", QT_TRANSLATE_NOOP("VersionChange", "restore of the version of %1")},
    {"^your rows: label of row (\\d+) changed$",
     QT_TRANSLATE_NOOP("VersionChange", "your rows: label of row %1 changed")},
    {"^your rows: row (\\d+) added$", QT_TRANSLATE_NOOP("VersionChange", "your rows: row %1 added")},
    {"^your rows: row (\\d+) changed$", QT_TRANSLATE_NOOP("VersionChange", "your rows: row %1 changed")},
    {"^your rows: row (\\d+) removed$", QT_TRANSLATE_NOOP("VersionChange", "your rows: row %1 removed")},
    {"^your rows: (\\d+) rows imported from (.+)$",
     QT_TRANSLATE_NOOP("VersionChange", "your rows: %1 rows imported from %2")},
};
}

// Turns a stored description into the text shown; "undo of: " prefixes are handled recursively, so
// "undo of: undo of: new empty archive" is translated at both levels. A description matching no
// form is shown as stored.
QString shownChange(const QString& change)
{
    static const QString UndoOf = QStringLiteral("undo of: ");
    if (change.startsWith(UndoOf))
        return QCoreApplication::translate("VersionChange", "undo of: %1").arg(shownChange(change.mid(UndoOf.size())));
    // Compiled once: the versions list reads a description a row.
    static const std::vector<QRegularExpression> patterns = [] {
        std::vector<QRegularExpression> compiled;
        for (const ChangeForm& form : ChangeForms)
            compiled.emplace_back(QString::fromLatin1(form.pattern));
        return compiled;
    }();
    for (size_t i = 0; i < std::size(ChangeForms); ++i) {
        const ChangeForm& form = ChangeForms[i];
        const QRegularExpressionMatch m = patterns[i].match(change);
        if (!m.hasMatch())
            continue;
        // In one pass, so that a file name holding "%2" stays as it is.
        QString shown = QCoreApplication::translate("VersionChange", form.shown);
        // Only the groups, without the whole match; their count, 1 to 3, picks the arg call that
        // fills %1 to %3.
        const QStringList parts = m.capturedTexts().mid(1);
        switch (parts.size()) {
        case 1:
            return shown.arg(parts[0]);
        case 2:
            return shown.arg(parts[0], parts[1]);
        case 3:
            return shown.arg(parts[0], parts[1], parts[2]);
        default:
            return shown;
        }
    }
    return change;
}

// Day/month/year with a 24-hour clock, in the time zone the QDateTime holds.
QString timeText(const QDateTime& time) { return time.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")); }

namespace {
// Settles, then undoes the newest change not yet undone; a version that fails to load is reported
// in `damaged` and dropped from the listing, and the next target is tried until none is left, when
// `nothing` is set.
bool undoTrack(Store& store, QString& done, bool& nothing, QString& why, QStringList* damaged)
{
    nothing = false;
    if (!store.settle(why))
        return false;
    Listing listing = store.list();
    if (damaged)
        *damaged = listing.damaged;
    // A damaged version is skipped, said, and never restored.
    while (true) {
        const QString target = store.undoTarget(listing);
        if (target.isEmpty()) {
            nothing = true;
            why = QCoreApplication::translate("Versions", "there is no change to undo");
            return false;
        }
        Version version;
        if (store.load(target, version, why)) {
            if (!store.restore(target, QStringLiteral("undo of: %1").arg(version.change), true, why))
                return false;
            done = version.change;
            return true;
        }
        if (damaged)
            *damaged << QCoreApplication::translate("Versions", "%1: it is left out.").arg(why);
        // The target came from this listing, so it is always found and the loop always shrinks it.
        listing.versions.erase(std::find_if(listing.versions.begin(), listing.versions.end(),
                                            [&](const Version& v) { return v.id == target; }));
    }
}
}

// Undoes on the archive track under the archive's lock; when another copy holds the lock,
// `nothing` stays false and `why` says so.
bool undoLast(const QString& archivePath, QString& done, bool& nothing, QString& why, QStringList* damaged)
{
    nothing = false;
    ArchiveLock lock(archivePath);
    if (!lock.tryLock(why))
        return false;
    Store store(archivePath);
    return undoTrack(store, done, nothing, why, damaged);
}

bool undoLastRows(const QString& archivePath, const QString& rowsPath, QString& done, bool& nothing, QString& why)
{
    nothing = false;
    ArchiveLock lock(archivePath);
    if (!lock.tryLock(why))
        return false;
    Store store(archivePath, Track::Rows, rowsPath);
    return undoTrack(store, done, nothing, why, nullptr);
}

// Restores a chosen version as a plain change, not an undo; the description records the version's
// time in timeText's form.
bool restoreVersion(const QString& archivePath, const QString& id, QString& why)
{
    ArchiveLock lock(archivePath);
    if (!lock.tryLock(why))
        return false;
    Store store(archivePath);
    Version version;
    if (!store.settle(why) || !store.load(id, version, why))
        return false;
    return store.restore(id, QStringLiteral("restore of the version of %1").arg(timeText(version.time)), false, why);
}

// True when pending entries wait or the old folder has not been taken over; without a database
// only the folder counts, and a database that cannot be opened or queried counts as settled.
bool Store::unsettled() const
{
    const bool folder = m_track == Track::Archive && QFileInfo::exists(m_archive + QStringLiteral(".versions"));
    QString why;
    if (!QFileInfo::exists(databaseFile(m_archive)))
        return folder;
    if (!open(why))
        return false;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(QStringLiteral("SELECT (SELECT count(*) FROM entries WHERE state = 0 AND kind IN (0, 1) AND "
                                   "track IN (0, 1)), (SELECT count(*) FROM meta WHERE key = 'folder')")) ||
        !query.next())
        return false;
    return query.value(0).toLongLong() > 0 || (folder && query.value(1).toLongLong() == 0);
}

// Checks without the lock first, so nothing is locked when there is no history and no leftover
// file to handle.
void settle(const QString& archivePath)
{
    Store archive(archivePath);
    Store rows(archivePath, Track::Rows);
    const bool history = archive.unsettled();
    if (!history && !Files::hasLeftovers(archive.trackedFile()) && !Files::hasLeftovers(rows.trackedFile()))
        return;
    ArchiveLock lock(archivePath);
    if (!lock.tryLock())
        return; // another copy is at work: it settles, or the next start does
    Files::removeLeftovers(archive.trackedFile());
    Files::removeLeftovers(rows.trackedFile());
    // Only leftover files needed handling; the history has nothing pending.
    if (!history)
        return;
    QString why;
    // Each track is settled on its own; the reason for a failure is not reported.
    archive.settle(why);
    rows.settle(why);
}
}
