#include "archive/ArchiveLock.h"
#include "base/Errors.h"

#include <QCoreApplication>
#include <QThread>
#include <cerrno>
#include <cstring>

ArchiveLock::ArchiveLock(const QString& archive) : m_name(lockFileName(archive)), m_lock(m_name)
{
    // A lock is stale only when the copy that took it is no longer running: an update may hold
    // it through a long download, so its age says nothing.
    m_lock.setStaleLockTime(0);
}

ArchiveLock::~ArchiveLock() { unlock(); }

bool ArchiveLock::tryLock(QString& why)
{
    if (m_lock.isLocked())
        return true;
    errno = 0;
    if (m_lock.tryLock(0))
        return true;
    // QLockFile takes over the lock of a process of this machine that is gone. A lock file that
    // names no process (left empty or cut short by a copy killed while taking it) is stale too
    // unless a live copy holds it, which removeStaleLockFile finds by the file's own lock; the
    // moment between a copy creating the file and writing it is waited out first.
    if (m_lock.error() == QLockFile::LockFailedError && !namesOwner()) {
        QThread::msleep(50);
        errno = 0;
        if (!namesOwner() && m_lock.removeStaleLockFile() && m_lock.tryLock(0))
            return true;
    }
    // The lock's own error leaves out the system's reason (a full disk, say); errno still has it.
    const int error = errno;
    switch (m_lock.error()) {
    case QLockFile::LockFailedError:
        why = QCoreApplication::translate("ArchiveLock",
                                          "Another copy of Sortivo is changing the archive: nothing was changed. "
                                          "Try again when it has finished.");
        break;
    case QLockFile::PermissionError:
        why = QCoreApplication::translate(
                  "ArchiveLock", "Cannot create %1: the archive's folder cannot be written. Nothing was changed.")
                  .arg(m_name);
        break;
    default:
        why = error != 0
                  ? QCoreApplication::translate("ArchiveLock", "Cannot create %1: %2: nothing was changed.")
                        .arg(m_name, QString::fromLocal8Bit(std::strerror(error)))
                  : QCoreApplication::translate("ArchiveLock", "Cannot create %1: nothing was changed.").arg(m_name);
        break;
    }
    return false;
}

bool ArchiveLock::namesOwner() const
{
    qint64 pid = 0;
    QString host, app;
    return m_lock.getLockInfo(&pid, &host, &app);
}

bool ArchiveLock::tryLock()
{
    QString ignored;
    return tryLock(ignored);
}

void ArchiveLock::lock()
{
    QString why;
    if (!tryLock(why))
        throw InOutError(why);
}

void ArchiveLock::unlock()
{
    if (m_lock.isLocked())
        m_lock.unlock();
}
