#pragma once
// The delays behind the analytic sheet, over draws given oldest first: how many draws have come
// since each main number, and each duet of main numbers, last came out among the five main
// numbers of a draw. Plain values in, plain arrays out.
#include "archive/DrawRecord.h"
#include "base/Game.h"

#include <array>
#include <span>

namespace AnalyticDelays {

inline constexpr int Never = -1; // a draw index for "never came out"

struct Singles {
    // Entry n (1..50): draws after the last one whose main numbers include n; 0 when n is in the
    // last draw, the number of draws when it never came out.
    std::array<qint32, Game::MainHigh + 1> delay{};
    // Entry n (0..90): index of the last draw whose main numbers include n, or Never. Stored
    // numbers outside 0..90 are skipped.
    std::array<qint32, 91> lastDraw{};
    // The longest absence of any number 1..50, counting the draw that ended it (or up to the last
    // draw). At least every final delay, and can be larger.
    qint32 maxDelay = 0;
};

Singles singles(std::span<const RawRecord> draws);

struct Duets {
    // [i][j] for 1 <= i < j <= 50: draws after the last one whose main numbers include both i and
    // j; the number of draws when they never came out together. Every other entry is 0.
    std::array<std::array<qint32, Game::MainHigh + 1>, 51> delay{};
    // [i][j] for 1 <= i < j <= 50: index of that last draw, or Never.
    std::array<std::array<qint32, Game::MainHigh + 1>, 51> lastDraw{};
    // The largest of the duet delays (0 with no draws).
    qint32 maxDelay = 0;
};

Duets duets(std::span<const RawRecord> draws);
}
