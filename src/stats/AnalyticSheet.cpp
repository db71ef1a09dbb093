/*
 * Groups the single numbers and the duets by delay into per-delay text tables, turns those tables
 * into sheet rows, and adds fair-draw figures to the rows. The grouping functions write span
 * tables indexed by delay; the row functions read them from the largest delay down to 1 and skip
 * empty entries, so grouping must run first on the same tables. The fair-figure functions count
 * delays again from the delay arrays and fill each row's cumulative observed count and FairDraw's
 * expected count.
 */
#include "stats/AnalyticSheet.h"
#include "stats/FairDraw.h"

#include <algorithm>

namespace AnalyticSheet {

namespace {
// Whether delay v has an entry in tables of `size` entries.
bool fits(int v, size_t size) { return v >= 1 && size_t(v) < size; }

// For each row, the count of delays at or above the row's, from a count of each delay value.
void addObserved(std::vector<Row>& rows, const std::vector<qint64>& withDelay)
{
    // One entry longer than withDelay, so atLeast[v + 1] exists for the last v. Example: withDelay
    // {0, 2, 1} gives atLeast {3, 3, 1, 0}, and a row with delay 1 gets 3.
    std::vector<qint64> atLeast(withDelay.size() + 1, 0);
    // The post-decrement test runs v from size - 1 down to 0 without unsigned wrap.
    for (size_t v = withDelay.size(); v-- > 0;)
        atLeast[v] = atLeast[v + 1] + withDelay[v];
    // A row whose delay is negative or beyond every counted delay gets 0.
    for (Row& row : rows)
        row.observed = row.delay >= 0 && size_t(row.delay) < atLeast.size() ? atLeast[size_t(row.delay)] : 0;
}

// dateOf maps a delay to the date text shown for its row.
template <typename Date>
std::vector<Row> rowsOf(std::span<const QString> text, int maxDelay, Date dateOf)
{
    std::vector<Row> rows;
    // Starts at the smaller of maxDelay and the last index of text, so every index read is valid;
    // signed, so an empty text gives -1 and no rows.
    for (qint64 v = std::min<qint64>(maxDelay, qint64(text.size()) - 1); v >= 1; --v)
        if (!text[size_t(v)].isEmpty())
            rows.push_back(Row{int(v), text[size_t(v)], dateOf(int(v))});
    return rows;
}
}

void groupSingles(const NumberDelays& delay, int maxDelay, std::span<QString> text, std::span<qint16> highest)
{
    // Clearing first keeps entries from an earlier call from surviving.
    std::fill(text.begin(), text.end(), QString());
    std::fill(highest.begin(), highest.end(), qint16(0));
    // Numbers in increasing order, each added to the group of its delay: a group lists its
    // numbers in increasing order and ends with the highest of them.
    for (int n = Game::MainLow; n <= Game::MainHigh; ++n) {
        const int v = delay[size_t(n)];
        // fits excludes delays below 1, so delay 0 gets no group.
        if (v > maxDelay || !fits(v, text.size()) || !fits(v, highest.size()))
            continue;
        QString& group = text[size_t(v)];
        // Each number adds a space and its digits, so a list starts with a space, as in " 3 17".
        // Once the text reaches CellLimit, further numbers are not shown.
        if (group.size() < CellLimit)
            group = (group + u' ' + QString::number(n)).left(CellLimit);
        // Numbers come in increasing order, so the last write is the group's highest, even when
        // the text was already full.
        highest[size_t(v)] = qint16(n);
    }
}

void groupDuets(const DuetDelays& delay, const DuetDates& lastDate, int maxDelay, std::span<QString> text,
                std::span<QString> date)
{
    std::fill(text.begin(), text.end(), QString());
    std::fill(date.begin(), date.end(), QString());
    for (int i = Game::MainLow; i < Game::MainHigh; ++i)
        for (int j = i + 1; j <= Game::MainHigh; ++j) {
            const int v = delay[size_t(i)][size_t(j)];
            if (v > maxDelay || !fits(v, text.size()) || !fits(v, date.size()))
                continue;
            // Duets are appended with no length cap, as "(1 2)(3 7)".
            text[size_t(v)] += u'(' + QString::number(i) + u' ' + QString::number(j) + u')';
            // Each duet overwrites the date, so the entry keeps that of the last duet in i, j
            // order.
            date[size_t(v)] = lastDate[size_t(i)][size_t(j)].left(DateLimit);
        }
}

std::vector<Row> singleRows(std::span<const QString> text, std::span<const qint16> highest,
                            const NumberDates& lastDrawnDate, int maxDelay)
{
    return rowsOf(text, maxDelay, [&](int v) {
        // An index outside highest falls back to number 0, and so to entry 0 of the dates.
        const int n = size_t(v) < highest.size() ? highest[size_t(v)] : 0;
        return n >= 0 && size_t(n) < lastDrawnDate.size() ? lastDrawnDate[size_t(n)] : QString();
    });
}

std::vector<Row> duetRows(std::span<const QString> text, std::span<const QString> date, int maxDelay)
{
    return rowsOf(text, maxDelay, [&](int v) { return size_t(v) < date.size() ? date[size_t(v)] : QString(); });
}

namespace {
// Counts one more number (or duet) with delay v.
void countDelay(std::vector<qint64>& withDelay, int v)
{
    // Negative delays are not counted.
    if (v < 0)
        return;
    // The table grows to the largest delay seen plus one.
    if (size_t(v) >= withDelay.size())
        withDelay.resize(size_t(v) + 1, 0);
    ++withDelay[size_t(v)];
}
}

void addSingleFairFigures(std::vector<Row>& rows, const NumberDelays& delay, qint64 draws)
{
    std::vector<qint64> withDelay;
    for (int n = Game::MainLow; n <= Game::MainHigh; ++n)
        countDelay(withDelay, delay[size_t(n)]);
    addObserved(rows, withDelay);
    // expected is the pool size times (1 - p)^delay, or 0 when the delay exceeds draws, matching
    // observed's "this delay or more".
    for (Row& row : rows)
        row.expected = FairDraw::expectedDelayCount(FairDraw::MainNumbers, row.delay, draws);
}

void addDuetFairFigures(std::vector<Row>& rows, const DuetDelays& delay, qint64 draws)
{
    std::vector<qint64> withDelay;
    for (int i = Game::MainLow; i < Game::MainHigh; ++i)
        for (int j = i + 1; j <= Game::MainHigh; ++j)
            countDelay(withDelay, delay[size_t(i)][size_t(j)]);
    addObserved(rows, withDelay);
    // The same figure for duets: DuetCount times (1 - q)^delay.
    for (Row& row : rows)
        row.expected = FairDraw::expectedDuetDelayCount(row.delay, draws);
}
}
