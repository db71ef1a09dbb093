#include "stats/PatternCores.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace Patterns {

namespace {
bool isMainNumber(int n) { return n >= 1 && n <= HighestNumber; }

// The delay left by the last hit: draws after it, or all of them when there was none.
qint16 delayAfter(int lastHit, size_t count)
{
    return qint16(lastHit < 0 ? qint64(count) : qint64(count) - 1 - lastHit);
}
}

namespace {
// Bits 1..50: one per group (or number).
constexpr quint64 AllGroups = ((quint64(1) << 51) - 1) & ~quint64(1);

// x with every set bit also copied to the `reach` bits below it.
quint64 spreadDown(quint64 x, int reach)
{
    quint64 out = x;
    for (int s = 1; s <= reach; ++s)
        out |= x >> s;
    return out;
}

// The groups (bits g) that hold two or more of the draw's main numbers.
quint64 groupsHit(const RawRecord& draw, int span)
{
    quint64 numbers = 0;
    quint64 hits = 0;
    for (int pos = 1; pos <= 5; ++pos) {
        const int n = draw.number(pos);
        if (!isMainNumber(n))
            continue;
        const quint64 bit = quint64(1) << n;
        if (numbers & bit) // the same number twice is a duet in every group holding it
            hits |= spreadDown(bit, span);
        numbers |= bit;
    }
    // A pair a, a + k lies in the groups a + k - span .. a.
    for (int k = 1; k <= span; ++k)
        hits |= spreadDown(numbers & (numbers >> k), span - k);
    return hits & AllGroups;
}
}

void consecutiveDelays(std::span<const RawRecord> draws, int span, std::array<qint16, 51>& delay)
{
    span = std::clamp(span, 1, LongestSpan);
    for (int g = 1; g <= HighestNumber; ++g)
        delay[size_t(g)] = qint16(draws.size());
    // From the last draw back: each group's delay is set by the first draw found that hits it.
    quint64 found = 0;
    for (size_t i = draws.size(); i-- > 0 && found != AllGroups;) {
        quint64 fresh = groupsHit(draws[i], span) & ~found;
        found |= fresh;
        for (; fresh; fresh &= fresh - 1)
            delay[size_t(std::countr_zero(fresh))] = qint16(draws.size() - 1 - i);
    }
}

int cyclometricDistance(int x, int y)
{
    if (!isMainNumber(x) || !isMainNumber(y) || x == y)
        return 0;
    const int diff = x > y ? x - y : y - x;
    return diff <= LongestDistance ? diff : 2 * LongestDistance - diff;
}

namespace {
// Distance of every two entries 0..50, 0 standing for a number outside 1..50.
struct DistanceTable {
    std::array<std::array<quint8, 51>, 51> d{};
    DistanceTable()
    {
        for (int x = 1; x <= HighestNumber; ++x)
            for (int y = 1; y <= HighestNumber; ++y)
                d[size_t(x)][size_t(y)] = quint8(cyclometricDistance(x, y));
    }
};
}

void distanceStats(std::span<const RawRecord> draws, std::array<qint16, 46>& delay, std::array<qint16, 46>& frequency)
{
    static const DistanceTable table;
    std::array<int, LongestDistance + 1> lastHit;
    lastHit.fill(-1);
    std::array<int, LongestDistance + 1> drawsHolding{};
    for (size_t i = 0; i < draws.size(); ++i) {
        int n[5];
        for (int pos = 0; pos < 5; ++pos) {
            const int v = draws[i].number(pos + 1);
            n[pos] = isMainNumber(v) ? v : 0;
        }
        quint32 held = 0; // bit d: the draw holds a duet at distance d
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 5; ++b)
                held |= quint32(1) << table.d[size_t(n[a])][size_t(n[b])];
        for (held &= ~quint32(1); held; held &= held - 1) {
            const int d = std::countr_zero(held);
            lastHit[size_t(d)] = int(i);
            ++drawsHolding[size_t(d)];
        }
    }
    for (int d = 1; d <= LongestDistance; ++d) {
        delay[size_t(d)] = delayAfter(lastHit[size_t(d)], draws.size());
        frequency[size_t(d)] = qint16(drawsHolding[size_t(d)]);
    }
}

WizardRows wizardRows(const std::array<qint16, 91>& delay, const std::array<qint16, 91>& frequency, int balance)
{
    balance = std::clamp(balance, 0, BalancePositions - 1);
    qint64 maxDelay = 0;
    qint64 maxFrequency = 0;
    for (int n = 1; n <= HighestNumber; ++n) {
        maxDelay = std::max<qint64>(maxDelay, delay[size_t(n)]);
        maxFrequency = std::max<qint64>(maxFrequency, frequency[size_t(n)]);
    }
    // Scores over the common denominator 6 * maxDelay * maxFrequency, so that equal scores
    // compare equal and ties fall to the smaller number.
    const qint64 delayScale = maxDelay > 0 ? maxDelay : 1;
    const qint64 frequencyScale = maxFrequency > 0 ? maxFrequency : 1;
    std::array<qint64, 51> score{};
    for (int n = 1; n <= HighestNumber; ++n) {
        const qint64 delayTerm =
            maxDelay > 0 ? qint64(BalancePositions - 1 - balance) * delay[size_t(n)] * frequencyScale : 0;
        const qint64 frequencyTerm = maxFrequency > 0 ? qint64(balance) * frequency[size_t(n)] * delayScale : 0;
        score[size_t(n)] = delayTerm + frequencyTerm;
    }
    std::array<int, HighestNumber> ranked;
    std::iota(ranked.begin(), ranked.end(), 1);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&score](int a, int b) { return score[size_t(a)] > score[size_t(b)]; });
    WizardRows rows;
    std::copy(ranked.begin(), ranked.begin() + 5, rows.first.begin());
    std::copy(ranked.begin() + 5, ranked.begin() + 10, rows.second.begin());
    std::sort(rows.first.begin(), rows.first.end());
    std::sort(rows.second.begin(), rows.second.end());
    return rows;
}

}
