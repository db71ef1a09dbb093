// The command line: import and export without a window, their summaries and exit statuses,
// through the unit the program's main calls and through the built program itself.
#include "support/MarkingTranslator.h"
#include "support/Restrictions.h"
#include "support/TestSupport.h"

#include "archive/ArchiveLock.h"
#include "archive/SimulatedDraws.h"
#include "base/Files.h"
#include "base/Game.h"
#include "main/ArchiveTransfer.h"
#include "main/CommandLine.h"
#include "stats/FairnessFigures.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTextStream>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testing;

namespace {
struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

Outcome cli(const QStringList& arguments)
{
    Outcome o;
    {
        QTextStream out(&o.out);
        QTextStream err(&o.err);
        o.status = CommandLine::run(QStringList{QStringLiteral("sortivo")} + arguments, out, err);
    }
    return o;
}

const QByteArray twoDraws = "date,n1,n2,n3,n4,n5,e1,e2\n"
                            "18/01/2013,5,12,20,30,40,3,7\n"
                            "15/02/2013,49,1,33,18,27,8,1\n";
const QByteArray badRow = "22/11/2013,7,44,2,39,11,2,9\n"; // Euronumber 9

ArchiveBuilder twoDrawArchive()
{
    ArchiveBuilder b;
    b.draw(QStringLiteral("18/01/2013"), {5, 12, 20, 30, 40}, {3, 7});
    b.draw(QStringLiteral("15/02/2013"), {49, 1, 33, 18, 27}, {8, 1});
    return b;
}

QString archive() { return Game::archiveFile(); }

}

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void importExitStatuses();
    void nothingIsWrittenWhenNothingCanBeDone();
    void dryRunWritesNothing();
    void exportThenImportGivesTheSameArchive();
    void optionMistakes();
    void importThenUndoGivesTheArchiveBack();
    void undoOfAReadOnlyArchiveAndVersionsOfANewFolder();
    void exportNeverHarmsWhatItWritesOver();
    void theBuiltProgramWorksWithoutADisplay();
    void checkTicketsHandWorkedTable();
    void checkFairnessPrintsTheWindowsFigures();
    void untrustedFilesAreRefusedOrShownSafely();
    void messagesAreTranslatedFiguresAndCsvAreNot();
    void reasonsThatSayNothingWasChangedAreNotSaidTwice();
};

void CommandLineTest::importExitStatuses()
{
    {
        WorkDir dir;
        writeFile(dir.file("clean.csv"), twoDraws);
        const Outcome o = cli({"--import", "clean.csv"});
        QCOMPARE(o.status, int(CommandLine::Done));
        QVERIFY2(o.out.contains("New draws: 2"), qPrintable(o.out));
        QCOMPARE(o.err, QString());
        QCOMPARE(readFile(archive()), twoDrawArchive().bytes());

        // The same file again adds nothing and leaves the archive alone.
        const Outcome again = cli({"--import", "clean.csv"});
        QCOMPARE(again.status, int(CommandLine::Done));
        QVERIFY(again.out.contains("Already present: 2"));
        QCOMPARE(readFile(archive()), twoDrawArchive().bytes());
    }
    {
        // A rejected row: what is valid is still imported, and the status says rows were left out.
        WorkDir dir;
        writeFile(dir.file("bad.csv"), twoDraws + badRow);
        const Outcome o = cli({"--import", "bad.csv"});
        QCOMPARE(o.status, int(CommandLine::RowsLeftOut));
        QVERIFY2(o.out.contains("Rejected, line 4: 22/11/2013,7,44,2,39,11,2,9 - Euronumber 9 is outside 1-8"),
                 qPrintable(o.out));
        QCOMPARE(readFile(archive()), twoDrawArchive().bytes());
    }
    {
        // A conflict with the archive is listed and not applied; the new draw goes in by date.
        WorkDir dir;
        twoDrawArchive().writeTo(archive());
        writeFile(dir.file("conflict.csv"), "01/02/2013 1 2 3 4 5 1 2\n15/02/2013 49 1 33 18 26 8 1\n");
        const Outcome o = cli({"--import", "conflict.csv"});
        QCOMPARE(o.status, int(CommandLine::RowsLeftOut));
        QVERIFY2(o.out.contains("Conflicts: 1"), qPrintable(o.out));
        ArchiveBuilder expected;
        expected.draw(QStringLiteral("18/01/2013"), {5, 12, 20, 30, 40}, {3, 7});
        expected.draw(QStringLiteral("01/02/2013"), {1, 2, 3, 4, 5}, {1, 2});
        expected.draw(QStringLiteral("15/02/2013"), {49, 1, 33, 18, 27}, {8, 1});
        QCOMPARE(readFile(archive()), expected.bytes());
    }
}

void CommandLineTest::nothingIsWrittenWhenNothingCanBeDone()
{
    WorkDir dir;
    // A file that cannot be read, or holds no draws.
    Outcome o = cli({"--import", "missing.csv"});
    QCOMPARE(o.status, int(CommandLine::NothingDone));
    QCOMPARE(o.out, QString());
    QVERIFY2(o.err.contains(dir.file("missing.csv") + ": there is no such file"), qPrintable(o.err));
    writeFile(dir.file("words.txt"), "no draws\nin here\n");
    QCOMPARE(cli({"--import", "words.txt"}).status, int(CommandLine::NothingDone));
    QVERIFY(!QFile::exists(archive()));

    // A write that fails halfway leaves the old archive whole and nothing beside it.
    twoDrawArchive().writeTo(archive());
    writeFile(dir.file("new.csv"), "01/03/2013,1,2,3,4,5,1,2\n");
    {
        const Files::ScopedReplaceFailure failing;
        o = cli({"--import", "new.csv"});
    }
    QCOMPARE(o.status, int(CommandLine::NothingDone));
    QVERIFY2(o.err.contains("the archive was not changed"), qPrintable(o.err));
    QCOMPARE(readFile(archive()), twoDrawArchive().bytes());
    // Beside it only the history, which holds no version of a change that did not happen.
    QCOMPARE(QDir().entryList(QDir::Files),
             (QStringList{"estrazioni.dat", "estrazioni.dat.versions.sqlite", "new.csv", "words.txt"}));
    QCOMPARE(cli({"--versions"}).status, int(CommandLine::RowsLeftOut));
    // A full disk is named as the system names it, whether the lock or the version meets it.
    for (const qint64 room : {20, 200}) {
        {
            FileSizeLimit full(room);
            o = cli({"--import", "new.csv"});
        }
        QCOMPARE(o.status, int(CommandLine::NothingDone));
        QVERIFY2(o.err.contains("File too large") && !o.err.contains("Unknown error"), qPrintable(o.err));
        QCOMPARE(readFile(archive()), twoDrawArchive().bytes());
    }

    // While another copy holds the archive lock, nothing is written.
    {
        ArchiveLock other(archive());
        QVERIFY(other.tryLock());
        o = cli({"--import", "new.csv"});
    }
    QCOMPARE(o.status, int(CommandLine::NothingDone));
    QVERIFY2(o.err.contains("Another copy") && o.err.count("changed") == 1, qPrintable(o.err));
    QCOMPARE(readFile(archive()), twoDrawArchive().bytes());

    // An archive that would pass the limit is not touched.
    ArchiveBuilder full;
    full.simulated(int(Game::MaxArchiveDraws));
    full.writeTo(archive());
    writeFile(dir.file("late.csv"), "01/01/2099,1,2,3,4,5,1,2\n");
    o = cli({"--import", "late.csv"});
    QCOMPARE(o.status, int(CommandLine::NothingDone));
    QVERIFY2(o.err.contains("more than the " + QString::number(Game::MaxArchiveDraws)), qPrintable(o.err));
    QCOMPARE(QFileInfo(archive()).size(), Game::MaxArchiveDraws * RawRecord::Size);
}

void CommandLineTest::dryRunWritesNothing()
{
    WorkDir dir;
    writeFile(dir.file("bad.csv"), twoDraws + badRow);
    Outcome o = cli({"--import", "bad.csv", "--dry-run"});
    QCOMPARE(o.status, int(CommandLine::RowsLeftOut));
    QVERIFY(o.out.contains("New draws: 2"));
    QVERIFY(!QFile::exists(archive()));

    ArchiveBuilder one;
    one.draw(QStringLiteral("18/01/2013"), {5, 12, 20, 30, 40}, {3, 7});
    one.writeTo(archive());
    o = cli({"--import", "bad.csv", "--dry-run"});
    QVERIFY(o.out.contains("New draws: 1"));
    QCOMPARE(readFile(archive()), one.bytes());
}

void CommandLineTest::exportThenImportGivesTheSameArchive()
{
    WorkDir dir;
    QDir().mkdir("source");
    ArchiveBuilder draws;
    draws.simulated(120, 7);
    draws.writeTo(dir.file("source/estrazioni.dat"));

    // The file is named from the starting folder; the archive is the one in --archive-dir.
    Outcome o = cli({"--archive-dir", "source", "--export", "draws.csv"});
    QCOMPARE(o.status, int(CommandLine::Done));
    QVERIFY2(o.out.contains("Exported 120 draws"), qPrintable(o.out));
    QVERIFY(readFile(dir.file("draws.csv")).startsWith("date,n1,n2,n3,n4,n5,e1,e2\n"));

    QDir::setCurrent(dir.path()); // each run of the program starts afresh
    o = cli({"--archive-dir", "copy/made", "--import", "draws.csv"});
    QCOMPARE(o.status, int(CommandLine::Done));
    QCOMPARE(readFile(dir.file("copy/made/estrazioni.dat")), draws.bytes());

    // Without an archive there is nothing to export.
    QDir::setCurrent(dir.path());
    o = cli({"--archive-dir", "empty", "--export", "none.csv"});
    QCOMPARE(o.status, int(CommandLine::NothingDone));
    QVERIFY(!QFile::exists(dir.file("none.csv")));
}

void CommandLineTest::optionMistakes()
{
    WorkDir dir;
    for (const QStringList& wrong :
         {QStringList{"--import", "a.csv", "--export", "b.csv"}, QStringList{"--dry-run"},
          QStringList{"--archive-dir", "x", "--user-data"}, QStringList{"--imprt", "a"}, QStringList{"stray"}}) {
        const Outcome o = cli(wrong);
        QCOMPARE(o.status, int(CommandLine::UsageError));
        QVERIFY2(o.err.contains("sortivo --help"), qPrintable(wrong.join(' ')));
    }
    QVERIFY(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    const Outcome help = cli({"--help"});
    QCOMPARE(help.status, int(CommandLine::Done));
    QVERIFY(help.out.contains("--import <FILE>") && help.out.contains("--dry-run"));
    QVERIFY2(help.out.contains("2 nothing done; 64 wrong options"), qPrintable(help.out));
    // Without a home there is no user's data folder: nothing under the root is written.
    {
        const QByteArray home = qgetenv("HOME"), data = qgetenv("XDG_DATA_HOME");
        qunsetenv("HOME");
        qunsetenv("XDG_DATA_HOME");
        const Outcome o = cli({"--user-data", "--undo"});
        qputenv("HOME", home);
        if (!data.isEmpty())
            qputenv("XDG_DATA_HOME", data);
        QCOMPARE(o.status, int(CommandLine::UsageError));
        QVERIFY2(o.err.contains("--user-data needs HOME"), qPrintable(o.err));
    }
    QVERIFY(cli({"--version"}).out.startsWith("Sortivo "));
}

void CommandLineTest::importThenUndoGivesTheArchiveBack()
{
    WorkDir dir;
    QCOMPARE(cli({"--undo"}).status, int(CommandLine::RowsLeftOut)); // nothing to undo
    twoDrawArchive().writeTo(archive());
    const QByteArray before = readFile(archive());
    writeFile(dir.file("more.csv"), "date,n1,n2,n3,n4,n5,e1,e2\n22/11/2013,7,44,2,39,11,2,6\n");
    QCOMPARE(cli({"--import", "more.csv"}).status, int(CommandLine::Done));

    Outcome o = cli({"--versions"});
    QCOMPARE(o.status, int(CommandLine::Done));
    QVERIFY2(o.out.contains(QRegularExpression("\\* \\d\\d/\\d\\d/\\d{4} [0-9:]{8}  2 draws  import of more.csv: 1 "
                                               "draw added\n")),
             qPrintable(o.out));
    // Not while another copy changes the archive.
    {
        ArchiveLock other(archive());
        QVERIFY(other.tryLock());
        o = cli({"--undo"});
    }
    QCOMPARE(o.status, int(CommandLine::NothingDone));
    QVERIFY2(o.err.startsWith("Another copy") && o.err.count("nothing", Qt::CaseInsensitive) == 1, qPrintable(o.err));
    QVERIFY(readFile(archive()) != before);
    o = cli({"--undo"});
    QCOMPARE(o.status, int(CommandLine::Done));
    QVERIFY2(o.out.startsWith("Undone: import of more.csv: 1 draw added."), qPrintable(o.out));
    QCOMPARE(readFile(archive()), before);
    // The undo is kept too: nothing is lost, and there is nothing further to undo.
    QCOMPARE(cli({"--undo"}).status, int(CommandLine::RowsLeftOut));
    QCOMPARE(readFile(archive()), before);
}

void CommandLineTest::undoOfAReadOnlyArchiveAndVersionsOfANewFolder()
{
    WorkDir dir;
    twoDrawArchive().writeTo(archive());
    writeFile(dir.file("more.csv"), "date,n1,n2,n3,n4,n5,e1,e2\n22/11/2013,7,44,2,39,11,2,6\n");
    QCOMPARE(cli({"--import", "more.csv"}).status, int(CommandLine::Done));
    const QByteArray imported = readFile(archive());
    // Another user may not write the archive: the undo is refused as the import is, and is
    // still there to do for the archive's owner.
    QVERIFY(QFile::setPermissions(archive(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    Outcome o;
    {
        OrdinaryUser user(dir.path());
        o = cli({"--undo"});
    }
    QCOMPARE(o.status, int(CommandLine::NothingDone));
    QVERIFY2(o.err.contains("is read-only: it can be viewed but not changed"), qPrintable(o.err));
    QCOMPARE(readFile(archive()), imported);
    QVERIFY(QFile::setPermissions(archive(), QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(cli({"--undo"}).out.startsWith("Undone: import of more.csv"));
    QCOMPARE(readFile(archive()), twoDrawArchive().bytes());

    // A new folder is made for --versions, which says there is no version yet.
    for (const QStringList& where : {QStringList{"--archive-dir", dir.file("new")}, QStringList{"--user-data"}}) {
        const QByteArray data = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.file("home")));
        o = cli(where + QStringList{"--versions"});
        if (data.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", data);
        QDir::setCurrent(dir.path());
        QCOMPARE(o.status, int(CommandLine::RowsLeftOut));
        QVERIFY2(o.out.startsWith("No earlier version of ") && o.out.endsWith(" is kept yet.\n"), qPrintable(o.out));
    }
    QVERIFY(QFileInfo(dir.file("new")).isDir());
}

void CommandLineTest::exportNeverHarmsWhatItWritesOver()
{
    WorkDir dir;
    twoDrawArchive().writeTo(archive());
    const QByteArray before = readFile(archive());
    writeFile(dir.file("old.csv"), "old contents\n");
    QVERIFY(QFile::link(dir.archivePath(), dir.file("link.csv")));
    QVERIFY(::mkfifo(QFile::encodeName(dir.file("pipe")).constData(), 0600) == 0);
    struct Case {
        const char* target;
        const char* error; // empty: exported
    };
    for (const Case& c : {Case{"estrazioni.dat", "is the archive itself"}, Case{"link.csv", "is the archive itself"},
                          Case{"/dev/null", ""}, Case{"/dev/full", "No space left on device"}}) {
        const Outcome o = cli({"--export", c.target});
        QCOMPARE(o.status, int(*c.error ? CommandLine::NothingDone : CommandLine::Done));
        QVERIFY2(o.err.contains(QLatin1String(c.error)), qPrintable(o.err));
        QCOMPARE(readFile(archive()), before);
    }
    for (const QString& device : {QStringLiteral("/dev/null"), QStringLiteral("/dev/full")})
        QVERIFY(QFileInfo(device).exists() && !QFileInfo(device).isFile());

    // A full disk keeps the old file and says so.
    {
        FileSizeLimit full(10);
        const Outcome o = cli({"--export", "old.csv"});
        QCOMPARE(o.status, int(CommandLine::NothingDone));
        QVERIFY2(o.err.contains("File too large"), qPrintable(o.err));
    }
    QCOMPARE(readFile(dir.file("old.csv")), QByteArray("old contents\n"));

    // "-" is standard output; a pipe is written into and stays a pipe; a pipe as archive is
    // refused rather than read forever.
    const Outcome o = cli({"--export", "-"});
    QCOMPARE(o.status, int(CommandLine::Done));
    QVERIFY(o.out.startsWith("date,n1,n2,n3,n4,n5,e1,e2\n18/01/2013,5,12,20,30,40,3,7\n"));
    const int reader = ::open(QFile::encodeName(dir.file("pipe")).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    QCOMPARE(cli({"--export", "pipe"}).status, int(CommandLine::Done));
    QByteArray piped(4096, '\0');
    const ssize_t got = ::read(reader, piped.data(), size_t(piped.size()));
    ::close(reader);
    QCOMPARE(piped.left(qsizetype(got)), o.out.toUtf8());
    QVERIFY(QFileInfo(dir.file("pipe")).exists() && !QFileInfo(dir.file("pipe")).isFile());
    QVERIFY(::rename(QFile::encodeName(dir.file("pipe")).constData(), QFile::encodeName(archive()).constData()) == 0);
    for (const QStringList& args : {QStringList{"--export", "x.csv"}, QStringList{"--import", "old.csv"}})
        QVERIFY2(cli(args).err.contains("is not a regular file"), qPrintable(args.join(' ')));
    // A results file past the cap is refused unread.
    QFile huge(dir.file("huge.csv"));
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(65LL * 1024 * 1024));
    huge.close();
    QVERIFY(cli({"--import", "huge.csv"}).err.contains("more than the 64 MB a results file may have"));
    QFile::remove(archive()); // the pipe
    writeFile(dir.file("weekdays.csv"), "Xyz 28/06/2024;5;12;20;30;40;3;7\n");
    const Outcome unread = cli({"--import", "weekdays.csv"});
    QCOMPARE(unread.status, int(CommandLine::NothingDone));
    QVERIFY2(unread.err.contains("line 1, column 1: \"Xyz 28/06/2024\" is not a date"), qPrintable(unread.err));
    // Wrong options have their own status; a dry run makes no folder.
    QCOMPARE(cli({"--bogus"}).status, int(CommandLine::UsageError));
    QCOMPARE(cli({"--archive-dir", "new/folder", "--import", "old.csv", "--dry-run"}).status,
             int(CommandLine::NothingDone));
    QVERIFY(!QFileInfo::exists(dir.file("new")));
}

void CommandLineTest::theBuiltProgramWorksWithoutADisplay()
{
    WorkDir dir;
    writeFile(dir.file("clean.csv"), twoDraws);
    writeFile(dir.file("bad.csv"), twoDraws + badRow);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    auto run = [&](const QStringList& arguments, QByteArray* out = nullptr, QByteArray* err = nullptr) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(SORTIVO_BINARY), arguments);
        if (!p.waitForFinished(60000))
            return -1;
        if (out)
            *out = p.readAllStandardOutput();
        if (err)
            *err = p.readAllStandardError();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    QByteArray out, err;
    QCOMPARE(run({"--archive-dir", "a", "--import", "clean.csv"}, &out, &err), 0);
    QVERIFY2(out.contains("New draws: 2") && err.isEmpty(), err.constData());
    QCOMPARE(run({"--archive-dir", "b", "--import", "bad.csv"}, &out, &err), 1);
    QVERIFY(out.contains("Rejected: 1"));
    QCOMPARE(run({"--archive-dir", "c", "--import", "missing.csv"}, &out, &err), 2);
    QVERIFY(out.isEmpty() && err.contains("missing.csv"));
    QCOMPARE(run({"--archive-dir", "a", "--export", "a.csv"}), 0);
    QCOMPARE(readFile(dir.file("a.csv")), twoDraws);
    QCOMPARE(run({"--no-such-option"}), 64);
    // A file that reports no size and reads without end is refused, not read until memory runs out.
    QCOMPARE(run({"--check-tickets", "/proc/self/pagemap"}, &out, &err), 2);
    QCOMPARE(err, QByteArray("Cannot read the rows file /proc/self/pagemap: it is larger than 32 MB, the most a "
                             "rows file may hold.\n"));
}

// A system row of 6 + 3 (18 rows) and a row against two draws: the table worked out by hand.
// Fair draw: 2 draws x 19 rows = 38 rows of 5 + 2, times P(m) P(e).
void CommandLineTest::checkTicketsHandWorkedTable()
{
    WorkDir dir;
    ArchiveBuilder()
        .draw("23/02/2024", {7, 8, 9, 11, 12}, {5, 6}) // before --from
        .draw("01/03/2024", {1, 2, 3, 4, 5}, {1, 2})
        .draw("08/03/2024", {1, 2, 10, 20, 30}, {1, 3})
        .writeTo(archive());
    const QByteArray rows = "# my rows\n1 2 3 4 5 6 + 1 2 3 # system of 18 rows\n10,20,30,40,50,3,4\n";
    writeFile(dir.file("rows.txt"), rows);
    const QString table = "category,hits,fair_draw_expects\n"
                          "5+2,1,0.00\n5+1,2,0.00\n5+0,0,0.00\n"
                          "4+2,5,0.00\n4+1,10,0.00\n4+0,0,0.00\n"
                          "3+2,0,0.01\n3+1,1,0.08\n3+0,0,0.10\n"
                          "2+2,4,0.09\n2+1,8,1.09\n2+0,0,1.36\n"
                          "1+2,2,0.48\n1+1,4,5.73\n1+0,0,7.16\n"
                          "0+2,0,0.78\n0+1,0,9.39\n0+0,1,11.74\n";
    Outcome o = cli({"--check-tickets", "rows.txt", "--from", "01/03/2024"});
    QCOMPARE(o.status, int(CommandLine::Done));
    QCOMPARE(o.out, table);
    QCOMPARE(o.err, QString());
    QCOMPARE(cli({"--check-tickets", "rows.txt", "--from", "1/3/2024", "--to", "08/03/2024"}).out, table);
    // The whole archive by default: 3 draws x 19 rows.
    o = cli({"--check-tickets", "rows.txt"});
    QVERIFY2(o.out.endsWith("0+0,20,17.61\n"), qPrintable(o.out)); // and 19 rows of 0+0 in the first draw

    // A bad row is named on standard error; the valid rows are still checked.
    writeFile(dir.file("rows.txt"), rows + "5 12 20 30 51 + 3 7\n");
    o = cli({"--check-tickets", "rows.txt", "--from", "01/03/2024"});
    QCOMPARE(o.status, int(CommandLine::RowsLeftOut));
    QCOMPARE(o.out, table);
    QCOMPARE(o.err, QStringLiteral("line 4: main number 51 is outside 1-50\n"));

    // No control byte of the file, nor of its name, reaches the terminal.
    writeFile(dir.file("rows.txt"), rows + "5 12 \x1b[2J 30 40 + 3 7 # \x1b]0;x\x07\n");
    o = cli({"--check-tickets", "rows.txt", "--from", "01/03/2024"});
    QCOMPARE(o.status, int(CommandLine::RowsLeftOut));
    QCOMPARE(o.err, QStringLiteral("line 4: \"\\x1b[2J\" is not a number\n"));
    o = cli({"--check-tickets", "\x1b[2Jmissing.txt"});
    QVERIFY2(o.err.contains("/\\x1b[2Jmissing.txt: there is no such file") && !o.err.contains(u'\x1b'),
             qPrintable(o.err));

    writeFile(dir.file("bad.txt"), "1 2 3\n");
    o = cli({"--check-tickets", "bad.txt"});
    QCOMPARE(o.status, int(CommandLine::NothingDone));
    QCOMPARE(o.out, QString());
    QVERIFY(o.err.startsWith("line 1: 3 numbers"));
    // An unreadable file is nothing done; a wrong option, a missing FILE or a bad date is a usage error.
    QVERIFY(QDir().mkdir("folder.txt"));
    const struct {
        QStringList args;
        int status;
    } refused[] = {
        {{"--check-tickets", "missing.txt"}, CommandLine::NothingDone},
        {{"--check-tickets", "folder.txt"}, CommandLine::NothingDone},
        {{"--check-tickets"}, CommandLine::UsageError},
        {{"--check-tickets", "rows.txt", "--from", "31/02/2024"}, CommandLine::UsageError},
        {{"--check-tickets", "rows.txt", "--to", "2024-03-08"}, CommandLine::UsageError},
        {{"--check-tickets", "rows.txt", "--from", "08/03/2024", "--to", "01/03/2024"}, CommandLine::UsageError},
        {{"--check-tickets", "rows.txt", "--form", "01/03/2024"}, CommandLine::UsageError},
        {{"--check-tickets", "rows.txt", "--export", "a.csv"}, CommandLine::UsageError},
        {{"--from", "01/03/2024"}, CommandLine::UsageError},
    };
    for (const auto& r : refused) {
        o = cli(r.args);
        QVERIFY2(o.status == r.status && o.out.isEmpty() && !o.err.isEmpty(),
                 qPrintable(r.args.join(' ') + ": " + QString::number(o.status) + ' ' + o.err));
    }
    QVERIFY(cli({"--check-tickets", "."}).err.endsWith(": it is not a plain file.\n"));
}

// The fair-draw check as CSV: the grid and the tests of the same core as the window, over the
// whole archive and over a period.
void CommandLineTest::checkFairnessPrintsTheWindowsFigures()
{
    WorkDir dir;
    ArchiveBuilder b;
    b.simulated(600, 11).writeTo(archive());
    const FairnessFigures::Figures f = FairnessFigures::compute(raw(b.draws()));
    Outcome o = cli({"--check-fairness"});
    QCOMPARE(o.status, int(CommandLine::Done));
    QCOMPARE(o.err, QString());
    const QStringList lines = o.out.split(u'\n');
    QCOMPARE(lines.size(), 1 + 58 + 1 + 1 + 7 + 1); // the last line ends too
    QCOMPARE(lines[0], "pool,number,frequency,expected,range_low,range_high,delay,delay_chance,expected_with_delay");
    for (const auto& [line, pool, row] :
         {std::tuple{1, "main", f.main.rows[0]}, std::tuple{50, "main", f.main.rows[49]},
          std::tuple{58, "euro", f.euro.rows[7]}}) {
        const QStringList cells = lines[line].split(u',');
        QCOMPARE(cells.size(), 9);
        QCOMPARE(cells[0], QString::fromLatin1(pool));
        QCOMPARE(cells[1].toInt(), row.number);
        QCOMPARE(cells[2].toLongLong(), row.frequency);
        QCOMPARE(cells[4].toLongLong(), row.fair.low);
        QCOMPARE(cells[5].toLongLong(), row.fair.high);
        QCOMPARE(cells[6].toLongLong(), row.delay);
        QVERIFY(std::abs(cells[7].toDouble() - row.delayChance) < 1e-6);
    }
    QCOMPARE(lines[59], QString());
    QCOMPARE(lines[60], "test,figure,degrees_of_freedom,chance,error,range_low,range_high,finding");
    QCOMPARE(lines[61].section(u',', 0, 2),
             QStringLiteral("main_frequencies,%1,49").arg(f.main.fairness.statistic, 0, 'f', 3));
    QCOMPARE(lines[66], QStringLiteral("duets_never_drawn,%1,,,,%2,%3,")
                            .arg(f.duetsNeverDrawn)
                            .arg(f.duetRange99.low)
                            .arg(f.duetRange99.high));
    QVERIFY(!f.verdict.unusual());
    QCOMPARE(lines[67], QStringLiteral("verdict,consistent,,%1,%2,,,")
                            .arg(f.verdict.falseAlarms.rate, 0, 'f', 4)
                            .arg(f.verdict.falseAlarms.error, 0, 'f', 4));

    // From 23/03/2012 to the end of 2012: 41 weekly draws, too few for a verdict.
    o = cli({"--check-fairness", "--to", "31/12/2012"});
    QCOMPARE(o.status, int(CommandLine::Done));
    qint64 drawn = 0;
    for (const QString& line : o.out.split(u'\n'))
        if (line.startsWith(QLatin1StringView("main,")))
            drawn += line.section(u',', 2, 2).toLongLong();
    QCOMPARE(drawn, qint64(41 * 5));
    QVERIFY(o.out.contains(QLatin1StringView("\nmain_frequencies,,,,,,,too_few_draws\n")));
    QVERIFY(o.out.endsWith(QLatin1StringView("\nverdict,too_few_draws,,,,,,\n")));

    for (const QStringList& args : {QStringList{"--check-fairness", "--check-tickets", "rows.txt"},
                                    QStringList{"--check-fairness", "--export", "a.csv"},
                                    QStringList{"--check-fairness", "--from", "31/02/2024"}}) {
        o = cli(args);
        QVERIFY2(o.status == CommandLine::UsageError && o.out.isEmpty(), qPrintable(args.join(u' ')));
    }
    QFile::remove(archive());
    o = cli({"--check-fairness"});
    QCOMPARE(o.status, int(CommandLine::NothingDone));
    QVERIFY(o.out.isEmpty() && o.err.startsWith(QLatin1StringView("There is no archive")));
}

// A size a file reports is never trusted alone, and nothing a file holds reaches the terminal
// raw: its control bytes are shown as U+FFFD.
void CommandLineTest::untrustedFilesAreRefusedOrShownSafely()
{
    WorkDir dir;
    // /proc/self/pagemap says it holds nothing and goes on for gigabytes; a 3 GB archive (a
    // sparse file) is refused before it is read.
    writeFile(dir.file("clean.csv"), twoDraws);
    QFile big(archive());
    QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(3LL << 30));
    for (const auto& [args, why] : {std::pair{QStringList{"--import", "/proc/self/pagemap"}, "more than the 64 MB"},
                                    std::pair{QStringList{"--import", "clean.csv"}, "more than the 32767 draws"},
                                    std::pair{QStringList{"--export", "-"}, "more than the 32767 draws"}}) {
        const Outcome o = cli(args);
        QCOMPARE(o.status, int(CommandLine::NothingDone));
        QVERIFY2(o.err.contains(QLatin1StringView(why)), qPrintable(o.err));
    }
    big.remove();

    // Rows, dates and names with control bytes: an escape sequence that would clear the screen.
    ArchiveBuilder()
        .draw("18/01/2013", {5, 12, 20, 30, 40}, {3, 7})
        .draw("\x1b[2J\x07", {1, 2, 3, 4, 5}, {1, 2})
        .writeTo(archive());
    writeFile(dir.file("rows.csv"), twoDraws + "\x1b[2J22/11/2013,7,44,2,39,11,2,9\n15/02/2013,1,2,3,4,5,\x1b[1m,2\n");
    for (const QStringList& args : {QStringList{"--import", "rows.csv", "--dry-run"}, QStringList{"--export", "-"},
                                    QStringList{"--import", "no\x1b]0;title\x07such.csv"}}) {
        const Outcome o = cli(args);
        const QString both = o.out + o.err;
        QVERIFY2(both.contains(QChar::ReplacementCharacter), qPrintable(args.join(' ')));
        for (QChar c : both)
            QVERIFY2(c >= u' ' || c == u'\n' || c == u'\t', qPrintable(args.join(' ') + ": " + both));
    }
}

// Messages go through translation and read, untranslated, as today's English; the figures and
// the CSV that scripts read are the same in every language.
void CommandLineTest::messagesAreTranslatedFiguresAndCsvAreNot()
{
    WorkDir dir;
    twoDrawArchive().writeTo(archive());
    writeFile(dir.file("clean.csv"), twoDraws);
    writeFile(dir.file("rows.txt"), "1 2 3 4 5 1 2\nno row\n");
    const struct {
        QStringList arguments;
        bool figures;  // standard output holds the figures or the CSV alone
        bool messages; // something is said in words
    } cases[] = {
        {{"--check-fairness"}, true, false},
        {{"--export", "-"}, true, true},
        {{"--check-tickets", "rows.txt"}, true, true},
        {{"--check-tickets", "missing.txt"}, true, true},
        {{"--import", "clean.csv", "--dry-run"}, false, true},
        {{"--export", "out.csv"}, false, true},
        {{"--versions"}, false, true},
        {{"--undo"}, false, true},
        {{"--from", "1/1/2020"}, false, true},
        {{"--archive-dir", "nowhere", "--export", "-"}, false, true},
    };
    for (const auto& c : cases) {
        const Outcome english = cli(c.arguments);
        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        const Outcome translated = cli(c.arguments);
        QCoreApplication::removeTranslator(&marking);
        const QByteArray what = c.arguments.join(u' ').toUtf8();
        QCOMPARE(translated.status, english.status);
        QCOMPARE(MarkingTranslator::unmarked(translated.out), english.out);
        QCOMPARE(MarkingTranslator::unmarked(translated.err), english.err);
        QVERIFY2(!c.figures || translated.out == english.out, what.constData());
        QVERIFY2((translated.out + translated.err).contains(u'\u00AB') == c.messages, what.constData());
    }
    // The help: the program's description, its options' texts and what they take.
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    const Outcome help = cli({"--help"});
    QCoreApplication::removeTranslator(&marking);
    for (const char* text : {"\u00ABStatistics of the Vintara lottery draws.", "--archive-dir <\u00ABDIR\u00BB>",
                             "--from <\u00ABdd/mm/yyyy\u00BB>", "\u00ABWrite the archive as CSV into FILE"})
        QVERIFY2(help.out.contains(QString::fromUtf8(text)), qPrintable(help.out));
}

// A reason that says already that nothing was changed, in English or in the program's language, is
// given alone; any other is put in a sentence that says it.
void CommandLineTest::reasonsThatSayNothingWasChangedAreNotSaidTwice()
{
    MarkingTranslator german({}, {{"nothing was changed", "nichts wurde ge\u00E4ndert"}});
    QCoreApplication::installTranslator(&german);
    const struct {
        QString why;
        bool alone;
    } cases[] = {
        {"Another copy of Sortivo is changing the archive: nothing was changed.", true},
        {"Ein anderes Sortivo \u00E4ndert das Archiv: Nichts wurde ge\u00E4ndert.", true},
        {"disk full", false},
    };
    for (const auto& c : cases) {
        QCOMPARE(ArchiveTransfer::refusal("Nothing was undone", c.why),
                 c.alone ? c.why : "Nothing was undone: " + c.why + '.');
        QCOMPARE(ArchiveTransfer::notWritten(c.why),
                 c.alone ? "\u00ABThe import could not be written: " + c.why + "\u00BB"
                         : "\u00ABThe import could not be written (" + c.why + "): the archive was not changed.\u00BB");
    }
    QCoreApplication::removeTranslator(&german);
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_commandline.moc"
