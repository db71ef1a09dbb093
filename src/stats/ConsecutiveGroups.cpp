#include "stats/ConsecutiveGroups.h"

#include <algorithm>
#include <bit>

namespace Patterns {

namespace {
// Bits 1..50: one per group (or number).
constexpr quint64 AllGroups = ((quint64(1) << (Game::MainHigh + 1)) - 1) & ~quint64(1);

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
    for (int pos = Game::FirstMainPosition; pos <= Game::LastMainPosition; ++pos) {
        const int n = draw.number(pos);
        if (!Game::isMainNumber(n))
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

void consecutiveDelays(std::span<const RawRecord> draws, int span, std::array<qint16, Game::MainHigh + 1>& delay)
{
    span = std::clamp(span, 1, LongestSpan);
    for (int g = Game::MainLow; g <= Game::MainHigh; ++g)
        delay[size_t(g)] = Game::saturated16(qint64(draws.size()));
    // From the last draw back: each group's delay is set by the first draw found that hits it.
    quint64 found = 0;
    for (size_t i = draws.size(); i-- > 0 && found != AllGroups;) {
        quint64 fresh = groupsHit(draws[i], span) & ~found;
        found |= fresh;
        for (; fresh; fresh &= fresh - 1)
            delay[size_t(std::countr_zero(fresh))] = Game::saturated16(qint64(draws.size() - 1 - i));
    }
}
}
