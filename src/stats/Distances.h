#pragma once
// Cyclometric distances: two numbers of 1..50 lie round a circle of 50, so their distance is the
// larger minus the smaller, or 50 minus that when it is over 25 (1..25). For each distance, over
// the draws of a period: the delay (draws after the last draw holding a duet of its main numbers at
// that distance; 0 if the last draw holds one, the number of draws if none does) and the frequency
// (draws holding at least one such duet). Only the five main numbers count.
#include "archive/DrawRecord.h"
#include "base/Game.h"

#include <array>
#include <span>

namespace Patterns {

inline constexpr int LongestDistance = Game::MainHigh / 2;

// Cyclometric distance of two numbers: 1..25; 0 when they are equal or either lies outside 1..50
// (such a duet has no distance).
int cyclometricDistance(int x, int y);

// Delay and frequency of every distance d = 1..25 over the draws of a period (oldest first).
// Entries 0 and 26.. are left as they are. The period holds at most Game::MaxArchiveDraws draws.
void distanceStats(std::span<const RawRecord> draws, std::array<qint16, 46>& delay, std::array<qint16, 46>& frequency);
}
