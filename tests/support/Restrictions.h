#pragma once
// Real refusals of the system for the tests: files that may not be written, a disk that is full.
#include <QString>
#include <sys/resource.h>

namespace testing {

// While alive, the test's thread reaches files as an ordinary user would, so that permission
// bits refuse it even when the tests run as root (which ignores them). Only the thread that
// creates it is affected. `folder` becomes reachable (and writable when asked) for that user.
class OrdinaryUser {
public:
    explicit OrdinaryUser(const QString& folder, bool folderWritable = true);
    ~OrdinaryUser();
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

private:
    QString m_folder;
    int m_previous = -1;
};

// While alive, no file may grow past `bytes`: a write beyond fails with "File too large", as
// writes fail on a full disk, after writing what still fits.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_handler)(int) = nullptr;
};
}
