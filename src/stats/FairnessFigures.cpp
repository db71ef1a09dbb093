/*
 * Builds the fair-draw figures for a whole archive and the verdict on them. poolFigures counts one
 * pool's delays and frequencies with the Delays functions, sets each number beside the FairDraw
 * laws and runs the frequency, gap and longest-delay tests. compute does this for both pools and
 * adds the count of duets never drawn. Only with enough draws in both pools does it turn the
 * p-values and ranges into findings. falseAlarmRate reads the simulated table included at build
 * time.
 */
#include "stats/FairnessFigures.h"

#include "stats/Delays.h"

#include <algorithm>
#include <cmath>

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
        // Numbers go up, so a strictly longer delay restarts the list and an equal one joins it,
        // leaving every tied number in ascending order.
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

void addFrequencyFindings(const FairDraw::Fairness& f, Finding uneven, Finding even, std::vector<Finding>& out)
{
    // Two-sided: a p below 0.004 marks frequencies too far apart, and one above 0.999 marks them
    // closer together than a fair draw keeps them; both cannot hold at once.
    if (f.pValue < UnevenLevel)
        out.push_back(uneven);
    if (f.pValue > EvenLevel)
        out.push_back(even);
}
}

namespace {
constexpr SimulatedRate Simulated[] = {
#include "stats/FalseAlarmTable.inc"
};
}

std::span<const SimulatedRate> simulatedRates() { return Simulated; }

FalseAlarmRate falseAlarmRate(qint64 draws)
{
    const auto at = [](const SimulatedRate& s) {
        const double rate = double(s.unusual) / double(s.archives);
        // The binomial standard error of a proportion: 50 unusual of 1000 archives gives rate 0.05
        // with error about 0.0069.
        return FalseAlarmRate{rate, std::sqrt(rate * (1 - rate) / double(s.archives))};
    };
    const std::span<const SimulatedRate> table = simulatedRates();
    // Up to the first simulated length the first rate holds; the table must not be empty.
    if (draws <= table.front().draws)
        return at(table.front());
    for (size_t i = 1; i < table.size(); ++i)
        if (draws <= table[i].draws) {
            const FalseAlarmRate a = at(table[i - 1]), b = at(table[i]);
            // t is the share of the way between the two lengths: between 50 and 100 draws, 75
            // gives t = 0.5 and the midpoint rate. The error is the larger of the two, not
            // interpolated.
            const double t = double(draws - table[i - 1].draws) / double(table[i].draws - table[i - 1].draws);
            return {a.rate + t * (b.rate - a.rate), std::max(a.error, b.error)};
        }
    return at(table.back());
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
    // With too few draws the figures are still filled but findings stay empty, so Verdict::unusual
    // is false.
    if (!v.enoughDraws)
        return out;
    v.falseAlarms = falseAlarmRate(out.draws);
    addFrequencyFindings(out.main.fairness, Finding::MainTooUneven, Finding::MainTooEven, v.findings);
    addFrequencyFindings(out.euro.fairness, Finding::EuroTooUneven, Finding::EuroTooEven, v.findings);
    if (out.duetsNeverDrawn > out.duetRange99.high)
        v.findings.push_back(Finding::TooManyDuetsOut);
    if (out.duetsNeverDrawn < out.duetRange99.low)
        v.findings.push_back(Finding::TooFewDuetsOut);
    // Fewer than two gap cells leave nothing judged, so no finding comes from such a test.
    if (out.main.gapFairness.degreesOfFreedom > 0 && out.main.gapFairness.pValue < GapLevel)
        v.findings.push_back(Finding::MainGaps);
    if (out.main.longest.chance < LongestLevel)
        v.findings.push_back(Finding::MainLongestDelay);
    if (out.euro.longest.chance < LongestLevel)
        v.findings.push_back(Finding::EuroLongestDelay);
    return out;
}
}
