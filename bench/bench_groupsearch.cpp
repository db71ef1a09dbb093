#include "BenchSupport.h"
#include "archive/ArchiveState.h"
#include "main/Unit1.h"
#include "platform/ReportBox.h"
#include "stats/GroupSearch.h"
#include "windows/Unit3.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Ten numbers spread over the rows and final digits.
const int TenNumbers[] = {3, 7, 12, 18, 24, 29, 33, 38, 41, 50};

}

// The search itself over the whole archive: one read of every record, then the scan.
static void BM_GroupSearch_Core_TenNumbersMinimum2(benchmark::State& state)
{
    bench::enterLargeArchive();
    GroupSearch::Selection selected{};
    for (int n : TenNumbers)
        selected[size_t(n)] = true;
    ArchiveState archive;
    archive.reopenArchive();
    const qint32 count = qint32(archive.DrawFile.recordCount());
    bench::timed(state, [&] {
        archive.reopenArchive();
        const std::vector<RawRecord> records = archive.readPeriod(1, count);
        benchmark::DoNotOptimize(GroupSearch::search(records, selected, 2, 2012).frequency);
    });
}
BENCHMARK(BM_GroupSearch_Core_TenNumbersMinimum2)->Unit(benchmark::kMillisecond);

// "Start searching" as the user clicks it, until the report and the figures are on screen.
static void searchClick(benchmark::State& state, const char* minimum, bool tenNumbers)
{
    TForm1& f = bench::form1();
    Tstat1& w = *f.stat1;
    f.Puliscistat1();
    if (tenNumbers)
        for (int n : TenNumbers)
            w.pClick(n);
    w.RadioButton1->setChecked(true);
    w.Edit1->setText(QString::fromLatin1(minimum));
    w.show();
    QApplication::processEvents();
    bench::timed(state, [&w] {
        w.SpeedButton21->click();
        QApplication::processEvents();
    });
    state.counters["report_lines"] = double(w.re1->lineCount());
    state.counters["hits"] = double(f.GroupFrequency);
}

static void BM_GroupSearch_Click_TenNumbersMinimum2(benchmark::State& state) { searchClick(state, "2", true); }
BENCHMARK(BM_GroupSearch_Click_TenNumbersMinimum2)->Unit(benchmark::kMillisecond);

// The worst case: minimum 0 lists every draw of the archive.
static void BM_GroupSearch_Click_MinimumZeroEveryDraw(benchmark::State& state) { searchClick(state, "0", false); }
BENCHMARK(BM_GroupSearch_Click_MinimumZeroEveryDraw)->Unit(benchmark::kMillisecond);
