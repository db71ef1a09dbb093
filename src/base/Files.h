#pragma once
#include "base/Scoped.h"
// File operations of the update and the import.
#include <QByteArray>
#include <QString>

class QFile;

namespace Files {
// Creates `path` as a new, empty regular file of this program and opens `file` on it for
// reading and writing; its permissions come from the umask. Nothing that exists under that
// name is used, emptied or followed: a file, a link (even a dangling one), a pipe or a device
// there makes it fail. Returns false with the reason in `why`.
bool createExclusive(const QString& path, QFile& file, QString& why);

// Puts `from` in place of `to` in one step, so that `to` is always either the old file or the
// whole new one, also after a crash. When `to` is a symbolic link, the file it leads to is
// replaced and the link stays; the new file takes the permission bits of the one it replaces.
// When `fromHandle` is given (an open descriptor of `from`), the name `from` must still be that
// file. Returns false with the reason in `why` when a step fails; `to` is then untouched.
bool replaceAtomically(const QString& from, const QString& to, QString& why, int fromHandle = -1);

// Writes `bytes` into a new file beside `path` (beside the file it leads to, when it is a link)
// and puts it in place of `path` with replaceAtomically. Returns false with the reason in `why`
// when a step fails; `path` is then untouched and the new file is gone.
bool writeAtomically(const QString& path, const QByteArray& bytes, QString& why);

// Writes what the user saves or exports to `path`: a device or a pipe there is written straight
// into and stays what it is; anything else goes through writeAtomically, so that a failed write
// leaves the old file. False with the system's reason in `why`.
bool writeInto(const QString& path, const QByteArray& bytes, QString& why);

// Writes `bytes` as the new file `path`, whole or not at all, and never over anything that
// appears under that name meanwhile (the name is linked to the written file only when free).
// Returns false with the reason in `why`; `exists` tells that the name was taken.
bool writeNew(const QString& path, const QByteArray& bytes, QString& why, bool* exists = nullptr);

// The whole content of a file; false when it cannot be read, with the system's reason in `why`
// when given.
bool readAll(const QString& path, QByteArray& into, QString* why = nullptr);

// The temporary files "<name>.XXXXXX" that a write of `path` stopped halfway left beside it
// (only that form: the name, a dot and six letters or digits, upper and lower case mixed as a
// temporary file's are; only regular files, never a link).
bool hasLeftovers(const QString& path);
// Removes them. Only the writer of `path` (holding its lock) may call it.
void removeLeftovers(const QString& path);
// At most `cap` bytes of a file, read until its end whatever size it reports (a file of /proc
// says 0, or less than it holds). False when it cannot be read, with the system's reason in
// `why`, or when it holds more than `cap` bytes: then `tooLarge` is set and `into` is empty.
bool readAtMost(const QString& path, qint64 cap, QByteArray& into, QString& why, bool& tooLarge);

// Test seam: while one lives, replaceAtomically fails before it touches anything.
class ScopedReplaceFailure : Scoped<bool> {
public:
    ScopedReplaceFailure();
};
}
