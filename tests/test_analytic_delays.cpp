// The analytic sheet's delay core against the reference, on hand-made and randomised archives.
#include "AnalyticReference.h"
#include "stats/AnalyticDelays.h"
#include "support/CoreSupport.h"

#include <QTest>
#include <random>

using namespace testing;

namespace {
QString dateAt(const std::vector<TDrawRecord>& draws, qint32 index)
{
    return index == AnalyticDelays::Never ? QString() : draws[size_t(index)].DateText;
}

// Draws whose numbers come from 1..pool, now and then with a repeated number, a number outside
// 1..50 or a date of odd length, so ties, never-drawn numbers and bad values all occur.
std::vector<TDrawRecord> randomArchive(std::mt19937& random, int count, int pool)
{
    std::vector<TDrawRecord> draws;
    std::uniform_int_distribution<int> number(1, pool), percent(0, 99), odd(-40, 400);
    for (int k = 0; k < count; ++k) {
        TDrawRecord d;
        d.DateText =
            percent(random) < 5
                ? QStringLiteral("1/2/2013xyz")
                : QStringLiteral("%1/%2/2013").arg(k % 28 + 1, 2, 10, QChar(u'0')).arg(k % 12 + 1, 2, 10, QChar(u'0'));
        for (int pos = 1; pos <= 7; ++pos)
            d.Numbers[size_t(pos)] = qint16(number(random));
        if (percent(random) < 10)
            d.Numbers[size_t(1 + percent(random) % 5)] = qint16(odd(random));
        if (percent(random) < 10)
            d.Numbers[2] = d.Numbers[4];
        draws.push_back(d);
    }
    return draws;
}
}

class AnalyticCoreTest : public QObject {
    Q_OBJECT

    static void checkSingles(const std::vector<TDrawRecord>& draws)
    {
        const std::vector<RawRecord> records = raw(draws);
        const AnalyticDelays::Singles got = AnalyticDelays::singles(records);
        const reference::Singles want = reference::singles(draws);
        for (int n = 1; n <= 50; ++n)
            QVERIFY2(got.delay[size_t(n)] == want.delay[size_t(n)], qPrintable(QStringLiteral("delay of %1").arg(n)));
        for (int n = 0; n <= 90; ++n)
            QVERIFY2(dateAt(draws, got.lastDraw[size_t(n)]) == want.date[size_t(n)],
                     qPrintable(QStringLiteral("date of %1").arg(n)));
        QCOMPARE(got.maxDelay, want.maxDelay);
    }

    static void checkDuets(const std::vector<TDrawRecord>& draws)
    {
        const std::vector<RawRecord> records = raw(draws);
        const AnalyticDelays::Duets got = AnalyticDelays::duets(records);
        const reference::Duets want = reference::duets(draws);
        for (int i = 0; i <= 50; ++i)
            for (int j = 0; j <= 50; ++j) {
                const bool duet = i >= 1 && i < j;
                const QString where = QStringLiteral("duet %1 %2").arg(i).arg(j);
                QVERIFY2(got.delay[size_t(i)][size_t(j)] == (duet ? want.delay[size_t(i)][size_t(j)] : 0),
                         qPrintable(where));
                if (duet)
                    QVERIFY2(dateAt(draws, got.lastDraw[size_t(i)][size_t(j)]) == want.date[size_t(i)][size_t(j)],
                             qPrintable(where));
            }
        QCOMPARE(got.maxDelay, want.maxDelay);
    }

private slots:
    // The longest absence counts the draw that ended it and may lie in the past, above every
    // final delay.
    void longestAbsenceMayBeOlderThanEveryFinalDelay()
    {
        // Four rounds of ten draws bring out 1..50 in order; 1 is left out of rounds two and three
        // (a repeated 2 stands in its place).
        std::vector<TDrawRecord> draws;
        for (int k = 0; k < 40; ++k) {
            const int base = 5 * (k % 10);
            TDrawRecord d =
                makeDraw(QStringLiteral("d%1").arg(k), {base + 1, base + 2, base + 3, base + 4, base + 5}, {1, 2});
            if (k == 10 || k == 20)
                d.Numbers[1] = 2;
            draws.push_back(d);
        }
        const AnalyticDelays::Singles s = AnalyticDelays::singles(raw(draws));
        QCOMPARE(s.delay[1], 9);
        QCOMPARE(s.delay[50], 0);
        QCOMPARE(s.lastDraw[1], 30);
        QCOMPARE(s.maxDelay, 30);
        checkSingles(draws);
        draws.resize(35); // the longest absence stays behind the newest draws
        QCOMPARE(AnalyticDelays::singles(raw(draws)).maxDelay, 30);
        checkSingles(draws);
    }

    void duetsOfOneDrawAndRepeatedNumbers()
    {
        const std::vector<TDrawRecord> draws{makeDraw("05/04/2012", {8, 29, 8, 51, 0}, {1, 2}),
                                             makeDraw("12/04/2012", {3, 17, 22, 40, 41}, {3, 4})};
        const AnalyticDelays::Duets d = AnalyticDelays::duets(raw(draws));
        QCOMPARE(d.delay[8][29], 1);
        QCOMPARE(d.lastDraw[8][29], 0);
        QCOMPARE(d.delay[3][41], 0);
        QCOMPARE(d.delay[8][8], 0);
        QCOMPARE(d.delay[1][2], 2);
        QCOMPARE(d.lastDraw[1][2], AnalyticDelays::Never);
        QCOMPARE(d.maxDelay, 2);
        checkDuets(draws);
        checkSingles(draws);
    }

    void randomisedArchivesMatchTheReference()
    {
        std::mt19937 random(20121005);
        for (int round = 0; round < 40; ++round) {
            // The first archive is empty; every fifth is long enough for every duet to come out.
            const int count =
                round == 0 ? 0 : std::uniform_int_distribution<int>(1, 300)(random) + (round % 5 == 4 ? 3000 : 0);
            const int pool = round % 3 == 0 ? 12 : 50;
            const std::vector<TDrawRecord> draws = randomArchive(random, count, pool);
            checkSingles(draws);
            checkDuets(draws);
            if (QTest::currentTestFailed())
                qWarning("round %d: %d draws from 1..%d", round, count, pool);
        }
    }
};

QTEST_GUILESS_MAIN(AnalyticCoreTest)
#include "test_analytic_delays.moc"
