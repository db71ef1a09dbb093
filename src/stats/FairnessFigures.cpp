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
    out.enoughDraws = count >= FairDraw::minimumDraws(pool);
    std::vector<qint64> frequencies;
    for (int n = pool.low; n <= pool.high; ++n) {
        NumberRow row;
        row.number = n;
        row.frequency = frequency[size_t(n)];
        row.fair = fair;
        row.delay = delay[size_t(n)];
        row.delayChance = FairDraw::delayChance(pool, row.delay, count);
        row.expectedDelayed = FairDraw::expectedDelayCount(pool, row.delay, count);
        out.rows.push_back(row);
        frequencies.push_back(row.frequency);
        if (row.delay > out.longest.delay)
            out.longest.numbers.clear();
        if (row.delay >= out.longest.delay) {
            out.longest.delay = row.delay;
            out.longest.numbers.push_back(n);
        }
    }
    out.longest.chance = FairDraw::longestDelayChance(pool, out.longest.delay, count);
    out.fairness = FairDraw::fairness(pool, frequencies, count);
    out.gaps = FairDraw::gapCounts(draws, pool);
    out.expectedGaps = FairDraw::expectedGapCounts(pool, count);
    out.gapFairness = FairDraw::gapFairness(out.gaps, out.expectedGaps);
    return out;
}

// The chance that a fair archive's longest delay is flagged: P(max >= d) at the shortest d whose
// chance is below the level (0 when no delay up to D is that rare).
double longestTail(FairDraw::Pool pool, qint64 draws)
{
    qint64 low = 1, high = draws + 1; // the chance at draws + 1 is 0
    while (low < high) {
        const qint64 mid = low + (high - low) / 2;
        if (FairDraw::longestDelayChance(pool, mid, draws) < LongestLevel)
            high = mid;
        else
            low = mid + 1;
    }
    return FairDraw::longestDelayChance(pool, low, draws);
}

void addFrequencyFindings(const FairDraw::Fairness& f, Finding uneven, Finding even, std::vector<Finding>& out)
{
    if (f.pValue < UnevenLevel)
        out.push_back(uneven);
    if (f.pValue > EvenLevel)
        out.push_back(even);
}
}

double falseAlarmRate(qint64 draws)
{
    const double frequencies = UnevenLevel + (1 - EvenLevel);
    double passes = (1 - frequencies) * (1 - frequencies) * DuetRangeLevel * (1 - GapLevel);
    passes *= 1 - longestTail(FairDraw::MainNumbers, draws);
    passes *= 1 - longestTail(FairDraw::Euronumbers, draws);
    return 1 - passes;
}

Figures compute(std::span<const RawRecord> draws)
{
    Figures out;
    out.draws = qint64(draws.size());
    out.main = poolFigures(draws, FairDraw::MainNumbers);
    out.euro = poolFigures(draws, FairDraw::Euronumbers);
    out.duetsNeverDrawn = FairDraw::duetsNeverDrawn(draws);
    out.duetRange = FairDraw::duetsNeverDrawnRange(out.draws, 0.95);
    out.duetRange99 = FairDraw::duetsNeverDrawnRange(out.draws, DuetRangeLevel);

    Verdict& v = out.verdict;
    v.enoughDraws = out.main.enoughDraws && out.euro.enoughDraws;
    if (!v.enoughDraws)
        return out;
    v.falseAlarmRate = falseAlarmRate(out.draws);
    addFrequencyFindings(out.main.fairness, Finding::MainTooUneven, Finding::MainTooEven, v.findings);
    addFrequencyFindings(out.euro.fairness, Finding::EuroTooUneven, Finding::EuroTooEven, v.findings);
    if (out.duetsNeverDrawn > out.duetRange99.high)
        v.findings.push_back(Finding::TooManyDuetsOut);
    if (out.duetsNeverDrawn < out.duetRange99.low)
        v.findings.push_back(Finding::TooFewDuetsOut);
    if (out.main.gapFairness.degreesOfFreedom > 0 && out.main.gapFairness.pValue < GapLevel)
        v.findings.push_back(Finding::MainGaps);
    if (out.main.longest.chance < LongestLevel)
        v.findings.push_back(Finding::MainLongestDelay);
    if (out.euro.longest.chance < LongestLevel)
        v.findings.push_back(Finding::EuroLongestDelay);
    return out;
}
}
