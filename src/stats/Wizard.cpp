#include "stats/Wizard.h"

#include <algorithm>
#include <numeric>

namespace Patterns {

WizardRows wizardRows(const std::array<qint16, 91>& delay, const std::array<qint16, 91>& frequency, int balance)
{
    balance = std::clamp(balance, 0, BalancePositions - 1);
    qint64 maxDelay = 0;
    qint64 maxFrequency = 0;
    for (int n = 1; n <= Game::MainHigh; ++n) {
        maxDelay = std::max<qint64>(maxDelay, delay[size_t(n)]);
        maxFrequency = std::max<qint64>(maxFrequency, frequency[size_t(n)]);
    }
    // Scores over the common denominator 6 * maxDelay * maxFrequency, so that equal scores
    // compare equal and ties fall to the smaller number.
    const qint64 delayScale = maxDelay > 0 ? maxDelay : 1;
    const qint64 frequencyScale = maxFrequency > 0 ? maxFrequency : 1;
    std::array<qint64, Game::MainHigh + 1> score{};
    for (int n = 1; n <= Game::MainHigh; ++n) {
        const qint64 delayTerm =
            maxDelay > 0 ? qint64(BalancePositions - 1 - balance) * delay[size_t(n)] * frequencyScale : 0;
        const qint64 frequencyTerm = maxFrequency > 0 ? qint64(balance) * frequency[size_t(n)] * delayScale : 0;
        score[size_t(n)] = delayTerm + frequencyTerm;
    }
    std::array<int, Game::MainHigh> ranked{};
    std::iota(ranked.begin(), ranked.end(), 1);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&score](int a, int b) { return score[size_t(a)] > score[size_t(b)]; });
    WizardRows rows;
    std::copy(ranked.begin(), ranked.begin() + Game::MainDrawn, rows.first.begin());
    std::copy_n(ranked.begin() + Game::MainDrawn, Game::MainDrawn, rows.second.begin());
    std::sort(rows.first.begin(), rows.first.end());
    std::sort(rows.second.begin(), rows.second.end());
    return rows;
}

}
