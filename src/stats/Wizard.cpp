#include "stats/Wizard.h"

#include <algorithm>
#include <functional>

namespace Patterns {

namespace {
// A key holds the score above six bits that rank equal scores by increasing number.
constexpr int NumberBits = 6;
static_assert(Game::MainHigh < (1 << NumberBits));
constexpr qint64 NumberMask = (1 << NumberBits) - 1;
}

void rankKeys(const std::array<qint16, 91>& delay, const std::array<qint16, 91>& frequency, int balance, RankKeys& keys)
{
    balance = std::clamp(balance, 0, BalancePositions - 1);
    qint64 maxDelay = 0;
    qint64 maxFrequency = 0;
    for (int n = 1; n <= Game::MainHigh; ++n) {
        maxDelay = std::max<qint64>(maxDelay, delay[size_t(n)]);
        maxFrequency = std::max<qint64>(maxFrequency, frequency[size_t(n)]);
    }
    // Scores over the common denominator 6 * maxDelay * maxFrequency, so that equal scores
    // compare equal and ties fall to the smaller number. At most 6 * 32767² < 2^33: the key has
    // room for the number below it.
    const qint64 delayScale = maxDelay > 0 ? maxDelay : 1;
    const qint64 frequencyScale = maxFrequency > 0 ? maxFrequency : 1;
    const qint64 delayWeight = maxDelay > 0 ? qint64(BalancePositions - 1 - balance) * frequencyScale : 0;
    const qint64 frequencyWeight = maxFrequency > 0 ? qint64(balance) * delayScale : 0;
    for (int n = 1; n <= Game::MainHigh; ++n) {
        const qint64 score = delayWeight * delay[size_t(n)] + frequencyWeight * frequency[size_t(n)];
        keys[size_t(n - 1)] = score * (NumberMask + 1) + (NumberMask - n);
    }
}

WizardRows topTen(RankKeys& keys)
{
    constexpr auto Row = Game::MainDrawn;
    std::nth_element(keys.begin(), keys.begin() + 2 * Row, keys.end(), std::greater<>());
    std::nth_element(keys.begin(), keys.begin() + Row, keys.begin() + 2 * Row, std::greater<>());
    WizardRows rows;
    for (size_t i = 0; i < size_t(Row); ++i) {
        rows.first[i] = int(NumberMask - (keys[i] & NumberMask));
        rows.second[i] = int(NumberMask - (keys[i + Row] & NumberMask));
    }
    return rows;
}

WizardRows wizardRows(const std::array<qint16, 91>& delay, const std::array<qint16, 91>& frequency, int balance)
{
    RankKeys keys;
    rankKeys(delay, frequency, balance, keys);
    WizardRows rows = topTen(keys);
    std::sort(rows.first.begin(), rows.first.end());
    std::sort(rows.second.begin(), rows.second.end());
    return rows;
}

}
