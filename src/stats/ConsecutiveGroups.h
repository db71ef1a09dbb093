#pragma once
// Consecutive groups: for a group size of 2..9, group g is the run g .. g + span (span = size - 1).
// A group's delay of duet is the number of draws after the last draw holding two or more of its
// main numbers; 0 if that is the last draw, the number of draws if no draw holds such a duet.
// Only the five main numbers count; a stored number outside 1..50 takes part in nothing.
#include "archive/DrawRecord.h"
#include "base/Game.h"

#include <array>
#include <span>

namespace Patterns {

inline constexpr int LongestSpan = 8; // groups of 9 numbers

// Delay of duet of every group g = 1..50 of span 1..8 over the draws of a period (oldest first).
// A pair of equal numbers counts as a duet in every group that holds the number. Entry 0 is left
// as it is. The period holds at most Game::MaxArchiveDraws draws.
void consecutiveDelays(std::span<const RawRecord> draws, int span, std::array<qint16, Game::MainHigh + 1>& delay);
}
