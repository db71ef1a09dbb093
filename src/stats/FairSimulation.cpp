/*
 * Turns outputs of one mt19937_64 into fair draws: uniform gives an unbiased whole number by
 * rejection, drawDistinct uses it for a partial shuffle, and next fills a zeroed record while
 * nextMain sets bits. Main numbers are taken before Euronumbers, so one seed always gives one
 * sequence.
 */
#include "stats/FairSimulation.h"

#include "base/Game.h"

#include <array>
#include <numeric>

namespace FairSimulation {

int Source::uniform(int bound)
{
    const quint64 range = quint64(bound);
    // limit is a multiple of range, so accepting only v below it gives every residue the same
    // count of outputs; bound must be at least 1.
    const quint64 limit = ~quint64(0) - (~quint64(0) % range);
    quint64 v = 0;
    do
        v = m_rng();
    while (v >= limit);
    return int(v % range);
}

namespace {
// `drawn` different numbers of low..high by a partial shuffle, handed to `take` in the order drawn.
template <typename Take>
void drawDistinct(Source& source, int low, int high, int drawn, Take take)
{
    std::array<int, Game::MainHigh> pool{};
    const int size = high - low + 1;
    std::iota(pool.begin(), pool.begin() + size, low);
    for (int k = 0; k < drawn; ++k) {
        // Slots before k hold the numbers already drawn and pick comes from k..size-1, so no
        // number repeats; size may not exceed Game::MainHigh.
        const int pick = k + source.uniform(size - k);
        std::swap(pool[size_t(k)], pool[size_t(pick)]);
        take(k, pool[size_t(k)]);
    }
}

void put(RawRecord& r, int position, int number)
{
    // Each position takes two bytes, low byte first: position 1 starts at byte 12, position 6 at
    // byte 22.
    unsigned char* at = r.bytes + 12 + std::ptrdiff_t(2 * (position - 1));
    at[0] = (unsigned char)(number & 0xFF);
    at[1] = (unsigned char)((number >> 8) & 0xFF);
}
}

RawRecord Source::next()
{
    RawRecord r{};
    drawDistinct(*this, Game::MainLow, Game::MainHigh, Game::MainDrawn,
                 [&r](int k, int n) { put(r, Game::FirstMainPosition + k, n); });
    drawDistinct(*this, Game::EuroLow, Game::EuroHigh, Game::EuroDrawn,
                 [&r](int k, int n) { put(r, Game::FirstEuroPosition + k, n); });
    return r;
}

void Source::fill(std::span<RawRecord> draws)
{
    for (RawRecord& r : draws)
        r = next();
}

quint64 Source::nextMain()
{
    quint64 mask = 0;
    drawDistinct(*this, Game::MainLow, Game::MainHigh, Game::MainDrawn,
                 [&mask](int, int n) { mask |= quint64(1) << n; });
    return mask;
}
}
