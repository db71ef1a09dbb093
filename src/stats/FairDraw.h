#pragma once
// What a fair draw would show beside every figure of the program: plain values in, plain values
// out. Each draw takes k different numbers out of a pool of n, every set equally likely; a number
// comes out in a draw with chance p = k/n, a given duet of main numbers with q = k(k-1)/(n(n-1)).
// Over D draws, with the program's own definitions of delay and frequency:
// - the frequency of one number is binomial(D, p);
// - its delay is d or more with chance (1-p)^d for d <= D (0 beyond D: a delay is at most D);
// - a duet's delay is d or more with chance (1-q)^d, likewise;
// - the frequencies' fairness X² = (n-1)/(n-k) * sum (O - Dp)² / (Dp) follows chi-square on n-1
//   degrees of freedom (the factor corrects Pearson's statistic for drawing without replacement);
// - a bar that a draw hits with chance P has expected frequency D*P and expected delay
//   sum_{d=1..D} (1-P)^d (draws after the last hit, all D when there is none);
// - a row of five numbers catches j of the next draw's main numbers with hypergeometric chance.
#include "archive/DrawRecord.h"
#include "base/Game.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <span>
#include <vector>

namespace FairDraw {

// A pool of numbers low..high of which `drawn` come out in each draw, read from record positions
// firstPosition .. firstPosition + drawn - 1.
struct Pool {
    int low;
    int high;
    int drawn;
    int firstPosition;
    constexpr int size() const { return high - low + 1; }
    constexpr int lastPosition() const { return firstPosition + drawn - 1; }
    // p: the chance that one given number comes out in a draw.
    constexpr double chance() const { return double(drawn) / double(size()); }
};
inline constexpr Pool MainNumbers{Game::MainLow, Game::MainHigh, Game::MainDrawn, Game::FirstMainPosition};
inline constexpr Pool Euronumbers{Game::EuroLow, Game::EuroHigh, Game::EuroDrawn, Game::FirstEuroPosition};

// ---- Frequency of one number -------------------------------------------------------------------
// The expected frequency D*p and the 95 % range of binomial(D, p): the smallest range of whole
// numbers that leaves at most 2.5 % of the law below it and at most 2.5 % above it. `low` is the
// largest value with P(X < low) <= 2.5 %, `high` the smallest with P(X > high) <= 2.5 %; `outside`
// is what the law leaves outside, P(X < low) + P(X > high), at most 5 % and often well under it.
struct FrequencyRange {
    double expected = 0;
    qint64 low = 0;
    qint64 high = 0;
    double outside = 0;
};
FrequencyRange frequencyRange(Pool pool, qint64 draws);
// The same for anything a draw holds with chance `perDraw` (a bar of the pattern statistics).
FrequencyRange frequencyRange(double perDraw, qint64 draws);
// How many of the pool's numbers a fair draw expects outside their 95 % range over D draws: n times
// `outside` (about 1.2 at 50 draws, 2.1 at 3,000 for the main numbers).
double expectedOutsideRange(Pool pool, qint64 draws);

// ---- Delay of one number -----------------------------------------------------------------------
// The chance that a number's delay over D draws is `delay` or more: 1 at 0, (1-p)^delay up to D,
// 0 beyond D.
double delayChance(Pool pool, qint64 delay, qint64 draws);
// The same for anything a draw holds with chance `perDraw`: (1-P)^delay up to D, 0 beyond.
double delayChance(double perDraw, qint64 delay, qint64 draws);
// The expected count of the pool's n numbers whose delay is `delay` or more: n times the chance.
double expectedDelayCount(Pool pool, qint64 delay, qint64 draws);

// ---- Duets of main numbers ---------------------------------------------------------------------
// 1225 duets of main numbers; q = 2/245, the chance that a given duet comes out in a draw.
inline constexpr int DuetCount = MainNumbers.size() * (MainNumbers.size() - 1) / 2;
double duetChance();
// The chance that a duet's delay over D draws is `delay` or more, and the expected count of the
// 1225 duets with such a delay.
double duetDelayChance(qint64 delay, qint64 draws);
double expectedDuetDelayCount(qint64 delay, qint64 draws);
// Duets of main numbers that never came out together in the draws (oldest first), and what a
// fair draw expects: 1225 (1-q)^D. Values outside 1..50 and a number repeated in a draw are
// no duet.
int duetsNeverDrawn(std::span<const RawRecord> draws);
double expectedDuetsNeverDrawn(qint64 draws);

// ---- Fairness of the frequencies ---------------------------------------------------------------
struct Fairness {
    double statistic = 0; // X²
    int degreesOfFreedom = 0;
    double pValue = 1; // chance of an X² this large or larger in a fair draw
};
// `frequencies` holds the frequency of each number of the pool, low first (n entries). With no
// draws there is nothing to judge: X² 0, p 1.
Fairness fairness(Pool pool, std::span<const qint64> frequencies, qint64 draws);
// p at or above 1 % reads "consistent with a fair draw".
inline constexpr double ConsistentLevel = 0.01;
inline bool consistentWithFairDraw(double pValue) { return pValue >= ConsistentLevel; }

// ---- A group of selected main numbers ----------------------------------------------------------
// The chance that a draw holds at least `minimum` of `groupSize` selected numbers:
// sum_{j=minimum..min(5,G)} C(G,j) C(50-G,5-j) / C(50,5); 1 for a minimum of 0 or less, 0 above
// min(5, G).
double groupChance(int groupSize, int minimum);
// D times the chance, and the chance of the group's actual delay or more: (1-P)^delay.
double groupExpectedFrequency(int groupSize, int minimum, qint64 draws);
double groupDelayChance(int groupSize, int minimum, qint64 delay);

// ---- Bars of the pattern statistics ------------------------------------------------------------
// A bar that one draw hits with chance `perDraw`: expected frequency D*P and expected delay
// sum_{d=1..D} (1-P)^d.
double expectedFrequency(double perDraw, qint64 draws);
double expectedDelay(double perDraw, qint64 draws);
// The chance that a draw holds two or more main numbers in the group first .. first + span
// (span 1..8; a group reaching past 50 holds only the numbers up to 50).
double consecutiveChance(int span, int first = Game::MainLow);
// The chance that a draw holds at least one duet at cyclometric distance `distance` (1..25),
// counted exactly over every possible draw; 0 for any other distance.
double distanceChance(int distance);

// ---- The wizard's rows -------------------------------------------------------------------------
// Entry j: the chance that a row of five different main numbers catches j of the next draw's
// main numbers (hypergeometric: 57.7 %, 35.2 %, 6.7 %, 0.47 %, ...).
inline constexpr int RowSize = Game::MainDrawn;
std::array<double, RowSize + 1> rowHitsLaw();
// The mean of that law: 5 * 5 / 50 = 0.5.
double meanRowHits();
// Entry j: the chance that the ten different numbers of two rows catch j of the next draw's main
// numbers (hypergeometric, mean 1, variance 5 * 0.2 * 0.8 * 45/49 = 0.7347).
std::array<double, RowSize + 1> drawHitsLaw();
double drawHitsVariance();

// ---- Gaps between appearances ------------------------------------------------------------------
// Entry g (1..D-1): how many times, over all numbers of the pool, two draws holding the number
// stood g draws apart with no draw holding it between them. Entry 0 is 0; the vector has
// max(D, 1) entries. Values outside the pool are skipped; a number counts once per draw.
std::vector<qint64> gapCounts(std::span<const RawRecord> draws, Pool pool);
// What a fair draw expects of entry g over D draws: n (D - g) p² (1-p)^(g-1), the geometric
// law of a gap weighted by the D - g places such a gap can start.
double expectedGapCount(Pool pool, qint64 gap, qint64 draws);
// Every entry at once (max(D, 1) entries, like gapCounts), by one multiplication per gap.
std::vector<double> expectedGapCounts(Pool pool, qint64 draws);
}

namespace FairDraw {
// ---- Figures written for people -----------------------------------------------------------------
// A chance as a percentage with one decimal, without the sign: "4.7", and "< 0.1" or "> 99.9"
// where the rounding would show 0.0 or 100.0 for a chance that is neither.
QString percentText(double chance);
// The same followed by " %": "4.7 %", "< 0.1 %".
QString chanceText(double chance);
// A p-value as a fraction with three decimals: "p = 0.386", and "p < 0.001" or "p > 0.999"
// where the rounding would hide that it is neither 0 nor 1.
QString pValueText(double p);
// What a delay never changes, the close of every note about one: "its chance of being drawn next
// is still 10 %, as for every number." (25 % for the Euronumbers).
QString nextDrawNote(Pool pool);

// ---- Enough draws to judge ----------------------------------------------------------------------
// The draws a test of the pool's frequencies needs so that every number expects at least 5
// appearances: 50 for the main numbers, 20 for the Euronumbers.
inline constexpr double LeastExpectedPerCell = 5;
qint64 minimumDraws(Pool pool);

// ---- The longest delay among all numbers of a pool ----------------------------------------------
// The chance that the longest of the pool's n delays over D draws is `delay` or more, that is that
// some number stayed out of the last `delay` draws. By inclusion and exclusion over the s numbers
// that stay out together:
//   P(max >= d) = sum_{s=1..n-k} (-1)^(s+1) C(n,s) (C(n-s,k) / C(n,k))^d
// 1 at 0 and whenever d draws of k cannot hold all n numbers; 0 beyond D.
double longestDelayChance(Pool pool, qint64 delay, qint64 draws);

// ---- Duets never drawn: their spread ------------------------------------------------------------
// Mean and variance of the count of duets never drawn in D draws, exact: besides each duet's own
// chance (1-q)^D, two duets both stay out of a draw with chance 1 - 2q + t, t being the chance
// that a draw holds all three numbers (duets sharing one) or all four (disjoint duets); 96 other
// duets share a number with a given one, 1128 do not.
struct CountRange {
    double expected = 0;
    double variance = 0;
    qint64 low = 0;
    qint64 high = 0;
};
// The range holding `level` (0.95, 0.99) of the count by the normal law, rounded outwards and kept
// within 0..1225.
CountRange duetsNeverDrawnRange(qint64 draws, double level);

// ---- Gaps between appearances against the geometric curve ---------------------------------------
// Pearson's X² of the gap counts (gapCounts) against what a fair draw expects (expectedGapCounts), cells of
// neighbouring gaps merged from the shortest up until each expects at least 5 (the longest gaps join the last cell);
// degrees of freedom: cells - 1. Fewer than two cells: nothing to judge (X² 0, p 1, 0 degrees).
Fairness gapFairness(std::span<const qint64> gaps, std::span<const double> expected);
}
