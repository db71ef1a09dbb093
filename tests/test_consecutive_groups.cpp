// The consecutive-groups core against a reference written here, step by step as the statistic is
// defined: every draw adds one to every counter, then resets the counters its duets hit.
#include "stats/ConsecutiveGroups.h"
#include "support/RandomDraws.h"

#include <QTest>
#include <algorithm>
#include <random>
#include <set>

using namespace testing;

namespace {
std::array<int, 51> referenceConsecutive(const std::vector<Five>& draws, int span)
{
    std::array<int, 51> delay{};
    for (const Five& f : draws) {
        for (int g = 1; g <= 50; ++g)
            ++delay[size_t(g)];
        for (int g = 1; g <= 50; ++g) {
            int inside = 0;
            for (int n : f)
                inside += inRange(n) && n >= g && n <= g + span;
            if (inside >= 2)
                delay[size_t(g)] = 0;
        }
    }
    return delay;
}
}

class ConsecutiveGroupsTest : public QObject {
    Q_OBJECT

private slots:
    void consecutiveEdgeCases()
    {
        std::array<qint16, 51> delay{};
        // Numbers outside 1..50 reset nothing: 50-51, 0-1 and -1-0 would otherwise be duets.
        Patterns::consecutiveDelays(records({{50, 51, 0, 1, -1}}), 1, delay);
        for (int g = 1; g <= 50; ++g)
            QCOMPARE(delay[size_t(g)], qint16(1));

        // An empty period: every group "never drawn" in zero draws.
        Patterns::consecutiveDelays({}, 8, delay);
        QCOMPARE(delay[1], qint16(0));
        QCOMPARE(delay[50], qint16(0));
    }

    void consecutiveMatchesReferenceOnRandomArchives()
    {
        std::mt19937 rng(7);
        for (int round = 0; round < 40; ++round) {
            const std::vector<Five> draws = randomDraws(rng, 1 + round * 7);
            const std::vector<RawRecord> raw = records(draws);
            for (int span = 1; span <= 8; ++span) {
                std::array<qint16, 51> delay;
                delay.fill(-9);
                Patterns::consecutiveDelays(raw, span, delay);
                const std::array<int, 51> expected = referenceConsecutive(draws, span);
                QCOMPARE(delay[0], qint16(-9));
                for (int g = 1; g <= 50; ++g)
                    QVERIFY2(delay[size_t(g)] == expected[size_t(g)],
                             qPrintable(QStringLiteral("round %1 span %2 group %3: %4, expected %5")
                                            .arg(round)
                                            .arg(span)
                                            .arg(g)
                                            .arg(delay[size_t(g)])
                                            .arg(expected[size_t(g)])));
            }
        }
    }
};

QTEST_GUILESS_MAIN(ConsecutiveGroupsTest)
#include "test_consecutive_groups.moc"
