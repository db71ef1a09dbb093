// The update's check of a downloaded archive: read the whole 32767-draw file and test every
// record, as happens before a download may replace the archive. The download's draws are one a
// day from 01/01/1936, so that every one lies within the years a draw may have and all are
// checked.
#include "BenchSupport.h"
#include "archive/DrawRules.h"
#include "archive/SimulatedDraws.h"
#include "base/Files.h"

#include <QDate>
#include <QFile>

static void BM_UpdateDownloadCheck(benchmark::State& state)
{
    bench::enterLargeArchive();
    std::vector<TDrawRecord> draws = SimulatedDraws::make(32767);
    for (size_t i = 0; i < draws.size(); ++i)
        draws[i].DateText = QDate(1936, 1, 1).addDays(qint64(i)).toString(QStringLiteral("dd/MM/yyyy"));
    SimulatedDraws::write(QStringLiteral("estrazioni3.dat"), draws);
    QByteArray bytes;
    if (!Files::readAll(QStringLiteral("estrazioni3.dat"), bytes) || !DrawRules::isInstallableArchive(bytes)) {
        state.SkipWithError("the download is not installable");
        return;
    }
    bench::timed(state, [] {
        QByteArray read;
        const bool ok = Files::readAll(QStringLiteral("estrazioni3.dat"), read);
        benchmark::DoNotOptimize(ok && DrawRules::isInstallableArchive(read));
    });
    QFile::remove(QStringLiteral("estrazioni3.dat"));
}
BENCHMARK(BM_UpdateDownloadCheck)->Unit(benchmark::kMillisecond);
