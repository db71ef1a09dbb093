/*
 * Chooses the period a calculation runs over, checks it against the archive, and fills per-number
 * delay and frequency tables over a span of draws. selectGroup reads such a table to pick chart
 * numbers by decreasing value. firstGroup's cutValue is the upper bound passed to nextGroup.
 */
#include "stats/Delays.h"

#include <algorithm>
#include <limits>

namespace Delays {

namespace {
bool inRange(int n, NumberRange range) { return n >= range.low && n <= range.high; }
}

Period choosePeriod(qint64 records, std::optional<qint64> lastDraws, std::optional<qint64> cutOffK)
{
    Period period{1, records};
    if (lastDraws)
        period.first = std::max<qint64>(1, records - *lastDraws);
    // Applied last, so cutOffK overrides lastDraws. Example: 100 records with lastDraws 10 give
    // draws 90..100; adding cutOffK 5 gives 1..6.
    if (cutOffK)
        period = Period{1, *cutOffK + 1};
    return period;
}

bool readable(Period period, qint64 records)
{
    return period.first >= 1 && period.last >= period.first && period.last <= records;
}

void countDelays(std::span<const RawRecord> draws, NumberRange range, Table& delay, qint16& maxDelay)
{
    const qint64 size = qint64(draws.size());
    // A number's counter, right after draw i was counted, is i minus the draw that last reset
    // it (-1 before the period). It is largest just before each reset and at the end of the
    // period, so those are the only values the maximum needs to see.
    std::array<qint64, 91> lastSeen{};
    // -1 marks a number not yet seen, so its first gap counts from before the period.
    lastSeen.fill(-1);
    qint64 longest = 0;
    for (qint64 i = 0; i < size; ++i) {
        const RawRecord& draw = draws[size_t(i)];
        for (int pos = range.firstPosition; pos <= range.lastPosition; ++pos) {
            const int n = draw.number(pos);
            if (!inRange(n, range))
                continue;
            // Example: a number drawn at i = 2 and i = 7 yields 3, then 5.
            longest = std::max(longest, i - lastSeen[size_t(n)]);
            lastSeen[size_t(n)] = i;
        }
    }
    for (int n = range.low; n <= range.high; ++n) {
        // A number never seen gets size, the whole period; an empty period gives 0.
        const qint64 final = size == 0 ? 0 : size - 1 - lastSeen[size_t(n)];
        longest = std::max(longest, final);
        delay[size_t(n)] = Game::saturated16(final);
    }
    maxDelay = Game::saturated16(longest);
}

void countFrequencies(std::span<const RawRecord> draws, NumberRange range, Table& frequency, qint16& maxFrequency)
{
    std::array<qint64, 91> counts{};
    for (const RawRecord& draw : draws)
        for (int pos = range.firstPosition; pos <= range.lastPosition; ++pos) {
            const int n = draw.number(pos);
            if (inRange(n, range))
                ++counts[size_t(n)];
        }
    qint64 largest = 0;
    for (int n = range.low; n <= range.high; ++n) {
        largest = std::max(largest, counts[size_t(n)]);
        frequency[size_t(n)] = Game::saturated16(counts[size_t(n)]);
    }
    maxFrequency = Game::saturated16(largest);
}

Group selectGroup(const Table& key, NumberRange range, qint16 highest, qint16 lowest, int limit)
{
    Group group;
    for (int n = range.low; n <= range.high; ++n)
        if (key[size_t(n)] <= highest && key[size_t(n)] >= lowest)
            group.numbers.push_back(n);
    // Numbers were collected in increasing order, and the stable sort keeps that order among equal
    // values.
    std::stable_sort(group.numbers.begin(), group.numbers.end(),
                     [&key](int a, int b) { return key[size_t(a)] > key[size_t(b)]; });
    // cutValue is set only when the group reached the limit; it is the value of the last kept
    // number.
    if (qsizetype(group.numbers.size()) >= limit) {
        group.numbers.resize(size_t(limit));
        group.cutValue = key[size_t(group.numbers.back())];
    }
    return group;
}
}
