#pragma once
// Shared set-up of the benchmarks: a working folder with the 32767-draw simulated archive,
// the program's windows over it, and the floor every case is compared with.
#include <benchmark/benchmark.h>
#include <chrono>

class TForm1;

namespace bench {
// Creates (once) the working folder with "estrazioni.dat" of 32767 draws and enters it.
void enterLargeArchive();
// The program's windows, created once over the large archive.
TForm1& form1();
// Seconds of one floor run: read the whole file and count the main numbers once.
double floorSeconds();
// Runs the floor itself; returns a checksum so the work is not optimised away.
long long floorRun();

// Times `work` per iteration and reports its ratio to the floor as the counter "x_floor".
template <typename Work>
void timed(benchmark::State& state, Work work)
{
    const double floor = floorSeconds();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        work();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (state.iterations() > 0)
        state.counters["x_floor"] = elapsed.count() / double(state.iterations()) / floor;
}
}
