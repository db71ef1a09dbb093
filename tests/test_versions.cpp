// The history of changes: undo steps back one change at a time, 30 changes deep, and is itself
// undoable; the archive and the player's rows have histories of their own; the bounds refuse
// before and prune after; crafted entries are never restored; a kill at any step of a change or
// an undo is settled by the next run; locks nobody holds are taken over; the folder of earlier
// releases is taken over once; a killed write's temporary files go.
#include "archive/ArchiveLock.h"
#include "archive/Versions.h"
#include "base/Files.h"
#include "base/Game.h"
#include "support/CoreSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <csignal>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testing;

namespace {
const QString Rows = QStringLiteral("schedine.txt");

// Keeps the file of `track` as a version for `change`, writes `bytes` over it and commits, as
// every change of the program does.
void change(const QString& what, const QByteArray& bytes, Versions::Track track = Versions::Track::Archive)
{
    Versions::Store store(Game::archiveFile(), track);
    QString id, why;
    QVERIFY2(store.keep(what, id, why), qPrintable(why));
    QVERIFY2(Files::writeAtomically(store.trackedFile(), bytes, why), qPrintable(why));
    store.commit(id);
}

QString undo(Versions::Track track = Versions::Track::Archive, QStringList* damaged = nullptr)
{
    QString done, why;
    bool nothing = false;
    const bool undone = track == Versions::Track::Archive
                            ? Versions::undoLast(Game::archiveFile(), done, nothing, why, damaged)
                            : Versions::undoLastRows(Game::archiveFile(), Rows, done, nothing, why);
    if (!undone)
        return nothing ? QStringLiteral("nothing") : why;
    return done;
}

qsizetype versionCount(Versions::Track track = Versions::Track::Archive)
{
    return Versions::Store(Game::archiveFile(), track).list().versions.size();
}

QByteArray draws(int count, quint32 seed = 1) { return ArchiveBuilder().simulated(count, seed).bytes(); }

QString sha(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Runs one statement straight on the history, as someone crafting the database would; the
// first value it gives.
QVariant sql(const QString& statement, const QVariantList& values = {})
{
    QVariant first;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("crafter"));
        db.setDatabaseName(Versions::Store::databaseFile(Game::archiveFile()));
        QSqlQuery q(db);
        if (db.open() && q.prepare(statement)) {
            for (const QVariant& v : values)
                q.addBindValue(v);
            if (q.exec() && q.next())
                first = q.value(0);
        }
        if (q.lastError().isValid())
            first = q.lastError().text();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("crafter"));
    return first;
}

void plant(int track, int kind, const QByteArray& bytes, const QString& checksum)
{
    QCOMPARE(sql(QStringLiteral("INSERT INTO entries(track, kind, state, time, change, present, size, bytes, sha) "
                                "VALUES(?, ?, 1, '2024-01-01T10:00:00.000', 'crafted', 1, ?, ?, ?)"),
                 {track, kind, bytes.size(), bytes, checksum}),
             QVariant());
}

// A child process that runs `body`, killed at the `killAt`-th step of the history; true when it
// was killed, false when the body ended before that step.
int stepsSeen = 0;
int killAt = 0;
template <typename Body>
bool killedAt(int step, Body body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        killAt = step;
        stepsSeen = 0;
        Versions::ScopedStepHook hook([] {
            if (++stepsSeen == killAt)
                ::raise(SIGKILL);
        });
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// A version file of the folder earlier releases kept, with the rows as they kept them.
void writeOldVersion(const QString& name, const QString& what, const QByteArray& archive, const QString& undid = {})
{
    const QString header = QStringLiteral(R"({"time":"2024-06-28T21:05:13.000","change":"%1","undid":"%2","files":[)"
                                          R"({"name":"estrazioni.dat","present":true,"size":%3,"sha256":"%4"},)"
                                          R"({"name":"schedine.txt","present":true,"size":4,"sha256":"%5"}]})")
                               .arg(what, undid)
                               .arg(archive.size())
                               .arg(sha(archive), sha("old\n"));
    QDir().mkpath(Game::archiveFile() + QStringLiteral(".versions"));
    writeFile(QDir(Game::archiveFile() + QStringLiteral(".versions")).filePath(name),
              "SORTIVO VERSION 1\n" + header.toUtf8() + '\n' + archive + "old\n");
}
}

class VersionsTest : public QObject {
    Q_OBJECT
private slots:
    void undoStepsBackOneChangeAtATime()
    {
        WorkDir dir;
        const QByteArray a = draws(3), b = draws(5), c = draws(4, 9);
        QCOMPARE(undo(), QStringLiteral("nothing"));
        change(QStringLiteral("first"), a); // from no archive at all
        change(QStringLiteral("second"), b);
        change(QStringLiteral("third"), c);

        QCOMPARE(undo(), QStringLiteral("third"));
        QCOMPARE(readFile(dir.archivePath()), b);
        QCOMPARE(undo(), QStringLiteral("second"));
        QCOMPARE(readFile(dir.archivePath()), a);
        // A change after an undo, then undo again: back to where the change started, then on.
        change(QStringLiteral("fourth"), c);
        QCOMPARE(undo(), QStringLiteral("fourth"));
        QCOMPARE(readFile(dir.archivePath()), a);
        QCOMPARE(undo(), QStringLiteral("first"));
        QVERIFY(!QFile::exists(dir.archivePath()));
        QCOMPARE(undo(), QStringLiteral("nothing"));

        // Nothing was lost: every state is still a version, and a restore can be undone.
        const Versions::Listing listing = Versions::Store(Game::archiveFile()).list();
        QCOMPARE(listing.versions.size(), 8);
        QString why;
        const Versions::Version third = listing.versions[listing.versions.size() - 3]; // kept before "third"
        QCOMPARE(third.change, QStringLiteral("third"));
        QCOMPARE(third.draws, 5);
        QVERIFY2(Versions::restoreVersion(Game::archiveFile(), third.id, why), qPrintable(why));
        QCOMPARE(readFile(dir.archivePath()), b);
        QVERIFY(undo().startsWith(QStringLiteral("restore of the version of ")));
        QVERIFY(!QFile::exists(dir.archivePath()));
    }

    void thirtyUndosReachThirtyChangesBack()
    {
        WorkDir dir;
        for (int i = 1; i <= 35; ++i)
            change(QStringLiteral("import %1").arg(i), draws(i));
        QCOMPARE(versionCount(), Versions::MaxKept);
        for (int i = 35; i > 35 - Versions::MaxKept; --i)
            QCOMPARE(undo(), QStringLiteral("import %1").arg(i));
        QCOMPARE(readFile(dir.archivePath()), draws(5));
        QCOMPARE(undo(), QStringLiteral("nothing"));
        QCOMPARE(readFile(dir.archivePath()), draws(5));
        // Every state an undo replaced is kept beside the 30 changes, and can be restored.
        QCOMPARE(versionCount(), 2 * Versions::MaxKept);
    }

    void archiveAndRowsHaveHistoriesOfTheirOwn()
    {
        WorkDir dir;
        writeFile(dir.file(Rows), "1 2 3 4 5 + 1 2\n");
        change(QStringLiteral("import"), draws(2));
        change(QStringLiteral("row added"), "1 2 3 4 5 + 1 2\n6 7 8 9 10 + 3 4\n", Versions::Track::Rows);
        // Undoing the import leaves the rows as they are now.
        QCOMPARE(undo(), QStringLiteral("import"));
        QVERIFY(!QFile::exists(dir.archivePath()));
        QCOMPARE(readFile(dir.file(Rows)), QByteArray("1 2 3 4 5 + 1 2\n6 7 8 9 10 + 3 4\n"));
        // Undoing the rows' edit leaves the archive alone.
        change(QStringLiteral("import again"), draws(3));
        QCOMPARE(undo(Versions::Track::Rows), QStringLiteral("row added"));
        QCOMPARE(readFile(dir.file(Rows)), QByteArray("1 2 3 4 5 + 1 2\n"));
        QCOMPARE(readFile(dir.archivePath()), draws(3));
        QCOMPARE(undo(Versions::Track::Rows), QStringLiteral("nothing"));
        // Many edits of the rows never take the archive's places.
        for (int i = 0; i < 40; ++i)
            change(QStringLiteral("edit"), QByteArray::number(i), Versions::Track::Rows);
        QCOMPARE(versionCount(), 3); // the import, its undo, the second import
        QCOMPARE(undo(), QStringLiteral("import again"));
    }

    void boundsRefuseBeforeAndPruneOnlyAfterASuccess()
    {
        WorkDir dir;
        for (int i = 1; i <= 3; ++i)
            change(QString::number(i), draws(i));
        Versions::Store store(Game::archiveFile());
        store.maxKept = 3;
        QString id, why;
        // A change whose write fails (a full disk) deletes no version.
        {
            Files::ScopedReplaceFailure failing;
            QVERIFY(store.keep(QStringLiteral("failed"), id, why));
            QVERIFY(!Files::writeAtomically(dir.archivePath(), draws(9), why));
            store.drop(id);
        }
        QCOMPARE(store.list().versions.size(), 3);
        QCOMPARE(store.list().versions.constLast().change, QStringLiteral("1"));
        // A file too large to keep is refused before anything changes.
        store.maxBytes = draws(3).size() - 1;
        QVERIFY(!store.keep(QStringLiteral("too large"), id, why));
        QVERIFY2(why.contains(QStringLiteral("too large to keep")), qPrintable(why));
        QCOMPARE(store.list().versions.size(), 3);
        // After a success, only the newest that fit together stay.
        store.maxBytes = draws(3).size() + draws(2).size();
        QVERIFY(store.keep(QStringLiteral("fits"), id, why));
        QVERIFY(Files::writeAtomically(dir.archivePath(), draws(1), why));
        store.commit(id);
        QStringList changes;
        for (const Versions::Version& v : store.list().versions)
            changes << v.change;
        QCOMPARE(changes, (QStringList{QStringLiteral("fits"), QStringLiteral("3")}));
    }

    void craftedEntriesAreNeverRestored_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("checksum");
        QByteArray impossible = draws(2);
        impossible[30] = char(99); // a main number of the second draw
        QTest::newRow("27 bytes") << draws(1) + "x" << true;
        QTest::newRow("40,000 records") << draws(40000) << true;
        QTest::newRow("impossible number") << impossible << true;
        QTest::newRow("wrong checksum") << draws(2) << false;
    }

    void craftedEntriesAreNeverRestored()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, checksum);
        WorkDir dir;
        change(QStringLiteral("first"), draws(3));
        change(QStringLiteral("second"), draws(4));
        plant(0, 0, bytes, checksum ? sha(bytes) : sha("other"));
        plant(7, 0, draws(1), sha(draws(1))); // of no track the program writes
        plant(0, 9, draws(1), sha(draws(1))); // of no kind
        const QString crafted = Versions::Store(Game::archiveFile()).list().versions.constFirst().id;
        QString why;
        QVERIFY(!Versions::restoreVersion(Game::archiveFile(), crafted, why));
        QCOMPARE(readFile(dir.archivePath()), draws(4));
        // Undo says what it skipped, and undoes the change the program recorded.
        QStringList damaged;
        QCOMPARE(undo(Versions::Track::Archive, &damaged), QStringLiteral("second"));
        QCOMPARE(damaged.size(), 1);
        QVERIFY2(damaged[0].startsWith(QStringLiteral("version %1 is damaged").arg(crafted)), qPrintable(damaged[0]));
        QCOMPARE(readFile(dir.archivePath()), draws(3));
        QCOMPARE(versionCount(), 4); // the foreign entries are never listed
        {
            Versions::Store store(Game::archiveFile());
            store.maxKept = 1;
            QString id;
            QVERIFY(store.keep(QStringLiteral("pruning"), id, why));
            store.commit(id);
            QCOMPARE(store.list().versions.size(), 2); // the newest change and undo state
        }
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM entries WHERE track = 7 OR kind = 9")), QVariant(2)); // kept
    }

    void aKillAtEveryStepIsSettledByTheNextRun_data()
    {
        QTest::addColumn<bool>("undoing");
        QTest::newRow("change") << false;
        QTest::newRow("undo") << true;
    }

    void aKillAtEveryStepIsSettledByTheNextRun()
    {
        QFETCH(bool, undoing);
        int killed = 0, finished = 0, rolledBack = 0;
        for (int step = 1;; ++step) {
            WorkDir dir;
            change(QStringLiteral("first"), draws(5));
            change(QStringLiteral("second"), draws(6));
            const QByteArray before = draws(6);
            const QByteArray after = undoing ? draws(5) : draws(7);
            if (!killedAt(step, [&] { undoing ? void(undo()) : change(QStringLiteral("third"), after); }))
                break;
            ++killed;
            Versions::settle(Game::archiveFile()); // the next start
            const QByteArray now = readFile(dir.archivePath());
            QVERIFY2(now == before || now == after, qPrintable(QString::number(step)));
            (now == after ? finished : rolledBack)++;
            // Asking again gives what was asked: the change is undone (or the undo done) once.
            if (undoing)
                QCOMPARE(undo(), QString::fromLatin1(now == after ? "first" : "second"));
            else
                QCOMPARE(undo(), QString::fromLatin1(now == after ? "third" : "second"));
            QCOMPARE(readFile(dir.archivePath()), now != after ? draws(5) : undoing ? QByteArray() : before);
            QCOMPARE(Versions::Store(Game::archiveFile()).unsettled(), false);
        }
        QVERIFY(killed >= 4);
        qInfo("%s: %d kill points, %d finished, %d rolled back", undoing ? "undo" : "change", killed, finished,
              rolledBack);
    }

    void locksNobodyHoldsAreTakenOver()
    {
        WorkDir dir;
        const QString lockFile = ArchiveLock::lockFileName(Game::archiveFile());
        // A copy that died holding the lock, one killed while writing it, and one that wrote junk.
        const pid_t child = ::fork();
        if (child == 0) {
            ArchiveLock lock(Game::archiveFile());
            ::_exit(lock.tryLock() ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(QFile::exists(lockFile));
        for (const QByteArray& left : {QByteArray("kept"), QByteArray(), QByteArray("\x01junk\n")}) {
            if (left != "kept")
                writeFile(lockFile, left);
            ArchiveLock lock(Game::archiveFile());
            QString why;
            QVERIFY2(lock.tryLock(why), qPrintable(why));
        }
        // A live copy's lock refuses, also while its file is still empty.
        ArchiveLock live(Game::archiveFile());
        QVERIFY(live.tryLock());
        QString why;
        QVERIFY(!ArchiveLock(Game::archiveFile()).tryLock(why));
        QVERIFY2(why.startsWith(QStringLiteral("Another copy")), qPrintable(why));
        live.unlock();
        writeFile(lockFile, QByteArray());
        const int fd = ::open(QFile::encodeName(lockFile).constData(), O_RDWR);
        QVERIFY(fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0);
        QVERIFY(!ArchiveLock(Game::archiveFile()).tryLock());
        ::close(fd);
    }

    void theFolderOfEarlierReleasesIsTakenOverOnce()
    {
        WorkDir dir;
        writeOldVersion(QStringLiteral("v000001.version"), QStringLiteral("first"), draws(2));
        writeOldVersion(QStringLiteral("v000002.version"), QStringLiteral("second"), draws(3));
        writeOldVersion(QStringLiteral("v000003.version"), QStringLiteral("undo of: second"), draws(4),
                        QStringLiteral("v000002.version"));
        writeFile(dir.file(QStringLiteral("estrazioni.dat.versions/evil.sh")), "rm -rf ~\n");
        writeFile(dir.archivePath(), draws(3));
        writeFile(dir.file(Rows), "mine\n");
        Versions::settle(Game::archiveFile());
        QCOMPARE(versionCount(), 3);
        QCOMPARE(undo(), QStringLiteral("first")); // "second" was undone already
        QCOMPARE(readFile(dir.archivePath()), draws(2));
        QCOMPARE(readFile(dir.file(Rows)), QByteArray("mine\n")); // the old versions' rows stay out
        // Only its own files went; what is left is never read again.
        QCOMPARE(QDir(dir.file(QStringLiteral("estrazioni.dat.versions"))).entryList(QDir::Files),
                 QStringList{QStringLiteral("evil.sh")});
        writeOldVersion(QStringLiteral("v000009.version"), QStringLiteral("late"), draws(9));
        Versions::settle(Game::archiveFile());
        QCOMPARE(versionCount(), 4); // the three and the undo
    }

    void aKilledWritesTemporaryFilesGoAtTheNextStart()
    {
        WorkDir dir;
        writeFile(dir.archivePath(), draws(2));
        const QStringList left{QStringLiteral("estrazioni.dat.aB3dE9"), QStringLiteral("estrazioni.dat.QwErTy"),
                               QStringLiteral("schedine.txt.x8YuT0")};
        const QStringList kept{QStringLiteral("estrazioni.dat.backup"), QStringLiteral("estrazioni.dat.202406"),
                               QStringLiteral("estrazioni.dat.Ab12"), QStringLiteral("estrazioni.dat.Ab12Cd7"),
                               QStringLiteral("estrazioni.dat.lInKed")};
        for (const QString& name : left + kept.mid(0, 4))
            writeFile(dir.file(name), "partial");
        QVERIFY(QFile::link(dir.file(QStringLiteral("estrazioni.dat.backup")), dir.file(kept.constLast())));
        QVERIFY(QDir().mkdir(dir.file(QStringLiteral("estrazioni.dat.DiRect"))));
        Versions::settle(Game::archiveFile());
        for (const QString& name : left)
            QVERIFY2(!QFile::exists(dir.file(name)), qPrintable(name));
        for (const QString& name : kept + QStringList{QStringLiteral("estrazioni.dat.DiRect")})
            QVERIFY2(QFileInfo(dir.file(name)).exists(), qPrintable(name));
        QCOMPARE(readFile(dir.archivePath()), draws(2));
    }
};

QTEST_GUILESS_MAIN(VersionsTest)
#include "test_versions.moc"
