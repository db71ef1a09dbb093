#pragma once
// Every figure of the fair-draw check over a whole archive, beside what a fair draw gives: one
// row per number of each pool, the fairness of the frequencies, the gaps between appearances
// and the duets never drawn. Plain values in, plain values out; windows only format them.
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
    double delayChance = 1; // chance of this delay or more in a fair draw
};

struct PoolFigures {
    std::vector<NumberRow> rows; // low..high
    FairDraw::Fairness fairness;
    std::vector<qint64> gaps;         // entry g: observed gaps of g draws
    std::vector<double> expectedGaps; // entry g: what a fair draw expects
};

struct Figures {
    qint64 draws = 0;
    PoolFigures main;
    PoolFigures euro;
    int duetsNeverDrawn = 0;
    double expectedDuetsNeverDrawn = 0;
};

// The draws oldest first; delays and frequencies as the delay calculations count them.
Figures compute(std::span<const RawRecord> draws);
}
