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

// The same ranking in two steps, for callers that rank once per draw and must not allocate.
// One key per number 1..50 (entry n - 1): the greater key ranks first, and no two keys are equal
// (the score, then the smaller number).
using RankKeys = std::array<qint64, Game::MainHigh>;
void rankKeys(const std::array<qint16, 91>& delay, const std::array<qint16, 91>& frequency, int balance,
              RankKeys& keys);
// Picks ranks 1-5 and 6-10 by partial sorting (the keys are reordered); each row in rank order.
WizardRows topTen(RankKeys& keys);
// topTen over a run of rankings that change a little from one to the next (one per draw): ten of
// the thirteen numbers that ranked best last time bound the ten greatest keys from below (the
// least of their keys), so only the few keys that reach that bound are ranked. `fallen` marks numbers (bit n)
// whose key may have dropped since, such as the numbers of the draw just taken in; they are
// the last chosen for the bound. Allocates nothing.
class TopTenRun {
public:
    WizardRows pick(const RankKeys& keys, quint64 fallen = 0);

private:
    static constexpr size_t Reference = 13;
    std::array<int, Reference> m_reference{};
    bool m_started = false;
};
}
