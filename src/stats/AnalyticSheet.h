#pragma once
// The analytic sheet's rows, from the delays of the single numbers and of the duets:
// - the numbers (or duets) that share a delay v are listed together, in increasing order: a
//   number as a space and its decimal text, the whole cut to 50 characters; a duet as "(i j)";
// - a row for each delay from the largest down to 1 that some number (or duet) has: the delay,
//   the list, and the date of the draw they last came out in (for single numbers, the date of
//   the highest number listed; for duets, the first 10 characters of a listed duet's date).
// Numbers or duets that share a delay came out last in the same draw, or never, so one date
// describes them all. Plain arrays in, plain arrays and rows out.
#include "base/Game.h"

#include <QString>
#include <array>
#include <span>
#include <vector>

namespace AnalyticSheet {

inline constexpr int CellLimit = 50; // characters of a single numbers' list
inline constexpr int DateLimit = 10; // characters of a duet's date

using NumberDelays = std::array<qint16, 91>;
using NumberDates = std::array<QString, 91>;
using DuetDelays = std::array<std::array<qint16, 91>, 91>;
using DuetDates = std::array<std::array<QString, 91>, 91>;

struct Row {
    int delay = 0;
    QString items; // the numbers or duets
    QString date;
    // Beside them, what a fair draw would show: how many numbers (or duets) have this delay or
    // more, that is this row and every row above it, and what a fair draw expects of that count.
    qint64 observed = 0;
    double expected = 0;
    bool operator==(const Row&) const = default;
};

// Single numbers 1..50 grouped by delay: every entry of `text` and `highest` is emptied, then
// entry v of `text` lists the numbers with delay v (1..maxDelay) and entry v of `highest` holds
// the highest of them. Delays beyond the tables are left out.
void groupSingles(const NumberDelays& delay, int maxDelay, std::span<QString> text, std::span<qint16> highest);
// Duets i-j (1 <= i < j <= 50) grouped by delay: every entry of `text` and `date` is emptied,
// then entry v of `text` lists the duets with delay v and entry v of `date` holds their date.
void groupDuets(const DuetDelays& delay, const DuetDates& lastDate, int maxDelay, std::span<QString> text,
                std::span<QString> date);

// The rows of the single-number view, largest delay first.
std::vector<Row> singleRows(std::span<const QString> text, std::span<const qint16> highest,
                            const NumberDates& lastDrawnDate, int maxDelay);
// The rows of the duet view, largest delay first.
std::vector<Row> duetRows(std::span<const QString> text, std::span<const QString> date, int maxDelay);

// Fill `observed` and `expected` of each row from the delays over `draws` draws: the count of
// numbers 1..50 (or duets i < j) whose delay is the row's or more, and n (1 - p)^d
// (or 1225 (1 - q)^d) of a fair draw.
void addSingleFairFigures(std::vector<Row>& rows, const NumberDelays& delay, qint64 draws);
void addDuetFairFigures(std::vector<Row>& rows, const DuetDelays& delay, qint64 draws);
}
