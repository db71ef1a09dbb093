#include "BenchSupport.h"
#include "archive/ArchiveState.h"
#include "main/Unit1.h"
#include "stats/Tickets.h"
#include "windows/TicketsWindow.h"

#include <QFile>
#include <QRandomGenerator>
#include <algorithm>

// A player's 100 rows, ten of them system rows (6 to 10 main numbers, 3 to 5 Euronumbers).
static std::vector<TicketFile::Ticket> hundredRows()
{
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
    return rows;
}

// The rows checked against every draw of the 32767-draw archive: every category's hits and the
// verdict, whose exact law over so many draws is the longest to work out.
static void BM_Tickets_Check_100RowsWholeArchive(benchmark::State& state)
{
    bench::enterLargeArchive();
    ArchiveState archive;
    archive.reopenArchive();
    const std::vector<RawRecord> draws = archive.readPeriod(1, qint32(archive.DrawFile.recordCount()));
    const std::vector<TicketFile::Ticket> rows = hundredRows();
    bench::timed(state, [&] {
        const Tickets::Check c = Tickets::check(draws, rows);
        benchmark::DoNotOptimize(c.hits[0] + c.threeOrMore);
    });
    state.counters["draws"] = double(draws.size());
}
BENCHMARK(BM_Tickets_Check_100RowsWholeArchive)->Unit(benchmark::kMillisecond);

namespace {
// A syndicate's rows file: 100,000 rows with labels, a comment line first.
QByteArray syndicateRows(char first)
{
    QByteArray out = QByteArray("# syndicate ") + first + '\n';
    QRandomGenerator random(9);
    for (int i = 0; i < 100000; ++i) {
        QList<int> main;
        while (main.size() < 5)
            if (const int n = random.bounded(1, 51); !main.contains(n))
                main << n;
        for (int n : main)
            out += QByteArray::number(n) + ' ';
        out += "+ " + QByteArray::number(random.bounded(1, 5)) + ' ' + QByteArray::number(random.bounded(5, 9)) +
               " # member " + QByteArray::number(i % 40) + '\n';
    }
    return out;
}

void writeRows(const QByteArray& bytes)
{
    QFile file(TicketFile::playerFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}
}

// The rows file of 100,000 rows read and every line taken apart, as the window and
// --check-tickets do.
static void BM_Tickets_Read_100000Rows(benchmark::State& state)
{
    bench::enterLargeArchive();
    writeRows(syndicateRows('a'));
    bench::timed(state, [&] {
        QByteArray bytes;
        QString why;
        if (!TicketFile::readFile(TicketFile::playerFile(), bytes, why))
            std::abort();
        const TicketFile::Result rows = TicketFile::read(bytes);
        benchmark::DoNotOptimize(rows.tickets.size());
    });
    QFile::remove(TicketFile::playerFile());
}
BENCHMARK(BM_Tickets_Read_100000Rows)->Unit(benchmark::kMillisecond);

// "My tickets" opening the 100,000 rows: read, shown in its grid, and the main window's line of
// the best row in the draw shown. The file changes between runs, so each run reads it anew.
static void BM_Tickets_Window_Open_100000Rows(benchmark::State& state)
{
    bench::enterLargeArchive();
    TForm1& form1 = bench::form1();
    const QByteArray files[2] = {syndicateRows('a'), syndicateRows('b')};
    form1.tickets->reloadIfChanged(); // built before the runs
    int next = 0;
    bench::timed(state, [&] {
        state.PauseTiming();
        writeRows(files[next]);
        next = 1 - next;
        state.ResumeTiming();
        if (!form1.tickets->reloadIfChanged() || form1.tickets->rows().size() != 100000)
            std::abort();
    });
    QFile::remove(TicketFile::playerFile());
    form1.tickets->reloadIfChanged();
}
BENCHMARK(BM_Tickets_Window_Open_100000Rows)->Unit(benchmark::kMillisecond);

// The same rows over the last 500 draws, a player's usual period: the verdict's law of one draw
// over the rows' union of numbers (nearly all 50) weighs most here.
static void BM_Tickets_Check_100RowsOver500Draws(benchmark::State& state)
{
    bench::enterLargeArchive();
    ArchiveState archive;
    archive.reopenArchive();
    const qint32 last = qint32(archive.DrawFile.recordCount());
    const std::vector<RawRecord> draws = archive.readPeriod(last - 499, last);
    const std::vector<TicketFile::Ticket> rows = hundredRows();
    bench::timed(state, [&] {
        const Tickets::Check c = Tickets::check(draws, rows);
        benchmark::DoNotOptimize(c.hits[0] + c.threeOrMore);
    });
    state.counters["draws"] = double(draws.size());
    state.counters["simulated"] = Tickets::check(draws, rows).simulated ? 1 : 0;
}
BENCHMARK(BM_Tickets_Check_100RowsOver500Draws)->Unit(benchmark::kMillisecond);

namespace {
// A syndicate's `count` rows of 5 + 2, every 500th a system row (7 or 8 main numbers, 3
// Euronumbers): together they cover every main number.
std::vector<TicketFile::Ticket> syndicateTickets(int count)
{
    QRandomGenerator random(11);
    std::vector<TicketFile::Ticket> rows;
    for (int i = 0; i < count; ++i) {
        const bool system = i % 500 == 0;
        TicketFile::Ticket t;
        for (int want = system ? 7 + i / 500 % 2 : 5; int(t.main.size()) < want;)
            if (const int n = random.bounded(1, 51); std::find(t.main.begin(), t.main.end(), n) == t.main.end())
                t.main.push_back(n);
        for (int want = system ? 3 : 2; int(t.euro.size()) < want;)
            if (const int n = random.bounded(1, 9); std::find(t.euro.begin(), t.euro.end(), n) == t.euro.end())
                t.euro.push_back(n);
        rows.push_back(t);
    }
    return rows;
}
}

// A syndicate's rows checked over the last 500 draws (range(1) == 500) or every draw of the
// archive (0): the categories' hits and the verdict, whose cost must not grow with the rows.
static void BM_Tickets_Check_Syndicate(benchmark::State& state)
{
    bench::enterLargeArchive();
    ArchiveState archive;
    archive.reopenArchive();
    const qint32 last = qint32(archive.DrawFile.recordCount());
    const qint32 first = state.range(1) > 0 ? last - qint32(state.range(1)) + 1 : 1;
    const std::vector<RawRecord> draws = archive.readPeriod(first, last);
    const std::vector<TicketFile::Ticket> rows = syndicateTickets(int(state.range(0)));
    Tickets::Check c;
    bench::timed(state, [&] {
        c = Tickets::check(draws, rows);
        benchmark::DoNotOptimize(c.hits[0] + c.threeOrMore);
    });
    state.counters["draws"] = double(draws.size());
    state.counters["simulated"] = c.simulated ? 1 : 0;
}
BENCHMARK(BM_Tickets_Check_Syndicate)
    ->ArgsProduct({{1000, 10000, 100000}, {500, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
