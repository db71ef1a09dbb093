// The automatic update against a real HTTP server on 127.0.0.1.
#include "support/HttpTestServer.h"
#include "support/Restrictions.h"
#include "support/TestSupport.h"

#include "archive/ArchiveLock.h"
#include "archive/DrawRules.h"
#include "archive/Versions.h"
#include "base/Files.h"
#include "base/Game.h"
#include "main/Unit1.h"
#include "platform/Http.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace testing;

namespace {
// Message texts compared word for word with what MessageCapture collects, so each must match the
// program's own text exactly, including the CRLF line break inside Connection.
const QString Connection = QStringLiteral("Check your\r\nconnection or firewall");
const QString NotNeeded = QStringLiteral("Update still not available or not needed");
const QString NotValid = QStringLiteral("The downloaded archive is not valid: the archive was not changed");
const QString NotInstalled = QStringLiteral("The update could not be installed: the archive was not changed");
const QString Updated = QStringLiteral("Archive updated succesfully");
const QString Busy = QStringLiteral(
    "Another copy of Sortivo is changing the archive: nothing was changed. Try again when it has finished.");

// Joins the draw display of the main window in a fixed order: number label, date panel, then the
// seven number panels. The result can then be compared with describe(); for example, draw 101
// gives "101 01/03/2014 44 3 19 27 8 5 2".
QString shown(App& app)
{
    // Label17 carries the draw number and Panelda the date, as the comparisons with describe()
    // show.
    QStringList parts{app.get<QLabel>("TForm1", "Label17")->text(), app.get<QLabel>("TForm1", "Panelda")->text()};
    for (const char* name : {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6", "Panelj"})
        parts << app.get<QLabel>("TForm1", QString::fromLatin1(name))->text();
    return parts.join(u' ');
}

// How the main window shows draw `number`.
QString describe(int number, const TDrawRecord& draw)
{
    // Numbers is read from index 1 to 7, so its index 0 never takes part in the text.
    QStringList parts{QString::number(number), draw.DateText};
    for (int pos = 1; pos <= 7; ++pos)
        parts << QString::number(draw.Numbers[size_t(pos)]);
    return parts.join(u' ');
}

// The folder's files, but for the history of changes (kept before every change).
QStringList filesIn(const WorkDir& dir)
{
    // Hidden entries and folders are listed too, so a leftover dot file or a folder in a file's
    // place shows up in the comparisons.
    QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    // Dropping the history database keeps the comparisons the same whether or not a change has
    // already been recorded.
    files.removeAll(QStringLiteral("estrazioni.dat.versions.sqlite"));
    return files;
}

// The 100 local draws, the same ones the publisher's archive starts with.
ArchiveBuilder hundred() { return ArchiveBuilder().simulated(100, 7); }

// The publisher's archive one draw ahead of hundred().
QByteArray published() { return hundred().draw(QStringLiteral("01/03/2014"), {44, 3, 19, 27, 8}, {5, 2}).bytes(); }

// Each header passed in must end in CRLF. Connection: close always comes last, so a body sent
// without Content-Length ends only when the server closes the connection.
QByteArray answer(const QByteArray& status, const QByteArray& headers, const QByteArray& body)
{
    return "HTTP/1.1 " + status + "\r\n" + headers + "Connection: close\r\n\r\n" + body;
}

// For published() this gives "Content-Length: 2626", that is 101 records of 26 bytes.
QByteArray lengthOf(const QByteArray& body) { return "Content-Length: " + QByteArray::number(body.size()) + "\r\n"; }

// Keeps the permission, setuid, setgid and sticky bits (07777), so a file created with owner read
// and write compares equal to 0600. Returns -1 when stat fails.
int modeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Peak resident size since the last reset, and the reset.
qint64 statusField(const QByteArray& name)
{
    // Values in /proc/self/status are given in kB and are returned in bytes; for example, "VmHWM:
    // 51200 kB" gives 52428800. Returns -1 when the file cannot be opened or the field is absent.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// One raw record with the given date length and numbers, for records the builder cannot make.
QByteArray rawRecord(int dateLength, std::array<int, 7> numbers)
{
    // Starts from a valid draw so the other fields are well formed, then overwrites all seven
    // numbers and the length byte.
    TDrawRecord d = makeDraw(QStringLiteral("05/10/2012"), {1, 2, 3, 4, 5}, {1, 2});
    for (int pos = 1; pos <= 7; ++pos)
        d.Numbers[size_t(pos)] = qint16(numbers[size_t(pos - 1)]);
    RawRecord raw = d.toRaw();
    // Byte 0 holds the date's length ahead of the ten date characters. Setting it on its own gives
    // records with lengths the builder never writes.
    raw.bytes[0] = static_cast<unsigned char>(dateLength);
    return QByteArray(reinterpret_cast<const char*>(raw.bytes), RawRecord::Size);
}
}

// Drives the update button of the main window against local HTTP servers, each test in a fresh
// WorkDir. Every _data function fills the QFETCH columns of the test with the same name.
class UpdateTest : public QObject {
    Q_OBJECT

private slots:
    // An archive with draws of its own is never replaced: the publisher's draws are merged in
    // after a preview, and every draw of the archive stays.
    void archiveWithDrawsOfItsOwnIsMergedNotReplaced_data()
    {
        QTest::addColumn<QByteArray>("local");
        QTest::addColumn<QByteArray>("download");
        QTest::addColumn<QStringList>("counts"); // new, already present, conflicts
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("last"); // the draw shown afterwards

        // A player imported 24 draws of this year the publisher's larger file lacks; the file
        // also has other numbers for one date of the archive.
        ArchiveBuilder ofThisYear;
        // 24 weekly draws from 02/01/2026 on, with main numbers i+1 to i+5. None of them matches a
        // draw of the publisher's file.
        for (int i = 0; i < 24; ++i)
            ofThisYear.draw(QDate(2026, 1, 2).addDays(7 * i).toString(QStringLiteral("dd/MM/yyyy")),
                            {i + 1, i + 2, i + 3, i + 4, i + 5}, {1, 2});
        // Same date as draw index 50 of hundred() but other numbers. The preview must count it as
        // one conflict and keep the archive's version.
        const QByteArray conflict =
            ArchiveBuilder().draw(hundred().draws()[50].DateText, {1, 2, 3, 4, 5}, {1, 2}).bytes();
        // Local: draws 0 to 49, the conflict, then the 24 draws, 75 in all. Of the download's 101
        // draws, 50 are present (0 to 49), 1 conflicts (index 50) and 50 are new (51 to 99 plus
        // 01/03/2014). 75 + 50 = 125, and the newest 2026 draw is shown last.
        QTest::newRow("larger download, 24 draws of this year")
            << hundred().bytes().left(50 * RawRecord::Size) + conflict + ofThisYear.bytes() << published()
            << QStringList{"50", "50", "1"} << 125 << describe(125, ofThisYear.draws().back());
        // As large as the archive but for another last draw.
        const ArchiveBuilder own = ArchiveBuilder().draw(QStringLiteral("28/06/2024"), {10, 20, 30, 40, 50}, {7, 8});
        // Both files are 100 × 26 bytes, so size alone cannot tell them apart. 99 draws are
        // present, index 99 of hundred() is new, the total is 101, and the 2024 draw stays last by
        // date.
        QTest::newRow("same size, other content")
            << hundred().bytes().left(99 * RawRecord::Size) + own.bytes() << hundred().bytes()
            << QStringList{"1", "99", "0"} << 101 << describe(101, own.draws().back());
    }

    void archiveWithDrawsOfItsOwnIsMergedNotReplaced()
    {
        QFETCH(QByteArray, local);
        QFETCH(QByteArray, download);
        QFETCH(QStringList, counts);
        QFETCH(int, total);
        QFETCH(QString, last);
        WorkDir dir;
        writeFile(dir.archivePath(), local);
        HttpTestServer server;
        server.respond(200, download);
        UpdateUrl url(server.url());
        MessageCapture messages;
        App app;
        // Reads the three counts the preview window shows, in the same order as the counts column.
        auto shownCounts = [&] {
            QStringList c;
            for (const char* name : {"NewCount", "PresentCount", "ConflictCount"})
                c << app.get<QLabel>("TImport", QString::fromLatin1(name))->text();
            return c;
        };

        // Cancel changes nothing, and the download is gone either way.
        click(app.get<QPushButton>("TForm1", "BitBtn3"));
        // No message box appears at this point; the preview window takes its place.
        QCOMPARE(messages.take(), QStringList());
        QVERIFY(app.window("TImport")->isVisible());
        QCOMPARE(app.window("TImport")->windowTitle(), QStringLiteral("Archive update"));
        QCOMPARE(shownCounts(), counts);
        QCOMPARE(filesIn(dir), QStringList{"estrazioni.dat"});
        click(app.get<QPushButton>("TImport", "ImportCancel"));
        QCOMPARE(readFile(dir.archivePath()), local);

        click(app.get<QPushButton>("TForm1", "BitBtn3"));
        click(app.get<QPushButton>("TImport", "ImportConfirm"));
        // A conflict left out is named in the message too.
        const QString leftOut = counts[2] == "1"
                                    ? QStringLiteral(" 1 row was left out: 1 in conflict with other numbers "
                                                     "for the same date (the archive keeps its own).")
                                    : QString();
        // Uses "1 draw" for a count of one and "N draws" otherwise. For the first row this reads
        // "50 draws added", 125 draws, and the sentence about the conflict left out.
        QCOMPARE(messages.take(), QStringList{QStringLiteral("Archive updated succesfully: %1 of the publisher added, "
                                                             "the archive holds %2 draws.%3")
                                                  .arg(counts[0] == "1" ? QStringLiteral("1 draw")
                                                                        : counts[0] + QStringLiteral(" draws"))
                                                  .arg(total)
                                                  .arg(leftOut)});
        const QByteArray merged = readFile(dir.archivePath());
        // Records are 26 bytes each, so the size alone proves the draw count.
        QCOMPARE(merged.size(), total * RawRecord::Size);
        // Every draw of the archive stays, the conflicting date with the archive's numbers.
        QSet<QByteArray> records;
        // Compares whole records as a set. Their order in the merged file may differ, but each
        // local record, including the local version of the conflicting date, must appear
        // unchanged.
        for (qsizetype at = 0; at < merged.size(); at += RawRecord::Size)
            records.insert(merged.mid(at, RawRecord::Size));
        for (qsizetype at = 0; at < local.size(); at += RawRecord::Size)
            QVERIFY2(records.contains(local.mid(at, RawRecord::Size)),
                     qPrintable(QString::number(at / RawRecord::Size)));
        // The view moves to the newest draw by date, which is the local 2026 or 2024 draw and not
        // the publisher's last.
        QCOMPARE(shown(app), last);
        QCOMPARE(filesIn(dir), QStringList{"estrazioni.dat"});

        // The change can be undone, byte for byte.
        QString done, why;
        bool nothing = false;
        // undoLast fills done with the label of the change it reverted, and why when it fails.
        QVERIFY2(Versions::undoLast(dir.archivePath(), done, nothing, why), qPrintable(why));
        QCOMPARE(done, QStringLiteral("update: %1 added")
                           .arg(counts[0] == "1" ? QStringLiteral("1 draw") : counts[0] + QStringLiteral(" draws")));
        QCOMPARE(readFile(dir.archivePath()), local);
    }

    void largerDownloadReplacesArchiveAndShowsItsLastDraw()
    {
        WorkDir dir;
        hundred().writeTo(dir.archivePath());
        const QByteArray published = hundred().draw(QStringLiteral("01/03/2014"), {44, 3, 19, 27, 8}, {5, 2}).bytes();
        // 101 records of 26 bytes each.
        QCOMPARE(published.size(), 2626);
        HttpTestServer server;
        server.respond(200, published);
        UpdateUrl url(server.url());
        MessageCapture messages;
        App app;
        auto* button = app.get<QPushButton>("TForm1", "BitBtn3");
        auto* status = app.get<QLabel>("TForm1", "Label16");
        QCOMPARE(status->text(), QString());

        // What the user sees while the request is under way.
        bool enabledDuring = true;
        QString statusDuring;
        bool downloadFileDuring = false;
        // Runs while the server handles the GET, that is, while the client is still waiting, so it
        // captures the window's state in the middle of the update.
        server.onRequest = [&] {
            enabledDuring = button->isEnabled();
            statusDuring = status->text();
            // The download file must already exist before any byte of the answer arrives.
            downloadFileDuring = QFile::exists(dir.file(QStringLiteral("estrazioni3.dat")));
        };
        click(button);

        QCOMPARE(messages.take(), QStringList{Updated});
        QCOMPARE(readFile(dir.archivePath()), published);
        QCOMPARE(shown(app), QStringLiteral("101 01/03/2014 44 3 19 27 8 5 2"));
        // LastRecNo is zero-based and DrawCount counts draws, hence 100 and 101 for 101 draws.
        QCOMPARE(app.form1().LastRecNo, 100);
        QCOMPARE(app.form1().DrawCount, qint16(101));
        QCOMPARE(filesIn(dir), QStringList{"estrazioni.dat"});
        QVERIFY(!enabledDuring);
        // The status reads "Connesso" both during the request and afterwards.
        QCOMPARE(statusDuring, QStringLiteral("Connesso"));
        QVERIFY(downloadFileDuring);
        QVERIFY(button->isEnabled());
        QCOMPARE(status->text(), QStringLiteral("Connesso"));

        // One GET of the archive's path with the two headers.
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.requests[0].method, QByteArray("GET"));
        QCOMPARE(server.requests[0].path, QByteArray("/estrazioni.dat"));
        // The test server stores header names in lower case.
        QCOMPARE(server.requests[0].headers.value("accept"), QByteArray("text/html, */*"));
        QCOMPARE(server.requests[0].headers.value("user-agent"), QByteArray("Mozilla/3.0 (compatible; Indy Library)"));

        // The reloaded archive is the one the program now reads: stepping back shows draw 100.
        click(app.get<QToolButton>("TForm1", "SpeedButton1"));
        // The first field of the display is the draw number, so one step back from 101 gives 100.
        QCOMPARE(shown(app).section(u' ', 0, 0), QStringLiteral("100"));

        // The replacement can be undone, byte for byte.
        QString done, why;
        bool nothing = false;
        QVERIFY2(Versions::undoLast(dir.archivePath(), done, nothing, why), qPrintable(why));
        QCOMPARE(done, QStringLiteral("update: 1 draw added"));
        // The undo restores the 100-draw archive exactly, even though the update replaced the
        // whole file.
        QCOMPARE(readFile(dir.archivePath()), hundred().bytes());
    }

    void refusedDownloadLeavesArchiveUntouched_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");

        const QByteArray local = hundred().bytes();
        ArchiveBuilder ninetyNine = ArchiveBuilder().simulated(99, 7);
        const QByteArray next = ArchiveBuilder().draw("01/03/2014", {44, 3, 19, 27, 8}, {5, 2}).bytes();
        // The HTML grows to at least 4000 bytes, more than the 2600-byte archive, so the size
        // check alone would take it. It must be rejected as not valid.
        QByteArray html = "<html><head><title>Site moved</title></head><body>";
        while (html.size() < 4000)
            html += "<p>This page has moved. Please visit our new home page for more lottery apps.</p>";
        html += "</body></html>";

        // 99 draws are 2574 bytes, smaller than the 2600-byte archive, so no update is needed.
        QTest::newRow("smaller") << 200 << ninetyNine.bytes() << NotNeeded;
        // 45 bytes × 80 = 3600, larger than the archive. The error status alone must make it a
        // connection failure.
        QTest::newRow("404") << 404 << QByteArray("<html>Not found, and longer than the archive ").repeated(80)
                             << Connection;
        QTest::newRow("500") << 500 << QByteArray("Internal error") << Connection;
        QTest::newRow("HTML page with status 200") << 200 << html << NotValid;
        // 2627 bytes, one more than 101 records of 26, so the length is not a multiple of the
        // record size.
        QTest::newRow("not whole records") << 200 << local + next + QByteArray(1, '\x01') << NotValid;
        // Each impossible value is checked record by record in possibleRecordBounds.
        QTest::newRow("main number 51") << 200 << local + rawRecord(10, {1, 2, 51, 4, 5, 1, 2}) << NotValid;
        // One draw more than a qint16 count can hold.
        QTest::newRow("more than 32767 draws") << 200 << ArchiveBuilder().simulated(32768, 3).bytes() << NotValid;
        // The years the editor and the import take: 1936 to 2099.
        for (const char* date : {"01/01/0001", "31/12/9999", "31/12/1935"})
            QTest::newRow(date) << 200 << local + ArchiveBuilder().draw(date, {1, 2, 3, 4, 5}, {1, 2}).bytes()
                                << NotValid;
    }

    // A download that would give a date a second draw, or put a draw out of date order, is
    // never installed as it stands: its draws go through the merge preview, where a second draw
    // of a date is a conflict and an older draw finds its place.
    void secondDrawOfADateIsAConflictForThePreview_data()
    {
        QTest::addColumn<QByteArray>("download");
        QTest::addColumn<QStringList>("counts"); // new, already present, conflicts
        const QByteArray local = hundred().bytes();
        const QString last = hundred().draws().back().DateText;
        // All 101 rows are counted: 99 present, and both rows of the repeated date as conflicts.
        // None is new.
        QTest::newRow("the last date again, other numbers")
            << local + ArchiveBuilder().draw(last, {1, 2, 3, 4, 5}, {1, 2}).bytes() << QStringList{"0", "99", "2"};
        // The 100 local draws are present, and both rows of 01/03/2014 conflict with each other,
        // so neither is counted as new.
        QTest::newRow("a new date twice") << local + ArchiveBuilder()
                                                         .draw("01/03/2014", {1, 2, 3, 4, 5}, {1, 2})
                                                         .draw("01/03/2014", {6, 7, 8, 9, 10}, {1, 2})
                                                         .bytes()
                                          << QStringList{"0", "100", "2"};
        // 01/01/2012 is absent from the archive. Being older than the last draw makes it new, not
        // a conflict.
        QTest::newRow("an older draw after the last")
            << local + ArchiveBuilder().draw("01/01/2012", {1, 2, 3, 4, 5}, {1, 2}).bytes()
            << QStringList{"1", "100", "0"};
    }

    void secondDrawOfADateIsAConflictForThePreview()
    {
        QFETCH(QByteArray, download);
        QFETCH(QStringList, counts);
        WorkDir dir;
        hundred().writeTo(dir.archivePath());
        HttpTestServer server;
        server.respond(200, download);
        UpdateUrl url(server.url());
        MessageCapture messages;
        App app;
        click(app.get<QPushButton>("TForm1", "BitBtn3"));
        QCOMPARE(messages.take(), QStringList());
        QVERIFY(app.window("TImport")->isVisible());
        QStringList shownCounts;
        for (const char* name : {"NewCount", "PresentCount", "ConflictCount"})
            shownCounts << app.get<QLabel>("TImport", QString::fromLatin1(name))->text();
        QCOMPARE(shownCounts, counts);
        // Showing the preview alone leaves the archive byte for byte as it was.
        QCOMPARE(readFile(dir.archivePath()), hundred().bytes());
        QCOMPARE(filesIn(dir), QStringList{"estrazioni.dat"});
    }

    // A server that trickles its answer: after a moment a progress window shows what has
    // arrived; Cancel ends the update at once, and so does the deadline of the whole update.
    void slowServerShowsProgressAndEnds_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("Cancel") << true;
        QTest::newRow("deadline") << false;
    }

    void slowServerShowsProgressAndEnds()
    {
        QFETCH(bool, cancel);
        WorkDir dir;
        hundred().writeTo(dir.archivePath());
        HttpTestServer server;
        // 3 KB at a byte each 10 ms would take half a minute; each wait is short.
        server.trickle(answer("200 OK", lengthOf(published()), published()), 10);
        UpdateUrl url(server.url());
        MessageCapture messages;
        App app;
        // In the Cancel row the 20 s cap keeps the deadline out of the way, so only Cancel ends
        // the update. In the other row 1.5 s ends it long before the 26 s the trickle needs.
        HttpClient::ScopedDeadlineCap deadline(cancel ? 20000 : 1500);
        QString label; // of the progress window, modal while it shows
        QTimer watch;
        // The click below returns only when the update has ended, so this timer fires inside the
        // update's own event loop and sees the progress window while it is open.
        connect(&watch, &QTimer::timeout, this, [&] {
            // Only the dialog named DownloadProgress counts; any other modal window is ignored.
            auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (!progress || progress->objectName() != QStringLiteral("DownloadProgress"))
                return;
            label = progress->labelText();
            // Cancel is pressed only once the label shows a received count, so the label's text is
            // checked as well.
            if (cancel && label.endsWith(QStringLiteral(" of 3 KB received"))) {
                watch.stop();
                click(progress->findChild<QPushButton*>(QStringLiteral("DownloadCancel")));
            }
        });
        watch.start(50);
        click(app.get<QPushButton>("TForm1", "BitBtn3"));
        watch.stop();

        // The last label seen must be the one with the received count; a label captured before any
        // progress would fail here.
        QVERIFY2(label.startsWith(QStringLiteral("Downloading the publisher's archive\n")) &&
                     label.endsWith(QStringLiteral(" of 3 KB received")),
                 qPrintable(label));
        QCOMPARE(
            messages.take(),
            QStringList{cancel ? QStringLiteral("The update was cancelled: the archive was not changed") : Connection});
        QCOMPARE(readFile(dir.archivePath()), hundred().bytes());
        QCOMPARE(filesIn(dir), QStringList{"estrazioni.dat"});
        // The button is enabled again whether Cancel or the deadline ended the update.
        QVERIFY(app.get<QPushButton>("TForm1", "BitBtn3")->isEnabled());
    }

    void refusedDownloadLeavesArchiveUntouched()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        WorkDir dir;
        hundred().writeTo(dir.archivePath());
        // Read back from the disk so the later comparison covers every byte actually written.
        const QByteArray before = readFile(dir.archivePath());
        HttpTestServer server;
        server.respond(status, body);
        UpdateUrl url(server.url());
        MessageCapture messages;
        App app;
        click(app.get<QPushButton>("TForm1", "SpeedButton4")); // shows draw 90
        const QString shownBefore = shown(app);

        click(app.get<QPushButton>("TForm1", "BitBtn3"));

        QCOMPARE(messages.take(), QStringList{message});
        // Exactly one request is made: a refused answer is never retried.
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(readFile(dir.archivePath()), before);
        QCOMPARE(filesIn(dir), QStringList{"estrazioni.dat"});
        // A refused update leaves the view on draw 90 rather than reloading to the last draw.
        QCOMPARE(shown(app), shownBefore);
        QVERIFY(app.get<QPushButton>("TForm1", "BitBtn3")->isEnabled());
        // The archive handle is still usable.
        click(app.get<QToolButton>("TForm1", "SpeedButton2"));
        QCOMPARE(shown(app).section(u' ', 0, 0), QStringLiteral("91"));
    }

    void unreachableServerIsAConnectionFailure_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::newRow("nothing listening") << false;
        QTest::newRow("server never answers") << true;
    }

    void unreachableServerIsAConnectionFailure()
    {
        QFETCH(bool, listening);
        WorkDir dir;
        hundred().writeTo(dir.archivePath());
        const QByteArray before = readFile(dir.archivePath());
        // A server exists only in the listening row; in the other row the URL points at a port
        // with no listener.
        std::unique_ptr<HttpTestServer> server;
        if (listening) {
            server = std::make_unique<HttpTestServer>();
            // The server accepts the connection and reads the request but never answers.
            server->stayQuiet();
        }
        UpdateUrl url(listening ? server->url()
                                : QStringLiteral("http://127.0.0.1:%1/estrazioni.dat").arg(HttpTestServer::freePort()));
        MessageCapture messages;
        App app;
        {
            // Caps the client's timeout at 300 ms while the click runs, so the silent server fails
            // quickly; the cap ends with the block.
            HttpClient::ScopedTimeoutCap cap(300);
            click(app.get<QPushButton>("TForm1", "BitBtn3"));
        }

        QCOMPARE(messages.take(), QStringList{Connection});
        QCOMPARE(readFile(dir.archivePath()), before);
        QCOMPARE(filesIn(dir), QStringList{"estrazioni.dat"});
        QVERIFY(app.get<QPushButton>("TForm1", "BitBtn3")->isEnabled());
        // The failed connection is also recorded in the main form's UpdateFailed flag.
        QVERIFY(app.form1().UpdateFailed);
        // Even the silent server must have received the one request.
        if (listening)
            QCOMPARE(server->requests.size(), 1);
    }

    void missingLocalArchiveIsInstalled()
    {
        WorkDir dir;
        const QByteArray published = ArchiveBuilder()
                                         .draw("02/03/2012", {1, 2, 3, 4, 5}, {1, 2})
                                         .draw("09/03/2012", {6, 7, 8, 9, 10}, {3, 4})
                                         .draw("16/03/2012", {45, 7, 33, 12, 50}, {8, 1})
                                         .bytes();
        HttpTestServer server;
        server.respond(200, published);
        UpdateUrl url(server.url());
        MessageCapture messages;
        App app;
        // With no archive the draw number label starts empty.
        QCOMPARE(app.get<QLabel>("TForm1", "Label17")->text(), QString());

        click(app.get<QPushButton>("TForm1", "BitBtn3"));

        QCOMPARE(messages.take(), QStringList{Updated});
        // 0 for the absent local file, and 3 × 26 = 78 for the download.
        QCOMPARE(app.form1().LocalSize, 0);
        QCOMPARE(app.form1().RemoteSize, 78);
        QCOMPARE(readFile(dir.archivePath()), published);
        QCOMPARE(shown(app), QStringLiteral("3 16/03/2012 45 7 33 12 50 8 1"));
        QCOMPARE(filesIn(dir), QStringList{"estrazioni.dat"});
    }

    void failedInstallKeepsAndReloadsOldArchive()
    {
        WorkDir dir;
        hundred().writeTo(dir.archivePath());
        const QByteArray before = readFile(dir.archivePath());
        HttpTestServer server;
        server.respond(200, hundred().draw("01/03/2014", {44, 3, 19, 27, 8}, {5, 2}).bytes());
        UpdateUrl url(server.url());
        MessageCapture messages;
        App app;
        click(app.get<QPushButton>("TForm1", "SpeedButton4")); // shows draw 90
        {
            // Makes the final replacement of the archive fail for the length of this block only.
            Files::ScopedReplaceFailure failure;
            click(app.get<QPushButton>("TForm1", "BitBtn3"));
        }

        QCOMPARE(messages.take(), QStringList{NotInstalled});
        QCOMPARE(readFile(dir.archivePath()), before);
        QCOMPARE(filesIn(dir), QStringList{"estrazioni.dat"});
        // Loaded again: the last draw of the old archive, and the handle reads.
        QCOMPARE(shown(app), describe(100, hundred().draws().back()));
        // After the reload the view moves to the last draw (index 99), not to the draw 90 it
        // showed before.
        QCOMPARE(app.form1().CurrentRecNo, 99);
        click(app.get<QToolButton>("TForm1", "SpeedButton1"));
        // Stepping back works, so the reopened handle reads the old archive.
        QCOMPARE(shown(app).section(u' ', 0, 0), QStringLiteral("99"));
        QVERIFY(app.get<QPushButton>("TForm1", "BitBtn3")->isEnabled());
    }

    void errorWhileMeasuringStillCleansUp()
    {
        // An archive that cannot be opened for its size: the error is shown, and the download
        // and the disabled button are not left behind.
        WorkDir dir;
        // A folder named like the archive cannot be opened as a file, so measuring its size fails.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("estrazioni.dat")));
        HttpTestServer server;
        server.respond(200, hundred().bytes());
        UpdateUrl url(server.url());
        MessageCapture messages;
        App app;
        messages.take(); // the start-up reports the unreadable archive already
        click(app.get<QPushButton>("TForm1", "BitBtn3"));

        const QStringList shownMessages = messages.take();
        // Exactly one message: the measuring error, with nothing reported after it.
        QCOMPARE(shownMessages.size(), 1);
        QVERIFY2(shownMessages[0].startsWith(QStringLiteral("Cannot open estrazioni.dat")),
                 qPrintable(shownMessages[0]));
        QCOMPARE(filesIn(dir), QStringList{"estrazioni.dat"});
        // The folder standing in the archive's place is left as it was.
        QVERIFY(QFileInfo(dir.archivePath()).isDir());
        QVERIFY(app.get<QPushButton>("TForm1", "BitBtn3")->isEnabled());
    }

    void hostileAnswersInstallNothing_data()
    {
        QTest::addColumn<QByteArray>("answer"); // "%NEXT%" stands for a second server's address
        QTest::addColumn<bool>("nextAnswers");  // whether that server sends the archive or stays silent
        QTest::addColumn<QString>("message");

        const QByteArray larger = published();
        // A 302 whose Location placeholder is replaced with the second server's URL by the test.
        const QByteArray redirect = answer("302 Found", "Location: %NEXT%\r\nContent-Length: 0\r\n", {});
        QByteArray sevens = hundred().bytes();
        // 100 good records followed by 300 records each repeating 7 five times, 400 records in
        // all.
        for (int i = 0; i < 300; ++i)
            sevens += rawRecord(10, {7, 7, 7, 7, 7, 3, 3});
        QByteArray binaryDates = hundred().bytes();
        // Each date byte is 0x80 + 13i + c, at most 0x80 + 117 + 10 = 0xFF for i = 9 and c = 10,
        // so all ten characters fall outside ASCII.
        for (int i = 0; i < 10; ++i) {
            QByteArray record = rawRecord(10, {1, 2, 3, 4, 5, 1, 2});
            for (int c = 1; c <= 10; ++c)
                record[c] = char(0x80 + 13 * i + c);
            binaryDates += record;
        }
        // 31 February does not exist, even though the text has the dd/MM/yyyy form.
        const QByteArray noSuchDay = hundred().draw("31/02/2013", {1, 2, 3, 4, 5}, {1, 2}).bytes();

        // Content-Range claims 2626 bytes out of 5200; a partial answer counts as a connection
        // failure.
        QTest::newRow("206 Partial Content")
            << answer("206 Partial Content", lengthOf(larger) + "Content-Range: bytes 0-2625/5200\r\n", larger) << false
            << Connection;
        // Announces 5200 bytes but sends 2626 and closes, so the body ends short of its length.
        QTest::newRow("body cut before its announced length")
            << answer("200 OK", "Content-Length: 5200\r\n", larger) << false << Connection;
        // qCompress puts a four-byte length in front of the zlib stream; mid(4) leaves the stream
        // that HTTP calls deflate. The client asked for identity, and this answer fails as a
        // connection failure.
        QTest::newRow("compressed body") << answer("200 OK",
                                                   lengthOf(qCompress(larger).mid(4)) + "Content-Encoding: deflate\r\n",
                                                   qCompress(larger).mid(4))
                                         << false << Connection;
        QTest::newRow("redirect to a server that never answers") << redirect << false << Connection;
        // The redirect is followed, and the second server's archive is installed.
        QTest::newRow("redirect to the archive") << redirect << true << Updated;
        QTest::newRow("300 draws of 7 7 7 7 7 / 3 3")
            << answer("200 OK", lengthOf(sevens), sevens) << false << NotValid;
        QTest::newRow("dates of binary text")
            << answer("200 OK", lengthOf(binaryDates), binaryDates) << false << NotValid;
        QTest::newRow("31/02/2013") << answer("200 OK", lengthOf(noSuchDay), noSuchDay) << false << NotValid;
    }

    void hostileAnswersInstallNothing()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, nextAnswers);
        QFETCH(QString, message);
        WorkDir dir;
        hundred().writeTo(dir.archivePath());
        const QByteArray before = readFile(dir.archivePath());
        // Created first so its URL can fill in %NEXT% before the first server's answer is set.
        HttpTestServer next;
        if (nextAnswers)
            next.respond(200, published());
        else
            next.stayQuiet();
        HttpTestServer server;
        server.respondRaw(answer.replace("%NEXT%", next.url().toLatin1()));
        UpdateUrl url(server.url());
        MessageCapture messages;
        App app;
        {
            HttpClient::ScopedTimeoutCap cap(1000);
            click(app.get<QPushButton>("TForm1", "BitBtn3"));
        }

        QCOMPARE(messages.take(), QStringList{message});
        // Only the row redirected to a working server changes the archive.
        QCOMPARE(readFile(dir.archivePath()), message == Updated ? published() : before);
        QCOMPARE(filesIn(dir), QStringList{"estrazioni.dat"});
        QVERIFY(app.get<QPushButton>("TForm1", "BitBtn3")->isEnabled());
        // Every row checks that the first request asked for the body without compression.
        QCOMPARE(server.requests.value(0).headers.value("accept-encoding"), QByteArray("identity"));
    }

    void quittingDuringTheDownloadInstallsNothing()
    {
        WorkDir dir;
        hundred().writeTo(dir.archivePath());
        const QByteArray before = readFile(dir.archivePath());
        // 200 draws, of which only the first 101 are ever sent.
        const QByteArray larger = ArchiveBuilder().simulated(200, 7).bytes();
        HttpTestServer server;
        // The first 101 draws of a body that only the closed connection would end, then silence.
        server.respondRaw(answer("200 OK", {}, larger.left(101 * RawRecord::Size)), false);
        UpdateUrl url(server.url());
        // Held in an optional so the 20 s cap can end right after exec returns, before the checks.
        std::optional<HttpClient::ScopedTimeoutCap> cap(std::in_place, 20000);
        MessageCapture messages;
        App app;

        // The application is asked to quit once those draws are in the download.
        bool quitAsked = false;
        QTimer watch;
        // Polls every 10 ms until the download file holds at least 2626 bytes, then asks the
        // application to quit while the update is still waiting for more data.
        connect(&watch, &QTimer::timeout, this, [&] {
            if (QFileInfo(dir.file(QStringLiteral("estrazioni3.dat"))).size() < 101 * RawRecord::Size)
                return;
            watch.stop();
            quitAsked = true;
            QCoreApplication::quit();
        });
        watch.start(10);
        // The click runs inside exec, so the quit request reaches the update's own loop. The quit
        // after the click then ends exec itself.
        QTimer::singleShot(0, this, [&] {
            click(app.get<QPushButton>("TForm1", "BitBtn3"));
            QCoreApplication::quit();
        });
        QCoreApplication::exec();
        // Drops the timeout cap before the checks, so it does not outlive this test.
        cap.reset();

        // Proves the quit came while the download was under way, not after the click had returned.
        QVERIFY(quitAsked);
        QCOMPARE(messages.take(), QStringList{Connection});
        QCOMPARE(readFile(dir.archivePath()), before);
        QCOMPARE(filesIn(dir), QStringList{"estrazioni.dat"});
    }

    void endlessChunkedBodyKeepsMemoryBounded()
    {
        // A server in a process of its own sends 64 KiB chunks as fast as it can, for at most a
        // minute or 1 GiB, until the client goes away.
        const char* script = R"(
import socket, time
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen(1)
s.settimeout(60)
print(s.getsockname()[1], flush=True)
c, _ = s.accept()
c.settimeout(60)
head = b""
while b"\r\n\r\n" not in head:
    got = c.recv(4096)
    if not got:
        raise SystemExit
    head += got
c.sendall(b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n")
block = bytes(range(256)) * 256
piece = b"%x\r\n" % len(block) + block + b"\r\n"
end = time.monotonic() + 60
for _ in range(16384):
    if time.monotonic() > end:
        break
    try:
        c.sendall(piece)
    except OSError:
        break
)";
        // Needs python3 on the path; the script prints its port first.
        QProcess python;
        python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(script)});
        // Waits up to 10 s for the port line before reading it.
        QVERIFY(python.waitForReadyRead(10000));
        const int port = python.readLine().trimmed().toInt();
        QVERIFY(port > 0);

        WorkDir dir;
        hundred().writeTo(dir.archivePath());
        const QByteArray before = readFile(dir.archivePath());
        UpdateUrl url(QStringLiteral("http://127.0.0.1:%1/estrazioni.dat").arg(port));
        MessageCapture messages;
        App app;
        // Resident size after start-up, the baseline the peak is measured against.
        const qint64 residentBefore = statusField("VmRSS");
        // Writing "5" to clear_refs resets VmHWM to the current resident size, so the peak read
        // after the click covers only the update.
        const int clear = ::open("/proc/self/clear_refs", O_WRONLY); // "5" resets the peak
        QVERIFY(clear >= 0 && ::write(clear, "5", 1) == 1);
        ::close(clear);
        click(app.get<QPushButton>("TForm1", "BitBtn3"));
        const qint64 peak = statusField("VmHWM");
        // The server stops within its own 60 s limit or when the client goes away; this waits up
        // to 70 s for it.
        python.waitForFinished(70000);

        // The endless body ends as a download that is not valid, and nothing is installed.
        QCOMPARE(messages.take(), QStringList{NotValid});
        QCOMPARE(readFile(dir.archivePath()), before);
        // The server can send up to 16384 × 64 KiB = 1 GiB. Growth is allowed only up to the
        // largest archive the program accepts plus 8 MiB, so the body must be cut off near that
        // size.
        const qint64 cap = Game::MaxArchiveDraws * RawRecord::Size;
        QVERIFY2(peak - residentBefore < cap + 8 * 1024 * 1024,
                 qPrintable(QStringLiteral("the peak grew by %1 bytes").arg(peak - residentBefore)));
    }

    void secondCopyChangesNothingWhileAnUpdateRuns()
    {
        WorkDir dir;
        hundred().writeTo(dir.archivePath());
        HttpTestServer server;
        server.respond(200, published());
        UpdateUrl url(server.url());
        MessageCapture messages;
        // Two copies of the program share the same folder and archive.
        App first;
        App second;
        // While the first copy downloads, the second tries to update and to add a draw.
        server.onRequest = [&] {
            click(second.get<QPushButton>("TForm1", "BitBtn3"));
            click(second.get<QPushButton>("TForm1", "SpeedButton7"));
            click(second.get<QPushButton>("Taggiorna", "BitBtn1"));
            const QStringList texts{"05", "03", "2014", "1", "2", "3", "4", "5", "6", "7"};
            const QStringList names{"ed1", "ed2", "ed3", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"};
            for (int i = 0; i < names.size(); ++i)
                second.get<QLineEdit>("Taggiorna", names[i])->setText(texts[i]);
            click(second.get<QPushButton>("Taggiorna", "BitBtn2"));
        };
        click(first.get<QPushButton>("TForm1", "BitBtn3"));

        // Two Busy messages from the second copy come first, then the first copy's success.
        QCOMPARE(messages.take(), (QStringList{Busy, Busy, Updated}));
        // The second copy never reached the server.
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(readFile(dir.archivePath()), published());
        QCOMPARE(filesIn(dir), QStringList{"estrazioni.dat"});
    }

    void downloadFileIsOnlyEverOneThisCopyCreated()
    {
        WorkDir dir;
        hundred().writeTo(dir.archivePath());
        const QString victim = dir.file(QStringLiteral("victim"));
        writeFile(victim, "not the program's");
        const QString download = dir.file(QStringLiteral("estrazioni3.dat"));
        // The download's name points at a file of someone else's, through a link.
        QVERIFY(QFile::link(victim, download));
        // What a write of the archive stopped by a kill left beside it.
        const QString halfWritten = dir.file(QStringLiteral("estrazioni.dat.Qa7Zk2"));
        writeFile(halfWritten, "half");
        MessageCapture messages;
        {
            // While another copy holds the lock, its download and its temporary files are left
            // alone at start-up.
            ArchiveLock other(Game::archiveFile());
            // The lock is held through this scope, so the App below starts as a second copy.
            QVERIFY(other.tryLock());
            App busy;
            // A copy starting while the lock is held removes neither the link nor the leftover
            // file.
            QVERIFY(QFileInfo(download).isSymLink());
            QVERIFY(QFile::exists(halfWritten));
        }
        // A copy killed during its update leaves its lock and its download behind. Its lock is
        // stale, and what it left (or someone planted) goes: the link, not its target.
        QProcess killed;
        killed.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(killed.waitForStarted());
        // After the kill and wait, this pid belongs to no running process, so a lock naming it is
        // stale.
        const qint64 deadPid = killed.processId();
        killed.kill();
        killed.waitForFinished();
        // The lock file gives the pid, a name and this host, one per line, as a real lock would.
        writeFile(ArchiveLock::lockFileName(dir.archivePath()),
                  QByteArray::number(deadPid) + "\nsortivo\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        App app;
        // Start-up with a stale lock removes the link itself, the leftover file and the lock,
        // while the target keeps its content.
        QVERIFY(!QFileInfo(download).isSymLink());
        QVERIFY(!QFile::exists(halfWritten));
        QVERIFY(!QFile::exists(ArchiveLock::lockFileName(dir.archivePath())));
        QCOMPARE(readFile(victim), QByteArray("not the program's"));

        // Planted while the program runs, it is neither written through nor installed.
        HttpTestServer server;
        UpdateUrl url(server.url());
        // A fresh link before each update. The first body fails validation and the second
        // installs, and neither is written through the link.
        for (const QByteArray& body : {QByteArray(4000, '<'), published()}) {
            QVERIFY(QFile::link(victim, download));
            server.respond(200, body);
            click(app.get<QPushButton>("TForm1", "BitBtn3"));
            QCOMPARE(readFile(victim), QByteArray("not the program's"));
            QVERIFY(!QFileInfo(dir.archivePath()).isSymLink());
            // After each update the link is gone and only the archive and the target remain.
            QCOMPARE(filesIn(dir), (QStringList{"estrazioni.dat", "victim"}));
        }
        QCOMPARE(messages.take(), (QStringList{NotValid, Updated}));
        QCOMPARE(readFile(dir.archivePath()), published());
    }

    void archiveLinkAndPermissionsSurviveTheUpdate_data()
    {
        QTest::addColumn<QString>("target"); // where the archive really lies; empty: it is no link
        QTest::newRow("private file") << QString();
        QTest::newRow("link beside it") << QStringLiteral("real.dat");
        QTest::newRow("link into a subfolder") << QStringLiteral("data/real.dat");
        // /dev/shm lies on a file system of its own, apart from the work folder.
        QTest::newRow("link onto another file system") << QStringLiteral("/dev/shm");
    }

    void archiveLinkAndPermissionsSurviveTheUpdate()
    {
        QFETCH(QString, target);
        WorkDir dir;
        // Made in every row but used only in the last; it is removed when the test ends.
        QTemporaryDir elsewhere(QStringLiteral("/dev/shm/sortivo-XXXXXX"));
        if (target == QStringLiteral("/dev/shm")) {
            if (!elsewhere.isValid())
                QSKIP("no /dev/shm here");
            target = elsewhere.filePath(QStringLiteral("real.dat"));
        } else if (!target.isEmpty()) {
            target = dir.file(target);
            QDir().mkpath(QFileInfo(target).path());
        }
        const QString real = target.isEmpty() ? dir.archivePath() : target;
        hundred().writeTo(real);
        // Owner read and write only, the 0600 that must remain after the update.
        QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner));
        if (!target.isEmpty())
            QVERIFY(QFile::link(real, dir.archivePath()));
        HttpTestServer server;
        server.respond(200, published());
        UpdateUrl url(server.url());
        MessageCapture messages;
        App app;
        click(app.get<QPushButton>("TForm1", "BitBtn3"));

        QCOMPARE(messages.take(), QStringList{Updated});
        QCOMPARE(readFile(real), published());
        // The installed archive keeps mode 0600.
        QCOMPARE(modeOf(real), 0600);
        // A link stays a link pointing to the updated file, and a plain file stays plain.
        QCOMPARE(QFileInfo(dir.archivePath()).isSymLink(), !target.isEmpty());
        // Nothing left beside either but the history: no download, no half-made copy.
        for (const QString& folder : {dir.path(), QFileInfo(real).path()})
            for (const QString& name : QDir(folder).entryList(QDir::Files))
                QVERIFY2(name == QStringLiteral("estrazioni.dat") || name == QStringLiteral("real.dat") ||
                             name == QStringLiteral("estrazioni.dat.versions.sqlite"),
                         qPrintable(name));
    }

    void downloadThatCannotBeStoredSaysWhatFailed_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("message");
        QTest::newRow("full disk") << QStringLiteral("full disk")
                                   << QStringLiteral(
                                          "Cannot write estrazioni3.dat: File too large: the archive was not changed");
        QTest::newRow("read-only folder")
            << QStringLiteral("read-only folder")
            << QStringLiteral(
                   "Cannot create estrazioni.dat.lock: the archive's folder cannot be written. Nothing was changed.");
        QTest::newRow("a folder in the download's place")
            << QStringLiteral("folder")
            << QStringLiteral("Cannot create estrazioni3.dat: File exists: the archive was not changed");
    }

    void downloadThatCannotBeStoredSaysWhatFailed()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, message);
        WorkDir dir;
        hundred().writeTo(dir.archivePath());
        // Writable by anyone: only the folder refuses.
        QFile::setPermissions(dir.archivePath(), QFileDevice::Permissions(0x6666));
        const QByteArray before = readFile(dir.archivePath());
        HttpTestServer server;
        server.respond(200, published());
        UpdateUrl url(server.url());
        MessageCapture messages;
        App app;
        // Held in optionals so each obstacle lasts exactly until the update has run.
        std::optional<OrdinaryUser> user;
        std::optional<FileSizeLimit> limit;
        if (obstacle == QStringLiteral("full disk"))
            limit.emplace(1000);
        else if (obstacle == QStringLiteral("read-only folder"))
            user.emplace(dir.path(), false);
        else
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("estrazioni3.dat")));
        click(app.get<QPushButton>("TForm1", "BitBtn3"));
        limit.reset();
        user.reset();

        QCOMPARE(messages.take(), QStringList{message});
        QCOMPARE(readFile(dir.archivePath()), before);
        // Only the full-disk row reaches the server. The other two fail beforehand, at the lock or
        // at creating the download.
        QCOMPARE(server.requests.size(), obstacle == QStringLiteral("full disk") ? 1 : 0);
        QVERIFY(app.get<QPushButton>("TForm1", "BitBtn3")->isEnabled());
    }

    void clientStreamsBodyAndCutsOffOversizedOne_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("bodySize");
        QTest::addColumn<int>("outcome");
        // A body of exactly 5000 bytes is still accepted; one byte more is too large.
        QTest::newRow("exactly the limit") << 200 << 5000 << int(HttpClient::Outcome::Done);
        QTest::newRow("one byte past the limit") << 200 << 5001 << int(HttpClient::Outcome::TooLarge);
        QTest::newRow("far past the limit") << 200 << 3000000 << int(HttpClient::Outcome::TooLarge);
        // An error status fails even when its body fits the limit.
        QTest::newRow("error status") << 503 << 10 << int(HttpClient::Outcome::Failed);
    }

    void clientStreamsBodyAndCutsOffOversizedOne()
    {
        QFETCH(int, status);
        QFETCH(int, bodySize);
        QFETCH(int, outcome);
        WorkDir dir;
        QByteArray body(bodySize, Qt::Uninitialized);
        for (int i = 0; i < bodySize; ++i)
            body[i] = char(i * 7 % 251);
        HttpTestServer server;
        server.respond(status, body);
        QFile into(dir.file(QStringLiteral("body")));
        // Unbuffered, so what the client writes is in the file when it is read back.
        QVERIFY(into.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        HttpClient client;
        client.setMaxBodySize(5000);
        QCOMPARE(int(client.get(QUrl(server.url()), into)), outcome);
        into.close();
        const QByteArray written = readFile(into.fileName());
        if (outcome == int(HttpClient::Outcome::Done))
            QCOMPARE(written, body);
        else if (outcome == int(HttpClient::Outcome::TooLarge))
            QVERIFY(written.size() <= 5000 && body.startsWith(written));
        // The error text is empty only for a finished download.
        QCOMPARE(client.errorText().isEmpty(), outcome == int(HttpClient::Outcome::Done));
    }

    void possibleRecordBounds_data()
    {
        QTest::addColumn<int>("dateLength");
        QTest::addColumn<int>("main");
        QTest::addColumn<int>("euro");
        QTest::addColumn<bool>("possible");
        // Dates must be 10 characters long, main numbers 1 to 50 and euro numbers 1 to 8; every
        // other row breaks exactly one of these.
        QTest::newRow("lowest") << 10 << 1 << 1 << true;
        QTest::newRow("highest") << 10 << 50 << 8 << true;
        QTest::newRow("date 0") << 0 << 10 << 3 << false;
        QTest::newRow("date cut to 9") << 9 << 10 << 3 << false;
        QTest::newRow("date with a spare character") << 11 << 10 << 3 << false;
        QTest::newRow("date 12") << 12 << 10 << 3 << false;
        QTest::newRow("main 51") << 10 << 51 << 3 << false;
        QTest::newRow("main 0") << 10 << 0 << 3 << false;
        QTest::newRow("main -1") << 10 << -1 << 3 << false;
        QTest::newRow("euro 9") << 10 << 10 << 9 << false;
        QTest::newRow("euro 0") << 10 << 10 << 0 << false;
    }

    void possibleRecordBounds()
    {
        QFETCH(int, dateLength);
        QFETCH(int, main);
        QFETCH(int, euro);
        QFETCH(bool, possible);
        // The values under test go into every position of their kind in turn.
        for (int i = 0; i < 5; ++i) {
            std::array<int, 7> numbers{20, 21, 22, 23, 24, 4, 5};
            numbers[size_t(i)] = main;
            // The euro value alternates between index 5 (i even) and index 6 (i odd); for example,
            // i = 3 gives {20, 21, 22, main, 24, 4, euro}. The tested values avoid 20 to 24 and
            // the other euro's 4 or 5, so no duplicate ever decides the verdict.
            numbers[size_t(5 + i % 2)] = euro;
            const QByteArray bytes = rawRecord(dateLength, numbers);
            RawRecord raw;
            std::memcpy(raw.bytes, bytes.constData(), RawRecord::Size);
            QCOMPARE(DrawRules::isPossibleRecord(raw), possible);
            // One record appended to 100 good ones decides the whole archive the same way.
            QCOMPARE(DrawRules::isInstallableArchive(hundred().bytes() + bytes), possible);
        }
    }
};

// QTEST_MAIN creates the QApplication the windows and event loops of every test need.
QTEST_MAIN(UpdateTest)
#include "test_update.moc"
