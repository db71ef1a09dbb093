// The player's rows: the rows file reader, the hits by category of rows and system rows, what a
// fair draw expects of them and the chance behind the verdict.
#include "archive/ArchiveLock.h"
#include "archive/SimulatedDraws.h"
#include "archive/TicketFile.h"
#include "archive/Versions.h"
#include "stats/Tickets.h"
#include "support/CoreSupport.h"

#include <QRandomGenerator>
#include <QTest>
#include <cmath>

using namespace testing;
using TicketFile::Ticket;

namespace {
Ticket ticket(std::vector<int> main, std::vector<int> euro) { return Ticket{std::move(main), std::move(euro), {}, 0}; }

std::array<qint64, Tickets::Categories> hitsOf(const std::vector<RawRecord>& draws, const std::vector<Ticket>& rows)
{
    return Tickets::check(draws, rows).hits;
}

// Every k-subset of `from`, in order.
void subsets(const std::vector<int>& from, size_t k, size_t start, std::vector<int>& now,
             std::vector<std::vector<int>>& out)
{
    if (now.size() == k) {
        out.push_back(now);
        return;
    }
    for (size_t i = start; i < from.size(); ++i) {
        now.push_back(from[i]);
        subsets(from, k, i + 1, now, out);
        now.pop_back();
    }
}

std::vector<int> distinct(QRandomGenerator& random, int count, int high)
{
    std::vector<int> out;
    while (int(out.size()) < count)
        if (const int n = random.bounded(1, high + 1); std::find(out.begin(), out.end(), n) == out.end())
            out.push_back(n);
    return out;
}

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
    void savedUnderTheArchiveLockAsAVersion();
    void handWorkedHits();
    void systemRowCountsAsItsRows();
    void expectationsAreTheClosedForms();
    void verdictChanceIsPoissonBinomial();
    void period();
};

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
    QTest::newRow("label") << "1 2 3 4 5 6 7 + 1 2 3  # our syndicate "
                           << "1 2 3 4 5 6 7 + 1 2 3"
                           << "our syndicate"
                           << "" << 63LL; // C(7,5) * C(3,2)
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
    QCOMPARE(r.bad[1].text, QStringLiteral("1 2 3? 4")); // no control byte is echoed
    const QByteArray written = TicketFile::write(r.tickets);
    QCOMPARE(written, QByteArray("5 12 20 30 40 + 3 7\n1 2 3 4 5 6 + 1 2 # six\n"));
    QCOMPARE(TicketFile::read(written).tickets, r.tickets);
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
        ArchiveLock other(archive);
        QVERIFY(other.tryLock());
        QVERIFY(!TicketFile::save(file, archive, rows, QStringLiteral("row added"), why, &absent));
        QVERIFY2(why.contains(QStringLiteral("Another copy")), qPrintable(why));
        QVERIFY(!QFile::exists(file));
    }
    QVERIFY2(TicketFile::save(file, archive, rows, QStringLiteral("your rows: row 1 added"), why, &absent),
             qPrintable(why));
    TicketFile::Result back;
    QVERIFY(TicketFile::load(file, back, why));
    QCOMPARE(back.tickets, rows);
    // A file changed meanwhile (another copy, an undo) is not overwritten.
    writeFile(file, "1 2 3 4 5 + 1 2\n");
    bool changed = false;
    const QByteArray written = TicketFile::write(rows);
    QVERIFY(!TicketFile::save(file, archive, {}, QStringLiteral("row removed"), why, &written, &changed));
    QVERIFY(changed);
    QCOMPARE(readFile(file), QByteArray("1 2 3 4 5 + 1 2\n"));
    // The save was kept in the rows' own history, not the archive's: undoing it leaves no rows
    // file, as before.
    QString done;
    bool nothing = false;
    QVERIFY(!Versions::undoLast(archive, done, nothing, why) && nothing);
    QVERIFY2(Versions::undoLastRows(archive, file, done, nothing, why), qPrintable(why));
    QCOMPARE(done, QStringLiteral("your rows: row 1 added"));
    QVERIFY(!QFile::exists(file));
}

// Two draws, a system row of 6 + 3 (18 rows) and a row: worked out by hand.
void TestTickets::handWorkedHits()
{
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
    QCOMPARE(c.rows, 19);
    // The results give each row's best: the system row's best row, with the numbers it caught.
    QCOMPARE(results.size(), size_t(4));
    QCOMPARE(results[0].mainHits * 10 + results[0].euroHits, 52);
    QCOMPARE(results[2].mainHits * 10 + results[2].euroHits, 22);
    QCOMPARE(results[3].mainHits * 10 + results[3].euroHits, 31);
    QCOMPARE(results[3].matched.main, (1ULL << 10) | (1ULL << 20) | (1ULL << 30));
    // By default only 2+0, 1+2 or better are listed; the first draw's 0+0 is not.
    results.clear();
    QCOMPARE(Tickets::check(draws, rows, &results).listed, 3);
    QCOMPARE(c.threeOrMore, 2); // the system row in the first draw, the row in the second
}

void TestTickets::systemRowCountsAsItsRows()
{
    const std::vector<RawRecord> draws = raw(SimulatedDraws::make(300, 7));
    QRandomGenerator random(11);
    for (int round = 0; round < 12; ++round) {
        const Ticket system = ticket(distinct(random, 5 + round % 6, 50), distinct(random, 2 + round % 4, 8));
        std::vector<std::vector<int>> mains, euros;
        std::vector<int> now;
        subsets(system.main, 5, 0, now, mains);
        subsets(system.euro, 2, 0, now, euros);
        std::vector<Ticket> spelt;
        for (const auto& m : mains)
            for (const auto& e : euros)
                spelt.push_back(ticket(m, e));
        QCOMPARE(qint64(spelt.size()), system.rowCount());
        QCOMPARE(hitsOf(draws, {system}), hitsOf(draws, spelt));
    }
}

void TestTickets::expectationsAreTheClosedForms()
{
    const std::vector<RawRecord> draws = raw(SimulatedDraws::make(52, 3));
    const std::vector<Ticket> rows{ticket({1, 2, 3, 4, 5, 6, 7}, {1, 2, 3}), ticket({5, 12, 20, 30, 40}, {3, 7})};
    const Tickets::Check c = Tickets::check(draws, rows);
    QCOMPARE(c.rows, 21 * 3 + 1);
    double sum = 0;
    for (int k = 0; k < Tickets::Categories; ++k) {
        const int m = Tickets::mainHitsOf(k), e = Tickets::euroHitsOf(k);
        const double closed =
            52.0 * 64 * (choose(5, m) * choose(45, 5 - m) / 2118760) * (choose(2, e) * choose(6, 2 - e) / 28);
        QVERIFY(std::abs(c.expected[size_t(k)] - closed) <= 1e-9 * std::max(1.0, closed));
        sum += c.expected[size_t(k)];
    }
    QVERIFY(std::abs(sum - 52.0 * 64) < 1e-9);
    qint64 hits = 0;
    for (qint64 h : c.hits)
        hits += h;
    QCOMPARE(hits, 52 * 64);
}

// One row of 5 and one of 7 main numbers over D draws: the count of 3 or more is the sum of
// binomial(D, p5) and binomial(D, p7); the reference builds its law trial by trial.
void TestTickets::verdictChanceIsPoissonBinomial()
{
    const qint64 D = 120;
    const double p5 = 10126.0 / 2118760,
                 p7 = (choose(7, 3) * choose(43, 2) + choose(7, 4) * 43 + choose(7, 5)) / 2118760;
    std::vector<double> law{1.0};
    for (qint64 trial = 0; trial < 2 * D; ++trial) {
        const double p = trial < D ? p5 : p7;
        std::vector<double> next(law.size() + 1, 0.0);
        for (size_t x = 0; x < law.size(); ++x)
            next[x] += law[x] * (1 - p), next[x + 1] += law[x] * p;
        law = next;
    }
    const std::vector<Ticket> rows{ticket({1, 2, 3, 4, 5}, {1, 2}), ticket({1, 2, 3, 4, 5, 6, 7}, {1, 2})};
    for (quint32 seed : {1u, 2u, 3u, 4u}) {
        const Tickets::Check c = Tickets::check(raw(SimulatedDraws::make(int(D), seed)), rows);
        double atLeast = 0, atMost = 0;
        for (size_t x = 0; x < law.size(); ++x)
            (qint64(x) >= c.threeOrMore ? atLeast : atMost) += law[x];
        atMost += law[size_t(c.threeOrMore)];
        QVERIFY2(std::abs(c.chanceOfAtLeast - atLeast) < 1e-9, qPrintable(QString::number(c.chanceOfAtLeast)));
        QVERIFY(std::abs(c.chanceOfAtMost - atMost) < 1e-9);
        QVERIFY(std::abs(c.threeOrMoreExpected - D * (p5 + p7)) < 1e-9);
    }
    Tickets::Check c;
    c.draws = 52, c.rows = 1, c.threeOrMore = 7, c.threeOrMoreExpected = 5.6, c.chanceOfAtLeast = 0.3241;
    c.chanceOfAtMost = 0.8;
    QCOMPARE(Tickets::verdict(c),
             QStringLiteral("3 or more main numbers: 7 times; a fair draw expects 5.6 (chance of 7 "
                            "or more: 32 %). Your rows did as well as random picks would."));
    c.chanceOfAtLeast = 0.004;
    QVERIFY(Tickets::verdict(c).endsWith(
        QStringLiteral("(chance of 7 or more: less than 1 %). Your rows did better than "
                       "random picks usually do: luck, since a fair draw favours no row.")));
}

void TestTickets::period()
{
    const std::vector<RawRecord> draws =
        raw({makeDraw("01/03/2024", {1, 2, 3, 4, 5}, {1, 2}), makeDraw("08/03/2024", {1, 2, 3, 4, 5}, {1, 2}),
             makeDraw("15/03/2024", {1, 2, 3, 4, 5}, {1, 2})});
    QCOMPARE(Tickets::inPeriod(draws, Tickets::dateKey("08/03/2024"), 0).size(), size_t(2));
    QCOMPARE(Tickets::inPeriod(draws, 0, Tickets::dateKey("8/3/2024")).size(), size_t(2));
    QCOMPARE(Tickets::inPeriod(draws, 0, 0).size(), size_t(3));
    QCOMPARE(Tickets::dateKey("31/02/2024"), 0);
    QCOMPARE(Tickets::dateKey("2024-03-01"), 0);
}

QTEST_GUILESS_MAIN(TestTickets)
#include "test_tickets.moc"
