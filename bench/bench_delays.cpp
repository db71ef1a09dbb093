// Delays and frequencies over the whole 32767-draw archive.
#include "BenchSupport.h"
#include "archive/RecordFile.h"
#include "main/Unit1.h"
#include "platform/BarChart.h"
#include "stats/Delays.h"
#include "windows/Unit14.h"
#include "windows/Unit2.h"

namespace {
// The counting alone: one read of the archive, both counts and the first group.
void coreRun(Delays::NumberRange range)
{
    // Each call opens the archive anew and reads every record, so a timed run pays for the file
    // read as well as the counting, like the floor run it is measured against.
    RecordFile file;
    file.bind(QStringLiteral("estrazioni.dat"));
    file.open();
    const std::vector<RawRecord> draws = file.readRaw(file.recordCount());
    Delays::Table delay{}, frequency{};
    qint16 maxDelay = 0, maxFrequency = 0;
    Delays::countDelays(draws, range, delay, maxDelay);
    Delays::countFrequencies(draws, range, frequency, maxFrequency);
    // Passing the first group through DoNotOptimize makes the delays it is built from a used
    // result, so the counting cannot be dropped.
    benchmark::DoNotOptimize(Delays::firstGroup(delay, range, maxDelay));
}
}

static void BM_Delays_CoreMainNumbers(benchmark::State& state)
{
    // coreRun opens "estrazioni.dat" by a relative path, so the working folder must first be the
    // one holding the 32767-draw archive.
    bench::enterLargeArchive();
    bench::timed(state, [] { coreRun(Delays::MainNumbers); });
}
BENCHMARK(BM_Delays_CoreMainNumbers);

static void BM_Delays_CoreEuronumbers(benchmark::State& state)
{
    bench::enterLargeArchive();
    bench::timed(state, [] { coreRun(Delays::Euronumbers); });
}
BENCHMARK(BM_Delays_CoreEuronumbers);

static void BM_Delays_Calcolarita1(benchmark::State& state)
{
    TForm1& f = bench::form1();
    // The order mode is set once, before timing, so each run computes under the same mode.
    f.OrderMode = QStringLiteral("rita");
    bench::timed(state, [&f] {
        // Clearing first means each run starts from an empty chart rather than one filled by the
        // previous run.
        f.ritardi->chart->clearAll();
        f.Calcolarita1();
    });
}
BENCHMARK(BM_Delays_Calcolarita1);

static void BM_Delays_Graficosecondoblocco(benchmark::State& state)
{
    TForm1& f = bench::form1();
    f.OrderMode = QStringLiteral("freq");
    f.ritardi->chart->clearAll();
    f.Calcolarita1();
    // One full calculation gives the cut value, which is put back before each run, so every run
    // starts from the same value whatever Graficosecondoblocco leaves in it.
    const qint16 cut = f.GroupCutValue;
    bench::timed(state, [&f, cut] {
        f.GroupCutValue = cut;
        f.ritardi->chart->clearAll();
        f.Graficosecondoblocco();
    });
    // Bars in both series after the last run, to show how much chart each timing covers.
    state.counters["bars"] = f.ritardi->chart->count(0) + f.ritardi->chart->count(1);
}
BENCHMARK(BM_Delays_Graficosecondoblocco);

static void BM_Delays_calcolaritaeuro(benchmark::State& state)
{
    TForm1& f = bench::form1();
    f.OrderMode = QStringLiteral("rita");
    bench::timed(state, [&f] {
        f.ritardieuro->chart->clearAll();
        f.calcolaritaeuro();
    });
}
BENCHMARK(BM_Delays_calcolaritaeuro);

// The whole click of the main window's button: clear, compute, fill the chart, show.
static void BM_Delays_SpeedButton5Click(benchmark::State& state)
{
    TForm1& f = bench::form1();
    bench::timed(state, [&f] { f.SpeedButton5Click(); });
    // form1() is shared by every benchmark, so the window opened by the click is hidden again
    // afterwards.
    f.ritardi->hide();
}
BENCHMARK(BM_Delays_SpeedButton5Click);
