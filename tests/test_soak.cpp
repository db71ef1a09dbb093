/*
 * Builds a work folder with an archive of 600 simulated draws, starts one App, fills the three
 * edit fields of the main window and then presses a fixed list of 35 buttons across the main
 * window and its statistic windows, a hundred rounds over. The resident size from /proc (and,
 * under AddressSanitizer, the live heap) is taken after round ten and after round one hundred, and
 * neither may grow by more than 5 MB. Every round runs on the same App, so windows, caches and
 * data stay alive between rounds. At the end the five statistic windows must be hidden.
 */
#include "main/Unit1.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <unistd.h>

// Under AddressSanitizer the bytes the program holds on the heap are known exactly; they are
// checked beside the resident size, which also counts the sanitizer's own bookkeeping.
#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
// The count covers only live allocations, so the sanitizer's quarantine and shadow memory do not
// inflate it the way they inflate the resident size.
static qint64 heapBytes() { return qint64(__sanitizer_get_current_allocated_bytes()); }
#else
// -1 marks the count as unknown, and the heap check in the test is then skipped.
static qint64 heapBytes() { return -1; }
#endif

using namespace testing;

// Opens every window, runs every statistic and closes the windows again, round after round:
// the program's resident memory must settle rather than grow.
class SoakTest : public QObject {
    Q_OBJECT

    static qint64 residentBytes()
    {
        // statm lists sizes in pages, and the second field is the resident set; it is multiplied
        // by the page size to give bytes. If the file cannot be opened the result is -1, which
        // fails the first > 0 check.
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (!statm.open(QIODevice::ReadOnly))
            return -1;
        const QList<QByteArray> fields = statm.readAll().split(' ');
        return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
    }

    struct Step {
        const char* window;
        const char* control;
    };

    // A failing QVERIFY2 here returns only from run, not from the test slot, so the caller has to
    // ask QTest::currentTestFailed after each round. Disabled buttons are passed over rather than
    // treated as a failure. The final processEvents lets the events posted by the clicks run
    // before the next round starts.
    static void run(App& app, const std::vector<Step>& steps)
    {
        for (const Step& s : steps) {
            QAbstractButton* b =
                app.get<QAbstractButton>(QString::fromLatin1(s.window), QString::fromLatin1(s.control));
            QVERIFY2(b, qPrintable(QStringLiteral("%1/%2").arg(s.window, s.control)));
            if (b->isEnabled())
                QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        }
        QCoreApplication::processEvents();
    }

private slots:
    void hundredRoundsOfEveryWindowKeepMemoryFlat()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(600).writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        // The fields are set once, before any round, and every round reuses them.
        app.get<QLineEdit>("TForm1", "Edit1")->setText("05");
        app.get<QLineEdit>("TForm1", "Edit2")->setText("10");
        app.get<QLineEdit>("TForm1", "Edit3")->setText("2012");
        const std::vector<Step> round{
            {"TForm1", "SpeedButton5"},    {"Tritardi", "SpeedButton7"}, {"Tritardi", "SpeedButton2"},
            {"Tritardi", "BitBtn1"},       {"TForm1", "SpeedButton19"},  {"TRitardieuro", "SpeedButton3"},
            {"TRitardieuro", "BitBtn1"},   {"TForm1", "SpeedButton11"},  {"Tstat2", "SpeedButton1"},
            {"Tstat2", "SpeedButton2"},    {"Tstat2", "SpeedButton4"},   {"TForm1", "SpeedButton8"},
            {"Tstat1", "SpeedButton21"},   {"Tstat1", "SpeedButton20"},  {"Tstat1", "SpeedButton22"},
            {"TForm1", "SpeedButton20"},   {"Tconsecutivi", "BitBtn1"},  {"Tconsecutivi", "Button2"},
            {"Tconsecutivi", "Button3"},   {"Tconsecutivi", "Button4"},  {"Tconsecutivi", "BitBtn2"},
            {"TForm1", "SpeedButton17"},   {"Tdistanze", "BitBtn1"},     {"Tdistanze", "Button2"},
            {"Tdistanze", "Button3"},      {"Tdistanze", "BitBtn2"},     {"TForm1", "SpeedButton16"},
            {"Tmigliori", "SpeedButton2"}, {"Tmigliori", "BitBtn1"},     {"Tmigliori", "SpeedButton3"},
            {"TForm1", "SpeedButton7"},    {"Taggiorna", "BitBtn3"},     {"TForm1", "BitBtn1"},
            {"TForm1", "SpeedButton4"},    {"TForm1", "SpeedButton3"},
        };
        // The first rounds fill the caches (fonts, pictures, the sanitizer's quarantine of freed
        // memory): what is measured is the growth over the ninety rounds after them.
        for (int i = 0; i < 10; ++i)
            run(app, round);
        const qint64 first = residentBytes();
        const qint64 firstHeap = heapBytes();
        for (int i = 10; i < 100; ++i) {
            run(app, round);
            // Without this check a missing button would be reported on every one of the remaining
            // rounds instead of once.
            if (QTest::currentTestFailed())
                return;
        }
        const qint64 last = residentBytes();
        const qint64 lastHeap = heapBytes();
        qInfo("resident memory: %.1f MB after the tenth round, %.1f MB after the hundredth", double(first) / 1048576.0,
              double(last) / 1048576.0);
        QVERIFY(first > 0);
        // 5 * 1024 * 1024 is 5242880 bytes, spread over the ninety measured rounds.
        QVERIFY2(last - first <= 5 * 1024 * 1024, qPrintable(QStringLiteral("grew by %1 bytes").arg(last - first)));
        if (firstHeap >= 0) {
            qInfo("heap in use: %.1f MB after the tenth round, %.1f MB after the hundredth",
                  double(firstHeap) / 1048576.0, double(lastHeap) / 1048576.0);
            QVERIFY2(lastHeap - firstHeap <= 5 * 1024 * 1024,
                     qPrintable(QStringLiteral("heap grew by %1 bytes").arg(lastHeap - firstHeap)));
        }
        // The last steps of a round close the windows again, so any window left shown means a
        // close button was not reached or did not work.
        for (const char* window : {"Tritardi", "Tstat2", "Tconsecutivi", "Tdistanze", "Tmigliori"})
            QVERIFY2(app.window(QString::fromLatin1(window))->isHidden(), window);
    }
};

QTEST_MAIN(SoakTest)
#include "test_soak.moc"
