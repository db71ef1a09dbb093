/*
 * Checks the draw archive's record file, the first-archive writer, period reading and the
 * simulated and demo draws. A record is 26 bytes: a length byte, 11 date characters, then seven
 * 16-bit little-endian numbers from byte 12. Most tests write an archive with ArchiveBuilder into
 * their own WorkDir, then bind and open a RecordFile on it and seek, read or write by record
 * index. Errors from the file surface as InOutError, which several tests expect.
 */
#include "archive/ArchiveState.h"
#include "archive/RecordFile.h"
#include "archive/SimulatedDraws.h"
#include "base/Errors.h"
#include "base/Files.h"
#include "support/CoreSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <optional>

using namespace testing;

// Each slot builds its files from scratch, so no slot depends on another's order or leftovers.
class ArchiveTest : public QObject {
    Q_OBJECT

    static RecordFile& openOn(RecordFile& file, const QString& path)
    {
        // Binding only names the file; open() is the step that fails on a missing file, and a
        // handle whose open failed throws on recordCount and seek as well.
        file.bind(path);
        file.open();
        return file;
    }

private slots:
    void recordLayoutToTheByte()
    {
        WorkDir dir;
        ArchiveBuilder().draw("05/10/2012", {7, 12, 33, 49, 50}, {1, 8}).writeTo(dir.archivePath());
        const QByteArray bytes = readFile(dir.archivePath());
        // 1 length byte + 11 date characters + 7 numbers × 2 bytes = 26.
        QCOMPARE(bytes.size(), 26);
        QCOMPARE(int(bytes[0]), 10);
        QCOMPARE(bytes.mid(1, 10), QByteArray("05/10/2012"));
        // The first two numbers, 7 and 12, each stored low byte first.
        QCOMPARE(bytes.mid(12, 4), QByteArray::fromHex("07000c00"));
        // Bytes 22 to 25 hold numbers 6 and 7, the two extra numbers 1 and 8.
        QCOMPARE(bytes.mid(22, 4), QByteArray::fromHex("01000800"));

        RecordFile file;
        openOn(file, dir.archivePath());
        TDrawRecord read;
        file.read(read);
        QCOMPARE(read.DateText, QStringLiteral("05/10/2012"));
        QCOMPARE(read.Numbers[1], qint16(7));
        // Numbers is indexed from 1, so index 7 is the second extra number.
        QCOMPARE(read.Numbers[7], qint16(8));
    }

    void dateTextIgnoresSpareBytesAndOverlongLength()
    {
        WorkDir dir;
        QByteArray bytes = ArchiveBuilder().draw("05/10/2012", {1, 2, 3, 4, 5}, {1, 2}).bytes();
        bytes[11] = 'X'; // the spare character is not part of the text
        QByteArray second = bytes;
        // A length of 200 is clipped to the 11 date characters, which pulls the spare 'X' into the
        // text of the second record.
        second[0] = char(200); // a damaged length is read as the whole 11 characters
        writeFile(dir.archivePath(), bytes + second);
        RecordFile file;
        openOn(file, dir.archivePath());
        TDrawRecord r;
        file.read(r);
        QCOMPARE(r.DateText, QStringLiteral("05/10/2012"));
        file.read(r);
        QCOMPARE(r.DateText, QStringLiteral("05/10/2012X"));
        // The numbers still read 1 onward, so the overlong length did not shift reading into the
        // number bytes.
        QCOMPARE(r.Numbers[1], qint16(1)); // nothing read past the record
    }

    void recordCountIgnoresTrailingBytes()
    {
        WorkDir dir;
        RecordFile file;
        writeFile(dir.archivePath(), {});
        openOn(file, dir.archivePath());
        // An empty file holds no records and is already at its end.
        QCOMPARE(file.recordCount(), 0);
        QVERIFY(file.atEnd());

        writeFile(dir.archivePath(), ArchiveBuilder().draw("01/01/2013", {1, 2, 3, 4, 5}, {1, 2}).bytes() + "x");
        openOn(file, dir.archivePath());
        // 27 bytes give one record: the trailing partial byte does not count as a record.
        QCOMPARE(file.recordCount(), 1);
        file.seek(1);
        QVERIFY(file.atEnd());
        TDrawRecord r;
        // Seeking to the end is allowed, but reading there throws.
        QVERIFY_THROWS_EXCEPTION(InOutError, file.read(r));
    }

    void writeAppendsAtTheEndAndReplacesInPlace()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(3).writeTo(dir.archivePath());
        const QByteArray before = readFile(dir.archivePath());
        RecordFile file;
        openOn(file, dir.archivePath());
        const TDrawRecord added = makeDraw("30/12/2022", {9, 8, 7, 6, 5}, {4, 3});
        // Seeking to the record count appends: the file grows from 78 to 104 bytes and the first
        // three records keep their bytes.
        file.seek(3);
        file.write(added);
        QByteArray after = readFile(dir.archivePath());
        QCOMPARE(after.size(), 4 * 26);
        QCOMPARE(after.left(78), before);

        // Seeking inside the file replaces that record only; the record at bytes 26 to 51 now
        // equals the appended one at 78.
        file.seek(1);
        file.write(added);
        after = readFile(dir.archivePath());
        QCOMPARE(after.size(), 4 * 26);
        QCOMPARE(after.mid(26, 26), after.mid(78, 26));
        QCOMPARE(after.left(26), before.left(26));
        QCOMPARE(after.mid(52, 26), before.mid(52, 26));
    }

    void secondHandleSeesAWriteAtOnce()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(2).writeTo(dir.archivePath());
        RecordFile first, second;
        openOn(first, dir.archivePath());
        openOn(second, dir.archivePath());
        first.seek(2);
        first.write(makeDraw("01/02/2013", {1, 2, 3, 4, 5}, {6, 7}));
        // The write shows through the other handle at once, with no reopen in between, both in the
        // count and in the read record.
        QCOMPARE(second.recordCount(), 3);
        second.seek(2);
        TDrawRecord r;
        second.read(r);
        QCOMPARE(r.DateText, QStringLiteral("01/02/2013"));
    }

    void missingFileAndClosedHandleAreErrors()
    {
        WorkDir dir;
        RecordFile file;
        file.bind(dir.archivePath());
        QVERIFY(!file.exists());
        QVERIFY_THROWS_EXCEPTION(InOutError, file.open());
        QVERIFY_THROWS_EXCEPTION(InOutError, file.recordCount());
        QVERIFY_THROWS_EXCEPTION(InOutError, file.seek(0));
    }

    // The errors a user can meet: a full disk, a file cut short under the reader, a seek past it.
    void diskAndFileErrorsAreArchiveErrors()
    {
        RecordFile full;
        // On Linux /dev/full opens normally but every write fails for lack of space.
        full.bind(QStringLiteral("/dev/full"));
        full.open();
        QVERIFY_THROWS_EXCEPTION(InOutError, full.write(makeDraw("05/10/2012", {1, 2, 3, 4, 5}, {1, 2})));

        WorkDir dir;
        ArchiveBuilder().simulated(10).writeTo(dir.archivePath());
        RecordFile file;
        file.bind(dir.archivePath());
        file.open();
        file.seek(8);
        // The file is cut to 5 whole records plus 3 bytes while the handle sits at record 8, so
        // reading there and seeking to 6 both fail.
        QFile::resize(dir.archivePath(), 5 * RawRecord::Size + 3);
        TDrawRecord r;
        QVERIFY_THROWS_EXCEPTION(InOutError, file.read(r));
        QVERIFY_THROWS_EXCEPTION(InOutError, file.seek(6));
        file.seek(4);
        // From record 4, two records would reach into the cut part; the failed read leaves the
        // position at 4, so the next read gets record 4.
        QVERIFY_THROWS_EXCEPTION(InOutError, file.readRaw(2));
        file.read(r); // the last whole record is still there
        QCOMPARE(r.DateText, ArchiveBuilder().simulated(10).draws()[4].DateText);
    }

    // A first archive is made only under a free name: whatever appeared there meanwhile (another
    // copy's archive, a link) stays as it was, and nothing is left beside it.
    void newFileNeverReplacesWhatAppeared_data()
    {
        // An empty string means the name is free; otherwise the name is taken by a file or by a
        // link whose target does not exist.
        QTest::addColumn<QString>("there"); // what holds the name: nothing, a file, a dangling link
        QTest::newRow("free name") << QString();
        QTest::newRow("an archive appeared") << QStringLiteral("file");
        QTest::newRow("a link to nowhere appeared") << QStringLiteral("link");
    }

    void newFileNeverReplacesWhatAppeared()
    {
        QFETCH(QString, there);
        WorkDir dir;
        const QByteArray theirs = ArchiveBuilder().simulated(3, 9).bytes();
        const QByteArray ours = ArchiveBuilder().simulated(5).bytes();
        if (there == QStringLiteral("file"))
            writeFile(dir.archivePath(), theirs);
        else if (!there.isEmpty())
            QVERIFY(QFile::link(dir.file(QStringLiteral("nowhere")), dir.archivePath()));
        QString why;
        bool exists = false;
        // writeNew succeeds only on a free name and sets exists when anything holds the name, even
        // a link to nowhere.
        QCOMPARE(Files::writeNew(dir.archivePath(), ours, why, &exists), there.isEmpty());
        QCOMPARE(exists, !there.isEmpty());
        if (there.isEmpty())
            QCOMPARE(readFile(dir.archivePath()), ours);
        else if (there == QStringLiteral("file"))
            QCOMPARE(readFile(dir.archivePath()), theirs);
        else
            QVERIFY(QFileInfo(dir.archivePath()).isSymLink() &&
                    !QFileInfo::exists(dir.file(QStringLiteral("nowhere"))));
        // Only the archive name is in the folder afterwards: no temporary or side file remains in
        // any of the three cases.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden), QStringList{"estrazioni.dat"});
    }

    void readPeriodLeavesPositionAndBufferLikeAScan()
    {
        WorkDir dir;
        ArchiveBuilder builder;
        builder.simulated(20, 7);
        builder.writeTo(dir.archivePath());
        ArchiveState state;
        state.reopenArchive();
        // Records 5 to 12 counted from 1, both ends included, give 8 records; the first is
        // draws[4].
        const std::vector<RawRecord> period = state.readPeriod(5, 12);
        QCOMPARE(int(period.size()), 8);
        // The handle ends at 12 and CurrentDraw holds the 12th draw, as if a scan had read the
        // records one by one.
        QCOMPARE(state.DrawFile.position(), 12);
        QCOMPARE(state.CurrentDraw.DateText, builder.draws()[11].DateText);
        QCOMPARE(TDrawRecord::fromRaw(period.front()).DateText, builder.draws()[4].DateText);
        // An end before the start gives no records.
        QVERIFY(state.readPeriod(5, 4).empty());
    }

    // 600 draws, one each Friday from 23/03/2012; each has five distinct numbers 1 to 50 and two
    // distinct extras 1 to 8, not necessarily in order.
    void simulatedDrawsAreWeeklyAndValid()
    {
        const std::vector<TDrawRecord> draws = SimulatedDraws::make(600);
        QCOMPARE(int(draws.size()), 600);
        QCOMPARE(draws.front().DateText, QStringLiteral("23/03/2012"));
        QCOMPARE(draws[1].DateText, QStringLiteral("30/03/2012"));
        bool someUnsorted = false;
        QDate friday(2012, 3, 23);
        for (const TDrawRecord& d : draws) {
            QCOMPARE(d.DateText, friday.toString(QStringLiteral("dd/MM/yyyy")));
            friday = friday.addDays(7);
            QSet<int> main, euro;
            for (int p = 1; p <= 5; ++p) {
                QVERIFY(d.Numbers[size_t(p)] >= 1 && d.Numbers[size_t(p)] <= 50);
                main.insert(d.Numbers[size_t(p)]);
                someUnsorted |= p > 1 && d.Numbers[size_t(p)] < d.Numbers[size_t(p - 1)];
            }
            for (int p = 6; p <= 7; ++p) {
                QVERIFY(d.Numbers[size_t(p)] >= 1 && d.Numbers[size_t(p)] <= 8);
                euro.insert(d.Numbers[size_t(p)]);
            }
            QCOMPARE(main.size(), 5);
            QCOMPARE(euro.size(), 2);
        }
        QVERIFY(someUnsorted);
        // make(50) is the first 50 of make(600), so the same count prefix always yields the same
        // draws.
        QCOMPARE(SimulatedDraws::make(50).back().Numbers, draws[49].Numbers); // same seed, same draws
    }

    // Demo draws are counted byte for byte, in memory and read from a file a part at a time: a
    // record differing in any one byte is not one, and neither is a trailing part of a record.
    void demoDrawsAreFoundByteForByte()
    {
        const std::vector<TDrawRecord> demo = SimulatedDraws::make(SimulatedDraws::DemoCount);
        const auto bytesOf = [](const TDrawRecord& d) {
            const RawRecord raw = d.toRaw();
            return QByteArray(reinterpret_cast<const char*>(raw.bytes), RawRecord::Size);
        };
        QByteArray archive;
        // The background is 3000 draws from a different seed, into which the demo records are
        // placed.
        for (const TDrawRecord& d : SimulatedDraws::make(3000, 7))
            archive += bytesOf(d);
        // Demo draws on both sides of the file reader's first part, and at the end.
        for (int at : {0, 2047, 2048, 2999})
            archive.replace(at * RawRecord::Size, RawRecord::Size, bytesOf(demo[size_t(at % 600)]));
        // Flipping one bit in each of the 26 bytes of a demo record gives 26 near misses; each is
        // rejected alone and appended to the archive as a non-match.
        for (int byte = 0; byte < RawRecord::Size; ++byte) {
            QByteArray changed = bytesOf(demo[7]);
            changed[byte] = char(changed[byte] ^ 0x10);
            RawRecord record{};
            std::memcpy(record.bytes, changed.constData(), RawRecord::Size);
            QVERIFY2(!SimulatedDraws::isDemoDraw(record), qPrintable(QString::number(byte)));
            archive += changed;
        }
        // A demo record missing its last byte is appended last and must not be counted.
        archive += bytesOf(demo[9]).left(RawRecord::Size - 1);
        // Only the four records placed whole at 0, 2047, 2048 and 2999 count.
        QCOMPARE(SimulatedDraws::demoDrawsIn(archive), 4);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mixed.dat"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(archive) == archive.size());
        file.close();
        QCOMPARE(SimulatedDraws::demoDrawsInFile(path), std::optional<qint64>(4));
        // A missing file gives no count at all rather than zero.
        QCOMPARE(SimulatedDraws::demoDrawsInFile(dir.filePath(QStringLiteral("none.dat"))), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(ArchiveTest)
#include "test_archive.moc"
