// The import preview's work on a results file of 32767 lines: read and check every row, then
// merge the draws into an empty archive. Once for the program's own export, once for a file
// laid out as results sites do (byte-order mark, semicolons, named columns, quoted and packed
// fields, extra columns, newest first).
#include "BenchSupport.h"
#include "archive/Export.h"
#include "archive/Import.h"
#include "archive/ResultsFile.h"
#include "archive/SimulatedDraws.h"
#include "main/Unit1.h"
#include "windows/ImportWindow.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace {
// The simulated draws, one a day from 01/01/1936: 32767 of them stay within the years a draw
// may have.
std::vector<TDrawRecord> draws(int count)
{
    std::vector<TDrawRecord> out = SimulatedDraws::make(count);
    for (size_t i = 0; i < out.size(); ++i)
        out[i].DateText = QDate(1936, 1, 1).addDays(qint64(i)).toString(QStringLiteral("dd/MM/yyyy"));
    return out;
}

QByteArray exported()
{
    std::vector<RawRecord> records;
    for (const TDrawRecord& d : draws(32767))
        records.push_back(d.toRaw());
    return Export::csv(records);
}

QByteArray siteLayout()
{
    const std::vector<TDrawRecord> rows = draws(32766);
    QByteArray out("\xEF\xBB\xBF"
                   "Concorso;Data;Giorno;Numeri;Euronumeri;Montepremi\r\n");
    for (size_t i = rows.size(); i-- > 0;) {
        const TDrawRecord& d = rows[i];
        out += QByteArray::number(qulonglong(i + 1)) + ';' + d.DateText.toLatin1().replace('/', '.') + ";venerdì;\"";
        for (int pos = 1; pos <= 5; ++pos)
            out += QByteArray::number(d.Numbers[size_t(pos)]) + (pos < 5 ? "-" : "\";");
        out += QByteArray::number(d.Numbers[6]) + ' ' + QByteArray::number(d.Numbers[7]) + ";\"1.234.567,00\"\r\n";
    }
    return out;
}

void preview(benchmark::State& state, const QByteArray& file)
{
    bench::enterLargeArchive();
    const int draws = Import::merge({}, ResultsFile::read(file)).added;
    if (draws < 32766) {
        state.SkipWithError("the file did not give its draws");
        return;
    }
    bench::timed(state, [&file] {
        const ResultsFile::Result read = ResultsFile::read(file);
        const Import::Outcome outcome = Import::merge({}, read);
        benchmark::DoNotOptimize(outcome.added);
    });
}
}

static void BM_Import_ExportedFile(benchmark::State& state) { preview(state, exported()); }
BENCHMARK(BM_Import_ExportedFile)->Unit(benchmark::kMillisecond);

static void BM_Import_SiteLayout(benchmark::State& state) { preview(state, siteLayout()); }
BENCHMARK(BM_Import_SiteLayout)->Unit(benchmark::kMillisecond);

// What the user waits for after choosing the file: the preview window over the 32767-draw
// archive reads the program's export of 32767 draws, merges it and lists every row.
static void BM_Import_PreviewWindow(benchmark::State& state)
{
    TForm1& f = bench::form1();
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("bench-results.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(exported()) < 0) {
        state.SkipWithError("cannot write the results file");
        return;
    }
    file.close();
    bench::timed(state, [&f, &path] { f.importer->preview(path); });
    f.importer->ImportCancelClick();
    QFile::remove(path);
}
BENCHMARK(BM_Import_PreviewWindow)->Unit(benchmark::kMillisecond);

// Files that are no results at all must be turned down quickly and in little memory: one line
// of 8 MB holding 3 million comma-separated numbers, and 10 MB of junk lines.
static void refused(benchmark::State& state, const QByteArray& file)
{
    bench::timed(state, [&file] {
        const ResultsFile::Result read = ResultsFile::read(file);
        benchmark::DoNotOptimize(read.rejected.size());
    });
}

static void BM_Import_HugeLine(benchmark::State& state)
{
    QByteArray line;
    line.reserve(8 << 20);
    for (int i = 0; i < 3'000'000; ++i)
        line += QByteArray::number(i % 50 + 1) + ',';
    refused(state, line + '\n');
}
BENCHMARK(BM_Import_HugeLine)->Unit(benchmark::kMillisecond);

static void BM_Import_JunkLines(benchmark::State& state)
{
    // Rows that look like draws enough for the columns to be found, each spoilt another way.
    QByteArray file("18/01/2013,5,12,20,30,40,3,7\n");
    for (int i = 0; file.size() < 10 << 20; ++i)
        file += QByteArray::number(i % 28 + 1) + "/01/2013,5,12,20,30," + QByteArray::number(i % 200) + ",3,7,x\"|" +
                QByteArray(i % 40, '\x01') + '\n';
    refused(state, file);
}
BENCHMARK(BM_Import_JunkLines)->Unit(benchmark::kMillisecond);

// A results file of junk lines read as a stream: a few draws that give the columns away, then
// one-character lines to 10 MB or 60 MB. Besides the time, the growth of the peak resident size
// while it is read (peak_MB), the file itself included.
namespace {
qint64 peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

void shortJunk(benchmark::State& state, qsizetype megabytes)
{
    resetPeak();
    const qint64 before = peakKilobytes();
    QByteArray file;
    for (int day = 1; day <= 28; ++day)
        file += QByteArray::number(day).rightJustified(2, '0') + "/01/2013,5,12,20,30,40,3,7\n";
    file += QByteArray("x\n").repeated((megabytes << 20) / 2);
    bench::timed(state, [&file] {
        const ResultsFile::Result read = ResultsFile::read(file);
        benchmark::DoNotOptimize(read.rejectedLeftOut);
    });
    state.counters["peak_MB"] = double(peakKilobytes() - before) / 1024.0;
}
}

static void BM_Import_ShortJunkLines10MB(benchmark::State& state) { shortJunk(state, 10); }
BENCHMARK(BM_Import_ShortJunkLines10MB)->Unit(benchmark::kMillisecond);

static void BM_Import_ShortJunkLines60MB(benchmark::State& state) { shortJunk(state, 60); }
BENCHMARK(BM_Import_ShortJunkLines60MB)->Unit(benchmark::kMillisecond)->Iterations(2);
