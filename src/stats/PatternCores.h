#pragma once
// Pure calculations behind the pattern statistics: consecutive groups, cyclometric distances
// and the wizard's ranking. They take the draws of a period (oldest first) or plain result
// arrays and fill plain arrays; no widgets, no files.
//
// Only the five main numbers of a draw count. A stored main number outside 1..50 takes part in
// nothing: it never resets, counts or indexes an entry.
#include "archive/DrawRecord.h"

#include <array>
#include <span>

namespace Patterns {

inline constexpr int HighestNumber = 50;
inline constexpr int LongestSpan = 8; // groups of 9 numbers
inline constexpr int LongestDistance = 25;

// Delay of duet of every group of consecutive numbers g .. g + span (span 1..8), g = 1..50:
// the number of draws after the last draw holding two or more main numbers in the group;
// 0 if that is the last draw, the number of draws if no draw holds such a duet.
// A pair of equal numbers counts as a duet in every group that holds the number.
// Entry 0 is left as it is. The period holds at most 32767 draws.
void consecutiveDelays(std::span<const RawRecord> draws, int span, std::array<qint16, 51>& delay);

// Cyclometric distance of two numbers of 1..50 round a circle of 50: 1..25.
// 0 when the numbers are equal or either lies outside 1..50 (such a duet has no distance).
int cyclometricDistance(int x, int y);

// For every distance d = 1..25 over the draws of a period: the delay (draws after the last
// draw holding a duet at distance d; 0 if the last draw holds one, the number of draws if none
// does) and the frequency (draws holding at least one duet at distance d).
// Entries 0 and 26.. are left as they are. The period holds at most 32767 draws.
void distanceStats(std::span<const RawRecord> draws, std::array<qint16, 46>& delay, std::array<qint16, 46>& frequency);

// The wizard's two rows of five numbers, from the delays and frequencies of numbers 1..50.
// Balance 0 weighs delay only, 6 frequency only: weights (6 - balance)/6 and balance/6 on the
// delay and the frequency, each divided by its largest value among the 50 numbers (a term
// whose largest value is not above 0 counts 0). Ranked by score, highest first, ties by
// increasing number; ranks 1-5 form the first row, 6-10 the second, each in increasing order.
struct WizardRows {
    std::array<int, 5> first{};
    std::array<int, 5> second{};
};
inline constexpr int BalancePositions = 7;
WizardRows wizardRows(const std::array<qint16, 91>& delay, const std::array<qint16, 91>& frequency, int balance);

}
