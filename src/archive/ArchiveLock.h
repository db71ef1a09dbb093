#pragma once
// One copy of the program at a time changes the archive. Every writer (the update, the manual
// editor, an import, a delete, a new archive, an undo or a restore of the history, and the
// player's rows in My tickets) holds this lock, a lock file beside the archive, while it
// writes; a second copy that
// cannot take it changes nothing. A lock nobody holds is taken over at once: the lock of a copy
// of this machine that died, and a lock file left empty or unreadable.
#include <QLockFile>
#include <QString>

class ArchiveLock {
public:
    explicit ArchiveLock(const QString& archive);
    ~ArchiveLock();
    ArchiveLock(const ArchiveLock&) = delete;
    ArchiveLock& operator=(const ArchiveLock&) = delete;

    // Takes the lock without waiting. False, with the message for the user in `why`, when
    // another copy holds it or the lock file cannot be created.
    bool tryLock(QString& why);
    bool tryLock();
    // The same, but a refusal throws InOutError with that message.
    void lock();
    void unlock();
    bool isLocked() const { return m_lock.isLocked(); }

    static QString lockFileName(const QString& archive) { return archive + QStringLiteral(".lock"); }

private:
    bool namesOwner() const;
    QString m_name;
    QLockFile m_lock;
};
