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
// The ranking of wizardRows (each row in rank order) over a run of figures that change a little from one to the next
// (one per draw). The whole order of the fifty numbers is kept from one pick to the next: most keep their places or
// move by a step, so sorting that order again by the new keys costs little more than one pass.
// `fallen` marks numbers (bit n) whose key may have dropped far since, such as the numbers of the
// draw just taken in: they are put last before the sort. Whatever `fallen` holds, the rows are
// those of wizardRows; it only saves time. Allocates nothing.
class TopTenRun {
public:
    WizardRows pick(const std::array<qint16, 91>& delay, const std::array<qint16, 91>& frequency, int balance,
                    quint64 fallen = 0);

private:
    std::array<quint8, std::tuple_size_v<RankKeys>> m_order{}; // the numbers, best ranked first
    RankKeys m_sorted{};                                       // scratch of each pick
    bool m_started = false;
};
}
