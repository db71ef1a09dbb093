// The analytic sheet's calculations as operations of the main window: single numbers and duets
// by delay over the whole archive, left in the named result arrays.
#include "base/Errors.h"
#include "main/Unit1.h"
#include "stats/AnalyticDelays.h"

static_assert(StatsResults::DelayTableSize > Game::MaxArchiveDraws,
              "every delay of the largest archive needs an entry in the tables indexed by delay");

namespace {
// The record count of the open archive, read before anything else: with no archive open this
// fails. A file that has grown past the draws a delay can count (the editor may append to a full
// archive) is refused rather than read with delays that no longer fit.
qint32 countForSheet(ArchiveState& archive)
{
    const qint64 count = archive.openRecordCount();
    if (count > Game::MaxArchiveDraws)
        throw InOutError(tooManyDrawsMessage());
    return qint32(count);
}

QString dateOf(const RawRecord& draw) { return QString::fromLatin1(draw.dateChars(), draw.dateLength()); }
}

void TForm1::calcolaanaliticoestratti()
{
    const qint32 last = countForSheet(*this);
    NumberDelay.fill(0);
    for (QString& date : LastDrawnDate)
        date.clear();
    MaxDelay = 0;
    SheetDraws = 0;

    const std::vector<RawRecord> draws = readPeriodAgain(1, last);
    SheetDraws = qint32(draws.size());
    if (draws.empty())
        return;
    const AnalyticDelays::Singles singles = AnalyticDelays::singles(draws);
    for (int n = Game::MainLow; n <= Game::MainHigh; ++n)
        NumberDelay[size_t(n)] = qint16(singles.delay[size_t(n)]);
    for (int n = 0; n <= 90; ++n)
        if (singles.lastDraw[size_t(n)] != AnalyticDelays::Never)
            LastDrawnDate[size_t(n)] = dateOf(draws[size_t(singles.lastDraw[size_t(n)])]);
    MaxDelay = qint16(singles.maxDelay);
}

void TForm1::calcolaanaliticoambi()
{
    const qint32 last = countForSheet(*this);
    for (auto& row : DuetDelay)
        row.fill(0);
    for (auto& row : DuetLastDate)
        for (QString& date : row)
            date.clear();
    DuetMaxDelay = 0;
    SheetDraws = 0;

    const std::vector<RawRecord> draws = readPeriodAgain(1, last);
    SheetDraws = qint32(draws.size());
    if (draws.empty())
        return;
    const AnalyticDelays::Duets duets = AnalyticDelays::duets(draws);
    for (int i = Game::MainLow; i < Game::MainHigh; ++i)
        for (int j = i + 1; j <= Game::MainHigh; ++j) {
            DuetDelay[size_t(i)][size_t(j)] = qint16(duets.delay[size_t(i)][size_t(j)]);
            const qint32 at = duets.lastDraw[size_t(i)][size_t(j)];
            if (at != AnalyticDelays::Never)
                DuetLastDate[size_t(i)][size_t(j)] = dateOf(draws[size_t(at)]);
        }
    DuetMaxDelay = qint16(duets.maxDelay);
}
