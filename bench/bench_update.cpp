// The update's check of a downloaded archive: read the whole 32767-draw file and test every
// record, as happens before a download may replace the archive.
#include "BenchSupport.h"
#include "archive/DrawRules.h"
#include "base/Files.h"

static void BM_UpdateDownloadCheck(benchmark::State& state)
{
    bench::enterLargeArchive();
    bench::timed(state, [] {
        QByteArray bytes;
        const bool read = Files::readAll(QStringLiteral("estrazioni.dat"), bytes);
        benchmark::DoNotOptimize(read && DrawRules::isInstallableArchive(bytes));
    });
}
BENCHMARK(BM_UpdateDownloadCheck)->Unit(benchmark::kMillisecond);
