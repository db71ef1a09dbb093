// The automatic update against a real HTTP server on 127.0.0.1.
#include "support/HttpTestServer.h"
#include "support/TestSupport.h"

#include "archive/DrawRules.h"
#include "main/Unit1.h"
#include "platform/Files.h"
#include "platform/Http.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace testing;

namespace {
const QString Connection = QStringLiteral("Check your\r\nconnection or firewall");
const QString NotNeeded = QStringLiteral("Update still not available or not needed");
const QString NotValid = QStringLiteral("The downloaded archive is not valid: the archive was not changed");
const QString NotInstalled = QStringLiteral("The update could not be installed: the archive was not changed");
const QString Updated = QStringLiteral("Archive updated succesfully");

QString shown(App& app)
{
    QStringList parts{app.get<QLabel>("TForm1", "Label17")->text(), app.get<QLabel>("TForm1", "Panelda")->text()};
    for (const char* name : {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6", "Panelj"})
        parts << app.get<QLabel>("TForm1", QString::fromLatin1(name))->text();
    return parts.join(u' ');
}

// How the main window shows draw `number`.
QString describe(int number, const TDrawRecord& draw)
{
    QStringList parts{QString::number(number), draw.DateText};
    for (int pos = 1; pos <= 7; ++pos)
        parts << QString::number(draw.Numbers[size_t(pos)]);
    return parts.join(u' ');
}

QStringList filesIn(const WorkDir& dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

// The 100 local draws, the same ones the publisher's archive starts with.
ArchiveBuilder hundred() { return ArchiveBuilder().simulated(100, 7); }

// One raw record with the given date length and numbers, for records the builder cannot make.
QByteArray rawRecord(int dateLength, std::array<int, 7> numbers)
{
    TDrawRecord d = makeDraw(QStringLiteral("05/10/2012"), {1, 2, 3, 4, 5}, {1, 2});
    for (int pos = 1; pos <= 7; ++pos)
        d.Numbers[size_t(pos)] = qint16(numbers[size_t(pos - 1)]);
    RawRecord raw = d.toRaw();
    raw.bytes[0] = static_cast<unsigned char>(dateLength);
    return QByteArray(reinterpret_cast<const char*>(raw.bytes), RawRecord::Size);
}
}

class UpdateTest : public QObject {
    Q_OBJECT

private slots:
    void largerDownloadReplacesArchiveAndShowsItsLastDraw()
    {
        WorkDir dir;
        hundred().writeTo(dir.archivePath());
        const QByteArray published = hundred().draw(QStringLiteral("01/03/2014"), {44, 3, 19, 27, 8}, {5, 2}).bytes();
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
        server.onRequest = [&] {
            enabledDuring = button->isEnabled();
            statusDuring = status->text();
            downloadFileDuring = QFile::exists(dir.file(QStringLiteral("estrazioni3.dat")));
        };
        click(button);

        QCOMPARE(messages.take(), QStringList{Updated});
        QCOMPARE(readFile(dir.archivePath()), published);
        QCOMPARE(shown(app), QStringLiteral("101 01/03/2014 44 3 19 27 8 5 2"));
        QCOMPARE(app.form1().LastRecNo, 100);
        QCOMPARE(app.form1().DrawCount, qint16(101));
        QCOMPARE(filesIn(dir), QStringList{"estrazioni.dat"});
        QVERIFY(!enabledDuring);
        QCOMPARE(statusDuring, QStringLiteral("Connesso"));
        QVERIFY(downloadFileDuring);
        QVERIFY(button->isEnabled());
        QCOMPARE(status->text(), QStringLiteral("Connesso"));

        // One GET of the archive's path with the two headers.
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.requests[0].method, QByteArray("GET"));
        QCOMPARE(server.requests[0].path, QByteArray("/estrazioni.dat"));
        QCOMPARE(server.requests[0].headers.value("accept"), QByteArray("text/html, */*"));
        QCOMPARE(server.requests[0].headers.value("user-agent"), QByteArray("Mozilla/3.0 (compatible; Indy Library)"));

        // The reloaded archive is the one the program now reads: stepping back shows draw 100.
        click(app.get<QToolButton>("TForm1", "SpeedButton1"));
        QCOMPARE(shown(app).section(u' ', 0, 0), QStringLiteral("100"));
    }

    void refusedDownloadLeavesArchiveUntouched_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");

        const QByteArray local = hundred().bytes();
        ArchiveBuilder differentSameSize = ArchiveBuilder().simulated(100, 99);
        ArchiveBuilder ninetyNine = ArchiveBuilder().simulated(99, 7);
        const QByteArray next = ArchiveBuilder().draw("01/03/2014", {44, 3, 19, 27, 8}, {5, 2}).bytes();
        QByteArray html = "<html><head><title>Site moved</title></head><body>";
        while (html.size() < 4000)
            html += "<p>This page has moved. Please visit our new home page for more lottery apps.</p>";
        html += "</body></html>";

        QTest::newRow("equal size") << 200 << differentSameSize.bytes() << NotNeeded;
        QTest::newRow("smaller") << 200 << ninetyNine.bytes() << NotNeeded;
        QTest::newRow("404") << 404 << QByteArray("<html>Not found, and longer than the archive ").repeated(80)
                             << Connection;
        QTest::newRow("500") << 500 << QByteArray("Internal error") << Connection;
        QTest::newRow("HTML page with status 200") << 200 << html << NotValid;
        QTest::newRow("not whole records") << 200 << local + next + QByteArray(1, '\x01') << NotValid;
        // Each impossible value is checked record by record in possibleRecordBounds.
        QTest::newRow("main number 51") << 200 << local + rawRecord(10, {1, 2, 51, 4, 5, 1, 2}) << NotValid;
        QTest::newRow("more than 32767 draws") << 200 << ArchiveBuilder().simulated(32768, 3).bytes() << NotValid;
    }

    void refusedDownloadLeavesArchiveUntouched()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        WorkDir dir;
        hundred().writeTo(dir.archivePath());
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
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(readFile(dir.archivePath()), before);
        QCOMPARE(filesIn(dir), QStringList{"estrazioni.dat"});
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
        std::unique_ptr<HttpTestServer> server;
        if (listening) {
            server = std::make_unique<HttpTestServer>();
            server->stayQuiet();
        }
        UpdateUrl url(listening ? server->url()
                                : QStringLiteral("http://127.0.0.1:%1/estrazioni.dat").arg(HttpTestServer::freePort()));
        MessageCapture messages;
        App app;
        {
            HttpClient::ScopedTimeoutCap cap(300);
            click(app.get<QPushButton>("TForm1", "BitBtn3"));
        }

        QCOMPARE(messages.take(), QStringList{Connection});
        QCOMPARE(readFile(dir.archivePath()), before);
        QCOMPARE(filesIn(dir), QStringList{"estrazioni.dat"});
        QVERIFY(app.get<QPushButton>("TForm1", "BitBtn3")->isEnabled());
        QVERIFY(app.form1().UpdateFailed);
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
        QCOMPARE(app.get<QLabel>("TForm1", "Label17")->text(), QString());

        click(app.get<QPushButton>("TForm1", "BitBtn3"));

        QCOMPARE(messages.take(), QStringList{Updated});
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
            Files::ScopedReplaceFailure failure;
            click(app.get<QPushButton>("TForm1", "BitBtn3"));
        }

        QCOMPARE(messages.take(), QStringList{NotInstalled});
        QCOMPARE(readFile(dir.archivePath()), before);
        QCOMPARE(filesIn(dir), QStringList{"estrazioni.dat"});
        // Loaded again: the last draw of the old archive, and the handle reads.
        QCOMPARE(shown(app), describe(100, hundred().draws().back()));
        QCOMPARE(app.form1().CurrentRecNo, 99);
        click(app.get<QToolButton>("TForm1", "SpeedButton1"));
        QCOMPARE(shown(app).section(u' ', 0, 0), QStringLiteral("99"));
        QVERIFY(app.get<QPushButton>("TForm1", "BitBtn3")->isEnabled());
    }

    void errorWhileMeasuringStillCleansUp()
    {
        // An archive that cannot be opened for its size: the error is shown, and the download
        // and the disabled button are not left behind.
        WorkDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("estrazioni.dat")));
        HttpTestServer server;
        server.respond(200, hundred().bytes());
        UpdateUrl url(server.url());
        MessageCapture messages;
        App app;
        messages.take(); // the start-up reports the unreadable archive already
        click(app.get<QPushButton>("TForm1", "BitBtn3"));

        const QStringList shownMessages = messages.take();
        QCOMPARE(shownMessages.size(), 1);
        QVERIFY2(shownMessages[0].startsWith(QStringLiteral("Cannot open estrazioni.dat")),
                 qPrintable(shownMessages[0]));
        QCOMPARE(filesIn(dir), QStringList{"estrazioni.dat"});
        QVERIFY(QFileInfo(dir.archivePath()).isDir());
        QVERIFY(app.get<QPushButton>("TForm1", "BitBtn3")->isEnabled());
    }

    void clientStreamsBodyAndCutsOffOversizedOne_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("bodySize");
        QTest::addColumn<int>("outcome");
        QTest::newRow("exactly the limit") << 200 << 5000 << int(HttpClient::Outcome::Done);
        QTest::newRow("one byte past the limit") << 200 << 5001 << int(HttpClient::Outcome::TooLarge);
        QTest::newRow("far past the limit") << 200 << 3000000 << int(HttpClient::Outcome::TooLarge);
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
        QCOMPARE(client.errorText().isEmpty(), outcome == int(HttpClient::Outcome::Done));
    }

    void possibleRecordBounds_data()
    {
        QTest::addColumn<int>("dateLength");
        QTest::addColumn<int>("main");
        QTest::addColumn<int>("euro");
        QTest::addColumn<bool>("possible");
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
            numbers[size_t(5 + i % 2)] = euro;
            const QByteArray bytes = rawRecord(dateLength, numbers);
            RawRecord raw;
            std::memcpy(raw.bytes, bytes.constData(), RawRecord::Size);
            QCOMPARE(DrawRules::isPossibleRecord(raw), possible);
            QCOMPARE(DrawRules::isInstallableArchive(hundred().bytes() + bytes), possible);
        }
    }
};

QTEST_MAIN(UpdateTest)
#include "test_update.moc"
