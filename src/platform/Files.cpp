#include "platform/Files.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace Files {
namespace {
bool& failReplace()
{
    static bool fail = false;
    return fail;
}

QString systemText() { return QString::fromLocal8Bit(std::strerror(errno)); }

int syncDescriptor(int fd)
{
    int rc;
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
}

ScopedReplaceFailure::ScopedReplaceFailure() : m_previous(std::exchange(failReplace(), true)) {}

ScopedReplaceFailure::~ScopedReplaceFailure() { failReplace() = m_previous; }

bool replaceAtomically(const QString& from, const QString& to, QString& why)
{
    if (failReplace()) {
        why = QStringLiteral("replacement refused by the test seam");
        return false;
    }
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (!syncPath(source, O_RDONLY)) {
        why = QStringLiteral("cannot flush %1: %2").arg(from, systemText());
        return false;
    }
    if (::rename(source.constData(), target.constData()) != 0) {
        why = QStringLiteral("cannot rename %1 to %2: %3").arg(from, to, systemText());
        return false;
    }
    // The new name must survive a crash too: flush the folder that holds it. The file is
    // already in place, so a failure here is not a failed replacement.
    syncPath(QFile::encodeName(QFileInfo(to).absolutePath()), O_RDONLY | O_DIRECTORY);
    return true;
}

bool readAll(const QString& path, QByteArray& into)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    into = file.readAll();
    return file.error() == QFileDevice::NoError;
}
}
