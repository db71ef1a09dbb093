#include "stats/FairnessFigures.h"

#include "stats/Delays.h"

namespace FairnessFigures {

namespace {
PoolFigures poolFigures(std::span<const RawRecord> draws, FairDraw::Pool pool)
{
    const Delays::NumberRange range{pool.low, pool.high, pool.firstPosition, pool.lastPosition()};
    Delays::Table delay{};
    Delays::Table frequency{};
    qint16 maxDelay = 0;
    qint16 maxFrequency = 0;
    Delays::countDelays(draws, range, delay, maxDelay);
    Delays::countFrequencies(draws, range, frequency, maxFrequency);

    const qint64 count = qint64(draws.size());
    const FairDraw::FrequencyRange fair = FairDraw::frequencyRange(pool, count); // alike for every number
    PoolFigures out;
    std::vector<qint64> frequencies;
    for (int n = pool.low; n <= pool.high; ++n) {
        NumberRow row;
        row.number = n;
        row.frequency = frequency[size_t(n)];
        row.fair = fair;
        row.delay = delay[size_t(n)];
        row.delayChance = FairDraw::delayChance(pool, row.delay, count);
        out.rows.push_back(row);
        frequencies.push_back(row.frequency);
    }
    out.fairness = FairDraw::fairness(pool, frequencies, count);
    out.gaps = FairDraw::gapCounts(draws, pool);
    out.expectedGaps.resize(out.gaps.size());
    for (size_t g = 0; g < out.gaps.size(); ++g)
        out.expectedGaps[g] = FairDraw::expectedGapCount(pool, qint64(g), count);
    return out;
}
}

Figures compute(std::span<const RawRecord> draws)
{
    Figures out;
    out.draws = qint64(draws.size());
    out.main = poolFigures(draws, FairDraw::MainNumbers);
    out.euro = poolFigures(draws, FairDraw::Euronumbers);
    out.duetsNeverDrawn = FairDraw::duetsNeverDrawn(draws);
    out.expectedDuetsNeverDrawn = FairDraw::expectedDuetsNeverDrawn(out.draws);
    return out;
}
}
