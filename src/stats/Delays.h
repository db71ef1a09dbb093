#pragma once
// Delays and frequencies of the numbers over a period of draws, and the groups of numbers the
// chart windows show. Plain values in, plain arrays out: no widgets, no archive handle.
#include "archive/DrawRecord.h"
#include "base/Game.h"

#include <QtGlobal>
#include <array>
#include <optional>
#include <span>
#include <vector>

namespace Delays {

// The numbers a statistic counts and the record positions it looks at.
struct NumberRange {
    int low;           // smallest number
    int high;          // largest number
    int firstPosition; // record positions 1..7
    int lastPosition;
};
inline constexpr NumberRange MainNumbers{Game::MainLow, Game::MainHigh, Game::FirstMainPosition,
                                         Game::LastMainPosition};
inline constexpr NumberRange Euronumbers{Game::EuroLow, Game::EuroHigh, Game::FirstEuroPosition,
                                         Game::LastEuroPosition};

// A per-number table indexed 0..90 by the number.
using Table = std::array<qint16, 91>;

// A 1-based, inclusive period of draws: draw k is record k - 1.
struct Period {
    qint64 first = 1;
    qint64 last = 0;
};

// The period a calculation runs over, in an archive of `records` draws:
// - the complete archive;
// - with `lastDraws` = N, draws last - N .. last (N + 1 draws), never starting before draw 1;
// - with `cutOffK` = K, draws 1 .. K + 1 whatever else is asked.
Period choosePeriod(qint64 records, std::optional<qint64> lastDraws, std::optional<qint64> cutOffK);
// Whether the period can be read from an archive of `records` draws (non-empty and inside it).
bool readable(Period period, qint64 records);

// Rewrites entries low..high of `delay` with each number's delay over the draws, and `maxDelay`
// with the largest counter any number reached right after a draw was counted: the longest
// absence, counting the draw that ended it. Values outside the range are skipped.
void countDelays(std::span<const RawRecord> draws, NumberRange range, Table& delay, qint16& maxDelay);
// Rewrites entries low..high of `frequency` with the times each number came out in the draws
// (once per position holding it), and `maxFrequency` with the largest of them.
void countFrequencies(std::span<const RawRecord> draws, NumberRange range, Table& frequency, qint16& maxFrequency);

// Numbers picked for a chart, left to right, and the value of the last one when the group
// was cut at its limit (nothing when fewer numbers qualified).
struct Group {
    std::vector<int> numbers;
    std::optional<qint16> cutValue;
};

inline constexpr int FirstGroupSize = 25;
inline constexpr int NextGroupSize = Game::MainHigh;

// Up to `limit` numbers of the range whose value in `key` lies in lowest..highest, by
// decreasing value, equal values by increasing number.
Group selectGroup(const Table& key, NumberRange range, qint16 highest, qint16 lowest, int limit);
// The first group: values from `maxValue` down to 1, at most 25 numbers.
inline Group firstGroup(const Table& key, NumberRange range, qint16 maxValue)
{
    return selectGroup(key, range, maxValue, 1, FirstGroupSize);
}
// The next group: values from the cut value of the first group (included) down to 0, at most 50.
inline Group nextGroup(const Table& key, NumberRange range, qint16 cutValue)
{
    return selectGroup(key, range, cutValue, 0, NextGroupSize);
}
}
