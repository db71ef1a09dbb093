#include "stats/PatternCores.h"

#include <algorithm>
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

void consecutiveDelays(std::span<const RawRecord> draws, int span, std::array<qint16, 51>& delay)
{
    span = std::clamp(span, 1, LongestSpan);
    std::array<int, 51> lastHit;
    lastHit.fill(-1);
    for (size_t i = 0; i < draws.size(); ++i) {
        int n[5];
        for (int pos = 0; pos < 5; ++pos)
            n[pos] = draws[i].number(pos + 1);
        for (int a = 0; a < 4; ++a) {
            if (!isMainNumber(n[a]))
                continue;
            for (int b = a + 1; b < 5; ++b) {
                if (!isMainNumber(n[b]))
                    continue;
                const int lo = std::min(n[a], n[b]);
                const int hi = std::max(n[a], n[b]);
                if (hi - lo > span)
                    continue;
                // Every group that starts between hi - span and lo holds both numbers.
                for (int g = std::max(1, hi - span); g <= lo; ++g)
                    lastHit[size_t(g)] = int(i);
            }
        }
    }
    for (int g = 1; g <= HighestNumber; ++g)
        delay[size_t(g)] = delayAfter(lastHit[size_t(g)], draws.size());
}

int cyclometricDistance(int x, int y)
{
    if (!isMainNumber(x) || !isMainNumber(y) || x == y)
        return 0;
    const int diff = x > y ? x - y : y - x;
    return diff <= LongestDistance ? diff : 2 * LongestDistance - diff;
}

void distanceStats(std::span<const RawRecord> draws, std::array<qint16, 46>& delay,
                   std::array<qint16, 46>& frequency)
{
    std::array<int, LongestDistance + 1> lastHit;
    lastHit.fill(-1);
    std::array<int, LongestDistance + 1> drawsHolding{};
    for (size_t i = 0; i < draws.size(); ++i) {
        int n[5];
        for (int pos = 0; pos < 5; ++pos)
            n[pos] = draws[i].number(pos + 1);
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 5; ++b) {
                const int d = cyclometricDistance(n[a], n[b]);
                if (d == 0 || lastHit[size_t(d)] == int(i))
                    continue; // no distance, or this draw already counted for d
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
        const qint64 delayTerm = maxDelay > 0 ? qint64(BalancePositions - 1 - balance) * delay[size_t(n)] * frequencyScale : 0;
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
