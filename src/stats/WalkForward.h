#pragma once
// The wizard on its whole record: for every draw r from `from` to the last but one, the two rows
// the wizard proposes from draws 1..r alone (with the given balance) are checked against draw
// r + 1. Plain values in, plain values out: no widgets, no archive handle.
//
// The delays and frequencies behind each proposal are those of the delay calculation over draws
// 1..r, kept up to date one draw at a time rather than counted again for every r. A row's hits
// are the main positions of the next draw holding one of its numbers, as the wizard's check
// paints them.
//
// The unit of the test is the draw: the hits of both rows together, ten different numbers, which
// a fair draw makes hypergeometric (mean 1, variance 0.7347) whatever the rows.
#include "archive/DrawRecord.h"
#include "base/Game.h"
#include "stats/FairDraw.h"

#include <QtGlobal>
#include <array>
#include <span>
#include <vector>

namespace WalkForward {

inline constexpr int RowsPerDraw = 2;

// The delay calculation's figures over draws 1..r of the main numbers, for r growing one draw
// at a time: the same tables the delay calculation leaves over those draws.
class History {
public:
    // Takes in the next draw.
    void add(const RawRecord& draw);
    qint64 drawsCounted() const { return m_drawsCounted; }
    // Rewrites entries 1..50: the delay (draws after the last one holding the number, all of them
    // when none did) and the frequency (once per main position holding the number).
    void fill(std::array<qint16, 91>& delay, std::array<qint16, 91>& frequency) const;
    // The same tables, kept up to date draw by draw (entries outside 1..50 stay 0).
    const std::array<qint16, 91>& delay() const { return m_delay; }
    const std::array<qint16, 91>& frequency() const { return m_frequency; }

private:
    qint64 m_drawsCounted = 0;
    std::array<qint16, 91> m_delay{};
    std::array<qint16, 91> m_frequency{};
};

struct Result {
    qint64 drawsTested = 0;
    qint64 rowsTested = 0;
    // Entry j: rows that caught j numbers of the draw after them.
    std::array<qint64, FairDraw::RowSize + 1> rowsWithHits{};
    // What a fair draw expects of each entry: rowsTested times the hypergeometric chance.
    std::array<double, FairDraw::RowSize + 1> expectedRows{};
    qint64 totalHits = 0; // both rows over every draw tested
    // Mean hits per row and its 95 % interval, kept within 0..5. The interval takes a fair draw's
    // spread from the exact law of the total hits over N draws (the law of one draw convolved N
    // times): its 2.5 % and 97.5 % points, rounded outwards, around the observed total. The normal
    // curve would hold the fair mean only 93.97 % of the time at 35 draws. Nothing tested: all 0.
    double meanHits = 0;
    double meanLow = 0;
    double meanHigh = 0;
    // The chance that random picks catch this many or more in as many draws (one-sided, by the
    // same exact law); 1 when nothing was tested.
    double pValue = 1;
    // The mean a fair draw gives whatever the rows: 0.5.
    double fairMean = FairDraw::meanRowHits();
};
// p below this reads "better than random picks".
inline constexpr double BetterLevel = 0.05;

// The law of the total hits of both rows over `draws` draws of a fair draw, whatever the rows:
// entry i is the chance of a total of low + i. The ends where the chance falls below 1e-40 of the
// largest entry are left out, so that even the whole archive takes a few thousand entries.
struct TotalLaw {
    qint64 low = 0;
    std::vector<double> pmf;
};
TotalLaw totalHitsLaw(qint64 draws);

// Fills the mean hits, its interval and p of a result whose drawsTested (at least 1) and totalHits
// are set, by that law (`law`: totalHitsLaw(drawsTested), worked out once for many results).
void judge(Result& out, const TotalLaw& law);

// `from` is a 1-based draw number (below 1 counts as 1); `balance` 0..6 as the wizard takes it.
Result run(std::span<const RawRecord> draws, qint64 from, int balance);
}
