// The cyclometric distances core against a reference written here, step by step as the statistic
// is defined.
#include "stats/Distances.h"
#include "support/RandomDraws.h"

#include <QTest>
#include <algorithm>
#include <random>
#include <set>

using namespace testing;

namespace {
// The distance between two numbers on a circle of 50: their difference, folded back past 25, so 3
// and 40 differ by 37 and give 50 - 37 = 13, while 1 and 50 give 1.
int referenceDistance(int x, int y)
{
    const int diff = std::abs(x - y);
    return diff > 25 ? 50 - diff : diff;
}

// Each distance from 1 to 25 gets a frequency, the count of draws holding it, and a delay, the
// count of draws since the last draw that held it.
void referenceDistances(const std::vector<Five>& draws, std::array<int, 26>& delay, std::array<int, 26>& frequency)
{
    delay.fill(0);
    frequency.fill(0);
    for (const Five& f : draws) {
        // A set, so a distance made by several pairs of one draw counts once for that draw.
        std::set<int> held;
        for (int a = 0; a < 5; ++a)
            for (int b = a + 1; b < 5; ++b)
                if (inRange(f[size_t(a)]) && inRange(f[size_t(b)]) && f[size_t(a)] != f[size_t(b)])
                    held.insert(referenceDistance(f[size_t(a)], f[size_t(b)]));
        // Every distance's delay grows by one with each draw and drops to 0 when the draw holds
        // it, so a distance never held ends with a delay equal to the number of draws.
        for (int d = 1; d <= 25; ++d) {
            ++delay[size_t(d)];
            if (held.count(d)) {
                delay[size_t(d)] = 0;
                ++frequency[size_t(d)];
            }
        }
    }
}
}

class DistancesTest : public QObject {
    Q_OBJECT

private slots:
    void cyclometricDistances()
    {
        QCOMPARE(Patterns::cyclometricDistance(3, 40), 13);
        QCOMPARE(Patterns::cyclometricDistance(40, 3), 13);
        QCOMPARE(Patterns::cyclometricDistance(1, 50), 1);
        QCOMPARE(Patterns::cyclometricDistance(10, 35), 25);
        QCOMPARE(Patterns::cyclometricDistance(1, 27), 24);
        QCOMPARE(Patterns::cyclometricDistance(1, 26), 25);
        QCOMPARE(Patterns::cyclometricDistance(17, 17), 0);
        // A number out of range gives distance 0.
        QCOMPARE(Patterns::cyclometricDistance(0, 25), 0);
        QCOMPARE(Patterns::cyclometricDistance(51, 40), 0);
    }

    void distancesByHandAndAgainstReference()
    {
        std::array<qint16, 46> delay{}, frequency{};
        // Draw 1 holds distances 1 (1-2, 1-50 counted once for the draw), 2 (48-50), ...;
        // draw 2 is 3-40 (13), 10-35 (25) and the rest; draw 3 holds nothing valid.
        Patterns::distanceStats(records({{1, 2, 50, 48, 49}, {3, 40, 10, 35, 35}, {0, 0, 60, 7, 7}}), delay, frequency);
        QCOMPARE(frequency[1], qint16(1));
        // Draw 1 holds distance 1 and draws 2 and 3 do not, so its delay is 2.
        QCOMPARE(delay[1], qint16(2));
        QCOMPARE(frequency[13], qint16(1));
        QCOMPARE(delay[13], qint16(1));
        QCOMPARE(delay[25], qint16(1));
        QCOMPARE(frequency[25], qint16(1));
        // No draw holds distance 12, so its delay counts all three draws.
        QCOMPARE(delay[12], qint16(3));
        QCOMPARE(frequency[12], qint16(0));

        std::mt19937 rng(11);
        for (int round = 0; round < 60; ++round) {
            const std::vector<Five> draws = randomDraws(rng, round * 5);
            // Slots outside 1 to 25 keep -5, which proves the core writes only the distances it
            // counts.
            delay.fill(-5);
            frequency.fill(-5);
            Patterns::distanceStats(records(draws), delay, frequency);
            std::array<int, 26> expectedDelay, expectedFrequency;
            referenceDistances(draws, expectedDelay, expectedFrequency);
            QCOMPARE(delay[0], qint16(-5));
            QCOMPARE(delay[26], qint16(-5));
            QCOMPARE(frequency[45], qint16(-5));
            for (int d = 1; d <= 25; ++d) {
                QCOMPARE(int(delay[size_t(d)]), expectedDelay[size_t(d)]);
                QCOMPARE(int(frequency[size_t(d)]), expectedFrequency[size_t(d)]);
            }
        }
    }
};

QTEST_GUILESS_MAIN(DistancesTest)
#include "test_distances.moc"
