#include "BenchSupport.h"
#include "archive/RecordFile.h"
#include "archive/SimulatedDraws.h"
#include "main/Application.h"
#include "main/Unit1.h"
#include "platform/Messages.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <array>
#include <cstdlib>
#include <memory>

namespace bench {

void enterLargeArchive()
{
    static std::unique_ptr<QTemporaryDir> dir;
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        SimulatedDraws::write(dir->filePath(QStringLiteral("estrazioni.dat")), SimulatedDraws::make(32767));
    }
    QDir::setCurrent(dir->path());
}

TForm1& form1()
{
    static int argc = 1;
    static char name[] = "sortivo_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> app;
    static std::unique_ptr<SortivoWindows> windows;
    if (!windows) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        enterLargeArchive();
        app = std::make_unique<QApplication>(argc, argv);
        // The off-screen platform warns at every raise of a window, which would bury the figures.
        static const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                if (!text.startsWith(QLatin1String("This plugin does not support")))
                    previous(type, context, text);
            });
        static ScopedMessageSink quiet([](const QString&) {});
        static QTemporaryDir settingsDir;
        static ScopedSettingsFile settings(settingsDir.filePath(QStringLiteral("settings.ini")));
        windows = std::make_unique<SortivoWindows>();
        // The windows hold charts: they must go before the chart library's own statics, which
        // were set up while they were built and so would be destroyed first at exit.
        std::atexit([] {
            windows.reset();
            app.reset();
        });
    }
    return windows->Form1();
}

long long floorRun()
{
    RecordFile file;
    file.bind(QStringLiteral("estrazioni.dat"));
    file.open();
    const std::vector<RawRecord> records = file.readRaw(file.recordCount());
    std::array<long long, 51> counts{};
    for (const RawRecord& r : records)
        for (int pos = 1; pos <= 5; ++pos) {
            const int n = r.number(pos);
            if (n >= 1 && n <= 50)
                ++counts[size_t(n)];
        }
    // A hash of the counts, so that the work cannot be optimised away: it wraps, unsigned.
    unsigned long long sum = 0;
    for (long long c : counts)
        sum = sum * 31 + static_cast<unsigned long long>(c);
    return static_cast<long long>(sum);
}

double floorSeconds()
{
    static double seconds = [] {
        enterLargeArchive();
        constexpr int runs = 200;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < runs; ++i)
            benchmark::DoNotOptimize(floorRun());
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        return elapsed.count() / runs;
    }();
    return seconds;
}
}
