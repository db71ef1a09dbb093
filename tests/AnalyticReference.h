#pragma once
// Reference of the analytic sheet written straight from the rules, for the tests to compare with:
// an absence counter per number advanced draw by draw, and each duet looked for backwards from
// the newest draw. Slow and simple on purpose.
#include "archive/DrawRecord.h"

#include <QStringList>
#include <array>
#include <map>
#include <vector>

namespace reference {

struct Singles {
    std::array<int, 51> delay{};
    std::array<QString, 91> date; // of the last draw holding the number
    int maxDelay = 0;             // largest counter right after an increment
};

inline Singles singles(const std::vector<TDrawRecord>& draws)
{
    Singles r;
    for (const TDrawRecord& d : draws) {
        for (int n = 1; n <= 50; ++n) {
            ++r.delay[size_t(n)];
            if (r.delay[size_t(n)] > r.maxDelay)
                r.maxDelay = r.delay[size_t(n)];
        }
        for (int pos = 1; pos <= 5; ++pos) {
            const int n = d.Numbers[size_t(pos)];
            if (n >= 1 && n <= 50)
                r.delay[size_t(n)] = 0;
            if (n >= 0 && n <= 90)
                r.date[size_t(n)] = d.DateText;
        }
    }
    return r;
}

inline bool holds(const TDrawRecord& d, int n)
{
    for (int pos = 1; pos <= 5; ++pos)
        if (d.Numbers[size_t(pos)] == n)
            return true;
    return false;
}

struct Duets {
    std::array<std::array<int, 51>, 51> delay{};
    std::array<std::array<QString, 51>, 51> date;
    int maxDelay = 0;
};

inline Duets duets(const std::vector<TDrawRecord>& draws)
{
    Duets r;
    const int count = int(draws.size());
    for (int i = 1; i <= 49; ++i)
        for (int j = i + 1; j <= 50; ++j) {
            int k = count - 1;
            while (k >= 0 && !(holds(draws[size_t(k)], i) && holds(draws[size_t(k)], j)))
                --k;
            r.delay[size_t(i)][size_t(j)] = count - 1 - k;
            if (k >= 0)
                r.date[size_t(i)][size_t(j)] = draws[size_t(k)].DateText;
            r.maxDelay = std::max(r.maxDelay, count - 1 - k);
        }
    return r;
}

// The rows the sheet shows below its header, largest delay first: "delay|text|date".
inline QStringList singleRows(const std::vector<TDrawRecord>& draws)
{
    const Singles s = singles(draws);
    std::map<int, std::pair<QString, int>, std::greater<>> groups; // delay -> (text, highest number)
    for (int n = 1; n <= 50; ++n)
        if (s.delay[size_t(n)] > 0) {
            auto& g = groups[s.delay[size_t(n)]];
            g.first += QStringLiteral(" %1").arg(n);
            g.second = n;
        }
    QStringList rows;
    for (const auto& [delay, group] : groups)
        rows << QStringLiteral("%1|%2|%3").arg(delay).arg(group.first.left(50), s.date[size_t(group.second)]);
    return rows;
}

inline QStringList duetRows(const std::vector<TDrawRecord>& draws)
{
    const Duets s = duets(draws);
    std::map<int, std::pair<QString, QString>, std::greater<>> groups; // delay -> (text, date)
    for (int i = 1; i <= 49; ++i)
        for (int j = i + 1; j <= 50; ++j)
            if (s.delay[size_t(i)][size_t(j)] > 0) {
                auto& g = groups[s.delay[size_t(i)][size_t(j)]];
                g.first += QStringLiteral("(%1 %2)").arg(i).arg(j);
                g.second = s.date[size_t(i)][size_t(j)].left(10);
            }
    QStringList rows;
    for (const auto& [delay, group] : groups)
        rows << QStringLiteral("%1|%2|%3").arg(delay).arg(group.first, group.second);
    return rows;
}
}
