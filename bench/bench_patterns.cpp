// The pattern statistics over the whole 32767-draw archive.
#include "BenchSupport.h"
#include "main/Unit1.h"
#include "windows/Unit10.h"
#include "windows/Unit11.h"
#include "windows/Unit9.h"

#include <QLineEdit>

namespace {
void wholeArchive(QLineEdit* from, QLineEdit* until)
{
    from->setText(QStringLiteral("1"));
    until->setText(QStringLiteral("32767"));
}
}

// "5 num": the calculation behind every button of the consecutive groups window.
static void BM_Consecutive_WholeArchive(benchmark::State& state)
{
    TForm1& f = bench::form1();
    wholeArchive(f.consecutivi->Edit1, f.consecutivi->Edit2);
    bench::timed(state, [&f] {
        f.calcolaconsecutivi();
        benchmark::DoNotOptimize(f.ConsecutiveDelay[1]);
    });
}
BENCHMARK(BM_Consecutive_WholeArchive);

// "Calculate" of the consecutive groups window: the calculation and its 19 bars.
static void BM_Consecutive_CalculateClick(benchmark::State& state)
{
    TForm1& f = bench::form1();
    wholeArchive(f.consecutivi->Edit1, f.consecutivi->Edit2);
    bench::timed(state, [&f] { f.consecutivi->BitBtn1Click(); });
}
BENCHMARK(BM_Consecutive_CalculateClick);

static void BM_Distances_WholeArchive(benchmark::State& state)
{
    TForm1& f = bench::form1();
    wholeArchive(f.distanze->Edit1, f.distanze->Edit2);
    bench::timed(state, [&f] {
        f.calcoladistanze();
        benchmark::DoNotOptimize(f.DistanceDelay[2]);
    });
}
BENCHMARK(BM_Distances_WholeArchive);

// "Group Distance 16 - 25": the calculation and 26 bars.
static void BM_Distances_BlockClick(benchmark::State& state)
{
    TForm1& f = bench::form1();
    wholeArchive(f.distanze->Edit1, f.distanze->Edit2);
    bench::timed(state, [&f] { f.distanze->Button3Click(); });
}
BENCHMARK(BM_Distances_BlockClick);

// The wizard's "Calculate" on the last draw: clears the delay chart, then the delays and
// frequencies of the whole archive, the first group's bars and the two rows.
static void BM_Wizard_CalculateClick(benchmark::State& state)
{
    TForm1& f = bench::form1();
    f.WizardRecNo = qint16(f.LastRecNo);
    bench::timed(state, [&f] { f.migliori->SpeedButton2Click(); });
}
BENCHMARK(BM_Wizard_CalculateClick);
