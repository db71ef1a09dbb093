#pragma once
// File operations of the update.
#include <QByteArray>
#include <QString>

namespace Files {
// Flushes `from` to the disk and renames it over `to` in one step, so that `to` is always
// either the old file or the whole new one, also after a crash. Returns false with the reason
// in `why` when a step fails; `to` is then untouched.
bool replaceAtomically(const QString& from, const QString& to, QString& why);

// The whole content of a file; false when it cannot be read.
bool readAll(const QString& path, QByteArray& into);

// Test seam: while one lives, replaceAtomically fails before it touches anything.
class ScopedReplaceFailure {
public:
    ScopedReplaceFailure();
    ~ScopedReplaceFailure();
    ScopedReplaceFailure(const ScopedReplaceFailure&) = delete;
    ScopedReplaceFailure& operator=(const ScopedReplaceFailure&) = delete;

private:
    bool m_previous;
};
}
