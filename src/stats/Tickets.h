#pragma once
// The player's rows checked against the draws, beside what a fair draw gives.
//
// A row and a draw are kept as bit masks (bit n for number n), so a row's hits in a draw are
// two popcounts. A system row of m main numbers and e Euronumbers stands for C(m,5) * C(e,2)
// rows of 5 + 2; when a draw has a of its main numbers and b of its Euronumbers, exactly
// C(a,i) * C(m-a,5-i) * C(b,j) * C(e-b,2-j) of those rows have i + j hits, so the system row is
// counted without being spelt out.
//
// A category is main hits + Euronumber hits, "5+2" down to "0+0" (18 of them). Over D draws and
// R rows of 5 + 2 a fair draw expects D * R * P(m) * P(e) hits in category m+e, with
// P(m) = C(5,m) C(45,5-m) / C(50,5) and P(e) = C(2,e) C(6,2-e) / C(8,2).
#include "archive/DrawRecord.h"
#include "archive/TicketFile.h"
#include "base/Game.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Tickets {

inline constexpr int Categories = (Game::MainDrawn + 1) * (Game::EuroDrawn + 1);
// Category order: 5+2, 5+1, 5+0, 4+2, ..., 0+0.
constexpr int category(int mainHits, int euroHits)
{
    return (Game::MainDrawn - mainHits) * (Game::EuroDrawn + 1) + (Game::EuroDrawn - euroHits);
}
constexpr int mainHitsOf(int category) { return Game::MainDrawn - category / (Game::EuroDrawn + 1); }
constexpr int euroHitsOf(int category) { return Game::EuroDrawn - category % (Game::EuroDrawn + 1); }
// "3+1"
QString categoryName(int category);

// Chances of a fair draw for one row of 5 + 2.
double mainChance(int mainHits); // P(m)
double euroChance(int euroHits); // P(e)

struct Masks {
    quint64 main = 0;
    quint32 euro = 0;
};
Masks masksOf(const TicketFile::Ticket& ticket);
// Numbers of a record outside 1..50 or 1..8 are no number of the draw.
Masks masksOf(const RawRecord& draw);

// One row's best result in one draw: for a system row, its best row of 5 + 2.
struct DrawResult {
    int draw = 0; // index into the draws checked
    int row = 0;  // index into the rows
    int mainHits = 0;
    int euroHits = 0;
    Masks matched; // the row's numbers that the draw holds
};
// The row with the most main numbers in `draw`, then the most Euronumbers, the first of equals;
// `row` is -1 when there are no rows.
struct Best {
    int row = -1;
    int mainHits = 0;
    int euroHits = 0;
};
Best best(const RawRecord& draw, const std::vector<TicketFile::Ticket>& tickets);

// A result worth showing by default: 2+0, 1+2 or better.
bool isWorthShowing(int mainHits, int euroHits);

struct Check {
    qint64 draws = 0;
    qint64 rows = 0; // rows of 5 + 2, system rows spelt out
    std::array<qint64, Categories> hits{};
    std::array<double, Categories> expected{};
    // The verdict's figure: how often a row (a system row once, by its best row) had 3 or more
    // main numbers, and what a fair draw expects of that count.
    qint64 threeOrMore = 0;
    double threeOrMoreExpected = 0;
    double chanceOfAtLeast = 1; // chance of threeOrMore or more in a fair draw, with these rows
    double chanceOfAtMost = 1;  // chance of threeOrMore or fewer in a fair draw, with these rows
    // When the exact law is too large to work out, the chances come from `periods` simulated
    // fair periods with the rows, each with its standard error.
    bool simulated = false;
    int periods = 0;
    double atLeastError = 0;
    double atMostError = 0;
    // When even simulation would take too long, the chances are not worked out (both stay 1).
    bool uncomputed = false;
    bool systemRows = false;
    qint64 listed = 0; // results that passed the filter, also those past the list's limit
};

// ---- The law of the verdict's count -------------------------------------------------------------
// Rows that share numbers win together: ten copies of one row catch 3 or more ten at a time. So
// the law is worked out for the rows as they are. In one draw, the count depends only on which
// numbers of the rows' union the draw holds: every such set of at most five numbers is visited
// once, weighted by the draws holding exactly it, which gives the count's law in one draw
// exactly; for many rows the same law comes quicker from every fair draw of five numbers and
// the counts of the rows' subsets of three, four and five numbers. The draws are independent, so
// the law over D draws is that law convolved D times, by plain convolution or, over a long
// period, through the Fourier transform. Where the law of one draw cannot be had, fair periods
// are simulated with the rows, from a fixed seed so that the figure stays the same from one check
// to the next, and beyond a bounded work the chance is said not to be computed.
inline constexpr int VerdictMain = 3;
inline constexpr double UnusualLevel = 0.05; // below it either way the rows did better or worse
inline constexpr int SimulatedPeriods = 20000;
// Entry x: the chance that x of the rows (given by their main numbers, bit n for number n)
// catch VerdictMain or more main numbers in one fair draw. Empty when the work of both ways,
// visiting the sets of the union or counting the rows' subsets, passes `limit`.
std::vector<double> countLawInOneDraw(const std::vector<quint64>& rows, double limit = 4e8);
// The same law always through the counts of the rows' subsets (the way for many rows).
std::vector<double> countLawBySubsets(const std::vector<quint64>& rows);
// The chances of `count` or more and of `count` or fewer over `draws` fair draws, exact where it
// can be had, else simulated (at least SimulatedPeriods periods); fills the fields above.
void judgeCount(Check& check, const std::vector<quint64>& rows);
// The same by simulation alone, `periods` fair periods from `seed`: each draw's count comes from
// the exact law of one draw (countLawInOneDraw with `lawLimit`) or, when that is too large, from a
// simulated draw against every row.
void simulateCount(Check& check, const std::vector<quint64>& rows, int periods, quint64 seed, double lawLimit = 4e8);

// An expectation as a player reads it: one decimal from 0.1 up (`decimals` of them), two
// significant figures below ("0.013"), "0" for none.
QString expectationText(double value, int decimals = 1);

// Counts every category over the draws for the rows. `results`, when given, receives the
// (draw, row) results worth showing (every one with `everyResult`), in draw order and rows in
// order within a draw, at most `most` of them.
Check check(std::span<const RawRecord> draws, const std::vector<TicketFile::Ticket>& tickets,
            std::vector<DrawResult>* results = nullptr, bool everyResult = false, size_t most = SIZE_MAX);

// The plain sentence on the rows' record.
QString verdict(const Check& check);

// The draws whose dates lie in from..to (yyyymmdd keys, inclusive); 0 leaves that end
// open. Draws whose date cannot be read are left out of a bounded period.
std::vector<RawRecord> inPeriod(std::span<const RawRecord> draws, int from, int to);

// A date typed as dd/mm/yyyy (d/m/yyyy too) as a yyyymmdd key; 0 when it is no calendar date.
int dateKey(const QString& text);
}
