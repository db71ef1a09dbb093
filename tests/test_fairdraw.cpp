// The fair-draw figures against closed forms worked out by hand, against an enumeration of every
// possible draw, and against many simulated fair archives: a simulated mean must lie within five
// standard errors of the formula. The walk-forward test against the wizard run from scratch.
#include "archive/SimulatedDraws.h"
#include "base/Shown.h"
#include "stats/ConsecutiveGroups.h"
#include "stats/Delays.h"
#include "stats/Distances.h"
#include "stats/FairDraw.h"
#include "stats/FairnessFigures.h"
#include "stats/WalkForward.h"
#include "stats/Wizard.h"
#include "support/CoreSupport.h"

#include <boost/math/distributions/chi_squared.hpp>

#include <QTest>
#include <cmath>
#include <numeric>
#include <random>

using namespace testing;
using FairDraw::Euronumbers;
using FairDraw::MainNumbers;

namespace {
constexpr double AllDraws = 2118760; // C(50, 5)

// Mean and standard error of a sample.
struct Sample {
    double sum = 0, squares = 0;
    int n = 0;
    void add(double x) { sum += x, squares += x * x, ++n; }
    double mean() const { return sum / n; }
    double error() const { return std::sqrt((squares / n - mean() * mean()) / (n - 1)); }
};

#define QCOMPARE_NEAR(actual, expected, tolerance)                                                                     \
    QVERIFY2(std::abs(double(actual) - double(expected)) <= (tolerance),                                               \
             qPrintable(QStringLiteral("%1 is %2, expected %3 within %4")                                              \
                            .arg(QLatin1String(#actual))                                                               \
                            .arg(double(actual), 0, 'g', 10)                                                           \
                            .arg(double(expected), 0, 'g', 10)                                                         \
                            .arg(double(tolerance))))

// The simulated mean agrees with the formula within five standard errors.
#define QCOMPARE_SAMPLE(sample, expected) QCOMPARE_NEAR((sample).mean(), expected, 5 * (sample).error() + 1e-12)

// Binomial cumulative chances by the pmf's recurrence, as a reference for the range's ends.
std::vector<long double> binomialCdf(qint64 draws, double p)
{
    std::vector<long double> cdf(size_t(draws + 1));
    long double pmf = std::pow(1.0L - p, (long double)draws), sum = 0;
    for (qint64 x = 0; x <= draws; ++x) {
        sum += pmf;
        cdf[size_t(x)] = sum;
        pmf *= (long double)(draws - x) / (x + 1) * p / (1 - p);
    }
    return cdf;
}

std::vector<RawRecord> fairArchive(int draws, quint32 seed) { return raw(SimulatedDraws::make(draws, seed)); }

// Fair draws straight into records, quicker than dated ones for the thousands of archives below:
// k different numbers of the pool by a partial shuffle, for the main numbers and the Euronumbers.
class FastDraws {
public:
    explicit FastDraws(quint32 seed, FairDraw::Pool main = MainNumbers, FairDraw::Pool euro = Euronumbers)
        : m_main(main), m_euro(euro), m_rng(seed)
    {
    }
    void fill(std::vector<RawRecord>& draws)
    {
        for (RawRecord& r : draws) {
            r = RawRecord{};
            draw(m_main, r);
            draw(m_euro, r);
        }
    }

private:
    void draw(FairDraw::Pool pool, RawRecord& r)
    {
        std::array<int, 50> numbers{};
        std::iota(numbers.begin(), numbers.begin() + pool.size(), pool.low);
        for (int i = 0; i < pool.drawn; ++i) {
            std::uniform_int_distribution<int> pick(i, pool.size() - 1);
            std::swap(numbers[size_t(i)], numbers[size_t(pick(m_rng))]);
            unsigned char* at = r.bytes + 12 + 2 * (pool.firstPosition + i - 1);
            at[0] = (unsigned char)(numbers[size_t(i)]);
        }
    }
    FairDraw::Pool m_main, m_euro;
    std::mt19937 m_rng;
};
}

class TestFairDraw : public QObject {
    Q_OBJECT
private slots:
    void closedForms();
    void frequencyRangeHoldsNinetyFivePercent();
    void fairnessStatistic();
    void patternBarsMatchEveryPossibleDraw();
    void simulatedArchivesAgreeWithFormulas();
    void walkForwardMatchesTheWizardFromScratch();
    void walkForwardHandCase();
    void longestDelayMatchesEnumeration();
    void verdictIsCalibrated();
    void wizardIntervalCovers();
    void unusualArchivesAreFlagged();
    void figuresForPeople_data();
    void figuresForPeople();
};

void TestFairDraw::closedForms()
{
    QCOMPARE(FairDraw::DuetCount, 1225);
    QCOMPARE_NEAR(FairDraw::duetChance(), 2.0 / 245, 1e-15);

    // A row of five against the next draw: C(5,j) C(45,5-j) / C(50,5).
    const auto law = FairDraw::rowHitsLaw();
    const double counts[] = {1221759, 744975, 141900, 9900, 225, 1}; // 57.7 %, 35.2 %, 6.7 %, 0.47 %, ...
    for (int j = 0; j <= 5; ++j)
        QCOMPARE_NEAR(law[size_t(j)], counts[j] / AllDraws, 1e-12);
    QCOMPARE_NEAR(FairDraw::meanRowHits(), 0.5, 1e-15);

    // Groups: a duet is a group of 2 with minimum 2; the edges of the minimum.
    QCOMPARE_NEAR(FairDraw::groupChance(2, 2), 2.0 / 245, 1e-15);
    QCOMPARE_NEAR(FairDraw::groupChance(5, 5), 1 / AllDraws, 1e-18);
    QCOMPARE_NEAR(FairDraw::groupChance(10, 1), 1 - 658008 / AllDraws, 1e-12); // C(40,5) miss all
    QCOMPARE(FairDraw::groupChance(3, -2), 1.0);
    QCOMPARE(FairDraw::groupChance(3, 4), 0.0);
    QCOMPARE(FairDraw::groupChance(0, 1), 0.0);
    QCOMPARE_NEAR(FairDraw::groupDelayChance(2, 2, 2), (243.0 / 245) * (243.0 / 245), 1e-15);

    // Delays: 1 at 0, (1-p)^d up to D, 0 beyond.
    QCOMPARE(FairDraw::delayChance(MainNumbers, 0, 0), 1.0);
    QCOMPARE_NEAR(FairDraw::delayChance(MainNumbers, 20, 20), std::pow(0.9, 20), 1e-15);
    QCOMPARE(FairDraw::delayChance(MainNumbers, 21, 20), 0.0);
    QCOMPARE_NEAR(FairDraw::delayChance(Euronumbers, 3, 100), 0.421875, 1e-15);
    QCOMPARE_NEAR(FairDraw::expectedDelayCount(MainNumbers, 10, 100), 50 * std::pow(0.9, 10), 1e-12);
    QCOMPARE_NEAR(FairDraw::expectedDuetDelayCount(1, 1), 1225 - 10, 1e-9); // one draw leaves 1215 out
    QCOMPARE(FairDraw::duetDelayChance(11, 10), 0.0);
    // "A fair draw of 600 leaves about nine pairs out that long."
    QCOMPARE_NEAR(FairDraw::expectedDuetsNeverDrawn(600), 8.96, 0.01);

    // Bars: a bar hit every other draw over 3 draws waits 1/2 + 1/4 + 1/8 on average.
    QCOMPARE_NEAR(FairDraw::expectedDelay(0.5, 3), 0.875, 1e-15);
    QCOMPARE(FairDraw::expectedDelay(0, 7), 7.0);
    // Consecutive groups: 2 numbers need both; the last group of 5 starting at 48 holds 3.
    QCOMPARE_NEAR(FairDraw::consecutiveChance(1), 2.0 / 245, 1e-15);
    QCOMPARE_NEAR(FairDraw::consecutiveChance(4, 48), FairDraw::groupChance(3, 2), 1e-15);

    // Gaps of a hand-made archive: 7 in draws 1, 2 and 5, 9 in draws 1 and 4, nothing else twice.
    ArchiveBuilder b;
    b.draw("1", {7, 9, 1, 2, 3}, {1, 2})
        .draw("2", {7, 10, 11, 12, 13}, {3, 4})
        .draw("3", {14, 15, 16, 17, 18}, {5, 6})
        .draw("4", {9, 9, 60, 0, 19}, {7, 8}) // 9 repeated: one appearance
        .draw("5", {7, 20, 21, 22, 23}, {1, 3});
    QCOMPARE(FairDraw::gapCounts(raw(b.draws()), MainNumbers), (std::vector<qint64>{0, 1, 0, 2, 0}));
    // Euronumber 1 in draws 1 and 5, 3 in draws 2 and 5.
    QCOMPARE(FairDraw::gapCounts(raw(b.draws()), Euronumbers), (std::vector<qint64>{0, 0, 0, 1, 1}));
    QCOMPARE_NEAR(FairDraw::expectedGapCount(MainNumbers, 3, 5), 50 * 2 * 0.01 * 0.81, 1e-12);
    QCOMPARE(FairDraw::expectedGapCount(MainNumbers, 5, 5), 0.0);
    const std::vector<double> all = FairDraw::expectedGapCounts(MainNumbers, 300);
    QCOMPARE(all.size(), size_t(300));
    for (const qint64 g : {0, 1, 7, 150, 299})
        QCOMPARE_NEAR(all[size_t(g)], FairDraw::expectedGapCount(MainNumbers, g, 300), 1e-12);
    // Every duet above came out once; draw 4 gives only 9-19 (the repeated 9, 60 and 0 make none).
    QCOMPARE(FairDraw::duetsNeverDrawn(raw(b.draws())), 1225 - (10 + 10 + 10 + 1 + 10));
}

// Every length from 1 to 3,000 draws, both pools, against the binomial law summed term by term:
// each tail outside the range holds at most 2.5 %, and neither end could move inwards by one.
void TestFairDraw::frequencyRangeHoldsNinetyFivePercent()
{
    for (const FairDraw::Pool pool : {MainNumbers, Euronumbers})
        for (qint64 draws = 1; draws <= 3000; ++draws) {
            const FairDraw::FrequencyRange r = FairDraw::frequencyRange(pool, draws);
            const std::vector<long double> cdf = binomialCdf(draws, pool.chance());
            const auto below = [&](qint64 x) { return x <= 0 ? 0.0L : cdf[size_t(x - 1)]; };
            const auto above = [&](qint64 x) { return 1 - cdf[size_t(x)]; };
            const QByteArray at = QByteArray::number(draws) + (pool.size() == 8 ? " Euronumbers" : " main numbers");
            QVERIFY2(r.low >= 0 && double(r.low) <= r.expected && r.expected <= double(r.high) && r.high <= draws,
                     at.constData());
            QVERIFY2(below(r.low) <= 0.025L + 1e-12L && above(r.high) <= 0.025L + 1e-12L, at.constData());
            QVERIFY2(r.low == draws || below(r.low + 1) > 0.025L - 1e-12L, at.constData());
            QVERIFY2(r.high == 0 || above(r.high - 1) > 0.025L - 1e-12L, at.constData());
            QVERIFY2(std::abs(r.outside - double(below(r.low) + above(r.high))) < 1e-9, at.constData());
        }
    // The range a player reads at 100 draws: "5 - 16" (4 lies below it: P(X <= 4) = 2.4 %).
    const FairDraw::FrequencyRange hundred = FairDraw::frequencyRange(MainNumbers, 100);
    QCOMPARE(hundred.low, qint64(5));
    QCOMPARE(hundred.high, qint64(16));
    QCOMPARE_NEAR(FairDraw::expectedOutsideRange(MainNumbers, 100), 50 * hundred.outside, 1e-12);
    const FairDraw::FrequencyRange none = FairDraw::frequencyRange(MainNumbers, 0);
    QCOMPARE(none.expected, 0.0);
    QCOMPARE(none.high, qint64(0));
}

void TestFairDraw::fairnessStatistic()
{
    // Euronumbers over 4 draws expect 1 each: (1 + 1 + 0 + 0 + 0 + 0 + 1 + 1) * 7/6.
    const qint64 euro[] = {2, 2, 1, 1, 1, 1, 0, 0};
    const FairDraw::Fairness e = FairDraw::fairness(Euronumbers, euro, 4);
    QCOMPARE_NEAR(e.statistic, 14.0 / 3, 1e-12);
    QCOMPARE(e.degreesOfFreedom, 7);
    // A pool of 3 drawing 1 has factor 1 and 2 degrees of freedom, where p = exp(-X²/2).
    constexpr FairDraw::Pool three{1, 3, 1, 1};
    const qint64 o[] = {9, 3, 0}; // expect 4: (25 + 1 + 16) / 4
    const FairDraw::Fairness t = FairDraw::fairness(three, o, 12);
    QCOMPARE_NEAR(t.statistic, 10.5, 1e-12);
    QCOMPARE(t.degreesOfFreedom, 2);
    QCOMPARE_NEAR(t.pValue, std::exp(-10.5 / 2), 1e-12);
    QVERIFY(FairDraw::consistentWithFairDraw(0.01));
    QVERIFY(!FairDraw::consistentWithFairDraw(0.0099));
    // Every main number once in 10 draws: nothing to reproach.
    std::vector<qint64> even(50, 1);
    const FairDraw::Fairness m = FairDraw::fairness(MainNumbers, even, 10);
    QCOMPARE(m.degreesOfFreedom, 49);
    QCOMPARE_NEAR(m.pValue, 1, 1e-12);
}

void TestFairDraw::patternBarsMatchEveryPossibleDraw()
{
    // Every draw of 5 out of 50, with the distance and group rules written out plainly here.
    std::array<qint64, 26> holding{};
    qint64 firstGroupOf5 = 0, lastGroupOf3 = 0, all = 0;
    int s[5];
    for (s[0] = 1; s[0] <= 46; ++s[0])
        for (s[1] = s[0] + 1; s[1] <= 47; ++s[1])
            for (s[2] = s[1] + 1; s[2] <= 48; ++s[2])
                for (s[3] = s[2] + 1; s[3] <= 49; ++s[3])
                    for (s[4] = s[3] + 1; s[4] <= 50; ++s[4]) {
                        ++all;
                        bool seen[26] = {};
                        for (int a = 0; a < 5; ++a)
                            for (int b = a + 1; b < 5; ++b) {
                                const int diff = s[b] - s[a];
                                seen[diff <= 25 ? diff : 50 - diff] = true;
                            }
                        for (int d = 1; d <= 25; ++d)
                            holding[size_t(d)] += seen[d];
                        int in1to5 = 0, in48to50 = 0;
                        for (int n : s)
                            in1to5 += n <= 5, in48to50 += n >= 48;
                        firstGroupOf5 += in1to5 >= 2;
                        lastGroupOf3 += in48to50 >= 2;
                    }
    QCOMPARE(all, qint64(AllDraws));
    for (int d = 1; d <= 25; ++d)
        QCOMPARE_NEAR(FairDraw::distanceChance(d), double(holding[size_t(d)]) / AllDraws, 1e-14);
    QCOMPARE_NEAR(FairDraw::consecutiveChance(4, 1), double(firstGroupOf5) / AllDraws, 1e-14);
    QCOMPARE_NEAR(FairDraw::consecutiveChance(8, 48), double(lastGroupOf3) / AllDraws, 1e-14);
}

void TestFairDraw::simulatedArchivesAgreeWithFormulas()
{
    constexpr int Archives = 300, D = 300;
    const std::vector<long double> cdf = binomialCdf(D, 0.1);
    const FairDraw::FrequencyRange range = FairDraw::frequencyRange(MainNumbers, D);
    const double inRangeChance = double(cdf[size_t(range.high)] - cdf[size_t(range.low - 1)]);
    QVERIFY(inRangeChance >= 0.95);
    Sample inRange, mainX2, euroX2, mainTail, neverDrawn, duetsOut150, delay5, delay40, gap1, gap20, consecutive,
        distanceDelay, distanceFrequency;
    for (int a = 0; a < Archives; ++a) {
        const std::vector<RawRecord> draws = fairArchive(D, 1000 + quint32(a));
        const FairnessFigures::Figures f = FairnessFigures::compute(draws);
        int longer5 = 0, longer40 = 0;
        for (const FairnessFigures::NumberRow& row : f.main.rows) {
            inRange.add(row.frequency >= row.fair.low && row.frequency <= row.fair.high);
            longer5 += row.delay >= 5, longer40 += row.delay >= 40;
        }
        delay5.add(longer5), delay40.add(longer40);
        mainX2.add(f.main.fairness.statistic), euroX2.add(f.euro.fairness.statistic);
        mainTail.add(f.main.fairness.pValue < 0.05);
        neverDrawn.add(f.duetsNeverDrawn);
        // Duets out for 150 draws or more: those not drawn in the last 150.
        duetsOut150.add(FairDraw::duetsNeverDrawn(std::span(draws).last(150)));
        gap1.add(double(f.main.gaps[1])), gap20.add(double(f.main.gaps[20]));
        std::array<qint16, 51> cDelay{};
        Patterns::consecutiveDelays(draws, 4, cDelay);
        consecutive.add(cDelay[20]);
        std::array<qint16, 46> dDelay{}, dFrequency{};
        Patterns::distanceStats(draws, dDelay, dFrequency);
        distanceDelay.add(dDelay[25]), distanceFrequency.add(dFrequency[13]);
    }
    QCOMPARE_NEAR(inRange.mean(), inRangeChance, 5 * std::sqrt(inRangeChance * (1 - inRangeChance) / inRange.n));
    QCOMPARE_NEAR(mainTail.mean(), 0.05, 5 * std::sqrt(0.05 * 0.95 / Archives));
    QCOMPARE_SAMPLE(mainX2, 49);
    QCOMPARE_SAMPLE(euroX2, 7);
    QCOMPARE_SAMPLE(neverDrawn, FairDraw::expectedDuetsNeverDrawn(D));
    QCOMPARE_SAMPLE(duetsOut150, FairDraw::expectedDuetDelayCount(150, D));
    QCOMPARE_SAMPLE(delay5, FairDraw::expectedDelayCount(MainNumbers, 5, D));
    QCOMPARE_SAMPLE(delay40, FairDraw::expectedDelayCount(MainNumbers, 40, D));
    QCOMPARE_SAMPLE(gap1, FairDraw::expectedGapCount(MainNumbers, 1, D));
    QCOMPARE_SAMPLE(gap20, FairDraw::expectedGapCount(MainNumbers, 20, D));
    QCOMPARE_SAMPLE(consecutive, FairDraw::expectedDelay(FairDraw::consecutiveChance(4), D));
    QCOMPARE_SAMPLE(distanceDelay, FairDraw::expectedDelay(FairDraw::distanceChance(25), D));
    QCOMPARE_SAMPLE(distanceFrequency, FairDraw::expectedFrequency(FairDraw::distanceChance(13), D));

    // The wizard on a long fair archive: hits follow the hypergeometric law, whatever the rows.
    const WalkForward::Result w = WalkForward::run(fairArchive(4000, 7), 100, 3);
    QCOMPARE(w.drawsTested, qint64(3900));
    QCOMPARE(w.rowsTested, qint64(7800));
    for (int j = 0; j <= 3; ++j)
        QCOMPARE_NEAR(double(w.rowsWithHits[size_t(j)]), w.expectedRows[size_t(j)],
                      5 * std::sqrt(w.expectedRows[size_t(j)]));
    QCOMPARE_NEAR(w.meanHits, 0.5, 5 * std::sqrt(0.45 / double(w.rowsTested)));
    QVERIFY(w.meanLow < w.meanHits && w.meanHits < w.meanHigh);
}

void TestFairDraw::walkForwardMatchesTheWizardFromScratch()
{
    // Simulated draws with a few damaged ones: repeated numbers and values outside 1..50.
    std::vector<RawRecord> draws = fairArchive(250, 11);
    draws[40] = makeDraw("x", {8, 8, 8, 51, 0}, {1, 2}).toRaw();
    draws[41] = makeDraw("x", {-3, 90, 8, 12, 12}, {1, 2}).toRaw();
    const qint64 froms[] = {-5, 1, 120};
    std::array<std::array<std::array<qint64, 6>, 3>, Patterns::BalancePositions> histogram{};
    WalkForward::History history;
    for (size_t r = 1; r <= draws.size(); ++r) {
        // The delay calculation over draws 1..r from scratch, and kept up to date.
        std::array<qint16, 91> delay{}, frequency{}, kept{}, keptFrequency{};
        qint16 m = 0;
        Delays::countDelays(std::span(draws).first(r), Delays::MainNumbers, delay, m);
        Delays::countFrequencies(std::span(draws).first(r), Delays::MainNumbers, frequency, m);
        history.add(draws[r - 1]);
        history.fill(kept, keptFrequency);
        QCOMPARE(kept, delay);
        QCOMPARE(keptFrequency, frequency);
        if (r == draws.size())
            break;
        for (int balance = 0; balance < Patterns::BalancePositions; ++balance) {
            const Patterns::WizardRows rows = Patterns::wizardRows(delay, frequency, balance);
            for (const auto& row : {rows.first, rows.second}) {
                int caught = 0;
                for (int pos = 1; pos <= 5; ++pos)
                    caught += int(std::count(row.begin(), row.end(), draws[r].number(pos)));
                for (int i = 0; i < 3; ++i)
                    histogram[size_t(balance)][size_t(i)][size_t(caught)] += qint64(r) >= froms[i];
            }
        }
    }
    for (int balance = 0; balance < Patterns::BalancePositions; ++balance)
        for (int i = 0; i < 3; ++i) {
            const WalkForward::Result w = WalkForward::run(draws, froms[i], balance);
            const qint64 tested = qint64(draws.size()) - std::max<qint64>(froms[i], 1);
            QCOMPARE(w.drawsTested, tested);
            QCOMPARE(w.rowsTested, 2 * tested);
            QCOMPARE(w.rowsWithHits, histogram[size_t(balance)][size_t(i)]);
        }
    QCOMPARE(WalkForward::run(draws, 250, 3).drawsTested, qint64(0));
}

void TestFairDraw::walkForwardHandCase()
{
    // Three equal draws: all scores tie, so the rows are 1-5 and 6-10, catching 5 and 0 twice.
    ArchiveBuilder b;
    for (int i = 0; i < 3; ++i)
        b.draw("x", {1, 2, 3, 4, 5}, {1, 2});
    const WalkForward::Result w = WalkForward::run(raw(b.draws()), 1, 3);
    QCOMPARE(w.drawsTested, qint64(2));
    QCOMPARE(w.rowsWithHits, (std::array<qint64, 6>{2, 0, 0, 0, 0, 2}));
    QCOMPARE_NEAR(w.meanHits, 2.5, 1e-15);
    QCOMPARE(w.totalHits, qint64(10));
    // Two draws: the exact law of the total of two draws of ten numbers. Its 97.5 % point is 5
    // (P(T > 5) = 0.4 %, P(T > 4) = 2.6 %) and its 2.5 % point 0 (P(T = 0) = 9.6 %), so the
    // interval runs from (10 - (5 - 2)) / 4 to (10 + 2) / 4; p is the chance of two perfect draws.
    QCOMPARE_NEAR(w.meanLow, 1.75, 1e-12);
    QCOMPARE_NEAR(w.meanHigh, 3.0, 1e-12);
    QCOMPARE_NEAR(w.pValue, (252 / AllDraws) * (252 / AllDraws), 1e-20);
    QCOMPARE_NEAR(w.expectedRows[1], 4 * 744975 / AllDraws, 1e-12);
}

void TestFairDraw::longestDelayMatchesEnumeration()
{
    // A game of 2 out of 6: every sequence of d draws out of the 15, counting those that leave
    // some number out of all of them.
    constexpr FairDraw::Pool small{1, 6, 2, 1};
    std::vector<int> draws; // bit masks of the 15 draws
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b)
            draws.push_back(1 << a | 1 << b);
    for (int d = 1; d <= 5; ++d) {
        qint64 sequences = 1, leavingOne = 0;
        for (int i = 0; i < d; ++i)
            sequences *= 15;
        for (qint64 code = 0; code < sequences; ++code) {
            int seen = 0;
            for (qint64 c = code, i = 0; i < d; ++i, c /= 15)
                seen |= draws[size_t(c % 15)];
            leavingOne += seen != 0b111111;
        }
        QCOMPARE_NEAR(FairDraw::longestDelayChance(small, d, 10), double(leavingOne) / double(sequences), 1e-14);
    }
    QCOMPARE(FairDraw::longestDelayChance(small, 0, 10), 1.0);
    QCOMPARE(FairDraw::longestDelayChance(small, 11, 10), 0.0);
    // The figures a player meets: a delay of 40 among 50 over 600 draws; one Euronumber in eight.
    QCOMPARE_NEAR(FairDraw::longestDelayChance(MainNumbers, 40, 600), 0.537, 0.0005);
    QCOMPARE(FairDraw::longestDelayChance(MainNumbers, 9, 600), 1.0);
    const double single = FairDraw::delayChance(Euronumbers, 12, 600);
    QVERIFY(FairDraw::longestDelayChance(Euronumbers, 12, 600) < 8 * single);
    QVERIFY(FairDraw::longestDelayChance(Euronumbers, 12, 600) > 8 * single - 28 * single * single);
}

// The verdict over fair archives of 600 draws: each frequency X² lands beyond its 1 % and 5 %
// points as often as promised, and all tests together call the archive unusual as often as
// their levels promise, at most 5 % of the time.
void TestFairDraw::verdictIsCalibrated()
{
    constexpr int Archives = 4000, D = 600;
    const boost::math::chi_squared_distribution<double> main(49), euro(7);
    const double main1 = boost::math::quantile(boost::math::complement(main, 0.01));
    const double main5 = boost::math::quantile(boost::math::complement(main, 0.05));
    const double euro1 = boost::math::quantile(boost::math::complement(euro, 0.01));
    const double euro5 = boost::math::quantile(boost::math::complement(euro, 0.05));
    Sample beyondMain1, beyondMain5, beyondEuro1, beyondEuro5, unusual, neverDrawn;
    FastDraws source(2026);
    std::vector<RawRecord> draws(D);
    for (int a = 0; a < Archives; ++a) {
        source.fill(draws);
        const FairnessFigures::Figures f = FairnessFigures::compute(draws);
        beyondMain1.add(f.main.fairness.statistic > main1), beyondMain5.add(f.main.fairness.statistic > main5);
        beyondEuro1.add(f.euro.fairness.statistic > euro1), beyondEuro5.add(f.euro.fairness.statistic > euro5);
        unusual.add(f.verdict.unusual());
        neverDrawn.add(f.duetsNeverDrawn);
    }
    qInfo("X² beyond its 1 %% and 5 %% points: main %.2f %%, %.2f %%; Euronumbers %.2f %%, %.2f %%",
          100 * beyondMain1.mean(), 100 * beyondMain5.mean(), 100 * beyondEuro1.mean(), 100 * beyondEuro5.mean());
    QCOMPARE_NEAR(beyondMain1.mean(), 0.01, 0.01);
    QCOMPARE_NEAR(beyondMain5.mean(), 0.05, 0.01);
    QCOMPARE_NEAR(beyondEuro1.mean(), 0.01, 0.01);
    QCOMPARE_NEAR(beyondEuro5.mean(), 0.05, 0.01);
    // The rate the window states, simulated once for the table, against this simulation: within
    // four standard errors of the two together.
    const FairnessFigures::FalseAlarmRate stated = FairnessFigures::falseAlarmRate(D);
    const auto agrees = [](const Sample& s, const FairnessFigures::FalseAlarmRate& r) {
        return std::abs(s.mean() - r.rate) <= 4 * std::sqrt(s.error() * s.error() + r.error * r.error);
    };
    qInfo("verdict: %.2f %% of %d fair archives of %d draws called unusual (stated %.2f %% +- %.2f)",
          100 * unusual.mean(), Archives, D, 100 * stated.rate, 100 * stated.error);
    QVERIFY(agrees(unusual, stated));
    QVERIFY(unusual.mean() <= 0.05);
    // A length between two of the table's, read off the line through them.
    constexpr int Short = 75;
    Sample unusualShort;
    std::vector<RawRecord> shortDraws(Short);
    for (int a = 0; a < Archives; ++a) {
        source.fill(shortDraws);
        unusualShort.add(FairnessFigures::compute(shortDraws).verdict.unusual());
    }
    const FairnessFigures::FalseAlarmRate statedShort = FairnessFigures::falseAlarmRate(Short);
    qInfo("verdict: %.2f %% of %d fair archives of %d draws called unusual (stated %.2f %% +- %.2f)",
          100 * unusualShort.mean(), Archives, Short, 100 * statedShort.rate, 100 * statedShort.error);
    QVERIFY(agrees(unusualShort, statedShort));
    // The table itself: lengths in order from the least a verdict needs, thousands of archives each.
    const std::span<const FairnessFigures::SimulatedRate> table = FairnessFigures::simulatedRates();
    QCOMPARE(table.front().draws, FairDraw::minimumDraws(MainNumbers));
    QVERIFY(table.back().draws >= 32767);
    for (size_t i = 0; i < table.size(); ++i) {
        QVERIFY(table[i].archives >= 5000 && table[i].unusual <= table[i].archives);
        QVERIFY(i == 0 || table[i].draws > table[i - 1].draws);
    }
    // The exact spread of the duets never drawn.
    const FairDraw::CountRange range = FairDraw::duetsNeverDrawnRange(D, 0.95);
    QCOMPARE_SAMPLE(neverDrawn, range.expected);
    const double variance = neverDrawn.error() * neverDrawn.error() * neverDrawn.n;
    QCOMPARE_NEAR(variance, range.variance, 0.1 * range.variance);
}

// The wizard's test. The law of the total hits against every sequence of per-draw outcomes for
// short tests, and against the plain N-fold convolution (no trimming) for longer ones; by that
// law the interval holds the fair mean at least 95 % of the time and p falls below 0.05 at most
// 5 % of the time at every length, also at 35 and 36 draws where the normal curve fails.
void TestFairDraw::wizardIntervalCovers()
{
    const std::array<double, 6> one = FairDraw::drawHitsLaw();
    for (int n = 1; n <= 5; ++n) {
        std::vector<double> brute(size_t(5 * n + 1), 0.0);
        int sequences = 1;
        for (int i = 0; i < n; ++i)
            sequences *= 6;
        for (int code = 0; code < sequences; ++code) {
            double chance = 1;
            int total = 0;
            for (int c = code, i = 0; i < n; ++i, c /= 6)
                chance *= one[size_t(c % 6)], total += c % 6;
            brute[size_t(total)] += chance;
        }
        const WalkForward::TotalLaw law = WalkForward::totalHitsLaw(n);
        for (size_t t = 0; t < brute.size(); ++t) {
            const qint64 i = qint64(t) - law.low;
            const double got = i >= 0 && i < qint64(law.pmf.size()) ? law.pmf[size_t(i)] : 0.0;
            QCOMPARE_NEAR(got, brute[t], 1e-15 + 1e-12 * brute[t]);
        }
    }
    std::vector<double> plain{1.0};
    for (qint64 n = 1; n <= 400; ++n) {
        std::vector<double> next(plain.size() + 5, 0.0);
        for (size_t i = 0; i < plain.size(); ++i)
            for (size_t j = 0; j < one.size(); ++j)
                next[i + j] += plain[i] * one[j];
        plain.swap(next);
        if (n % 7 != 0 && n != 35 && n != 36)
            continue;
        const WalkForward::TotalLaw law = WalkForward::totalHitsLaw(n);
        double covered = 0, better = 0;
        for (size_t t = 0; t < plain.size(); ++t) {
            const qint64 i = qint64(t) - law.low;
            const double got = i >= 0 && i < qint64(law.pmf.size()) ? law.pmf[size_t(i)] : 0.0;
            QVERIFY(std::abs(got - plain[t]) <= 1e-12 * plain[t] + 1e-38);
            WalkForward::Result r;
            r.drawsTested = n, r.totalHits = qint64(t);
            WalkForward::judge(r, law);
            covered += r.meanLow <= 0.5 && 0.5 <= r.meanHigh ? plain[t] : 0;
            better += r.pValue < WalkForward::BetterLevel ? plain[t] : 0;
        }
        QVERIFY2(covered >= 0.95 - 1e-12 && better <= 0.05 + 1e-12,
                 qPrintable(QStringLiteral("%1 draws: covered %2, better %3").arg(n).arg(covered).arg(better)));
    }
    // The whole archive: the trimmed law keeps the mean N and the variance 0.7347 N.
    const WalkForward::TotalLaw whole = WalkForward::totalHitsLaw(32767);
    double sum = 0, mean = 0, square = 0;
    for (size_t i = 0; i < whole.pmf.size(); ++i) {
        const double t = double(whole.low + qint64(i));
        sum += whole.pmf[i], mean += t * whole.pmf[i], square += t * t * whole.pmf[i];
    }
    QCOMPARE_NEAR(sum, 1, 1e-9);
    QCOMPARE_NEAR(mean, 32767, 1e-5);
    QCOMPARE_NEAR(square - mean * mean, FairDraw::drawHitsVariance() * 32767, 1e-3);
    QVERIFY(whole.pmf.size() < 5000);
}

void TestFairDraw::unusualArchivesAreFlagged()
{
    using FairnessFigures::Finding;
    // Numbers in turn, 1-5, 6-10, ..., 46-50, and Euronumbers 1-2, ..., 7-8: perfectly even
    // frequencies, every gap 10 draws (4 for the Euronumbers), 1125 duets never drawn.
    ArchiveBuilder cyclic;
    for (int i = 0; i < 600; ++i) {
        const int m = 5 * (i % 10), e = 2 * (i % 4);
        cyclic.draw("x", {m + 1, m + 2, m + 3, m + 4, m + 5}, {e + 1, e + 2});
    }
    FairnessFigures::Figures f = FairnessFigures::compute(raw(cyclic.draws()));
    QCOMPARE(f.main.fairness.statistic, 0.0);
    QCOMPARE(f.duetsNeverDrawn, 1125);
    QCOMPARE(f.verdict.findings, (std::vector<Finding>{Finding::MainTooEven, Finding::EuroTooEven,
                                                       Finding::TooManyDuetsOut, Finding::MainGaps}));
    QVERIFY(f.verdict.unusual());

    // Number 50 and Euronumber 8 left out of an otherwise fair archive: too long a delay.
    std::vector<RawRecord> draws(600);
    FastDraws(5, {1, 49, 5, 1}, {1, 7, 2, 6}).fill(draws);
    f = FairnessFigures::compute(draws);
    QCOMPARE(f.main.longest.numbers, std::vector<int>{50});
    QCOMPARE(f.main.longest.delay, qint64(600));
    const auto found = [&f](Finding x) { return std::count(f.verdict.findings.begin(), f.verdict.findings.end(), x); };
    QCOMPARE(found(Finding::MainLongestDelay) + found(Finding::EuroLongestDelay), 2);

    // The demo archive is consistent; below 50 draws there is no verdict at all.
    f = FairnessFigures::compute(fairArchive(600, SimulatedDraws::DefaultSeed));
    QVERIFY(f.verdict.enoughDraws);
    QCOMPARE(f.verdict.findings, std::vector<Finding>{});
    for (const int d : {0, 1, 49}) {
        f = FairnessFigures::compute(raw(ArchiveBuilder().simulated(d).draws()));
        QVERIFY(!f.verdict.enoughDraws && !f.verdict.unusual());
        QCOMPARE(f.main.enoughDraws, false);
        QCOMPARE(f.euro.enoughDraws, d >= 20);
    }
}

void TestFairDraw::figuresForPeople_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("p");
    QTest::newRow("zero") << "C" << 0.0 << "0.0"
                          << "p = 0.000";
    QTest::newRow("tiny") << "C" << 1e-9 << "< 0.1"
                          << "p < 0.001";
    QTest::newRow("rounds up") << "C" << 0.0006 << "0.1"
                               << "p = 0.001";
    QTest::newRow("just below") << "C" << 0.00049 << "< 0.1"
                                << "p < 0.001";
    QTest::newRow("middle") << "C" << 0.0466 << "4.7"
                            << "p = 0.047";
    QTest::newRow("near one") << "C" << 0.99996 << "> 99.9"
                              << "p > 0.999";
    QTest::newRow("one") << "C" << 1.0 << "100.0"
                         << "p = 1.000";
    // The windows in Italian or German: the same roundings, shown with the comma.
    QTest::newRow("German zero") << "de" << 0.0 << "0,0"
                                 << "p = 0,000";
    QTest::newRow("German tiny") << "de" << 1e-9 << "< 0,1"
                                 << "p < 0,001";
    QTest::newRow("German middle") << "de" << 0.0466 << "4,7"
                                   << "p = 0,047";
    QTest::newRow("Italian near one") << "it" << 0.99996 << "> 99,9"
                                      << "p > 0,999";
    QTest::newRow("Italian one") << "it" << 1.0 << "100,0"
                                 << "p = 1,000";
}

void TestFairDraw::figuresForPeople()
{
    QFETCH(QString, language);
    QFETCH(double, value);
    QFETCH(QString, percent);
    QFETCH(QString, p);
    setShownLocale(QLocale(language));
    const QString shownPercent = FairDraw::percentText(value);
    const QString shownChance = FairDraw::chanceText(value);
    const QString shownP = FairDraw::pValueText(value);
    setShownLocale(QLocale::c());
    QCOMPARE(shownPercent, percent);
    QCOMPARE(shownChance, percent + " %");
    QCOMPARE(shownP, p);
}

QTEST_GUILESS_MAIN(TestFairDraw)
#include "test_fairdraw.moc"
