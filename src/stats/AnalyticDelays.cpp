#include "stats/AnalyticDelays.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace AnalyticDelays {

Singles singles(std::span<const RawRecord> draws)
{
    Singles out;
    out.lastDraw.fill(Never);
    const qint32 count = qint32(draws.size());
    // A number's absence counter, right after the increment of draw i, is i minus the index of
    // the draw that last reset it. Its peaks fall on the draws that bring the number back and on
    // the last draw, so the longest absence is found from the gaps between appearances.
    std::array<qint32, Game::MainHigh + 1> previous{};
    previous.fill(Never);
    for (qint32 i = 0; i < count; ++i) {
        const RawRecord& draw = draws[size_t(i)];
        for (int pos = Game::FirstMainPosition; pos <= Game::LastMainPosition; ++pos) {
            const int n = draw.number(pos);
            if (n < 0 || n > 90)
                continue;
            out.lastDraw[size_t(n)] = i;
            if (Game::isMainNumber(n) && previous[size_t(n)] != i) {
                out.maxDelay = std::max(out.maxDelay, i - previous[size_t(n)]);
                previous[size_t(n)] = i;
            }
        }
    }
    for (int n = Game::MainLow; n <= Game::MainHigh; ++n) {
        const qint32 delay = count - 1 - previous[size_t(n)];
        out.delay[size_t(n)] = delay;
        out.maxDelay = std::max(out.maxDelay, delay);
    }
    return out;
}

Duets duets(std::span<const RawRecord> draws)
{
    Duets out;
    for (auto& row : out.lastDraw)
        row.fill(Never);
    const qint32 count = qint32(draws.size());
    // From the newest draw backwards: the first draw that holds a duet is its last one. The scan
    // stops once every duet has been found, usually long before the oldest draw.
    std::array<std::uint64_t, Game::MainHigh + 1> found{}; // bit j of entry i: duet i-j found
    int missing = Game::MainHigh * (Game::MainHigh - 1) / 2;
    for (qint32 k = count - 1; k >= 0 && missing > 0; --k) {
        std::uint64_t numbers = 0;
        for (int pos = Game::FirstMainPosition; pos <= Game::LastMainPosition; ++pos) {
            const int n = draws[size_t(k)].number(pos);
            if (Game::isMainNumber(n))
                numbers |= std::uint64_t(1) << n;
        }
        for (std::uint64_t low = numbers; low != 0; low &= low - 1) {
            const int i = std::countr_zero(low);
            for (std::uint64_t high = (low & (low - 1)) & ~found[size_t(i)]; high != 0; high &= high - 1) {
                const int j = std::countr_zero(high);
                out.lastDraw[size_t(i)][size_t(j)] = k;
                --missing;
            }
            found[size_t(i)] |= numbers & ~((std::uint64_t(2) << i) - 1);
        }
    }
    for (int i = Game::MainLow; i < Game::MainHigh; ++i)
        for (int j = i + 1; j <= Game::MainHigh; ++j) {
            const qint32 delay = count - 1 - out.lastDraw[size_t(i)][size_t(j)];
            out.delay[size_t(i)][size_t(j)] = delay;
            out.maxDelay = std::max(out.maxDelay, delay);
        }
    return out;
}
}
