/*
 * Scoped changes to folder permissions, the thread's filesystem user and the file size limit, each
 * undone by its destructor.
 */
#include "support/Restrictions.h"

#include <QFile>
#include <csignal>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testing {

OrdinaryUser::OrdinaryUser(const QString& folder, bool folderWritable) : m_folder(folder)
{
    ::chmod(QFile::encodeName(folder).constData(), folderWritable ? 0777 : 0555);
    // Only root switches its filesystem uid, as permission bits already bind other users;
    // otherwise m_previous stays -1 and the destructor restores nothing.
    if (::geteuid() == 0)
        m_previous = ::setfsuid(65534); // nobody
}

OrdinaryUser::~OrdinaryUser()
{
    if (m_previous >= 0)
        ::setfsuid(uid_t(m_previous));
    ::chmod(QFile::encodeName(m_folder).constData(), 0700);
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    // Past the limit the system also sends SIGXFSZ, which would end the process.
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &m_previous);
    rlimit limit = m_previous;
    // Only the soft limit changes; the hard limit is kept, and the destructor puts back the whole
    // previous pair.
    limit.rlim_cur = rlim_t(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &m_previous);
    std::signal(SIGXFSZ, m_handler);
}
}
