/*
 * Computes the cyclometric distance of two main numbers and, over a period, each distance's delay
 * and frequency. A table built once on first use maps every pair of entries 0..50 to a distance.
 * Each draw marks one bit per distance its pairs hold.
 */
#include "stats/Distances.h"

#include <bit>

namespace Patterns {

int cyclometricDistance(int x, int y)
{
    if (!Game::isMainNumber(x) || !Game::isMainNumber(y) || x == y)
        return 0;
    const int diff = x > y ? x - y : y - x;
    // Example: 3 and 40 differ by 37, over 25, so the distance is 50 - 37 = 13.
    return diff <= LongestDistance ? diff : 2 * LongestDistance - diff;
}

namespace {
// Distance of every two entries 0..50, 0 standing for a number outside 1..50.
struct DistanceTable {
    // Row and column 0 stay 0, so a pair involving a number outside 1..50 lands on distance 0.
    std::array<std::array<quint8, Game::MainHigh + 1>, Game::MainHigh + 1> d{};
    DistanceTable()
    {
        for (int x = Game::MainLow; x <= Game::MainHigh; ++x)
            for (int y = Game::MainLow; y <= Game::MainHigh; ++y)
                d[size_t(x)][size_t(y)] = quint8(cyclometricDistance(x, y));
    }
};

// The delay left by the last hit: draws after it, or all of them when there was none.
qint16 delayAfter(qint64 lastHit, size_t count)
{
    // Example: 10 draws with the last hit at index 9 give 0; no hit gives 10.
    return Game::saturated16(lastHit < 0 ? qint64(count) : qint64(count) - 1 - lastHit);
}
}

void distanceStats(std::span<const RawRecord> draws, std::array<qint16, 46>& delay, std::array<qint16, 46>& frequency)
{
    // Built once, on the first call.
    static const DistanceTable table;
    std::array<qint64, LongestDistance + 1> lastHit{};
    lastHit.fill(-1);
    std::array<qint64, LongestDistance + 1> drawsHolding{};
    for (size_t i = 0; i < draws.size(); ++i) {
        int n[Game::MainDrawn];
        for (int pos = 0; pos < Game::MainDrawn; ++pos) {
            const int v = draws[i].number(pos + 1);
            // An out-of-range value becomes 0, which the table maps to distance 0.
            n[pos] = Game::isMainNumber(v) ? v : 0;
        }
        quint32 held = 0; // bit d: the draw holds a duet at distance d
        for (int a = 0; a < Game::MainDrawn - 1; ++a)
            for (int b = a + 1; b < Game::MainDrawn; ++b)
                held |= quint32(1) << table.d[size_t(n[a])][size_t(n[b])];
        // Bit 0 is dropped because distance 0 covers equal or out-of-range numbers. Each distance
        // is counted once per draw, however many duets hold it.
        for (held &= ~quint32(1); held; held &= held - 1) {
            const int d = std::countr_zero(held);
            lastHit[size_t(d)] = qint64(i);
            ++drawsHolding[size_t(d)];
        }
    }
    for (int d = 1; d <= LongestDistance; ++d) {
        delay[size_t(d)] = delayAfter(lastHit[size_t(d)], draws.size());
        frequency[size_t(d)] = Game::saturated16(drawsHolding[size_t(d)]);
    }
}
}
