#include "BenchSupport.h"
#include "main/Unit1.h"

#include <QLineEdit>

static void BM_Floor_ReadAndCount(benchmark::State& state)
{
    bench::enterLargeArchive();
    bench::timed(state, [] { benchmark::DoNotOptimize(bench::floorRun()); });
}
BENCHMARK(BM_Floor_ReadAndCount);

// A date that no draw carries, in a month that has draws: exact scan and candidate scan both
// read the whole archive.
static void BM_DateSearch_FullMiss(benchmark::State& state)
{
    TForm1& f = bench::form1();
    bench::timed(state, [&f] {
        f.Edit1->setText(QStringLiteral("31"));
        f.Edit2->setText(QStringLiteral("02"));
        f.Edit3->setText(QStringLiteral("2013"));
        f.BitBtn1Click();
    });
}
BENCHMARK(BM_DateSearch_FullMiss);

BENCHMARK_MAIN();
