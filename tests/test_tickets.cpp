// The player's rows: the rows file reader, the hits by category of rows and system rows, what a
// fair draw expects of them and the chance behind the verdict.
#include "archive/ArchiveLock.h"
#include "archive/SimulatedDraws.h"
#include "archive/TicketFile.h"
#include "archive/Versions.h"
#include "base/Shown.h"
#include "stats/FairSimulation.h"
#include "stats/Tickets.h"
#include "support/CoreSupport.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <bit>
#include <cmath>

using namespace testing;
using TicketFile::Ticket;

namespace {
Ticket ticket(std::vector<int> main, std::vector<int> euro) { return Ticket{std::move(main), std::move(euro), {}, 0}; }

// Only the hit count per category is kept; the rest of the Check is dropped.
std::array<qint64, Tickets::Categories> hitsOf(const std::vector<RawRecord>& draws, const std::vector<Ticket>& rows)
{
    return Tickets::check(draws, rows).hits;
}

// Every k-subset of `from`, in order.
void subsets(const std::vector<int>& from, size_t k, size_t start, std::vector<int>& now,
             std::vector<std::vector<int>>& out)
{
    // A full subset is stored, and the caller's `now` is left as it was because every push below
    // is matched by a pop.
    if (now.size() == k) {
        out.push_back(now);
        return;
    }
    // Each level starts after the previous pick, so the subsets come out in ascending position
    // order with no repeats: from {a, b, c} with k = 2 the output is ab, ac, bc.
    for (size_t i = start; i < from.size(); ++i) {
        now.push_back(from[i]);
        subsets(from, k, i + 1, now, out);
        now.pop_back();
    }
}

// Draws until `count` different numbers in 1..high are collected and rejects repeats, so `count`
// must not exceed `high` or the loop never ends.
std::vector<int> distinct(QRandomGenerator& random, int count, int high)
{
    std::vector<int> out;
    while (int(out.size()) < count)
        if (const int n = random.bounded(1, high + 1); std::find(out.begin(), out.end(), n) == out.end())
            out.push_back(n);
    return out;
}

// The gamma ratio is rounded to the nearest whole number, and 0 is returned when k is outside
// 0..n. Example: choose(5, 2) = 120 / 2 / 6 = 10.
double choose(int n, int k)
{
    return k < 0 || k > n ? 0 : std::round(std::tgamma(n + 1) / std::tgamma(k + 1) / std::tgamma(n - k + 1));
}
}

class TestTickets : public QObject {
    Q_OBJECT
private slots:
    void readerLines_data();
    void readerLines();
    void fileNamesEveryBadLineAndRoundTrips();
    void changesTouchOnlyTheirLine_data();
    void changesTouchOnlyTheirLine();
    void filesNotTakenWhole();
    void controlCharactersShownEscaped();
    void savedUnderTheArchiveLockAsAVersion();
    void handWorkedHits();
    void systemRowCountsAsItsRows();
    void expectationsAreTheClosedForms();
    void verdictLawHoldsForSharedRows();
    void manyRowsAgreeWithRowByRow();
    void verdictIsCalibratedForSharedRows();
    void verdictTexts_data();
    void verdictTexts();
    void period();
};

// A line that is no row gives an empty `numbers`, and `reason` is empty whenever the line is
// accepted or is only a comment or blank.
void TestTickets::readerLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("numbers"); // numbersText(), empty when no row
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<qint64>("rows");
    QTest::newRow("plus") << "5 12 20 30 40 + 3 7"
                          << "5 12 20 30 40 + 3 7"
                          << ""
                          << "" << 1LL;
    QTest::newRow("commas, no plus") << "5,12,20,30,40,3,7"
                                     << "5 12 20 30 40 + 3 7"
                                     << ""
                                     << "" << 1LL;
    QTest::newRow("semicolons tabs bars dashes") << "5;12\t20|30-40 + 3;7"
                                                 << "5 12 20 30 40 + 3 7"
                                                 << ""
                                                 << "" << 1LL;
    // The label is everything after #, with the spaces around it trimmed. 7 main numbers and 3
    // Euronumbers make C(7,5) * C(3,2) = 21 * 3 = 63 rows.
    QTest::newRow("label") << "1 2 3 4 5 6 7 + 1 2 3  # our syndicate "
                           << "1 2 3 4 5 6 7 + 1 2 3"
                           << "our syndicate"
                           << "" << 63LL; // C(7,5) * C(3,2)
    // A missing space around the + is accepted. 10 main and 5 Euronumbers give C(10,5) * C(5,2) =
    // 252 * 10 = 2520 rows.
    QTest::newRow("largest system") << "1 2 3 4 5 6 7 8 9 10+1 2 3 4 5"
                                    << "1 2 3 4 5 6 7 8 9 10 + 1 2 3 4 5"
                                    << ""
                                    << "" << 2520LL;
    QTest::newRow("comment") << "# rows of 2024"
                             << ""
                             << ""
                             << "" << 0LL;
    QTest::newRow("blank") << "   "
                           << ""
                           << ""
                           << "" << 0LL;
    QTest::newRow("main 51") << "5 12 20 30 51 + 3 7"
                             << ""
                             << ""
                             << "main number 51 is outside 1-50" << 0LL;
    QTest::newRow("main 0") << "0 12 20 30 40 + 3 7"
                            << ""
                            << ""
                            << "main number 0 is outside 1-50" << 0LL;
    QTest::newRow("repeat") << "5 12 20 12 40 + 3 7"
                            << ""
                            << ""
                            << "main number 12 appears twice" << 0LL;
    QTest::newRow("euro 9") << "5 12 20 30 40 + 3 9"
                            << ""
                            << ""
                            << "Euronumber 9 is outside 1-8" << 0LL;
    QTest::newRow("euro twice") << "5 12 20 30 40 + 3 3"
                                << ""
                                << ""
                                << "Euronumber 3 appears twice" << 0LL;
    // Without a +, six numbers cannot be split into main numbers and Euronumbers, so the line is
    // refused and not guessed at.
    QTest::newRow("six without plus") << "5 12 20 30 40 3"
                                      << ""
                                      << ""
                                      << "6 numbers: a row has 5 main numbers and 2 Euronumbers; a system row puts a + "
                                         "before its Euronumbers"
                                      << 0LL;
    QTest::newRow("eleven main") << "1 2 3 4 5 6 7 8 9 10 11 + 1 2"
                                 << ""
                                 << ""
                                 << "11 main numbers: a row has 5, a system row 6 to 10" << 0LL;
    QTest::newRow("one euro") << "1 2 3 4 5 + 1"
                              << ""
                              << ""
                              << "1 Euronumbers: a row has 2, a system row 3 to 5" << 0LL;
    QTest::newRow("word") << "5 12 x 30 40 + 3 7"
                          << ""
                          << ""
                          << "\"x\" is not a number" << 0LL;
    QTest::newRow("sign") << "5 12 -20 30 40 + 3 7"
                          << ""
                          << ""
                          << "\"-20\" is not a number" << 0LL;
    QTest::newRow("two plus") << "5 12 20 30 40 + 3 + 7"
                              << ""
                              << ""
                              << "more than one + in the row" << 0LL;
}

void TestTickets::readerLines()
{
    QFETCH(QString, line);
    QFETCH(QString, numbers);
    QFETCH(QString, label);
    QFETCH(QString, reason);
    QFETCH(qint64, rows);
    Ticket t;
    QString why;
    // parseLine returns true only for a line that holds a row, and comments and blank lines leave
    // `why` empty just as good rows do.
    QCOMPARE(TicketFile::parseLine(line, t, why), !numbers.isEmpty());
    QCOMPARE(why, reason);
    if (!numbers.isEmpty()) {
        QCOMPARE(t.numbersText(), numbers);
        QCOMPARE(t.label, label);
        QCOMPARE(t.rowCount(), rows);
    }
}

void TestTickets::fileNamesEveryBadLineAndRoundTrips()
{
    const TicketFile::Result r = TicketFile::read(
        "\xEF\xBB\xBF# my rows\r\n5 12 20 30 40 + 3 7\r\n\r\n5 12 20 30 51 + 3 7\r\n1 2 3 4 5 6 + 1 2 # six\n"
        "1 2 3\x01 4\n");
    QCOMPARE(r.tickets.size(), size_t(2));
    QCOMPARE(r.tickets[0].line, 2);
    QCOMPARE(r.tickets[1].line, 5);
    QCOMPARE(r.bad.size(), 2);
    QCOMPARE(r.bad[0].line, 4);
    QCOMPARE(r.bad[0].reason, QStringLiteral("main number 51 is outside 1-50"));
    QCOMPARE(r.bad[1].line, 6);
    // The bad line is stored with the control byte written out as \x01, so what is shown to the
    // player cannot carry the raw byte.
    QCOMPARE(r.bad[1].text, QStringLiteral("1 2 3\\x01 4")); // no control byte is echoed
    const QByteArray written = TicketFile::write(r.tickets);
    // write gives one line per ticket ending in LF and keeps the label. It drops the BOM, the
    // CRLFs, the comment and the bad lines, and reading the output back gives the same tickets.
    QCOMPARE(written, QByteArray("5 12 20 30 40 + 3 7\n1 2 3 4 5 6 + 1 2 # six\n"));
    QCOMPARE(TicketFile::read(written).tickets, r.tickets);
}

// An edit, an add and a remove change their own line only: the byte-order mark, the line ends,
// comments, blank lines and lines that are no row (not even UTF-8) stay byte for byte.
void TestTickets::changesTouchOnlyTheirLine_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("change"); // "=N text", "+text" or "-N" (N: line from 0)
    QTest::addColumn<QByteArray>("after");
    // Lines from 0: 0 the comment after the BOM, 1 a row with commas, 2 blank, 3 a line with a
    // word, 4 a line that is not UTF-8, 5 a row with no line end.
    const QByteArray file = "\xEF\xBB\xBF# our rows\r\n5,12,20,30,40,3,7\r\n\r\n1 2 3 x\r\n\xE8 4 5\r\n9 8 7 6 5 + 1 2";
    QTest::newRow("edit") << file << "=1 5 12 20 30 41 + 3 7"
                          << QByteArray("\xEF\xBB\xBF# our rows\r\n5 12 20 30 41 + 3 7\r\n\r\n1 2 3 x\r\n\xE8 4 5\r\n"
                                        "9 8 7 6 5 + 1 2");
    QTest::newRow("edit, last line without end") << file << "=5 1 2 3 4 5 + 1 2"
                                                 << QByteArray("\xEF\xBB\xBF# our rows\r\n5,12,20,30,40,3,7\r\n\r\n"
                                                               "1 2 3 x\r\n\xE8 4 5\r\n1 2 3 4 5 + 1 2");
    // The unterminated last line first gets the file's own CRLF, then the new line is added with
    // CRLF as well.
    QTest::newRow("add: the last line gets the file's end first")
        << file << "+1 2 3 4 5 + 1 2 # new"
        << QByteArray("\xEF\xBB\xBF# our rows\r\n5,12,20,30,40,3,7\r\n\r\n1 2 3 x\r\n\xE8 4 5\r\n9 8 7 6 5 + 1 2\r\n"
                      "1 2 3 4 5 + 1 2 # new\r\n");
    QTest::newRow("remove") << file << "-1"
                            << QByteArray("\xEF\xBB\xBF# our rows\r\n\r\n1 2 3 x\r\n\xE8 4 5\r\n9 8 7 6 5 + 1 2");
    QTest::newRow("remove the last") << file << "-5"
                                     << QByteArray("\xEF\xBB\xBF# our rows\r\n5,12,20,30,40,3,7\r\n\r\n1 2 3 x\r\n"
                                                   "\xE8 4 5\r\n");
    // A file with no lines has no line end to copy, so LF is used.
    QTest::newRow("add to a new file") << QByteArray() << "+1 2 3 4 5 + 1 2" << QByteArray("1 2 3 4 5 + 1 2\n");
    // A line break inside the text would split the row into two lines, so it becomes a space in
    // the label.
    QTest::newRow("a line break in a label")
        << QByteArray("# a\n") << "+1 2 3 4 5 + 1 2 # a\nb" << QByteArray("# a\n1 2 3 4 5 + 1 2 # a b\n");
}

void TestTickets::changesTouchOnlyTheirLine()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, change);
    QFETCH(QByteArray, after);
    TicketFile::Lines lines(file);
    QCOMPARE(lines.bytes(), file);
    // For "=1 ..." this reads 1 and for "-5" it reads 5. For "+text" the number is not used.
    const int line = change.mid(1).section(u' ', 0, 0).toInt();
    if (change.startsWith(u'=')) {
        // section(' ', 1) drops the "=N" prefix and keeps the whole of the new text.
        lines.replace(line, change.section(u' ', 1));
    } else if (change.startsWith(u'+')) {
        const int added = lines.append(change.mid(1));
        // append returns the index of the line it added, which is the new last line.
        QCOMPARE(added, lines.count() - 1);
    } else {
        lines.remove(line);
    }
    QCOMPARE(lines.bytes(), after);
    // The lines that are no row: one has a word, one is no UTF-8 text.
    if (file.contains("our rows"))
        QCOMPARE(TicketFile::read(file).bad.constLast().reason, QStringLiteral("the line is no UTF-8 text"));
}

// A file is read whole or not at all, whatever size it reports.
void TestTickets::filesNotTakenWhole()
{
    WorkDir dir;
    QByteArray into;
    QString why;
    QFile large("large.txt");
    // The file is only resized, not written, so it is one byte over the limit without the test
    // writing 32 MB.
    QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(TicketFile::LargestFile + 1));
    large.close();
    // The explicit length 18 is needed because the literal holds a \0, where a char* constructor
    // would stop.
    writeFile("nul.txt", QByteArray("1 2 3 4 5 + 1 2\n\0\n", 18));
    // One newline more than the limit. Further down, exactly MostLines is accepted, which checks
    // both sides of the boundary.
    writeFile("lines.txt", QByteArray(TicketFile::MostLines + 1, '\n'));
    QVERIFY(QDir().mkdir("folder"));
    const struct {
        const char* file;
        const char* why;
    } refused[] = {
        {"large.txt", "it is larger than 32 MB, the most a rows file may hold"},
        {"/proc/self/pagemap", "it is larger than 32 MB, the most a rows file may hold"}, // reports no size
        {"nul.txt", "it holds a NUL byte: it is no text file"},
        {"lines.txt", "it has more than 1000000 lines, the most a rows file may have"},
        {"folder", "it is not a plain file"},
    };
    for (const auto& r : refused) {
        // `into` is filled before each call so that the check below shows a refusal clears it, not
        // just that nothing was appended.
        into = "left";
        QVERIFY2(!TicketFile::readFile(r.file, into, why), r.file);
        QCOMPARE(why, QString::fromLatin1(r.why));
        QVERIFY(into.isEmpty());
    }
    writeFile("lines.txt", QByteArray(TicketFile::MostLines, '\n'));
    QVERIFY(TicketFile::readFile("lines.txt", into, why));
}

void TestTickets::controlCharactersShownEscaped()
{
    QCOMPARE(TicketFile::visible(QStringLiteral("a\x1b[2Jb\tc\u202Ed\u00e8\uFFFD")),
             QStringLiteral("a\\x1b[2Jb\\x09c\\u{202E}d\u00e8\uFFFD"));
    // A 90-character text is cut to 80 characters and an ellipsis is added.
    QCOMPARE(TicketFile::visible(QString(90, u'x'), 80), QString(80, u'x') + QStringLiteral("\u2026"));
}

void TestTickets::savedUnderTheArchiveLockAsAVersion()
{
    WorkDir dir;
    const QString archive = QStringLiteral("estrazioni.dat");
    const QString file = TicketFile::playerFile();
    const std::vector<Ticket> rows{ticket({5, 12, 20, 30, 40}, {3, 7})};
    const QByteArray absent;
    QString why;
    {
        // While another ArchiveLock holds the archive, save refuses with the "Another copy"
        // message and creates no rows file. The last argument, an empty byte array, is the content
        // the caller expects to find, here a file that does not exist yet.
        ArchiveLock other(archive);
        QVERIFY(other.tryLock());
        QVERIFY(!TicketFile::save(file, archive, TicketFile::write(rows), QStringLiteral("row added"), why, &absent));
        QVERIFY2(why.contains(QStringLiteral("Another copy")), qPrintable(why));
        QVERIFY(!QFile::exists(file));
    }
    // Once the scope above has released the lock, the same save succeeds, and its note becomes the
    // text that undoing reports later.
    QVERIFY2(TicketFile::save(file, archive, TicketFile::write(rows), QStringLiteral("your rows: row 1 added"), why,
                              &absent),
             qPrintable(why));
    TicketFile::Result back;
    QVERIFY(TicketFile::load(file, back, why));
    QCOMPARE(back.tickets, rows);
    // A file changed meanwhile (another copy, an undo) is not overwritten.
    writeFile(file, "1 2 3 4 5 + 1 2\n");
    bool changed = false;
    const QByteArray written = TicketFile::write(rows);
    // The file on disk no longer matches `written`, the content this save expects, so save
    // refuses, sets `changed` and leaves the other writer's bytes in place.
    QVERIFY(!TicketFile::save(file, archive, QByteArray(), QStringLiteral("row removed"), why, &written, &changed));
    QVERIFY(changed);
    QCOMPARE(readFile(file), QByteArray("1 2 3 4 5 + 1 2\n"));
    // The save was kept in the rows' own history, not the archive's: undoing it leaves no rows
    // file, as before.
    QString done;
    bool nothing = false;
    // The archive's own history has nothing to undo, so undoLast fails with `nothing` set.
    // undoLastRows then undoes the first save, and because that save created the file, undoing it
    // removes the file.
    QVERIFY(!Versions::undoLast(archive, done, nothing, why) && nothing);
    QVERIFY2(Versions::undoLastRows(archive, file, done, nothing, why), qPrintable(why));
    QCOMPARE(done, QStringLiteral("your rows: row 1 added"));
    QVERIFY(!QFile::exists(file));
}

// Two draws, a system row of 6 + 3 (18 rows) and a row: worked out by hand.
void TestTickets::handWorkedHits()
{
    // Draw 1 against the 6 + 3 system: one of the six main 5-subsets is 1-5 (5 hits) and five hold
    // 4, while of the Euro pairs {1,2} has 2 hits and {1,3} and {2,3} have 1, which gives 5+2
    // once, 5+1 twice, 4+2 five and 4+1 ten times. Draw 2 holds 1 and 2: four main subsets hold
    // both and two hold one, with Euro pairs at 1, 2 and 1 hits. The plain row gets 0+0 and then
    // 3+1.
    const std::vector<RawRecord> draws =
        raw({makeDraw("01/03/2024", {1, 2, 3, 4, 5}, {1, 2}), makeDraw("08/03/2024", {1, 2, 10, 20, 30}, {1, 3})});
    const std::vector<Ticket> rows{ticket({1, 2, 3, 4, 5, 6}, {1, 2, 3}), ticket({10, 20, 30, 40, 50}, {3, 4})};
    std::vector<Tickets::DrawResult> results;
    const Tickets::Check c = Tickets::check(draws, rows, &results, true);
    std::array<qint64, Tickets::Categories> expected{};
    for (auto [category, hits] : std::initializer_list<std::pair<const char*, qint64>>{{"5+2", 1},
                                                                                       {"5+1", 2},
                                                                                       {"4+2", 5},
                                                                                       {"4+1", 10},
                                                                                       {"0+0", 1}, // first draw
                                                                                       {"3+1", 1},
                                                                                       {"2+2", 4},
                                                                                       {"2+1", 8},
                                                                                       {"1+2", 2},
                                                                                       {"1+1", 4}}) // second draw
        for (int k = 0; k < Tickets::Categories; ++k)
            if (Tickets::categoryName(k) == QLatin1String(category))
                expected[size_t(k)] += hits;
    QCOMPARE(c.hits, expected);
    // 18 system rows plus the single row give 19.
    QCOMPARE(c.rows, 19);
    // The results give each row's best: the system row's best row, with the numbers it caught.
    QCOMPARE(results.size(), size_t(4));
    // Results go draw by draw and then row by row. Index 0 is the system row's best in draw 1
    // (5+2), 1 is the plain row's 0+0, 2 is the system row's best in draw 2 (2+2) and 3 is the
    // plain row's 3+1.
    QCOMPARE(results[0].mainHits * 10 + results[0].euroHits, 52);
    QCOMPARE(results[2].mainHits * 10 + results[2].euroHits, 22);
    QCOMPARE(results[3].mainHits * 10 + results[3].euroHits, 31);
    // The matched main numbers are a bit mask with bit n for number n, so 10, 20 and 30 are bits
    // 10, 20 and 30.
    QCOMPARE(results[3].matched.main, (1ULL << 10) | (1ULL << 20) | (1ULL << 30));
    // By default only 2+0, 1+2 or better are listed; the first draw's 0+0 is not.
    results.clear();
    // Without the fourth argument the listing threshold applies: of the four results only 5+2, 2+2
    // and 3+1 are listed.
    QCOMPARE(Tickets::check(draws, rows, &results).listed, 3);
    // threeOrMore counts a row, or a whole system row, once per draw in which it has 3 or more
    // main numbers. The system row reaches only 2 in draw 2.
    QCOMPARE(c.threeOrMore, 2); // the system row in the first draw, the row in the second
}

void TestTickets::systemRowCountsAsItsRows()
{
    const std::vector<RawRecord> draws = raw(SimulatedDraws::make(300, 7));
    QRandomGenerator random(11);
    for (int round = 0; round < 12; ++round) {
        // Over the 12 rounds the main count runs through 5 to 10 and the Euro count through 2 to
        // 5, so plain rows and systems of every size both occur.
        const Ticket system = ticket(distinct(random, 5 + round % 6, 50), distinct(random, 2 + round % 4, 8));
        std::vector<std::vector<int>> mains, euros;
        std::vector<int> now;
        subsets(system.main, 5, 0, now, mains);
        // `now` can be reused here because the first call leaves it empty again.
        subsets(system.euro, 2, 0, now, euros);
        std::vector<Ticket> spelt;
        for (const auto& m : mains)
            for (const auto& e : euros)
                spelt.push_back(ticket(m, e));
        // Spelling a system out gives C(main, 5) * C(euro, 2) rows, which must match rowCount.
        QCOMPARE(qint64(spelt.size()), system.rowCount());
        QCOMPARE(hitsOf(draws, {system}), hitsOf(draws, spelt));
    }
}

void TestTickets::expectationsAreTheClosedForms()
{
    const std::vector<RawRecord> draws = raw(SimulatedDraws::make(52, 3));
    // The 7 + 3 system is 21 * 3 = 63 rows, plus one plain row, 64 rows in all.
    const std::vector<Ticket> rows{ticket({1, 2, 3, 4, 5, 6, 7}, {1, 2, 3}), ticket({5, 12, 20, 30, 40}, {3, 7})};
    const Tickets::Check c = Tickets::check(draws, rows);
    QCOMPARE(c.rows, 21 * 3 + 1);
    double sum = 0;
    for (int k = 0; k < Tickets::Categories; ++k) {
        const int m = Tickets::mainHitsOf(k), e = Tickets::euroHitsOf(k);
        // In one draw a row catches m of the 5 main numbers with C(5,m) C(45,5-m) / C(50,5)
        // (C(50,5) = 2118760), and e of the 2 Euronumbers with C(2,e) C(6,2-e) / C(8,2) (C(8,2) =
        // 28). The expected count is that times 52 draws times 64 rows.
        const double closed =
            52.0 * 64 * (choose(5, m) * choose(45, 5 - m) / 2118760) * (choose(2, e) * choose(6, 2 - e) / 28);
        QVERIFY(std::abs(c.expected[size_t(k)] - closed) <= 1e-9 * std::max(1.0, closed));
        sum += c.expected[size_t(k)];
    }
    // The chances of all categories add up to 1, so the expectations must add up to 52 * 64 =
    // 3328.
    QVERIFY(std::abs(sum - 52.0 * 64) < 1e-9);
    qint64 hits = 0;
    for (qint64 h : c.hits)
        hits += h;
    // In each draw every row falls into exactly one category, 0+0 included, so the hits also total
    // 3328.
    QCOMPARE(hits, 52 * 64);
}

// The verdict's law for rows that share numbers, against every possible draw: the count in one
// draw by enumeration, then over D draws by plain convolution, beside the chances check() gives.
void TestTickets::verdictLawHoldsForSharedRows()
{
    const std::vector<Ticket> rows{ticket({1, 2, 3, 4, 5}, {1, 2}), ticket({1, 2, 3, 4, 5}, {3, 4}),
                                   ticket({1, 2, 3, 4, 9}, {1, 2}), ticket({1, 2, 3, 4, 5, 6, 7, 8}, {1, 2}),
                                   ticket({20, 30, 40, 41, 50}, {1, 2})};
    // Only main numbers enter the verdict. The 8-number system is a single mask, and 3 of its
    // numbers drawn means at least one of its rows has 3 or more.
    std::vector<quint64> masks;
    for (const Ticket& t : rows)
        masks.push_back(Tickets::masksOf(t).main);
    // Index x counts the draws in which exactly x of the five tickets have 3 or more main numbers,
    // so x runs from 0 to 5.
    std::vector<qint64> draws(rows.size() + 1, 0);
    // The strictly rising a < b < c < d < e visit each of the C(50,5) = 2118760 draws exactly
    // once. Bit n of the 64-bit mask stands for number n, as in masksOf.
    for (int a = 1; a <= 50; ++a)
        for (int b = a + 1; b <= 50; ++b)
            for (int c = b + 1; c <= 50; ++c)
                for (int d = c + 1; d <= 50; ++d)
                    for (int e = d + 1; e <= 50; ++e) {
                        const quint64 drawn =
                            quint64(1) << a | quint64(1) << b | quint64(1) << c | quint64(1) << d | quint64(1) << e;
                        size_t count = 0;
                        for (const quint64 m : masks)
                            count += std::popcount(m & drawn) >= 3 ? 1U : 0U;
                        ++draws[count];
                    }
    std::vector<double> one;
    for (const qint64 n : draws)
        one.push_back(double(n) / 2118760);
    // Both ways that Tickets offers to compute the law of one draw must match the full enumeration
    // to 1e-12.
    for (const std::vector<double>& law : {Tickets::countLawInOneDraw(masks), Tickets::countLawBySubsets(masks)}) {
        QCOMPARE(law.size(), one.size());
        for (size_t x = 0; x < one.size(); ++x)
            QVERIFY2(std::abs(law[x] - one[x]) < 1e-12, qPrintable(QString::number(x)));
    }
    const qint64 D = 40;
    std::vector<double> period{1.0};
    // Draws are independent, so the law of the count over D draws is the D-fold convolution of the
    // one-draw law. Each step lengthens it by 5, which gives 1 + 40 * 5 = 201 entries.
    for (qint64 d = 0; d < D; ++d) {
        std::vector<double> next(period.size() + one.size() - 1, 0.0);
        for (size_t i = 0; i < period.size(); ++i)
            for (size_t j = 0; j < one.size(); ++j)
                next[i + j] += period[i] * one[j];
        period.swap(next);
    }
    for (quint32 seed : {1u, 2u, 3u}) {
        const Tickets::Check c = Tickets::check(raw(SimulatedDraws::make(int(D), seed)), rows);
        double atLeast = 0, atMost = 0;
        for (size_t x = 0; x < period.size(); ++x)
            atLeast += qint64(x) >= c.threeOrMore ? period[x] : 0, atMost += qint64(x) <= c.threeOrMore ? period[x] : 0;
        QVERIFY(!c.simulated);
        QVERIFY2(std::abs(c.chanceOfAtLeast - atLeast) < 1e-9, qPrintable(QString::number(c.chanceOfAtLeast)));
        QVERIFY(std::abs(c.chanceOfAtMost - atMost) < 1e-9);
        double mean = 0;
        for (size_t x = 0; x < one.size(); ++x)
            mean += double(x) * one[x];
        // The expected count over D draws is D times the mean of the one-draw law.
        QVERIFY(std::abs(c.threeOrMoreExpected - D * mean) < 1e-9);
    }
    // Simulated periods, from the law of one draw and from simulated draws, agree with the exact
    // chances within four standard errors.
    Tickets::Check exact;
    // judgeCount fills the exact chances for an observed count of 3 in 40 draws, and these serve
    // as the reference for the simulations below.
    exact.draws = D, exact.threeOrMore = 3;
    Tickets::judgeCount(exact, masks);
    // Each simulation must report that it was simulated and how many periods it ran, and its two
    // chances must lie within four of its own standard errors of the exact ones.
    for (const auto& [periods, limit] : {std::pair{20000, 4e8}, std::pair{3000, 0.0}}) {
        Tickets::Check simulated = exact;
        Tickets::simulateCount(simulated, masks, periods, 7, limit);
        QVERIFY(simulated.simulated && simulated.periods == periods);
        QVERIFY(std::abs(simulated.chanceOfAtLeast - exact.chanceOfAtLeast) <= 4 * simulated.atLeastError);
        QVERIFY(std::abs(simulated.chanceOfAtMost - exact.chanceOfAtMost) <= 4 * simulated.atMostError);
    }
}

// A syndicate's rows over a long period: the hits, the verdict's count and the number of results
// counted through the rows' subsets agree with every row checked against every draw (the way
// over a thousand draws or fewer), the results listed come first to last, and the verdict's
// chances, over this many draws worked out through the transform of the law of one draw, agree
// with fair periods simulated from that law within four standard errors.
void TestTickets::manyRowsAgreeWithRowByRow()
{
    QRandomGenerator random(17);
    std::vector<Ticket> rows;
    // Every 300th row (i = 0, 300, ..., 2700, ten rows in all) is a system with 6 to 10 main and 2
    // to 5 Euronumbers. All other rows are plain 5 + 2 rows.
    for (int i = 0; i < 3000; ++i) {
        std::vector<int> main, euro;
        for (size_t want = i % 300 == 0 ? 6 + size_t(i / 300 % 5) : 5; main.size() < want;)
            if (const int n = random.bounded(1, 51); std::find(main.begin(), main.end(), n) == main.end())
                main.push_back(n);
        for (size_t want = i % 300 == 0 ? 2 + size_t(i / 300 % 4) : 2; euro.size() < want;)
            if (const int n = random.bounded(1, 9); std::find(euro.begin(), euro.end(), n) == euro.end())
                euro.push_back(n);
        rows.push_back(ticket(main, euro));
    }
    const std::vector<RawRecord> draws = raw(SimulatedDraws::make(4000, 5));
    // The row-by-row count taken a thousand draws at a time, each slice its own check.
    std::vector<Tickets::DrawResult> first, listed;
    // The fifth argument keeps only the first 100 listed results, while `listed` still counts all
    // of them, as the comparison with the sliced total shows.
    const Tickets::Check bySubsets = Tickets::check(draws, rows, &first, false, 100);
    Tickets::Check byRows;
    for (size_t from = 0; from < draws.size(); from += 1000) {
        std::vector<Tickets::DrawResult> slice;
        // 4000 draws in four slices of 1000. Only the first slice's results are kept, which is
        // enough to compare with the first 100 of the whole run.
        const Tickets::Check part = Tickets::check(std::span(draws).subspan(from, 1000), rows, &slice);
        byRows.threeOrMore += part.threeOrMore, byRows.listed += part.listed;
        for (int k = 0; k < Tickets::Categories; ++k)
            byRows.hits[size_t(k)] += part.hits[size_t(k)];
        if (from == 0)
            listed = slice;
    }
    QVERIFY(bySubsets.threeOrMore > 0);
    QCOMPARE(bySubsets.threeOrMore, byRows.threeOrMore);
    QCOMPARE(bySubsets.listed, byRows.listed);
    QCOMPARE(first.size(), size_t(100));
    for (size_t r = 0; r < first.size(); ++r)
        QVERIFY(first[r].draw == listed[r].draw && first[r].row == listed[r].row &&
                first[r].mainHits == listed[r].mainHits && first[r].euroHits == listed[r].euroHits);
    for (int k = 0; k < Tickets::Categories; ++k)
        QCOMPARE(bySubsets.hits[size_t(k)], byRows.hits[size_t(k)]);
    QVERIFY(!bySubsets.simulated && !bySubsets.uncomputed);
    std::vector<quint64> masks;
    for (const Ticket& t : rows)
        masks.push_back(Tickets::masksOf(t).main);
    Tickets::Check exact = bySubsets, simulated = bySubsets;
    // The observed count is moved just above its expectation so that the exact chance falls well
    // inside (0.05, 0.5), where a bad simulation would show.
    exact.threeOrMore = simulated.threeOrMore = qint64(bySubsets.threeOrMoreExpected * 1.004); // about one sd up
    Tickets::judgeCount(exact, masks);
    Tickets::simulateCount(simulated, masks, 2000, 3);
    QVERIFY(exact.chanceOfAtLeast > 0.05 && exact.chanceOfAtLeast < 0.5);
    QVERIFY(std::abs(simulated.chanceOfAtLeast - exact.chanceOfAtLeast) <= 4 * simulated.atLeastError);
    QVERIFY(std::abs(simulated.chanceOfAtMost - exact.chanceOfAtMost) <= 4 * simulated.atMostError);
}

// Fair archives checked with rows that win together: ten copies of one row, ten rows sharing
// 1 2 3 4, five systems of 8 inside 1-12. The verdict calls them better, or worse, than random
// picks at most 5 % of the time each way (within four standard errors).
void TestTickets::verdictIsCalibratedForSharedRows()
{
    constexpr int Archives = 400;
    // All ten rows are one and the same row, so in any draw they hit all together or not at all.
    std::vector<Ticket> copies(10, ticket({3, 14, 25, 36, 47}, {1, 2})), sharing, systems;
    for (int i = 0; i < 10; ++i)
        sharing.push_back(ticket({1, 2, 3, 4, 5 + i}, {1, 2}));
    for (const std::vector<int>& main : {std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8},
                                         {5, 6, 7, 8, 9, 10, 11, 12},
                                         {1, 2, 3, 4, 9, 10, 11, 12},
                                         {1, 3, 5, 7, 9, 11, 2, 4},
                                         {2, 4, 6, 8, 10, 12, 1, 3}})
        systems.push_back(ticket(main, {1, 2}));
    // With 400 archives: 0.05 + 4 * sqrt(0.0475 / 400) ≈ 0.05 + 0.0436 = 0.0936.
    const double bound = 0.05 + 4 * std::sqrt(0.05 * 0.95 / Archives);
    for (const std::vector<Ticket>* rows : {&copies, &sharing, &systems}) {
        // The source's seed is 2900 plus the number of rows in the set.
        FairSimulation::Source source(2900 + rows->size());
        // Each archive is 100 draws, and fill overwrites them with new fair draws every time.
        std::vector<RawRecord> draws(100);
        int better = 0, worse = 0;
        for (int a = 0; a < Archives; ++a) {
            source.fill(draws);
            const Tickets::Check c = Tickets::check(draws, *rows);
            // Each tail is counted on its own, and each must stay under the bound.
            better += c.chanceOfAtLeast < Tickets::UnusualLevel ? 1 : 0;
            worse += c.chanceOfAtMost < Tickets::UnusualLevel ? 1 : 0;
        }
        qInfo("%zu rows: better in %.1f %%, worse in %.1f %% of %d fair archives", rows->size(),
              100.0 * better / Archives, 100.0 * worse / Archives, Archives);
        QVERIFY(double(better) / Archives <= bound);
        QVERIFY(double(worse) / Archives <= bound);
    }
}

void TestTickets::verdictTexts_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("atLeast");
    QTest::addColumn<double>("atMost");
    QTest::addColumn<int>("periods"); // 0: the exact law, -1: not computed
    QTest::addColumn<QString>("text");
    QTest::newRow("as random picks")
        << 7LL << 5.6 << 0.3241 << 0.8 << 0
        << "3 or more main numbers: 7 times; a fair draw expects 5.6 (chance of 7 or more: "
           "32 %). Your rows did as well as random picks would.";
    QTest::newRow("better") << 7LL << 5.6 << 0.004 << 0.999 << 0
                            << "3 or more main numbers: 7 times; a fair draw expects 5.6 (chance of 7 or more: less "
                               "than 1 %). Your rows did better than random picks usually do: luck, since a fair "
                               "draw favours no row.";
    // With no hits the text gives the chance of none, taken from atMost: 0.987 is shown as 99 %.
    QTest::newRow("no hits, small expectation")
        << 0LL << 0.01266 << 1.0 << 0.987 << 0
        << "3 or more main numbers: no draw reached this category; a fair draw expects 0.013 (chance of none: 99 %). "
           "Your rows did as well as random picks would.";
    QTest::newRow("no hits, worse") << 0LL << 4.0 << 1.0 << 0.018 << 0
                                    << "3 or more main numbers: no draw reached this category; a fair draw expects 4.0 "
                                       "(chance of none: 2 %). Your rows did worse than random picks usually do: bad "
                                       "luck, since a fair draw favours no row.";
    QTest::newRow("once") << 1LL << 0.5 << 0.4 << 0.9 << 0
                          << "3 or more main numbers: 1 time; a fair draw expects 0.5 (chance of 1 or more: 40 %). "
                             "Your rows did as well as random picks would.";
    QTest::newRow("not computed")
        << 12LL << 9.96 << 1.0 << 1.0 << -1
        << "3 or more main numbers: 12 times; a fair draw expects 10.0. The chance of that in a fair draw was not "
           "computed for so many rows.";
    QTest::newRow("simulated")
        << 12LL << 9.96 << 0.2104 << 0.85 << 20000
        << "3 or more main numbers: 12 times; a fair draw expects 10.0 (chance of 12 or more: "
           "21 % \u00b1\u00a00.3 %, simulated over 20000 fair periods with your rows). Your rows did "
           "as well as random picks would.";
}

void TestTickets::verdictTexts()
{
    QFETCH(qint64, count);
    QFETCH(double, expected);
    QFETCH(double, atLeast);
    QFETCH(double, atMost);
    QFETCH(int, periods);
    QFETCH(QString, text);
    Tickets::Check c;
    // Only the fields that verdict reads are set. The rest keep their defaults.
    c.draws = 52, c.rows = 1, c.threeOrMore = count, c.threeOrMoreExpected = expected;
    c.chanceOfAtLeast = atLeast, c.chanceOfAtMost = atMost;
    c.simulated = periods > 0, c.periods = periods, c.uncomputed = periods < 0;
    // std::max keeps the divisor at 1 for the exact (0) and uncomputed (-1) rows, where the error
    // is not shown.
    c.atLeastError = std::sqrt(atLeast * (1 - atLeast) / std::max(periods, 1));
    QCOMPARE(Tickets::verdict(c), text);
    QCOMPARE(Tickets::expectationText(0.0996), QStringLiteral("0.10"));
    QCOMPARE(Tickets::expectationText(7.2e-7, 2), QStringLiteral("0.00000072"));
    QCOMPARE(Tickets::expectationText(5.734, 2), QStringLiteral("5.73"));
    // The window in German: the same words and digits, with the comma.
    setShownLocale(QLocale(QLocale::German));
    const QStringList german = {Tickets::verdict(c), Tickets::expectationText(0.0996),
                                Tickets::expectationText(7.2e-7, 2), Tickets::expectationText(5.734, 2)};
    setShownLocale(QLocale::c());
    // Only a point between two digits becomes a comma, so in the simulated row "0.3" becomes "0,3"
    // while the rest of the text stays as it is.
    const QRegularExpression point(QStringLiteral("(\\d)\\.(\\d)"));
    QCOMPARE(german,
             (QStringList{QString(text).replace(point, QStringLiteral("\\1,\\2")), "0,10", "0,00000072", "5,73"}));
}

void TestTickets::period()
{
    // Three draws, a week apart, on 1, 8 and 15 March.
    const std::vector<RawRecord> draws =
        raw({makeDraw("01/03/2024", {1, 2, 3, 4, 5}, {1, 2}), makeDraw("08/03/2024", {1, 2, 3, 4, 5}, {1, 2}),
             makeDraw("15/03/2024", {1, 2, 3, 4, 5}, {1, 2})});
    // A 0 leaves that end of the period open. Both ends include the given date, so from 8 March
    // there are two draws and up to 8 March there are two.
    QCOMPARE(Tickets::inPeriod(draws, Tickets::dateKey("08/03/2024"), 0).size(), size_t(2));
    // A day and month written without a leading zero give the same key as the zero-padded form.
    QCOMPARE(Tickets::inPeriod(draws, 0, Tickets::dateKey("8/3/2024")).size(), size_t(2));
    QCOMPARE(Tickets::inPeriod(draws, 0, 0).size(), size_t(3));
    // An impossible day and the year-first format both give the key 0, which would read as an open
    // end.
    QCOMPARE(Tickets::dateKey("31/02/2024"), 0);
    QCOMPARE(Tickets::dateKey("2024-03-01"), 0);
}

// Only the core classes are exercised, so no GUI application object is needed.
QTEST_GUILESS_MAIN(TestTickets)
#include "test_tickets.moc"
