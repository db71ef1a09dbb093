#include "archive/Versions.h"
#include "archive/ArchiveLock.h"
#include "archive/DrawRecord.h"
#include "archive/TicketFile.h"
#include "base/Files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace Versions {
namespace {
const QByteArray Magic = "SORTIVO VERSION 1\n";
const QRegularExpression VersionName(QStringLiteral("^v(\\d{6,9})\\.version$"));

int numberOf(const QString& name)
{
    const QRegularExpressionMatch m = VersionName.match(name);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString nameOf(int number) { return QStringLiteral("v%1.version").arg(number, 6, 10, QLatin1Char('0')); }

QByteArray digest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// The version file names of the folder, newest (highest number) first.
QStringList versionNames(const QString& folder)
{
    QStringList names;
    const QStringList all = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : all)
        if (numberOf(name) >= 0)
            names << name;
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return numberOf(a) > numberOf(b); });
    return names;
}

// Parses a whole version file; false with the reason when anything does not add up.
bool parse(const QByteArray& bytes, Version& v, QString& why, bool keepBytes)
{
    if (!bytes.startsWith(Magic)) {
        why = QStringLiteral("it is not a version file");
        return false;
    }
    const qsizetype headerEnd = bytes.indexOf('\n', Magic.size());
    if (headerEnd < 0) {
        why = QStringLiteral("its description is cut short");
        return false;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes.mid(Magic.size(), headerEnd - Magic.size()), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        why = QStringLiteral("its description cannot be read");
        return false;
    }
    const QJsonObject o = doc.object();
    v.time = QDateTime::fromString(o.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
    v.change = o.value(QStringLiteral("change")).toString();
    v.draws = qint64(o.value(QStringLiteral("draws")).toDouble());
    v.undid = o.value(QStringLiteral("undid")).toString();
    v.files.clear();
    qsizetype at = headerEnd + 1;
    const QJsonArray files = o.value(QStringLiteral("files")).toArray();
    if (files.isEmpty() || !v.time.isValid()) {
        why = QStringLiteral("its description is incomplete");
        return false;
    }
    for (const auto& value : files) {
        const QJsonObject f = value.toObject();
        File file;
        file.name = f.value(QStringLiteral("name")).toString();
        file.present = f.value(QStringLiteral("present")).toBool();
        const qint64 size = qint64(f.value(QStringLiteral("size")).toDouble(-1));
        if (file.name.isEmpty() || file.name.contains(u'/') || size < 0 || size > bytes.size() - at) {
            why = QStringLiteral("it is cut short");
            return false;
        }
        const QByteArray content = bytes.mid(at, qsizetype(size));
        at += qsizetype(size);
        if (digest(content) != f.value(QStringLiteral("sha256")).toString().toLatin1()) {
            why = QStringLiteral("the kept %1 does not match its checksum").arg(file.name);
            return false;
        }
        if (keepBytes)
            file.bytes = content;
        v.files.append(file);
    }
    if (at != bytes.size()) {
        why = QStringLiteral("it holds more than it describes");
        return false;
    }
    return true;
}

void (*&writeHook())()
{
    static void (*hook)() = nullptr;
    return hook;
}
}

ScopedWriteHook::ScopedWriteHook(void (*hook)()) : Scoped(writeHook(), hook) {}

Store::Store(const QString& archivePath, const QStringList& companions)
    : m_archive(QFileInfo(archivePath).absoluteFilePath()), m_folder(m_archive + QStringLiteral(".versions"))
{
    m_names << QFileInfo(archivePath).fileName() << companions;
    // The player's rows belong to the archive: every version keeps them.
    if (!m_names.contains(TicketFile::playerFile()))
        m_names << TicketFile::playerFile();
}

bool Store::keep(const QString& change, QString& id, QString& why, const QString& undid)
{
    if (!QDir().mkpath(m_folder)) {
        why = QStringLiteral("cannot create the folder %1").arg(m_folder);
        return false;
    }
    // A version that could not be kept leaves no empty folder behind.
    struct EmptyFolder { // NOLINT(cppcoreguidelines-special-member-functions): a guard of this block, never copied
        const QString& folder;
        bool kept = false;
        ~EmptyFolder()
        {
            if (!kept)
                QDir().rmdir(folder);
        }
    } cleanup{m_folder};
    const QDir beside = QFileInfo(m_archive).absoluteDir();
    QJsonArray files;
    QByteArray contents;
    qint64 draws = 0;
    for (const QString& name : m_names) {
        const QString path = beside.filePath(name);
        const QFileInfo info(path);
        QByteArray bytes;
        const bool present = info.exists();
        if (present && (!info.isFile() || !Files::readAll(path, bytes))) {
            why = QStringLiteral("cannot read %1 to keep it").arg(path);
            return false;
        }
        if (name == m_names.constFirst())
            draws = bytes.size() / RawRecord::Size;
        files.append(QJsonObject{{QStringLiteral("name"), name},
                                 {QStringLiteral("present"), present},
                                 {QStringLiteral("size"), double(bytes.size())},
                                 {QStringLiteral("sha256"), QString::fromLatin1(digest(bytes))}});
        contents += bytes;
    }
    const QJsonObject header{{QStringLiteral("time"), QDateTime::currentDateTime().toString(Qt::ISODateWithMs)},
                             {QStringLiteral("change"), change},
                             {QStringLiteral("draws"), double(draws)},
                             {QStringLiteral("undid"), undid},
                             {QStringLiteral("files"), files}};
    const QByteArray bytes = Magic + QJsonDocument(header).toJson(QJsonDocument::Compact) + '\n' + contents;

    const QStringList existing = versionNames(m_folder);
    const int number = existing.isEmpty() ? 1 : numberOf(existing.constFirst()) + 1;
    id = nameOf(number);
    const QString target = QDir(m_folder).filePath(id);
    // Written beside its name and renamed into place: a version is whole or absent.
    QTemporaryFile temporary(target + QStringLiteral(".XXXXXX"));
    if (!temporary.open()) {
        why = QStringLiteral("cannot create a file in %1: %2").arg(m_folder, temporary.errorString());
        return false;
    }
    const qsizetype half = bytes.size() / 2;
    errno = 0;
    bool written = temporary.write(bytes.constData(), half) == half && temporary.flush();
    if (writeHook())
        writeHook()();
    written = written && temporary.write(bytes.constData() + half, bytes.size() - half) == bytes.size() - half &&
              temporary.flush();
    if (!written) {
        why = QStringLiteral("cannot write %1: %2")
                  .arg(temporary.fileName(),
                       errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : temporary.errorString());
        return false;
    }
    if (::fsync(temporary.handle()) != 0 ||
        ::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
        why = QStringLiteral("cannot write %1: %2").arg(target, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    temporary.setAutoRemove(false);
    cleanup.kept = true;
    prune();
    return true;
}

void Store::drop(const QString& id)
{
    if (numberOf(id) < 0)
        return;
    QFile::remove(QDir(m_folder).filePath(id));
    QDir().rmdir(m_folder); // only when empty
}

void Store::prune()
{
    const QDir folder(m_folder);
    // What a writer that was stopped left beside a version's name.
    for (const QString& name : folder.entryList({QStringLiteral("v*.version.*")}, QDir::Files | QDir::Hidden))
        QFile::remove(folder.filePath(name));
    // The newest versions while they fit; from the first that does not, all older ones go.
    qint64 bytes = 0;
    int kept = 0;
    bool full = false;
    for (const QString& name : versionNames(m_folder)) {
        const qint64 size = QFileInfo(folder.filePath(name)).size();
        full = full || (kept > 0 && (kept >= maxKept || bytes + size > maxBytes));
        if (full) {
            QFile::remove(folder.filePath(name));
            continue;
        }
        ++kept;
        bytes += size;
    }
}

bool Store::load(const QString& id, Version& version, QString& why) const
{
    QByteArray bytes;
    if (numberOf(id) < 0 || !Files::readAll(QDir(m_folder).filePath(id), bytes)) {
        why = QStringLiteral("%1 cannot be read").arg(id);
        return false;
    }
    version.id = id;
    version.number = numberOf(id);
    version.size = bytes.size();
    if (!parse(bytes, version, why, true)) {
        why = QStringLiteral("%1 is damaged: %2").arg(id, why);
        return false;
    }
    return true;
}

Listing Store::list() const
{
    Listing listing;
    for (const QString& name : versionNames(m_folder)) {
        QByteArray bytes;
        Version v;
        v.id = name;
        v.number = numberOf(name);
        QString why;
        if (!Files::readAll(QDir(m_folder).filePath(name), bytes))
            why = QStringLiteral("it cannot be read");
        v.size = bytes.size();
        if (why.isEmpty() && parse(bytes, v, why, false))
            listing.versions.append(v);
        else
            listing.damaged << QStringLiteral("%1 is damaged (%2): it is left out.").arg(name, why);
    }
    return listing;
}

QString Store::undoTarget(const Listing& listing) const
{
    QSet<QString> undone;
    for (const Version& v : listing.versions)
        if (!v.undid.isEmpty())
            undone.insert(v.undid);
    for (const Version& v : listing.versions)
        if (v.undid.isEmpty() && !undone.contains(v.id))
            return v.id;
    return {};
}

bool Store::restore(const QString& id, const QString& change, bool asUndo, QString& why)
{
    Version version;
    if (!load(id, version, why))
        return false;
    QString kept;
    if (!keep(change, kept, why, asUndo ? id : QString()))
        return false;
    const QDir beside = QFileInfo(m_archive).absoluteDir();
    // The archive first: when it cannot be written, nothing changed.
    std::stable_sort(version.files.begin(), version.files.end(),
                     [&](const File& a, const File& b) { return a.name == m_names.constFirst() && b.name != a.name; });
    bool first = true;
    for (const File& file : version.files) {
        const QString path = beside.filePath(file.name);
        bool ok = true;
        if (file.present)
            ok = Files::writeAtomically(path, file.bytes, why);
        else if (QFileInfo::exists(path) && !QFile::remove(path)) {
            why = QStringLiteral("cannot remove %1").arg(path);
            ok = false;
        }
        if (!ok) {
            if (first)
                drop(kept);
            return false;
        }
        first = false;
    }
    return true;
}

QString drawChange(const QString& date, const QString& what) { return QStringLiteral("draw of %1 %2").arg(date, what); }

QString timeText(const QDateTime& time) { return time.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")); }

bool undoLast(const QString& archivePath, QString& done, bool& nothing, QString& why, QStringList* damaged)
{
    nothing = false;
    ArchiveLock lock(archivePath);
    if (!lock.tryLock(why))
        return false;
    Store store(archivePath);
    const Listing listing = store.list();
    if (damaged)
        *damaged = listing.damaged;
    const QString target = store.undoTarget(listing);
    if (target.isEmpty()) {
        nothing = true;
        why = QStringLiteral("there is no change to undo");
        return false;
    }
    Version version;
    if (!store.load(target, version, why))
        return false;
    if (!store.restore(target, QStringLiteral("undo of: %1").arg(version.change), true, why))
        return false;
    done = version.change;
    return true;
}

bool restoreVersion(const QString& archivePath, const QString& id, QString& why)
{
    ArchiveLock lock(archivePath);
    if (!lock.tryLock(why))
        return false;
    Store store(archivePath);
    Version version;
    if (!store.load(id, version, why))
        return false;
    return store.restore(id, QStringLiteral("restore of the version of %1").arg(timeText(version.time)), false, why);
}
}
