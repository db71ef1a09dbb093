#include "stats/WalkForward.h"

#include "base/Game.h"
#include "stats/Wizard.h"

#include <boost/math/distributions/normal.hpp>

#include <algorithm>
#include <cmath>

namespace WalkForward {

History::History() { m_lastDraw.fill(0); }

void History::add(const RawRecord& draw)
{
    ++m_drawsCounted;
    for (int pos = Game::FirstMainPosition; pos <= Game::LastMainPosition; ++pos) {
        const int n = draw.number(pos);
        if (!Game::isMainNumber(n))
            continue;
        m_lastDraw[size_t(n)] = m_drawsCounted;
        ++m_frequency[size_t(n)];
    }
}

void History::fill(std::array<qint16, 91>& delay, std::array<qint16, 91>& frequency) const
{
    for (int n = Game::MainLow; n <= Game::MainHigh; ++n) {
        delay[size_t(n)] = Game::saturated16(m_drawsCounted - m_lastDraw[size_t(n)]);
        frequency[size_t(n)] = Game::saturated16(m_frequency[size_t(n)]);
    }
}

namespace {
using Table = std::array<qint16, 91>;

using Row = decltype(Patterns::WizardRows::first);

int hits(const Row& row, const RawRecord& draw)
{
    int caught = 0;
    for (int pos = Game::FirstMainPosition; pos <= Game::LastMainPosition; ++pos)
        caught += std::find(row.begin(), row.end(), int(draw.number(pos))) != row.end() ? 1 : 0;
    return caught;
}
}

Result run(std::span<const RawRecord> draws, qint64 from, int balance)
{
    Result out;
    const qint64 count = qint64(draws.size());
    from = std::max<qint64>(from, 1);
    History history;
    Table delay{};
    Table frequency{};
    double sum = 0;
    double squares = 0;
    for (qint64 r = 1; r < count; ++r) { // draw r is draws[r - 1]; the next draw is draws[r]
        history.add(draws[size_t(r - 1)]);
        if (r < from)
            continue;
        history.fill(delay, frequency);
        const Patterns::WizardRows rows = Patterns::wizardRows(delay, frequency, balance);
        for (const Row* row : {&rows.first, &rows.second}) {
            const int caught = hits(*row, draws[size_t(r)]);
            ++out.rowsWithHits[size_t(caught)];
            sum += caught;
            squares += double(caught) * caught;
        }
        ++out.drawsTested;
    }
    out.rowsTested = out.drawsTested * RowsPerDraw;
    const std::array<double, FairDraw::RowSize + 1> law = FairDraw::rowHitsLaw();
    for (size_t j = 0; j < law.size(); ++j)
        out.expectedRows[j] = double(out.rowsTested) * law[j];
    if (out.rowsTested == 0)
        return out;
    const double n = double(out.rowsTested);
    out.meanHits = sum / n;
    const double variance = n > 1 ? std::max(0.0, (squares - n * out.meanHits * out.meanHits) / (n - 1)) : 0;
    const double z = boost::math::quantile(boost::math::normal_distribution<double>(), 0.975);
    const double half = z * std::sqrt(variance / n);
    out.meanLow = out.meanHits - half;
    out.meanHigh = out.meanHits + half;
    return out;
}
}
