#pragma once
// Every figure of the fair-draw check over a whole archive, beside what a fair draw gives: one
// row per number of each pool, the fairness of the frequencies, the gaps between appearances,
// the longest delays, the duets never drawn, and the verdict that weighs them together. Plain
// values in, plain values out; windows only format them.
#include "archive/DrawRecord.h"
#include "stats/FairDraw.h"

#include <QtGlobal>
#include <span>
#include <vector>

namespace FairnessFigures {

struct NumberRow {
    int number = 0;
    qint64 frequency = 0;
    FairDraw::FrequencyRange fair; // expected frequency and its 95 % range
    qint64 delay = 0;
    double delayChance = 1;     // chance of this delay or more in a fair draw
    double expectedDelayed = 0; // numbers of the pool a fair draw expects with this delay or more
};

// The longest delay of a pool and the chance that the longest of all its delays reaches it.
struct Longest {
    qint64 delay = 0;
    std::vector<int> numbers; // every number with that delay, ascending
    double chance = 1;
};

struct PoolFigures {
    std::vector<NumberRow> rows; // low..high
    bool enoughDraws = false;    // at least FairDraw::minimumDraws of the pool
    FairDraw::Fairness fairness;
    std::vector<qint64> gaps;         // entry g: observed gaps of g draws
    std::vector<double> expectedGaps; // entry g: what a fair draw expects
    FairDraw::Fairness gapFairness;
    Longest longest;
};

// ---- The verdict --------------------------------------------------------------------------------
// Each test calls a fair archive unusual with a small chance, its level. The tests are not
// independent and their levels hold only roughly for laws that are whole numbers, so how often
// they call a fair archive unusual together is simulated: falseAlarmRate.
enum class Finding {
    MainTooUneven, // X² of the main numbers' frequencies: p below UnevenLevel
    MainTooEven,   // ... p above EvenLevel
    EuroTooUneven,
    EuroTooEven,
    TooManyDuetsOut,  // duets never drawn above their 99 % range
    TooFewDuetsOut,   // ... below it
    MainGaps,         // gaps of the main numbers against the geometric curve: p below GapLevel
    MainLongestDelay, // the longest delay's chance below LongestLevel
    EuroLongestDelay,
};
inline constexpr double UnevenLevel = 0.004;
inline constexpr double EvenLevel = 0.999;
inline constexpr double DuetRangeLevel = 0.99;
inline constexpr double GapLevel = 0.01;
inline constexpr double LongestLevel = 0.01;

// How often the verdict calls a fair archive of some length unusual, simulated: `unusual` of
// `archives` fair archives of `draws` draws, made by tools/falsealarms.cpp from a fixed seed.
struct SimulatedRate {
    qint64 draws = 0;
    int archives = 0;
    int unusual = 0;
};
// The simulated lengths, shortest first (the first is the least a verdict needs).
std::span<const SimulatedRate> simulatedRates();

// The rate at a length and its Monte-Carlo error (one standard error), between two simulated
// lengths read off the straight line through them, beyond the longest that of the longest.
struct FalseAlarmRate {
    double rate = 0;
    double error = 0;
};
FalseAlarmRate falseAlarmRate(qint64 draws);

struct Verdict {
    bool enoughDraws = false; // fewer draws than the main numbers' test needs: no verdict
    std::vector<Finding> findings;
    // The chance that a fair archive of this many draws is called unusual, simulated.
    FalseAlarmRate falseAlarms;
    bool unusual() const { return enoughDraws && !findings.empty(); }
};

struct Figures {
    qint64 draws = 0;
    PoolFigures main;
    PoolFigures euro;
    int duetsNeverDrawn = 0;
    FairDraw::CountRange duetRange;   // 95 %
    FairDraw::CountRange duetRange99; // the verdict's range
    Verdict verdict;
};

// The draws oldest first; delays and frequencies as the delay calculations count them.
Figures compute(std::span<const RawRecord> draws);
}
