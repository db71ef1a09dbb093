#include "base/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Files {
namespace {
// The reasons a failed step gives, which the messages show.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(Files)
};

bool& failReplace()
{
    static bool fail = false;
    return fail;
}

QString systemText() { return QString::fromLocal8Bit(std::strerror(errno)); }

int syncDescriptor(int fd)
{
    int rc = 0;
    do
        rc = ::fsync(fd);
    while (rc != 0 && errno == EINTR);
    return rc;
}

// fsync of a path opened with `flags`; false with errno set on failure.
bool syncPath(const QByteArray& path, int flags)
{
    const int fd = ::open(path.constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const int rc = syncDescriptor(fd);
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return rc == 0;
}

// Closes a descriptor this file opened itself when it goes out of scope.
struct OwnedDescriptor {
    int fd = -1;
    OwnedDescriptor() = default;
    // One owner only: a copy would close the descriptor twice.
    OwnedDescriptor(const OwnedDescriptor&) = delete;
    OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;
    ~OwnedDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The file a name stands for: the name itself, or the file a symbolic link leads to.
QString resolvedTarget(const QString& name)
{
    const QFileInfo info(name);
    if (!info.isSymLink())
        return name;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical; // a dangling link: its target
}

// The permission bits a file created now gets.
mode_t defaultMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Writes the whole of `fd` into a new file beside `target`, with `mode`, and renames it over
// `target`: the replacement when the two lie on different file systems.
bool copyOver(int fd, const QString& target, mode_t mode, QString& why)
{
    QTemporaryFile copy(target + QStringLiteral(".XXXXXX"));
    if (!copy.open()) {
        why = Say::tr("cannot create a file beside %1: %2").arg(target, copy.errorString());
        return false;
    }
    char buffer[65536];
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            why = Say::tr("cannot read the new file: %1").arg(systemText());
            return false;
        }
        if (got == 0)
            break;
        if (copy.write(buffer, got) != got) {
            why = Say::tr("cannot write %1: %2").arg(copy.fileName(), copy.errorString());
            return false;
        }
        at += got;
    }
    if (!copy.flush() || ::fchmod(copy.handle(), mode) != 0 || syncDescriptor(copy.handle()) != 0) {
        why = Say::tr("cannot write %1: %2").arg(copy.fileName(), systemText());
        return false;
    }
    if (::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
        why = Say::tr("cannot rename %1 to %2: %3").arg(copy.fileName(), target, systemText());
        return false;
    }
    copy.setAutoRemove(false);
    return true;
}
}

namespace {
// The leftovers beside `path`, by their names in its folder.
QStringList leftovers(const QString& path)
{
    const QFileInfo info(path);
    const QRegularExpression form(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(info.fileName())));
    const QDir folder = info.absoluteDir();
    QStringList found;
    for (const QString& name :
         folder.entryList({info.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden | QDir::System)) {
        struct stat st {};
        // QTemporaryFile's six characters mix cases and digits: a suffix of one case or digits
        // alone ("backup", "202406") is more likely a copy the user made, and is left.
        const QString tail = name.right(6);
        const bool mixed = tail != tail.toLower() && tail != tail.toUpper();
        if (form.match(name).hasMatch() && mixed &&
            ::lstat(QFile::encodeName(folder.filePath(name)).constData(), &st) == 0 && S_ISREG(st.st_mode))
            found << folder.filePath(name);
    }
    return found;
}
}

bool hasLeftovers(const QString& path) { return !leftovers(path).isEmpty(); }

void removeLeftovers(const QString& path)
{
    for (const QString& name : leftovers(path))
        QFile::remove(name);
}

ScopedReplaceFailure::ScopedReplaceFailure() : Scoped(failReplace(), true) {}

bool createExclusive(const QString& path, QFile& file, QString& why)
{
    // O_EXCL: only a file this call creates; with O_CREAT it never follows a link in the last
    // component, and O_NOFOLLOW says so once more.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        why = Say::tr("Cannot create %1: %2").arg(path, systemText());
        return false;
    }
    if (!file.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        why = Say::tr("Cannot open %1: %2").arg(path, file.errorString());
        ::close(fd);
        return false;
    }
    return true;
}

bool replaceAtomically(const QString& from, const QString& to, QString& why, int fromHandle)
{
    if (failReplace()) {
        why = QStringLiteral("replacement refused by the test seam");
        return false;
    }
    const QByteArray source = QFile::encodeName(from);
    OwnedDescriptor owned;
    int fd = fromHandle;
    if (fd < 0) {
        owned.fd = ::open(source.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        fd = owned.fd;
        if (fd < 0) {
            why = Say::tr("cannot open %1: %2").arg(from, systemText());
            return false;
        }
    }
    // What is renamed must be the file that was written and checked, a plain file.
    struct stat written {};
    struct stat named {};
    if (::fstat(fd, &written) != 0 || ::lstat(source.constData(), &named) != 0 || !S_ISREG(named.st_mode) ||
        written.st_dev != named.st_dev || written.st_ino != named.st_ino) {
        why = Say::tr("%1 is no longer the file that was written").arg(from);
        return false;
    }

    // An archive reached through a link is replaced where it lies, and keeps its permissions.
    const QString target = resolvedTarget(to);
    const QByteArray targetPath = QFile::encodeName(target);
    struct stat old {};
    const mode_t mode = ::stat(targetPath.constData(), &old) == 0 ? mode_t(old.st_mode & 07777) : defaultMode();
    if (::fchmod(fd, mode) != 0) {
        why = Say::tr("cannot set the permissions of %1: %2").arg(from, systemText());
        return false;
    }
    if (syncDescriptor(fd) != 0) {
        why = Say::tr("cannot flush %1: %2").arg(from, systemText());
        return false;
    }
    if (::rename(source.constData(), targetPath.constData()) != 0) {
        if (errno != EXDEV) {
            why = Say::tr("cannot rename %1 to %2: %3").arg(from, target, systemText());
            return false;
        }
        if (!copyOver(fd, target, mode, why))
            return false;
        ::unlink(source.constData());
    }
    // The new name must survive a crash too: flush the folder that holds it. The file is
    // already in place, so a failure here is not a failed replacement.
    syncPath(QFile::encodeName(QFileInfo(target).absolutePath()), O_RDONLY | O_DIRECTORY);
    return true;
}

bool writeAtomically(const QString& path, const QByteArray& bytes, QString& why)
{
    // Beside the file the name stands for, so that the rename stays on one file system.
    QTemporaryFile temporary(resolvedTarget(QFileInfo(path).absoluteFilePath()) + QStringLiteral(".XXXXXX"));
    if (!temporary.open()) {
        why = Say::tr("cannot create a file beside %1: %2").arg(path, temporary.errorString());
        return false;
    }
    errno = 0;
    if (temporary.write(bytes) != bytes.size() || !temporary.flush()) {
        // The system's reason (a full disk, say); Qt's text may only say "Unknown error".
        why = Say::tr("cannot write %1: %2")
                  .arg(temporary.fileName(), errno != 0 ? systemText() : temporary.errorString());
        return false;
    }
    // Once renamed, the temporary name is gone and removing it at the end does nothing.
    return replaceAtomically(temporary.fileName(), path, why, temporary.handle());
}

bool writeInto(const QString& path, const QByteArray& bytes, QString& why)
{
    struct stat st {};
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), &st) != 0 || S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))
        return writeAtomically(path, bytes, why);
    OwnedDescriptor out;
    out.fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (out.fd < 0) {
        why = Say::tr("cannot open %1: %2").arg(path, systemText());
        return false;
    }
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(out.fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            why = Say::tr("cannot write %1: %2").arg(path, n < 0 ? systemText() : Say::tr("nothing written"));
            return false;
        }
        done += qsizetype(n);
    }
    return true;
}

bool writeNew(const QString& path, const QByteArray& bytes, QString& why, bool* exists)
{
    if (exists)
        *exists = false;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QTemporaryFile temporary(absolute + QStringLiteral(".XXXXXX"));
    if (!temporary.open()) {
        why = Say::tr("cannot create a file beside %1: %2").arg(path, temporary.errorString());
        return false;
    }
    if (temporary.write(bytes) != bytes.size() || !temporary.flush() || syncDescriptor(temporary.handle()) != 0) {
        why = Say::tr("cannot write %1: %2").arg(temporary.fileName(), temporary.errorString());
        return false;
    }
    ::fchmod(temporary.handle(), defaultMode());
    // link() fails when the name exists, so nothing that appeared meanwhile is replaced.
    if (::link(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(absolute).constData()) != 0) {
        if (exists)
            *exists = errno == EEXIST;
        why = Say::tr("cannot create %1: %2").arg(path, systemText());
        return false;
    }
    syncPath(QFile::encodeName(QFileInfo(absolute).absolutePath()), O_RDONLY | O_DIRECTORY);
    return true; // the temporary name goes with `temporary`
}

bool readAtMost(const QString& path, qint64 cap, QByteArray& into, QString& why, bool& tooLarge)
{
    tooLarge = false;
    into.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        why = file.errorString();
        return false;
    }
    // The buffer grows with what arrives, never with what the file says it holds; whole pieces
    // are asked for (a file of /proc may refuse odd sizes).
    constexpr qint64 Piece = 1 << 20;
    for (;;) {
        const qint64 room = Piece;
        const qsizetype at = into.size();
        into.resize(at + qsizetype(room));
        const qint64 got = file.read(into.data() + at, room);
        if (got < 0) {
            why = file.errorString();
            into.clear();
            return false;
        }
        into.resize(at + qsizetype(got));
        if (into.size() > cap) {
            tooLarge = true;
            into.clear();
            return false;
        }
        if (got == 0)
            return true;
    }
}

bool readAll(const QString& path, QByteArray& into, QString* why)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        into = file.readAll();
    if (file.isOpen() && file.error() == QFileDevice::NoError)
        return true;
    if (why)
        *why = file.errorString();
    return false;
}
}
