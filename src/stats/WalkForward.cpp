#include "stats/WalkForward.h"

#include "base/Game.h"
#include "stats/Wizard.h"

#include <boost/math/distributions/normal.hpp>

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

// The interval and p of the mean hits per row from the total hits T over N draws.
void judge(Result& out)
{
    const double n = double(out.drawsTested);
    const double perRow = 2 * n; // the mean per row is T / 2N
    const double t = double(out.totalHits);
    const double fairTotal = n * 2 * out.fairMean; // N draws of mean 1
    double below = 0;                              // how far under the observed total the interval reaches, in hits
    double above = 0;
    if (out.drawsTested < ExactBelow) {
        out.exact = true;
        // The law of the total: the per-draw law convolved N times (at most 5 N + 1 entries).
        const std::array<double, FairDraw::RowSize + 1> one = FairDraw::drawHitsLaw();
        std::vector<double> law{1.0};
        for (qint64 d = 0; d < out.drawsTested; ++d) {
            std::vector<double> next(law.size() + FairDraw::RowSize, 0.0);
            for (size_t i = 0; i < law.size(); ++i)
                for (size_t j = 0; j < one.size(); ++j)
                    next[i + j] += law[i] * one[j];
            law.swap(next);
        }
        // Points rounded outwards: `low` the largest total with P(T < low) <= 2.5 %, `high` the
        // smallest with P(T > high) <= 2.5 %.
        size_t low = 0, high = law.size() - 1;
        double under = 0;
        for (size_t i = 0; i < law.size() && under + law[i] <= 0.025; ++i)
            under += law[i], low = i + 1;
        double over = 0;
        for (size_t i = law.size() - 1; i > 0 && over + law[i] <= 0.025; --i)
            over += law[i], high = i - 1;
        below = double(high) - fairTotal;
        above = fairTotal - double(low);
        double tail = 0;
        for (size_t i = std::min(size_t(out.totalHits), law.size()); i < law.size(); ++i)
            tail += law[i];
        out.pValue = std::min(tail, 1.0);
    } else {
        const boost::math::normal_distribution<double> normal;
        const double spread = std::sqrt(FairDraw::drawHitsVariance() * n);
        below = above = boost::math::quantile(normal, 0.975) * spread;
        // Continuity correction: T is a whole number.
        out.pValue = boost::math::cdf(boost::math::complement(normal, (t - 0.5 - fairTotal) / spread));
    }
    const double most = FairDraw::RowSize;
    out.meanHits = t / perRow;
    out.meanLow = std::clamp((t - below) / perRow, 0.0, most);
    out.meanHigh = std::clamp((t + above) / perRow, 0.0, most);
}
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
        judge(out);
    return out;
}
}
