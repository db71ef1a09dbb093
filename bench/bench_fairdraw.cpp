// The fair-draw figures over the whole 32767-draw archive, each run reading the file as the
// windows will.
#include "BenchSupport.h"
#include "archive/RecordFile.h"
#include "main/Unit1.h"
#include "stats/FairnessFigures.h"
#include "stats/WalkForward.h"
#include "windows/FairnessWindow.h"

#include <QAction>

namespace {
std::vector<RawRecord> wholeArchive()
{
    RecordFile file;
    file.bind(QStringLiteral("estrazioni.dat"));
    file.open();
    return file.readRaw(file.recordCount());
}
}

// Everything the fair-draw check shows: per-number rows of both pools, X², gaps, duets never drawn.
static void BM_FairDraw_CheckFigures(benchmark::State& state)
{
    bench::enterLargeArchive();
    bench::timed(state, [] {
        const FairnessFigures::Figures f = FairnessFigures::compute(wholeArchive());
        benchmark::DoNotOptimize(f.main.fairness.pValue);
    });
}
BENCHMARK(BM_FairDraw_CheckFigures)->Unit(benchmark::kMillisecond);

// The wizard's walk-forward test from draw 100 to the last but one, middle balance.
static void BM_FairDraw_WalkForward(benchmark::State& state)
{
    bench::enterLargeArchive();
    bench::timed(state, [] {
        const WalkForward::Result r = WalkForward::run(wholeArchive(), 100, 3);
        benchmark::DoNotOptimize(r.meanHits);
    });
}
BENCHMARK(BM_FairDraw_WalkForward)->Unit(benchmark::kMillisecond);

// The main menu's "Fair-draw check" as the user picks it: read, compute, fill the grid, the
// labels and the gap chart, show the window.
static void BM_FairDraw_OpenWindow(benchmark::State& state)
{
    bench::enterLargeArchive();
    TForm1& form1 = bench::form1();
    QAction* entry = form1.findChild<QAction*>(QStringLiteral("FairDrawCheck"));
    bench::timed(state, [&] {
        entry->trigger();
        benchmark::DoNotOptimize(form1.fairness->ChiSquareMain);
    });
    form1.fairness->hide();
}
BENCHMARK(BM_FairDraw_OpenWindow)->Unit(benchmark::kMillisecond);
