#include "stats/FairDraw.h"
#include "base/Shown.h"

#include <QCoreApplication>

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/hypergeometric.hpp>
#include <boost/math/distributions/normal.hpp>

#include <algorithm>
#include <bit>
#include <cmath>

namespace FairDraw {

namespace {
using namespace boost::math::policies;
// Quantiles of the frequency rounded outwards: where the 95 % range's search for its ends starts.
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
    constexpr double Tail = 0.025;
    // P(X < x) and P(X > x), 0 and 1 beyond the support.
    const auto below = [&](qint64 x) { return x <= 0 ? 0.0 : boost::math::cdf(law, double(x - 1)); };
    const auto above = [&](qint64 x) {
        return x >= draws ? 0.0 : boost::math::cdf(boost::math::complement(law, double(x)));
    };
    // Boost's quantiles come within a step of each end; the rule itself settles it.
    qint64 low = std::clamp<qint64>(qint64(boost::math::quantile(law, Tail)), 0, draws);
    while (low > 0 && below(low) > Tail)
        --low;
    while (low < draws && below(low + 1) <= Tail)
        ++low;
    qint64 high = std::clamp<qint64>(qint64(boost::math::quantile(boost::math::complement(law, Tail))), 0, draws);
    while (high < draws && above(high) > Tail)
        ++high;
    while (high > 0 && above(high - 1) <= Tail)
        --high;
    out.low = low;
    out.high = std::max(high, low);
    out.outside = below(out.low) + above(out.high);
    return out;
}

double expectedOutsideRange(Pool pool, qint64 draws) { return pool.size() * frequencyRange(pool, draws).outside; }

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

std::array<double, RowSize + 1> drawHitsLaw()
{
    std::array<double, RowSize + 1> law{};
    const Hypergeometric hits(unsigned(2 * RowSize), unsigned(MainNumbers.drawn), unsigned(MainPoolSize));
    for (int j = 0; j <= RowSize; ++j)
        law[size_t(j)] = boost::math::pdf(hits, unsigned(j));
    return law;
}

double drawHitsVariance()
{
    const double n = MainPoolSize, k = MainNumbers.drawn, marked = 2 * RowSize;
    return k * (marked / n) * (1 - marked / n) * (n - k) / (n - 1);
}

std::vector<qint64> gapCounts(std::span<const RawRecord> draws, Pool pool)
{
    Q_ASSERT(pool.high < 64);
    std::vector<qint64> counts(std::max<size_t>(draws.size(), 1), 0);
    std::array<qint64, 64> lastSeen{};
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

std::vector<double> expectedGapCounts(Pool pool, qint64 draws)
{
    std::vector<double> out(size_t(std::max<qint64>(draws, 1)), 0.0);
    const double p = pool.chance();
    double stayedOut = 1; // (1-p)^(g-1)
    for (qint64 g = 1; g < draws; ++g) {
        out[size_t(g)] = pool.size() * double(draws - g) * p * p * stayedOut;
        stayedOut *= 1 - p;
    }
    return out;
}

double expectedGapCount(Pool pool, qint64 gap, qint64 draws)
{
    if (gap < 1 || gap >= draws)
        return 0;
    const double p = pool.chance();
    return pool.size() * double(draws - gap) * p * p * survival(p, gap - 1);
}
}

namespace FairDraw {

QString percentText(double chance)
{
    // The rounding is judged on the point form; the window shows the language's separator.
    const QString text = QString::number(100 * chance, 'f', 1);
    if (chance > 0 && text == QLatin1StringView("0.0"))
        return QStringLiteral("< ") + shownDecimal(0.1, 1);
    if (chance < 1 && text == QLatin1StringView("100.0"))
        return QStringLiteral("> ") + shownDecimal(99.9, 1);
    return shownDecimal(100 * chance, 1);
}

QString chanceText(double chance) { return percentText(chance) + QStringLiteral(" %"); }

QString pValueText(double p)
{
    const QString text = QString::number(p, 'f', 3);
    if (p > 0 && text == QLatin1StringView("0.000"))
        return QStringLiteral("p < ") + shownDecimal(0.001, 3);
    if (p < 1 && text == QLatin1StringView("1.000"))
        return QStringLiteral("p > ") + shownDecimal(0.999, 3);
    return QStringLiteral("p = ") + shownDecimal(p, 3);
}

QString nextDrawNote(Pool pool)
{
    //: The close of a sentence that begins "Whatever its delay, "; %1 is 10 (main numbers) or 25 (Euronumbers).
    return QCoreApplication::translate("FairDraw", "its chance of being drawn next is still %1 %, as for every number.")
        .arg(QString::number(100 * pool.chance()));
}

qint64 minimumDraws(Pool pool)
{
    return qint64(std::ceil(LeastExpectedPerCell * double(pool.size()) / double(pool.drawn) - 1e-9));
}

double longestDelayChance(Pool pool, qint64 delay, qint64 draws)
{
    if (delay <= 0)
        return 1;
    if (delay > draws)
        return 0;
    const int n = pool.size();
    const int k = pool.drawn;
    if (delay * k < n) // too few draws to hold every number: one is always out
        return 1;
    // Long double: for short delays the terms run to 1e5 and cancel down to a chance near 1.
    long double sum = 0;
    long double choose = 1; // C(n, s)
    for (int s = 1; s <= n - k; ++s) {
        choose = choose * (n - s + 1) / s;
        long double outTogether = 1; // C(n-s, k) / C(n, k): none of the s numbers in a draw
        for (int i = 0; i < k; ++i)
            outTogether *= (long double)(n - s - i) / (n - i);
        const long double term = choose * std::pow(outTogether, (long double)delay);
        sum += s % 2 == 1 ? term : -term;
    }
    return std::clamp(double(sum), 0.0, 1.0);
}

CountRange duetsNeverDrawnRange(qint64 draws, double level)
{
    CountRange out;
    const double d = double(std::max<qint64>(draws, 0));
    const double n = MainNumbers.size();
    const double k = MainNumbers.drawn;
    const double q = duetChance();
    const double three = q * (k - 2) / (n - 2);      // a draw holds three given numbers
    const double four = three * (k - 3) / (n - 3);   // ... four given numbers
    const double sharing = 2.0 * (n - 2);            // duets sharing one number with a given duet
    const double disjoint = DuetCount - 1 - sharing; // duets with no number in common
    const double alone = std::pow(1 - q, d);
    const double withSharing = std::pow(1 - 2 * q + three, d);
    const double withDisjoint = std::pow(1 - 2 * q + four, d);
    out.expected = DuetCount * alone;
    out.variance = std::max(0.0, DuetCount * (alone * (1 - alone) + sharing * (withSharing - alone * alone) +
                                              disjoint * (withDisjoint - alone * alone)));
    const double z = boost::math::quantile(boost::math::normal_distribution<double>(), (1 + level) / 2);
    const double half = z * std::sqrt(out.variance);
    out.low = std::clamp<qint64>(qint64(std::floor(out.expected - half)), 0, DuetCount);
    out.high = std::clamp<qint64>(qint64(std::ceil(out.expected + half)), 0, DuetCount);
    return out;
}

Fairness gapFairness(std::span<const qint64> gaps, std::span<const double> expectedGaps)
{
    Fairness out;
    out.degreesOfFreedom = 0;
    // A closed cell is held back until the next one closes, so that a short tail can join it.
    double heldObserved = 0, heldExpected = 0;
    double observed = 0, expected = 0;
    double sum = 0;
    int cells = 0;
    const auto term = [](double o, double e) { return e > 0 ? (o - e) * (o - e) / e : 0.0; };
    for (size_t g = 1; g < expectedGaps.size(); ++g) {
        observed += g < gaps.size() ? double(gaps[g]) : 0.0;
        expected += expectedGaps[g];
        if (expected >= LeastExpectedPerCell) {
            if (cells > 0)
                sum += term(heldObserved, heldExpected);
            heldObserved = observed, heldExpected = expected;
            observed = expected = 0;
            ++cells;
        }
    }
    if (cells == 0)
        return out;
    sum += term(heldObserved + observed, heldExpected + expected);
    if (cells < 2)
        return out;
    out.statistic = sum;
    out.degreesOfFreedom = cells - 1;
    const boost::math::chi_squared_distribution<double> law(out.degreesOfFreedom);
    out.pValue = boost::math::cdf(boost::math::complement(law, out.statistic));
    return out;
}
}
