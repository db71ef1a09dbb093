#include "stats/Wizard.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace Patterns {

namespace {
// A key holds the score above six bits that rank equal scores by increasing number.
constexpr int NumberBits = 6;
static_assert(Game::MainHigh < (1 << NumberBits));
constexpr qint64 NumberMask = (1 << NumberBits) - 1;
int numberOf(qint64 key) { return int(NumberMask - (key & NumberMask)); }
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
// The rank of each of the first `count` keys among them (0 for the greatest), counted without
// branches: the few keys a draw leaves in the running are ranked faster so than by sorting, whose
// comparisons the processor cannot foresee.
template <size_t N>
void rankAmong(const std::array<qint64, N>& keys, size_t count, std::array<quint8, N>& rank)
{
    for (size_t i = 0; i < count; ++i) {
        unsigned above = 0;
        for (size_t j = 0; j < count; ++j)
            above += keys[j] > keys[i] ? 1U : 0U;
        rank[i] = quint8(above);
    }
}
}

WizardRows TopTenRun::pick(const RankKeys& keys, quint64 fallen)
{
    constexpr auto Row = size_t(Game::MainDrawn);
    constexpr auto Ten = 2 * Row;
    const auto key = [&keys](int n) { return keys[size_t(n - 1)]; };
    RankKeys candidates{};
    size_t count = 0;
    qint64 least = std::numeric_limits<qint64>::min();
    if (!m_started) {
        candidates = keys;
        count = candidates.size();
        m_started = true;
    } else {
        // The least key of ten reference numbers, the best ranked first and those that may have
        // fallen last: ten different numbers reach it, so the ten greatest keys all do.
        least = std::numeric_limits<qint64>::max();
        size_t taken = 0;
        for (const bool fell : {false, true})
            for (size_t i = 0; i < Reference && taken < Ten; ++i) {
                const int n = m_reference[i];
                if ((fallen >> n & 1) == fell)
                    least = std::min(least, key(n)), ++taken;
            }
        // Without branches: every key is written, the count moves on past those that reach it.
        for (qint64 k : keys) {
            candidates[count] = k;
            count += k >= least ? 1 : 0;
        }
    }
    std::array<quint8, std::tuple_size_v<RankKeys>> rank{};
    rankAmong(candidates, count, rank);
    WizardRows rows;
    std::array<int, Reference> reference{};
    for (size_t i = 0; i < count; ++i) {
        const size_t r = rank[i];
        const int n = numberOf(candidates[i]);
        if (r < Reference)
            reference[r] = n;
        if (r < Row)
            rows.first[r] = n;
        else if (r < Ten)
            rows.second[r - Row] = n;
    }
    // Fewer than the reference holds reached the bound: it takes the best keys under it, one at a
    // time, so that it holds the best numbers in rank order.
    for (size_t filled = count; filled < Reference; ++filled) {
        qint64 best = std::numeric_limits<qint64>::min();
        for (qint64 k : keys)
            best = k < least && k > best ? k : best;
        reference[filled] = numberOf(best);
        least = best;
    }
    m_reference = reference;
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
