#pragma once
// The best-numbers wizard's ranking: two rows of five numbers from the delays and frequencies of
// the numbers 1..50. Balance 0 weighs delay only, 6 frequency only: weights (6 - balance)/6 and
// balance/6 on the delay and the frequency, each divided by its largest value among the 50
// numbers (a term whose largest value is not above 0 counts 0). Ranked by score, highest first,
// ties by increasing number; ranks 1-5 form the first row, 6-10 the second, each in increasing order.
#include "base/Game.h"

#include <array>

namespace Patterns {

struct WizardRows {
    std::array<int, Game::MainDrawn> first{};
    std::array<int, Game::MainDrawn> second{};
};
inline constexpr int BalancePositions = 7;
WizardRows wizardRows(const std::array<qint16, 91>& delay, const std::array<qint16, 91>& frequency, int balance);
}
