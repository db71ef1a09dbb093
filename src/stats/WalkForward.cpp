#include "stats/WalkForward.h"

#include "base/Game.h"
#include "stats/Wizard.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace WalkForward {

void History::add(const RawRecord& draw)
{
    ++m_drawsCounted;
    for (int n = Game::MainLow; n <= Game::MainHigh; ++n) // saturating, as the delay calculation's tables
        m_delay[size_t(n)] = qint16(std::min(m_delay[size_t(n)] + 1, int(std::numeric_limits<qint16>::max())));
    for (int pos = Game::FirstMainPosition; pos <= Game::LastMainPosition; ++pos) {
        const int n = draw.number(pos);
        if (!Game::isMainNumber(n))
            continue;
        m_delay[size_t(n)] = 0;
        m_frequency[size_t(n)] = qint16(std::min(m_frequency[size_t(n)] + 1, int(std::numeric_limits<qint16>::max())));
    }
}

void History::fill(std::array<qint16, 91>& delay, std::array<qint16, 91>& frequency) const
{
    std::copy(m_delay.begin() + Game::MainLow, m_delay.begin() + Game::MainHigh + 1, delay.begin() + Game::MainLow);
    std::copy(m_frequency.begin() + Game::MainLow, m_frequency.begin() + Game::MainHigh + 1,
              frequency.begin() + Game::MainLow);
}

namespace {
quint64 mask(const std::array<int, Game::MainDrawn>& row)
{
    quint64 m = 0;
    for (int n : row)
        m |= quint64(1) << n;
    return m;
}

// The main numbers of a draw as a mask (bit n).
quint64 drawnMask(const RawRecord& draw)
{
    quint64 m = 0;
    for (int pos = Game::FirstMainPosition; pos <= Game::LastMainPosition; ++pos) {
        const int n = draw.number(pos);
        m |= Game::isMainNumber(n) ? quint64(1) << n : 0;
    }
    return m;
}

// Hits of a row given as a mask of its numbers: the next draw's main positions holding one.
int hits(quint64 row, const RawRecord& draw)
{
    int caught = 0;
    for (int pos = Game::FirstMainPosition; pos <= Game::LastMainPosition; ++pos) {
        const int n = draw.number(pos);
        caught += Game::isMainNumber(n) && (row >> n & 1) ? 1 : 0;
    }
    return caught;
}

TotalLaw convolve(const TotalLaw& a, const TotalLaw& b)
{
    TotalLaw out;
    out.low = a.low + b.low;
    out.pmf.assign(a.pmf.size() + b.pmf.size() - 1, 0.0);
    for (size_t i = 0; i < a.pmf.size(); ++i)
        for (size_t j = 0; j < b.pmf.size(); ++j)
            out.pmf[i + j] += a.pmf[i] * b.pmf[j];
    const double floor = *std::max_element(out.pmf.begin(), out.pmf.end()) * 1e-40;
    size_t first = 0, last = out.pmf.size();
    while (first + 1 < last && out.pmf[first] < floor)
        ++first;
    while (last > first + 1 && out.pmf[last - 1] < floor)
        --last;
    out.pmf = std::vector<double>(out.pmf.begin() + std::ptrdiff_t(first), out.pmf.begin() + std::ptrdiff_t(last));
    out.low += qint64(first);
    return out;
}

}

// By squaring: about 2 log2(N) convolutions of trimmed laws.
TotalLaw totalHitsLaw(qint64 draws)
{
    const std::array<double, FairDraw::RowSize + 1> one = FairDraw::drawHitsLaw();
    TotalLaw base{0, std::vector<double>(one.begin(), one.end())};
    TotalLaw total{0, {1.0}};
    for (; draws > 0; draws >>= 1) {
        if ((draws & 1) != 0)
            total = convolve(total, base);
        if (draws > 1)
            base = convolve(base, base);
    }
    return total;
}

// The interval and p of the mean hits per row from the total hits T over N draws.
void judge(Result& out, const TotalLaw& law)
{
    const double n = double(out.drawsTested);
    const double perRow = 2 * n; // the mean per row is T / 2N
    const double t = double(out.totalHits);
    const double fairTotal = n * 2 * out.fairMean; // N draws of mean 1
    double sum = 0;
    for (const double x : law.pmf)
        sum += x;
    // Points rounded outwards: `low` the largest total with P(T < low) <= 2.5 %, `high` the
    // smallest with P(T > high) <= 2.5 %.
    size_t low = 0, high = law.pmf.size() - 1;
    double under = 0;
    for (size_t i = 0; i < law.pmf.size() && under + law.pmf[i] / sum <= 0.025; ++i)
        under += law.pmf[i] / sum, low = i + 1;
    double over = 0;
    for (size_t i = law.pmf.size() - 1; i > 0 && over + law.pmf[i] / sum <= 0.025; --i)
        over += law.pmf[i] / sum, high = i - 1;
    // How far under the observed total the interval reaches, and how far over it, in hits.
    const double below = double(law.low + qint64(high)) - fairTotal;
    const double above = fairTotal - double(law.low + qint64(low));
    double tail = 0;
    for (size_t i = 0; i < law.pmf.size(); ++i)
        tail += law.low + qint64(i) >= out.totalHits ? law.pmf[i] / sum : 0;
    out.pValue = std::clamp(tail, 0.0, 1.0);
    const double most = FairDraw::RowSize;
    out.meanHits = t / perRow;
    out.meanLow = std::clamp((t - below) / perRow, 0.0, most);
    out.meanHigh = std::clamp((t + above) / perRow, 0.0, most);
}

Result run(std::span<const RawRecord> draws, qint64 from, int balance)
{
    Result out;
    const qint64 count = qint64(draws.size());
    from = std::max<qint64>(from, 1);
    History history;
    Patterns::TopTenRun topTen;
    for (qint64 r = 1; r < count; ++r) { // draw r is draws[r - 1]; the next draw is draws[r]
        history.add(draws[size_t(r - 1)]);
        if (r < from)
            continue;
        const Patterns::WizardRows rows =
            topTen.pick(history.delay(), history.frequency(), balance, drawnMask(draws[size_t(r - 1)]));
        for (const quint64 row : {mask(rows.first), mask(rows.second)}) {
            const int caught = hits(row, draws[size_t(r)]);
            ++out.rowsWithHits[size_t(caught)];
            out.totalHits += caught;
        }
        ++out.drawsTested;
    }
    out.rowsTested = out.drawsTested * RowsPerDraw;
    const std::array<double, FairDraw::RowSize + 1> law = FairDraw::rowHitsLaw();
    for (size_t j = 0; j < law.size(); ++j)
        out.expectedRows[j] = double(out.rowsTested) * law[j];
    if (out.drawsTested > 0)
        judge(out, totalHitsLaw(out.drawsTested));
    return out;
}
}
