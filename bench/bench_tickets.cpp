#include "BenchSupport.h"
#include "archive/ArchiveState.h"
#include "stats/Tickets.h"

#include <QRandomGenerator>
#include <algorithm>

// A player's 100 rows, ten of them system rows (6 to 10 main numbers, 3 to 5 Euronumbers),
// checked against every draw of the 32767-draw archive: every category's hits and the verdict.
static void BM_Tickets_Check_100RowsWholeArchive(benchmark::State& state)
{
    bench::enterLargeArchive();
    ArchiveState archive;
    archive.reopenArchive();
    const std::vector<RawRecord> draws = archive.readPeriod(1, qint32(archive.DrawFile.recordCount()));
    QRandomGenerator random(5);
    std::vector<TicketFile::Ticket> rows;
    for (int i = 0; i < 100; ++i) {
        const bool system = i % 10 == 0;
        TicketFile::Ticket t;
        for (int want = system ? 6 + i / 25 : 5; int(t.main.size()) < want;)
            if (const int n = random.bounded(1, 51); std::find(t.main.begin(), t.main.end(), n) == t.main.end())
                t.main.push_back(n);
        for (int want = system ? 3 + i / 40 : 2; int(t.euro.size()) < want;)
            if (const int n = random.bounded(1, 9); std::find(t.euro.begin(), t.euro.end(), n) == t.euro.end())
                t.euro.push_back(n);
        rows.push_back(t);
    }
    bench::timed(state, [&] {
        const Tickets::Check c = Tickets::check(draws, rows);
        benchmark::DoNotOptimize(c.hits[0] + c.threeOrMore);
    });
    state.counters["draws"] = double(draws.size());
}
BENCHMARK(BM_Tickets_Check_100RowsWholeArchive)->Unit(benchmark::kMillisecond);
