#include "stats/Wizard.h"

#include <algorithm>
#include <functional>

namespace Patterns {

namespace {
// A key holds the score above six bits that rank equal scores by increasing number.
constexpr int NumberBits = 6;
static_assert(Game::MainHigh < (1 << NumberBits));
constexpr qint64 NumberMask = (1 << NumberBits) - 1;
int numberOf(qint64 key) { return int(NumberMask - (key & NumberMask)); }
}

namespace {
// Scores over the common denominator 6 * maxDelay * maxFrequency, so that equal scores compare
// equal and ties fall to the smaller number: score = delay * delayWeight + frequency *
// frequencyWeight. At most 6 * 32767² < 2^33: the key has room for the number below it.
struct Weights {
    qint64 delay = 0;
    qint64 frequency = 0;
};

Weights weights(const std::array<qint16, 91>& delay, const std::array<qint16, 91>& frequency, int balance)
{
    balance = std::clamp(balance, 0, BalancePositions - 1);
    qint16 maxDelay = 0; // in the tables' own width, which the compiler takes several at a time
    qint16 maxFrequency = 0;
    for (size_t n = 1; n <= size_t(Game::MainHigh); ++n) {
        maxDelay = std::max(maxDelay, delay[n]);
        maxFrequency = std::max(maxFrequency, frequency[n]);
    }
    const qint64 delayScale = maxDelay > 0 ? maxDelay : 1;
    const qint64 frequencyScale = maxFrequency > 0 ? maxFrequency : 1;
    return {maxDelay > 0 ? qint64(BalancePositions - 1 - balance) * frequencyScale : 0,
            maxFrequency > 0 ? qint64(balance) * delayScale : 0};
}

qint64 key(const Weights& w, const std::array<qint16, 91>& delay, const std::array<qint16, 91>& frequency, size_t n)
{
    const qint64 score = w.delay * delay[n] + w.frequency * frequency[n];
    return score * (NumberMask + 1) + (NumberMask - qint64(n));
}
}

void rankKeys(const std::array<qint16, 91>& delay, const std::array<qint16, 91>& frequency, int balance, RankKeys& keys)
{
    const Weights w = weights(delay, frequency, balance);
    for (size_t n = 1; n <= size_t(Game::MainHigh); ++n)
        keys[n - 1] = key(w, delay, frequency, n);
}

WizardRows topTen(RankKeys& keys)
{
    // A heap of the ten best so far, which most of the other forty keys only compare against.
    constexpr auto Row = Game::MainDrawn;
    std::partial_sort(keys.begin(), keys.begin() + std::ptrdiff_t(2 * Row), keys.end(), std::greater<>());
    WizardRows rows;
    for (size_t i = 0; i < size_t(Row); ++i) {
        rows.first[i] = numberOf(keys[i]);
        rows.second[i] = numberOf(keys[i + Row]);
    }
    return rows;
}

namespace {
// Sorts keys greatest first by insertion: next to nothing to do when they are nearly in order.
void insertionSort(qint64* keys, size_t count)
{
    for (size_t i = 1; i < count; ++i) {
        const qint64 k = keys[i];
        size_t j = i;
        for (; j > 0 && keys[j - 1] < k; --j)
            keys[j] = keys[j - 1];
        keys[j] = k;
    }
}
}

WizardRows TopTenRun::pick(const std::array<qint16, 91>& delay, const std::array<qint16, 91>& frequency, int balance,
                           quint64 fallen)
{
    constexpr size_t All = std::tuple_size_v<RankKeys>;
    if (!m_started) {
        for (size_t i = 0; i < All; ++i)
            m_order[i] = quint8(i + 1);
        m_started = true;
    }
    // The new keys in the old order, without branches; those that fell go to the end, where
    // the sort takes them up to their places last.
    const Weights w = weights(delay, frequency, balance);
    size_t front = 0;
    size_t back = All;
    for (const quint8 n : m_order) {
        const size_t fell = fallen >> n & 1;
        m_sorted[fell != 0 ? back - 1 : front] = key(w, delay, frequency, n);
        front += 1 - fell;
        back -= fell;
    }
    insertionSort(m_sorted.data(), All);
    for (size_t i = 0; i < All; ++i)
        m_order[i] = quint8(numberOf(m_sorted[i]));
    constexpr auto Row = size_t(Game::MainDrawn);
    WizardRows rows;
    for (size_t i = 0; i < Row; ++i) {
        rows.first[i] = m_order[i];
        rows.second[i] = m_order[i + Row];
    }
    return rows;
}

WizardRows wizardRows(const std::array<qint16, 91>& delay, const std::array<qint16, 91>& frequency, int balance)
{
    RankKeys keys{};
    rankKeys(delay, frequency, balance, keys);
    WizardRows rows = topTen(keys);
    std::sort(rows.first.begin(), rows.first.end());
    std::sort(rows.second.begin(), rows.second.end());
    return rows;
}

}
