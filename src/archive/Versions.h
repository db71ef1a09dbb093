#pragma once
// The history of changes: earlier states of the archive, and of the player's rows, kept so that
// every change can be undone.
//
// The history lives in one SQLite database beside the archive, "<archive>.versions.sqlite",
// through Qt's SQL module: every step is a transaction, so an entry is whole or absent, a
// listing reads no kept bytes, and nothing planted beside the archive is ever read as a version.
// It has two tracks that never take each other's places: the archive's (a draw added, modified
// or deleted, an import, an update, a new archive, a restore) and the rows' (edits of the
// player's rows file). An entry of a track keeps that track's file as it was before the change
// (or that it did not exist), when it was kept, what the change was ("import of results.csv:
// 12 draws added"), and a checksum of the kept bytes.
//
// A change goes in three steps: keep (the entry is written as pending, with the hash of the
// file before), the change writes its file, commit (the entry is done, then the oldest entries
// beyond the bounds go). A copy killed in between leaves a pending entry, which the next writer
// (a change, an undo, a restore, the start of the program) settles against the file: a file
// still as it was kept means the change never happened and the entry is dropped; otherwise the
// change happened and the entry is done. An undo is recorded the same way (pending, the file
// written, done), so an undo killed halfway is either finished or forgotten, never recorded
// without being done.
//
// Undo restores the newest done change of its track that no undo has restored yet; the state it
// replaces is kept as an entry of its own kind ("undo of: ..."), so undoing loses nothing and
// can itself be undone by restoring that entry, and it never takes one of the MaxKept places of
// the changes. What is too large to keep (more than MaxBytes) is refused before anything
// changes; the oldest entries beyond MaxKept changes (and MaxKept undo states) a track, or
// beyond MaxBytes together, go only after a change has succeeded.
//
// What a restore writes is checked first, like an import (the archive: whole 26-byte records,
// at most the limit, possible draws); only the archive and the rows file are ever written.
//
// A Store does not lock: its writers hold the archive lock (ArchiveLock). undoLast, undoLastRows,
// restoreVersion and settle take the lock themselves.
#include "base/Scoped.h"
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace Versions {
inline constexpr int MaxKept = 30;
inline constexpr qint64 MaxBytes = 50LL * 1024 * 1024;

enum class Track { Archive = 0, Rows = 1 };

struct Version {
    QString id; // the entry's number as text, e.g. "12"
    qint64 number = 0;
    QDateTime time;
    QString change;       // the change that followed it
    qint64 draws = 0;     // the archive's draws in this version (the archive's track)
    QString undid;        // for the state an undo replaced: the id of the version it restored
    bool undone = false;  // an undo restored it
    qint64 size = 0;      // bytes kept
    bool present = false; // the file existed
    QByteArray bytes;     // only when loaded
};

struct Listing {
    QList<Version> versions; // newest first, without their bytes
    QStringList damaged;     // "version 3 is damaged: ...", one a version
};

class Store {
public:
    // The history of the archive at `archivePath`; the rows' track keeps `rowsPath`.
    explicit Store(const QString& archivePath, Track track = Track::Archive, const QString& rowsPath = {});
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // The database file beside the archive.
    static QString databaseFile(const QString& archivePath);
    // The file this store's track keeps.
    QString trackedFile() const { return m_file; }

    // Keeps the tracked file as it is now as a pending entry that precedes `change`. The new
    // entry's id goes into `id`. False with the reason; nothing changed then.
    bool keep(const QString& change, QString& id, QString& why);
    // The change of entry `id` was written: the entry is done, then the oldest entries beyond
    // the bounds go.
    void commit(const QString& id);
    // Removes an entry kept for a change that did not happen.
    void drop(const QString& id);
    // Settles what a copy killed halfway left (see above), temporary files of the tracked file
    // included. The caller holds the archive lock. False when the database cannot be used,
    // with the reason.
    bool settle(QString& why);
    // Whether anything waits to be settled: a pending entry of any track, an old versions
    // folder not taken over yet. Reads only, without the lock.
    bool unsettled() const;

    // The done entries of the track, newest first; reads no kept bytes.
    Listing list() const;
    // One entry read whole and checked; false with the reason when it is damaged or gone.
    bool load(const QString& id, Version& version, QString& why) const;
    // The version an undo restores now: the newest change that no undo has restored; empty
    // when there is nothing to undo.
    QString undoTarget(const Listing& listing) const;
    // Puts the file of version `id` in place (in one step). As an undo, the state it replaces is
    // kept as an undo's entry; otherwise the restore is a change like any other.
    bool restore(const QString& id, const QString& change, bool asUndo, QString& why);

    // Bounds, changed by tests.
    int maxKept = MaxKept;
    qint64 maxBytes = MaxBytes;

private:
    bool open(QString& why) const;
    bool takeOverFolder(QString& why);
    bool readTracked(bool& present, QByteArray& bytes, QString& why) const;
    bool checkRestorable(const Version& version, QString& why) const;
    bool writeTracked(const Version& version, QString& why) const;
    void prune(qint64 newest);
    QString m_archive;
    QString m_file;
    Track m_track;
    QString m_connection;
    mutable bool m_open = false;
};

// The description of a change of one draw, as versions record it: "draw of 28/06/2024 deleted".
QString drawChange(const QString& date, const QString& what);

// A change's description as the player reads it. The history records every change in English,
// so that it reads the same whatever language wrote it; the forms the program writes are shown
// in the language it speaks (an undo's inner change too), any other text as it stands.
QString shownChange(const QString& change);

// Undoes the last change of the archive at `archivePath` under the archive lock. `done` tells
// what was undone; `damaged` gets a line for each version that was skipped as damaged.
// False with the reason; `nothing` is set when there was nothing to undo (and nothing changed).
bool undoLast(const QString& archivePath, QString& done, bool& nothing, QString& why, QStringList* damaged = nullptr);
// Undoes the last edit of the player's rows `rowsPath` (beside the archive `archivePath`) from
// the rows' own history, under the archive lock; the archive is not touched.
bool undoLastRows(const QString& archivePath, const QString& rowsPath, QString& done, bool& nothing, QString& why);
// Restores version `id` under the archive lock; the restore can itself be undone.
bool restoreVersion(const QString& archivePath, const QString& id, QString& why);
// At the start of the program: when something was left by a copy killed halfway (a pending
// entry, a temporary file of the archive or the rows file), settles it under the archive lock.
void settle(const QString& archivePath);
// "28/06/2024 21:05:13" as the versions are listed.
QString timeText(const QDateTime& time);

// Test seam: while one lives, `hook` runs at every step of a change, an undo or a restore
// (before and after each transaction and each write of the file).
class ScopedStepHook : Scoped<void (*)()> {
public:
    explicit ScopedStepHook(void (*hook)());
};
}
