#pragma once
// Earlier versions of the archive, kept so that every change can be undone.
//
// Before each change (a draw added, modified or deleted, an import, an update, a new archive,
// a restore) the files of the archive are kept as they were, as one version, in the folder
// beside the archive, "<archive>.versions". A version records when it was kept, what the
// change was ("import of results.csv: 12 draws added"), the archive's draw count, and the
// files themselves: the archive, and any other file that lives beside it and belongs to it
// (a name given to the Store, and always the player's rows, TicketFile::playerFile(); a file
// that did not exist is kept as absent, and restoring it removes the file again).
//
// Each version is one file, "v<number>.version", written beside its final name and renamed
// into place, so that a version is either whole or absent; a checksum over every kept file
// finds a damaged one, which is listed as damaged and never restored. The newest MaxKept
// versions are kept, and no more than MaxBytes of them together (the newest always stays).
//
// Undo restores the newest version that an undo has not restored yet; the state it replaces
// is kept as a version too (marked as the undo's), so nothing is lost by undoing, and a second
// undo goes one change further back. Restoring a version chosen from the list is a change like
// any other and can itself be undone.
//
// A Store does not lock: its writers hold the archive lock (ArchiveLock). undoLast and
// restore take the lock themselves.
#include "base/Scoped.h"
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace Versions {
inline constexpr int MaxKept = 30;
inline constexpr qint64 MaxBytes = 50LL * 1024 * 1024;

// One file of a version; `name` is its name in the archive's folder.
struct File {
    QString name;
    bool present = false;
    QByteArray bytes;
};

struct Version {
    QString id; // the version's file name, e.g. "v000012.version"
    int number = 0;
    QDateTime time;
    QString change;   // the change that followed it
    qint64 draws = 0; // the archive's draws in this version
    QString undid;    // for the state an undo replaced: the id of the version it restored
    qint64 size = 0;  // bytes of the version file
    QList<File> files;
};

// What the folder holds: the whole versions, newest first, and what was wrong with the others.
struct Listing {
    QList<Version> versions; // files not read (list only)
    QStringList damaged;     // "v000003.version is damaged: ...", one a file
};

class Store {
public:
    // The versions of the archive at `archivePath`; `companions` are further file names in the
    // archive's folder that each version keeps with it.
    explicit Store(const QString& archivePath, const QStringList& companions = {});

    QString folder() const { return m_folder; }

    // Keeps the files as they are now as a new version that precedes `change`, then drops the
    // versions beyond the limits. The new version's id goes into `id`. False with the reason.
    bool keep(const QString& change, QString& id, QString& why, const QString& undid = {});
    // Removes a version kept for a change that did not happen (and the folder when empty).
    void drop(const QString& id);

    Listing list() const;
    // One version read whole and checked; false with the reason when it is damaged or gone.
    bool load(const QString& id, Version& version, QString& why) const;
    // The version an undo restores now: the newest one that is not an undo's own and that no
    // undo has restored; empty when there is nothing to undo.
    QString undoTarget(const Listing& listing) const;
    // Puts the files of version `id` in place (each written in one step), first keeping the
    // present state as a version for `change` (marked as an undo's when `asUndo`).
    bool restore(const QString& id, const QString& change, bool asUndo, QString& why);

    // Limits, changed by tests.
    int maxKept = MaxKept;
    qint64 maxBytes = MaxBytes;

private:
    void prune();
    QString m_archive;
    QString m_folder;
    QStringList m_names; // the archive's file name first, then the companions
};

// The description of a change of one draw, as versions record it: "draw of 28/06/2024 deleted".
QString drawChange(const QString& date, const QString& what);

// Undoes the last change of the archive at `archivePath` under the archive lock. `done` tells
// what was undone; `damaged` gets a line for each version file that was skipped as damaged.
// False with the reason; `nothing` is set when there was nothing to undo.
bool undoLast(const QString& archivePath, QString& done, bool& nothing, QString& why, QStringList* damaged = nullptr);
// Restores version `id` under the archive lock; the restore can itself be undone.
bool restoreVersion(const QString& archivePath, const QString& id, QString& why);
// "28/06/2024 21:05:13" as the versions are listed.
QString timeText(const QDateTime& time);

// Test seam: while one lives, `hook` runs when half of a version file is written.
class ScopedWriteHook : Scoped<void (*)()> {
public:
    explicit ScopedWriteHook(void (*hook)());
};
}
