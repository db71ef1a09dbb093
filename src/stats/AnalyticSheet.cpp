#include "stats/AnalyticSheet.h"

#include <algorithm>

namespace AnalyticSheet {

namespace {
// Whether delay v has an entry in tables of `size` entries.
bool fits(int v, size_t size) { return v >= 1 && size_t(v) < size; }

template <typename Date>
std::vector<Row> rowsOf(std::span<const QString> text, int maxDelay, Date dateOf)
{
    std::vector<Row> rows;
    for (qint64 v = std::min<qint64>(maxDelay, qint64(text.size()) - 1); v >= 1; --v)
        if (!text[size_t(v)].isEmpty())
            rows.push_back(Row{int(v), text[size_t(v)], dateOf(int(v))});
    return rows;
}
}

void groupSingles(const NumberDelays& delay, int maxDelay, std::span<QString> text, std::span<qint16> highest)
{
    std::fill(text.begin(), text.end(), QString());
    std::fill(highest.begin(), highest.end(), qint16(0));
    // Numbers in increasing order, each added to the group of its delay: a group lists its
    // numbers in increasing order and ends with the highest of them.
    for (int n = Game::MainLow; n <= Game::MainHigh; ++n) {
        const int v = delay[size_t(n)];
        if (v > maxDelay || !fits(v, text.size()) || !fits(v, highest.size()))
            continue;
        QString& group = text[size_t(v)];
        if (group.size() < CellLimit)
            group = (group + u' ' + QString::number(n)).left(CellLimit);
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
            text[size_t(v)] += u'(' + QString::number(i) + u' ' + QString::number(j) + u')';
            date[size_t(v)] = lastDate[size_t(i)][size_t(j)].left(DateLimit);
        }
}

std::vector<Row> singleRows(std::span<const QString> text, std::span<const qint16> highest,
                            const NumberDates& lastDrawnDate, int maxDelay)
{
    return rowsOf(text, maxDelay, [&](int v) {
        const int n = size_t(v) < highest.size() ? highest[size_t(v)] : 0;
        return n >= 0 && size_t(n) < lastDrawnDate.size() ? lastDrawnDate[size_t(n)] : QString();
    });
}

std::vector<Row> duetRows(std::span<const QString> text, std::span<const QString> date, int maxDelay)
{
    return rowsOf(text, maxDelay, [&](int v) { return size_t(v) < date.size() ? date[size_t(v)] : QString(); });
}
}
