#include "stats/FairDraw.h"

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/hypergeometric.hpp>

#include <algorithm>
#include <bit>
#include <cmath>

namespace FairDraw {

namespace {
using namespace boost::math::policies;
// Quantiles of the frequency rounded outwards, so that the range between them holds at least
// the 95 % asked for (Boost's default, spelled out since the range depends on it).
using Binomial = boost::math::binomial_distribution<double, policy<discrete_quantile<integer_round_outwards>>>;
using Hypergeometric = boost::math::hypergeometric_distribution<double>;

constexpr int MainPoolSize = MainNumbers.size();
constexpr int LongestDistance = MainPoolSize / 2;
constexpr int DuetSize = 2; // a consecutive group is hit by a duet: two of its numbers in one draw

// (1 - chance)^times, exact at the ends.
double survival(double chance, qint64 times)
{
    if (times <= 0)
        return 1;
    return std::pow(1 - chance, double(times));
}

// The chance that a draw of the main numbers holds at least `minimum` of `marked` given numbers.
double atLeast(int marked, int minimum)
{
    marked = std::clamp(marked, 0, MainPoolSize);
    const int top = std::min(marked, MainNumbers.drawn);
    if (minimum <= 0)
        return 1;
    if (minimum > top)
        return 0;
    const Hypergeometric law(unsigned(marked), unsigned(MainNumbers.drawn), unsigned(MainPoolSize));
    const auto [lowest, highest] = boost::math::support(law);
    double sum = 0;
    for (int j = std::max(minimum, int(lowest)); j <= int(highest); ++j)
        sum += boost::math::pdf(law, unsigned(j));
    return std::min(sum, 1.0);
}

int cyclometric(int x, int y)
{
    const int diff = x > y ? x - y : y - x;
    return diff <= LongestDistance ? diff : MainPoolSize - diff;
}

// Draws (out of all C(50, 5)) holding at least one duet at each distance 0..25. Distance is
// unchanged when every number is turned round the circle of 50, so the sets that hold number 1
// stand for all: summing over every set S times |S| = 5 counts each set once per number, and
// the 50 numbers contribute alike, so the whole count is 50 / 5 times the count over the sets
// holding number 1 (C(49, 4) = 211876 of them).
struct DistanceCounts {
    std::array<qint64, LongestDistance + 1> holding{};
    qint64 draws = 0;
    DistanceCounts()
    {
        // Written out for draws of five: one loop per further number of the set.
        static_assert(MainNumbers.drawn == 5);
        constexpr int n = MainPoolSize;
        std::array<int, MainNumbers.drawn> s{}; // positions round the circle, 0 standing for number 1
        qint64 withFirst = 0;
        for (s[1] = 1; s[1] < n; ++s[1])
            for (s[2] = s[1] + 1; s[2] < n; ++s[2])
                for (s[3] = s[2] + 1; s[3] < n; ++s[3])
                    for (s[4] = s[3] + 1; s[4] < n; ++s[4]) {
                        quint32 held = 0;
                        for (size_t a = 0; a + 1 < s.size(); ++a)
                            for (size_t b = a + 1; b < s.size(); ++b)
                                held |= quint32(1) << cyclometric(s[a], s[b]);
                        for (; held; held &= held - 1)
                            ++holding[size_t(std::countr_zero(held))];
                        ++withFirst;
                    }
        const int perSet = n / MainNumbers.drawn;
        for (qint64& h : holding)
            h *= perSet;
        draws = withFirst * perSet;
    }
};
}

FrequencyRange frequencyRange(Pool pool, qint64 draws) { return frequencyRange(pool.chance(), draws); }

FrequencyRange frequencyRange(double perDraw, qint64 draws)
{
    FrequencyRange out;
    if (draws <= 0)
        return out;
    perDraw = std::clamp(perDraw, 0.0, 1.0);
    const Binomial law(double(draws), perDraw);
    out.expected = double(draws) * perDraw;
    out.low = qint64(boost::math::quantile(law, 0.025));
    out.high = qint64(boost::math::quantile(boost::math::complement(law, 0.025)));
    return out;
}

double delayChance(Pool pool, qint64 delay, qint64 draws) { return delayChance(pool.chance(), delay, draws); }

double delayChance(double perDraw, qint64 delay, qint64 draws)
{
    if (delay > draws)
        return 0;
    return survival(perDraw, delay);
}

double expectedDelayCount(Pool pool, qint64 delay, qint64 draws)
{
    return pool.size() * delayChance(pool, delay, draws);
}

double duetChance()
{
    const double n = MainPoolSize;
    const double k = MainNumbers.drawn;
    return k * (k - 1) / (n * (n - 1));
}

double duetDelayChance(qint64 delay, qint64 draws)
{
    if (delay > draws)
        return 0;
    return survival(duetChance(), delay);
}

double expectedDuetDelayCount(qint64 delay, qint64 draws) { return DuetCount * duetDelayChance(delay, draws); }

int duetsNeverDrawn(std::span<const RawRecord> draws)
{
    // Bit j of entry i: i and j came out together in some draw.
    std::array<quint64, MainPoolSize + 1> together{};
    for (const RawRecord& draw : draws) {
        quint64 numbers = 0;
        for (int pos = MainNumbers.firstPosition; pos <= MainNumbers.lastPosition(); ++pos) {
            const int n = draw.number(pos);
            if (Game::isMainNumber(n))
                numbers |= quint64(1) << n;
        }
        for (quint64 rest = numbers; rest; rest &= rest - 1)
            together[size_t(std::countr_zero(rest))] |= numbers;
    }
    int drawnTogether = 0;
    for (int i = Game::MainLow; i <= Game::MainHigh; ++i)
        drawnTogether += std::popcount(together[size_t(i)] & ~((quint64(2) << i) - 1)); // partners above i
    return DuetCount - drawnTogether;
}

double expectedDuetsNeverDrawn(qint64 draws) { return DuetCount * survival(duetChance(), draws); }

Fairness fairness(Pool pool, std::span<const qint64> frequencies, qint64 draws)
{
    Fairness out;
    out.degreesOfFreedom = pool.size() - 1;
    if (draws <= 0)
        return out;
    Q_ASSERT(qsizetype(frequencies.size()) == pool.size());
    const double expected = double(draws) * pool.chance();
    double sum = 0;
    for (size_t i = 0; i < std::min(frequencies.size(), size_t(pool.size())); ++i) {
        const double diff = double(frequencies[i]) - expected;
        sum += diff * diff / expected;
    }
    out.statistic = double(pool.size() - 1) / double(pool.size() - pool.drawn) * sum;
    const boost::math::chi_squared_distribution<double> law(out.degreesOfFreedom);
    out.pValue = boost::math::cdf(boost::math::complement(law, out.statistic));
    return out;
}

double groupChance(int groupSize, int minimum) { return atLeast(groupSize, minimum); }

double groupExpectedFrequency(int groupSize, int minimum, qint64 draws)
{
    return expectedFrequency(groupChance(groupSize, minimum), draws);
}

double groupDelayChance(int groupSize, int minimum, qint64 delay)
{
    return survival(groupChance(groupSize, minimum), delay);
}

double expectedFrequency(double perDraw, qint64 draws) { return draws <= 0 ? 0 : double(draws) * perDraw; }

double expectedDelay(double perDraw, qint64 draws)
{
    if (draws <= 0 || perDraw >= 1)
        return 0;
    if (perDraw <= 0)
        return double(draws);
    // sum_{d=1..D} r^d = r (1 - r^D) / (1 - r), with r = 1 - P.
    const double missAll = -std::expm1(double(draws) * std::log1p(-perDraw));
    return (1 - perDraw) * missAll / perDraw;
}

double consecutiveChance(int span, int first)
{
    const int last = std::min(first + std::max(span, 0), Game::MainHigh);
    const int inside = last - std::max(first, Game::MainLow) + 1;
    return atLeast(inside, DuetSize);
}

double distanceChance(int distance)
{
    if (distance < 1 || distance > LongestDistance)
        return 0;
    static const DistanceCounts counts;
    return double(counts.holding[size_t(distance)]) / double(counts.draws);
}

std::array<double, RowSize + 1> rowHitsLaw()
{
    std::array<double, RowSize + 1> law{};
    const Hypergeometric hits(unsigned(RowSize), unsigned(MainNumbers.drawn), unsigned(MainPoolSize));
    for (int j = 0; j <= RowSize; ++j)
        law[size_t(j)] = boost::math::pdf(hits, unsigned(j));
    return law;
}

double meanRowHits() { return double(RowSize) * MainNumbers.chance(); }

std::vector<qint64> gapCounts(std::span<const RawRecord> draws, Pool pool)
{
    Q_ASSERT(pool.high < 64);
    std::vector<qint64> counts(std::max<size_t>(draws.size(), 1), 0);
    std::array<qint64, 64> lastSeen;
    lastSeen.fill(-1);
    for (size_t i = 0; i < draws.size(); ++i) {
        quint64 numbers = 0;
        for (int pos = pool.firstPosition; pos <= pool.lastPosition(); ++pos) {
            const int n = draws[i].number(pos);
            if (n >= pool.low && n <= pool.high)
                numbers |= quint64(1) << n;
        }
        for (; numbers; numbers &= numbers - 1) {
            const int n = std::countr_zero(numbers);
            if (lastSeen[size_t(n)] >= 0)
                ++counts[size_t(qint64(i) - lastSeen[size_t(n)])];
            lastSeen[size_t(n)] = qint64(i);
        }
    }
    return counts;
}

double expectedGapCount(Pool pool, qint64 gap, qint64 draws)
{
    if (gap < 1 || gap >= draws)
        return 0;
    const double p = pool.chance();
    return pool.size() * double(draws - gap) * p * p * survival(p, gap - 1);
}
}
