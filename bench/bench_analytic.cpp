// The analytic sheet on the 32767-draw archive: each calculation, and each button's whole click
// (calculation and grid filled).
#include "BenchSupport.h"
#include "main/Unit1.h"
#include "windows/Unit5.h"

static void BM_Analytic_SingleNumbers(benchmark::State& state)
{
    TForm1& f = bench::form1();
    bench::timed(state, [&f] {
        f.calcolaanaliticoestratti();
        benchmark::DoNotOptimize(f.MaxDelay);
    });
}
BENCHMARK(BM_Analytic_SingleNumbers);

static void BM_Analytic_Duets(benchmark::State& state)
{
    TForm1& f = bench::form1();
    bench::timed(state, [&f] {
        f.calcolaanaliticoambi();
        benchmark::DoNotOptimize(f.DuetMaxDelay);
    });
}
BENCHMARK(BM_Analytic_Duets);

static void BM_Analytic_SingleNumbersClick(benchmark::State& state)
{
    TForm1& f = bench::form1();
    bench::timed(state, [&f] { f.stat2->SpeedButton1Click(); });
}
BENCHMARK(BM_Analytic_SingleNumbersClick);

static void BM_Analytic_DuetClick(benchmark::State& state)
{
    TForm1& f = bench::form1();
    bench::timed(state, [&f] { f.stat2->SpeedButton2Click(); });
}
BENCHMARK(BM_Analytic_DuetClick);

// The two views in turn, as a user switching between them: the grid changes row count each time.
static void BM_Analytic_SwitchViews(benchmark::State& state)
{
    TForm1& f = bench::form1();
    bench::timed(state, [&f] {
        f.stat2->SpeedButton2Click();
        f.stat2->SpeedButton1Click();
    });
}
BENCHMARK(BM_Analytic_SwitchViews);
