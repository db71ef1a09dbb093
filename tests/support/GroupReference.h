#pragma once
// A plain reference for the group search, written straight from what its figures mean:
// among E examined draws with hits at examined draws h1 < ... < hF (counted from 1), the
// frequency is F, the actual delay E - hF (E without hits), and the historical delay the
// longest run of misses before, between and after the hits.
#include "archive/DrawRecord.h"
#include "support/CoreSupport.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <random>
#include <vector>

namespace testing {

struct GroupFigures {
    QList<int> hitDraws; // indexes into the archive
    int examined = 0;
    int delay = 0;
    int maxDelay = 0;
    int frequency = 0;
};

inline GroupFigures referenceGroupSearch(const std::vector<TDrawRecord>& draws, const QSet<int>& group, int minimum,
                                         int firstYear)
{
    QList<int> examined;
    for (int i = 0; i < int(draws.size()); ++i)
        if (draws[size_t(i)].DateText.mid(6, 4).toInt() >= firstYear)
            examined << i;
    QList<int> h; // 1-based positions among the examined draws
    GroupFigures out;
    for (int k = 0; k < examined.size(); ++k) {
        const TDrawRecord& d = draws[size_t(examined[k])];
        int count = 0;
        for (int pos = 1; pos <= 5; ++pos)
            count += group.contains(d.Numbers[size_t(pos)]) ? 1 : 0;
        if (count >= minimum) {
            h << k + 1;
            out.hitDraws << examined[k];
        }
    }
    const int e = int(examined.size());
    out.examined = e;
    out.frequency = int(h.size());
    if (h.isEmpty()) {
        out.delay = e;
        out.maxDelay = e;
        return out;
    }
    out.delay = e - h.last();
    out.maxDelay = std::max(h.first() - 1, e - h.last());
    for (int k = 1; k < h.size(); ++k)
        out.maxDelay = std::max(out.maxDelay, h[k] - h[k - 1] - 1);
    return out;
}

// The report the search should leave: two lines per hit, then the summary.
inline QStringList referenceReport(const std::vector<TDrawRecord>& draws, const GroupFigures& f)
{
    QStringList lines;
    for (int i : f.hitDraws) {
        const TDrawRecord& d = draws[size_t(i)];
        lines << QString(16, u'*') + d.DateText;
        QStringList five, two;
        for (int pos = 1; pos <= 5; ++pos)
            five << QString::number(d.Numbers[size_t(pos)]);
        for (int pos = 6; pos <= 7; ++pos)
            two << QString::number(d.Numbers[size_t(pos)]);
        lines << five.join(u'-') + QStringLiteral("----") + two.join(u'-');
    }
    lines << QStringLiteral(" ") << QStringLiteral("Examined draws: %1").arg(f.examined)
          << QStringLiteral("Actual delay : %1").arg(f.delay) << QStringLiteral("Frequency : %1").arg(f.frequency);
    return lines;
}

// Random draws for comparisons with the reference: years around 2012, dates with and without
// leading zeros, numbers a little outside 1..50 and now and then a number twice.
inline std::vector<TDrawRecord> randomDraws(std::mt19937& rng, int count)
{
    std::uniform_int_distribution<int> year(2009, 2015), day(1, 28), month(1, 12), number(-1, 52), euro(1, 8),
        coin(0, 9);
    std::vector<TDrawRecord> draws;
    for (int i = 0; i < count; ++i) {
        TDrawRecord d;
        const int dd = day(rng), mm = month(rng), yy = year(rng);
        d.DateText = coin(rng) == 0
                         ? QStringLiteral("%1/%2/%3").arg(dd).arg(mm).arg(yy)
                         : QStringLiteral("%1/%2/%3").arg(dd, 2, 10, QChar(u'0')).arg(mm, 2, 10, QChar(u'0')).arg(yy);
        for (int pos = 1; pos <= 5; ++pos)
            d.Numbers[size_t(pos)] = qint16(number(rng));
        if (coin(rng) == 0)
            d.Numbers[3] = d.Numbers[1];
        d.Numbers[6] = qint16(euro(rng));
        d.Numbers[7] = qint16(euro(rng));
        draws.push_back(d);
    }
    return draws;
}

// Five draws of 2012 in which the group {5, 12} with minimum 2 hits the first and the fourth.
inline ArchiveBuilder groupWorkedExample()
{
    return ArchiveBuilder()
        .draw("06/04/2012", {5, 12, 20, 30, 40}, {1, 2})
        .draw("13/04/2012", {1, 2, 3, 4, 6}, {3, 4})
        .draw("20/04/2012", {5, 7, 8, 9, 10}, {5, 6})
        .draw("27/04/2012", {12, 5, 44, 45, 46}, {7, 8})
        .draw("04/05/2012", {11, 13, 14, 15, 16}, {1, 3});
}

inline QSet<int> randomGroup(std::mt19937& rng)
{
    std::uniform_int_distribution<int> size(0, 50), number(1, 50);
    QSet<int> group;
    const int wanted = size(rng);
    while (group.size() < wanted)
        group.insert(number(rng));
    return group;
}
}
