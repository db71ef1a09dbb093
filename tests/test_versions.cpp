// The archive's versions: undo steps back one change at a time and is itself undoable, a
// restore can be undone, the oldest versions go beyond the limits, damaged versions are never
// restored, and a writer killed halfway leaves archive and versions whole.
#include "archive/Versions.h"
#include "base/Files.h"
#include "base/Game.h"
#include "support/CoreSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace testing;

namespace {
const QString Tickets = QStringLiteral("tickets.dat");

// Keeps the files as a version for `change`, then writes `bytes` as the new archive, as every
// change of the program does.
void change(const QString& what, const QByteArray& bytes)
{
    Versions::Store store(Game::archiveFile(), {Tickets});
    QString id, why;
    QVERIFY2(store.keep(what, id, why), qPrintable(why));
    QVERIFY2(Files::writeAtomically(Game::archiveFile(), bytes, why), qPrintable(why));
}

QString undo()
{
    QString done, why;
    bool nothing = false;
    if (!Versions::undoLast(Game::archiveFile(), done, nothing, why))
        return nothing ? QStringLiteral("nothing") : why;
    return done;
}

QStringList idsOf(const Versions::Listing& listing)
{
    QStringList ids;
    for (const Versions::Version& v : listing.versions)
        ids << v.id;
    return ids;
}

QByteArray draws(int count, quint32 seed = 1) { return ArchiveBuilder().simulated(count, seed).bytes(); }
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
        Versions::Store store(Game::archiveFile());
        const Versions::Listing listing = store.list();
        QVERIFY(listing.damaged.isEmpty());
        QString why;
        const Versions::Version third = listing.versions[listing.versions.size() - 3]; // kept before "third"
        QCOMPARE(third.change, QStringLiteral("third"));
        QCOMPARE(third.draws, 5);
        QVERIFY2(Versions::restoreVersion(Game::archiveFile(), third.id, why), qPrintable(why));
        QCOMPARE(readFile(dir.archivePath()), b);
        QVERIFY(undo().startsWith(QStringLiteral("restore of the version of ")));
        QVERIFY(!QFile::exists(dir.archivePath()));
    }

    void aSecondFileTravelsWithTheArchive()
    {
        WorkDir dir;
        writeFile(dir.archivePath(), draws(2));
        change(QStringLiteral("tickets appear"), draws(2));
        writeFile(dir.file(Tickets), "ticket rows");
        change(QStringLiteral("archive grows"), draws(3));
        writeFile(dir.file(Tickets), "other rows");
        QCOMPARE(undo(), QStringLiteral("archive grows"));
        QCOMPARE(readFile(dir.file(Tickets)), QByteArray("ticket rows"));
        QCOMPARE(undo(), QStringLiteral("tickets appear"));
        QVERIFY(!QFile::exists(dir.file(Tickets)));
        QCOMPARE(readFile(dir.archivePath()), draws(2));
    }

    void oldestVersionsGoBeyondTheLimits()
    {
        WorkDir dir;
        for (int i = 1; i <= Versions::MaxKept + 3; ++i)
            change(QString::number(i), draws(i));
        Versions::Store store(Game::archiveFile(), {Tickets});
        Versions::Listing listing = store.list();
        QCOMPARE(listing.versions.size(), Versions::MaxKept);
        QCOMPARE(listing.versions.constFirst().change, QString::number(Versions::MaxKept + 3));
        QCOMPARE(listing.versions.constLast().change, QStringLiteral("4"));

        // Beyond the byte limit only the newest that fit stay, the newest always.
        store.maxBytes = listing.versions[0].size + listing.versions[1].size; // not the next, larger one
        QString id, why;
        QVERIFY(store.keep(QStringLiteral("big"), id, why)); // a little larger than the newest before
        QCOMPARE(idsOf(store.list()), QStringList{id});
    }

    void damagedVersionIsNeverRestored_data()
    {
        QTest::addColumn<qsizetype>("cut"); // bytes kept of the version file, -1: one byte changed
        QTest::newRow("one byte changed") << qsizetype(-1);
        QTest::newRow("cut in the data") << qsizetype(200);
        QTest::newRow("cut in the description") << qsizetype(30);
        QTest::newRow("empty") << qsizetype(0);
    }

    void damagedVersionIsNeverRestored()
    {
        QFETCH(qsizetype, cut);
        WorkDir dir;
        change(QStringLiteral("first"), draws(10));
        change(QStringLiteral("second"), draws(20));
        Versions::Store store(Game::archiveFile());
        const QString newest = store.list().versions.constFirst().id;
        const QString path = QDir(store.folder()).filePath(newest);
        QByteArray bytes = readFile(path);
        if (cut < 0)
            bytes[bytes.size() - 5] = char(bytes[bytes.size() - 5] ^ 1);
        else
            bytes.truncate(cut);
        writeFile(path, bytes);

        QString done, why;
        bool nothing = false;
        QStringList damaged;
        QVERIFY(Versions::undoLast(Game::archiveFile(), done, nothing, why, &damaged));
        QCOMPARE(damaged.size(), 1);
        QVERIFY2(damaged[0].startsWith(newest + QStringLiteral(" is damaged")), qPrintable(damaged[0]));
        QCOMPARE(done, QStringLiteral("first")); // the damaged one was skipped
        QVERIFY(!QFile::exists(dir.archivePath()));
        Versions::Version v;
        QVERIFY(!store.load(newest, v, why));
        QVERIFY(!Versions::restoreVersion(Game::archiveFile(), newest, why));
    }

    void killedWriterLeavesArchiveAndVersionsWhole()
    {
        WorkDir dir;
        change(QStringLiteral("first"), draws(300));
        const QByteArray archive = readFile(dir.archivePath());
        Versions::Store store(Game::archiveFile());
        const QStringList before = idsOf(store.list());

        const pid_t child = ::fork();
        if (child == 0) {
            Versions::ScopedWriteHook kill([] { ::raise(SIGKILL); });
            QString id, why;
            store.keep(QStringLiteral("killed"), id, why);
            ::_exit(0); // not reached
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        QCOMPARE(readFile(dir.archivePath()), archive);
        const Versions::Listing after = store.list();
        QCOMPARE(idsOf(after), before);
        QVERIFY(after.damaged.isEmpty());
        // The next change goes on as usual and clears what the killed writer left.
        change(QStringLiteral("next"), draws(301));
        QCOMPARE(QDir(store.folder()).entryList(QDir::Files).size(), 2);
        QCOMPARE(undo(), QStringLiteral("next"));
        QCOMPARE(readFile(dir.archivePath()), archive);
    }
};

QTEST_GUILESS_MAIN(VersionsTest)
#include "test_versions.moc"
