// Where the draws come from and where they go, through the real windows: the first-start panel,
// the import preview and its safe write, export from the menu, and saving or copying charts,
// the analytic sheet's grid and the group search report.
#include "support/Pdf.h"
#include "support/Restrictions.h"
#include "support/TestSupport.h"

#include "archive/SimulatedDraws.h"
#include "archive/Versions.h"
#include "base/Files.h"
#include "main/Unit1.h"
#include "platform/BarChart.h"
#include "platform/ReportBox.h"
#include "platform/TextGrid.h"

#include <QAction>
#include <QChartView>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace testing;

namespace {
// The archive's relative file name. The checks resolve it against the current directory, while
// `dir.archivePath()` is the form the status labels are matched against.
QString archive() { return QStringLiteral("estrazioni.dat"); }

// The three draws fix the three outcomes in `sample`. The 15/02 row has the same numbers and
// Euronumbers in another order, so it counts as already present. The 22/03 row differs only in its
// last number (10 against 11), so it is a conflict.
ArchiveBuilder threeDraws()
{
    ArchiveBuilder b;
    b.draw(QStringLiteral("18/01/2013"), {5, 12, 20, 30, 40}, {3, 7});
    b.draw(QStringLiteral("15/02/2013"), {49, 1, 33, 18, 27}, {8, 1});
    b.draw(QStringLiteral("22/03/2013"), {7, 44, 2, 39, 11}, {2, 6});
    return b;
}

// One row already present, one conflict, two new draws (one between the archive's, one after),
// one rejected row; newest first, as results sites often give them.
const QByteArray sample = "Data;Numeri;Euronumeri\n"
                          "05/04/2013;\"1-2-3-4-5\";\"1 2\"\n"
                          "22/03/2013;\"7-44-2-39-10\";\"2 6\"\n"
                          "01/03/2013;\"9-19-29-39-49\";\"4 5\"\n"
                          "15/02/2013;\"27-18-33-1-49\";\"1 8\"\n"
                          "08/02/2013;\"6-16-26-36-46\";\"3 9\"\n";

// This is the archive expected after confirming `sample` over `threeDraws()`: the three old draws
// plus 01/03 and 05/04, in date order although the file is newest first. 22/03 keeps its 11 and
// 08/02 is absent, since its Euronumber 9 is rejected.
ArchiveBuilder afterImport()
{
    ArchiveBuilder b;
    b.draw(QStringLiteral("18/01/2013"), {5, 12, 20, 30, 40}, {3, 7});
    b.draw(QStringLiteral("15/02/2013"), {49, 1, 33, 18, 27}, {8, 1});
    b.draw(QStringLiteral("01/03/2013"), {9, 19, 29, 39, 49}, {4, 5});
    b.draw(QStringLiteral("22/03/2013"), {7, 44, 2, 39, 11}, {2, 6});
    b.draw(QStringLiteral("05/04/2013"), {1, 2, 3, 4, 5}, {1, 2});
    return b;
}

// A missing label yields "(no Name)" instead of a null dereference, so a wrong object name fails
// the comparison with a readable value.
QString text(App& app, const char* window, const char* label)
{
    QLabel* l = app.get<QLabel>(QString::fromLatin1(window), QString::fromLatin1(label));
    return l ? l->text() : QStringLiteral("(no %1)").arg(QLatin1StringView(label));
}

// `QVERIFY2` inside a helper records the failure and returns only from this helper. The calling
// test then goes on without the action having run.
void trigger(App& app, const char* window, const char* name)
{
    QAction* action = app.get<QAction>(QString::fromLatin1(window), QString::fromLatin1(name));
    QVERIFY2(action, name);
    action->trigger();
}

// The counts of the preview: new, already present, conflicts, rejected.
QStringList counts(App& app)
{
    // The four labels are read in the order new, present, conflict, rejected, which is the order
    // every `QCOMPARE` against `counts` lists its expected values.
    return {text(app, "TImport", "NewCount"), text(app, "TImport", "PresentCount"),
            text(app, "TImport", "ConflictCount"), text(app, "TImport", "RejectedCount")};
}
}

// Each slot builds its own `WorkDir` and `App`, so no archive, window or message leaks from one
// test into the next.
class ImportWindowTest : public QObject {
    Q_OBJECT
private slots:
    void firstStartOffersThreeWays();
    void previewThenCancelOrImport();
    void rowsColumnFitsTheWidestRowNotTheLongest();
    void interruptedImportLeavesTheOldArchive();
    void chartsSaveAsPngSvgPdfAndCopy();
    void gridAndReportCopyAndSave();
};

// Three independent starts, each in a fresh directory: an empty new archive, the demo archive
// later replaced by an import, and an import chosen straight from the first-start panel.
void ImportWindowTest::firstStartOffersThreeWays()
{
    {
        WorkDir dir;
        MessageCapture messages;
        App app;
        // With no archive file on disk, the main window opens showing the first-start panel.
        auto* panel = app.get<QFrame>("TForm1", "FirstStart");
        QVERIFY(panel && panel->isVisible());
        QVERIFY2(text(app, "TForm1", "ArchiveStatus").contains(dir.archivePath()),
                 qPrintable(text(app, "TForm1", "ArchiveStatus")));
        QVERIFY(text(app, "TForm1", "FirstStartText").contains("simulated"));
        // The statistics still answer with their error and create nothing.
        click(app.get<QPushButton>("TForm1", "SpeedButton5"));
        QVERIFY(!messages.take().isEmpty());
        // Refusing the statistics must not create the archive as a side effect, and the panel must
        // stay up.
        QVERIFY(!QFile::exists(archive()) && panel->isVisible());

        click(app.get<QPushButton>("TForm1", "NewArchive"));
        // A new archive is an existing file of size zero, meaning no records at all.
        QVERIFY(QFileInfo(archive()).exists() && QFileInfo(archive()).size() == 0);
        QVERIFY(!panel->isVisible());
        QVERIFY(text(app, "TForm1", "ArchiveStatus").endsWith(dir.archivePath() + ", 0 draws"));
        QCOMPARE(messages.take(), QStringList());
    }
    {
        WorkDir dir;
        App app;
        click(app.get<QPushButton>("TForm1", "DemoArchive"));
        // Records have a fixed size, so the file length is simply the demo count times
        // `RawRecord::Size`.
        QCOMPARE(QFileInfo(archive()).size(), qint64(SimulatedDraws::DemoCount) * RawRecord::Size);
        QCOMPARE(text(app, "TForm1", "Label17"), QString::number(SimulatedDraws::DemoCount));
        // `Panelda` shows the date of the last demo draw. The expected value is rebuilt with
        // `SimulatedDraws::make`, so the simulation must produce the same draws on each call.
        QCOMPARE(text(app, "TForm1", "Panelda"), SimulatedDraws::make(SimulatedDraws::DemoCount).back().DateText);
        QVERIFY(text(app, "TForm1", "ArchiveStatus")
                    .endsWith("600 draws \u2014 all simulated: the demo archive, not real results"));
        QVERIFY(!app.get<QFrame>("TForm1", "FirstStart")->isVisible());

        // Real draws imported over the demo: offered to replace it, and that can be undone.
        const QByteArray demo = readFile(archive());
        writeFile(dir.file("draws.csv"), sample);
        MessageCapture messages;
        FileChoice choice(dir.file("draws.csv"));
        trigger(app, "TForm1", "ImportDraws");
        QVERIFY(text(app, "TImport", "Reading").contains("The archive holds 600 simulated demo draws"));
        click(app.get<QPushButton>("TImport", "ImportReplace"));
        // Replacing drops the demo entirely, leaving only the sample's four acceptable rows: five
        // rows minus the one rejected.
        QCOMPARE(messages.take(), QStringList{"The 600 demo draws were replaced: the archive holds 4 draws."});
        QCOMPARE(QFileInfo(archive()).size(), 4 * RawRecord::Size);
        QVERIFY(text(app, "TForm1", "ArchiveStatus").endsWith(", 4 draws"));
        // Undo restores the exact demo file, not just a demo of the same size.
        trigger(app, "TForm1", "UndoLastChange");
        QCOMPARE(readFile(archive()), demo);
    }
    {
        WorkDir dir;
        writeFile(dir.file("draws.csv"), sample);
        MessageCapture messages;
        App app;
        FileChoice choice(dir.file("draws.csv"));
        // `ImportFirst` on the panel opens the same preview as the menu. With no archive, every
        // valid row is new: 4, 0, 0, 1.
        click(app.get<QPushButton>("TForm1", "ImportFirst"));
        QVERIFY(app.window("TImport")->isVisible());
        QCOMPARE(counts(app), (QStringList{"4", "0", "0", "1"}));
        click(app.get<QPushButton>("TImport", "ImportConfirm"));
        QCOMPARE(QFileInfo(archive()).size(), 4 * RawRecord::Size);
        // The newest date wins even though it is the first row of the file, so the window shows
        // draws in date order, not file order.
        QCOMPARE(text(app, "TForm1", "Panelda"), QStringLiteral("05/04/2013"));
        QVERIFY(!app.get<QFrame>("TForm1", "FirstStart")->isVisible());
        QCOMPARE(
            messages.take(),
            QStringList{"Imported 4 draws: the archive holds 4 draws. 1 row was left out: 1 rejected (Euronumber 9 is "
                        "outside 1-8)."});
    }
}

// Opens the preview, cancels it, then imports for real and exports, all under one `FileChoice` for
// the import file.
void ImportWindowTest::previewThenCancelOrImport()
{
    WorkDir dir;
    threeDraws().writeTo(archive());
    writeFile(dir.file("draws.csv"), sample);
    MessageCapture messages;
    App app;
    FileChoice choice(dir.file("draws.csv"));

    trigger(app, "TForm1", "ImportDraws");
    QWidget* preview = app.window("TImport");
    QVERIFY(preview && preview->isVisible());
    // Traced through `sample`: 05/04 and 01/03 are new, 15/02 is present, 22/03 conflicts, and
    // 08/02 is rejected.
    QCOMPARE(counts(app), (QStringList{"2", "1", "1", "1"}));
    const QString reading = text(app, "TImport", "Reading");
    QVERIFY2(reading.contains("Dates read as day/month/year") && reading.contains("newest first"), qPrintable(reading));
    // Every row of the file is listed, in file order, with what becomes of it.
    QAbstractItemModel* rows = app.get<QTableView>("TImport", "Rows")->model();
    QCOMPARE(rows->rowCount(), 5);
    QStringList outcomes;
    for (int r = 0; r < rows->rowCount(); ++r)
        outcomes << rows->index(r, 0).data().toString() + ' ' + rows->index(r, 2).data().toString();
    QCOMPARE(outcomes, (QStringList{"2 new", "3 conflict", "4 new", "5 already present", "6 rejected"}));
    QVERIFY(rows->index(4, 3).data().toString().contains("Euronumber 9"));
    // The conflict's reason leads with the numbers that differ.
    QVERIFY(rows->index(1, 3).data().toString().startsWith("10 instead of 11: the archive has 22/03/2013"));
    // Line numbers and rows are shown whole; tabs as spaces.
    auto* view = app.get<QTableView>("TImport", "Rows");
    // The line-number column must at least fit its header, not just the short digits below it.
    QVERIFY(view->columnWidth(0) >= view->horizontalHeader()->sectionSizeHint(0));
    // Strictly wider than the text's advance, so no row of the file is clipped or elided.
    for (int r = 0; r < rows->rowCount(); ++r)
        QVERIFY(view->columnWidth(1) > view->fontMetrics().horizontalAdvance(rows->index(r, 1).data().toString()));

    click(app.get<QPushButton>("TImport", "ImportCancel"));
    QVERIFY(!preview->isVisible());
    // Cancel writes nothing. The archive is compared byte for byte with the original.
    QCOMPARE(readFile(archive()), threeDraws().bytes());

    // The earlier `FileChoice` is still in scope, so the second import reads the same file without
    // being asked again.
    trigger(app, "TForm1", "ImportDraws");
    click(app.get<QPushButton>("TImport", "ImportConfirm"));
    QCOMPARE(readFile(archive()), afterImport().bytes());
    QVERIFY(!preview->isVisible());
    QCOMPARE(messages.take(),
             QStringList{"Imported 2 draws: the archive holds 5 draws. 2 rows were left out: 1 in conflict with "
                         "other numbers for the same date (the archive keeps its own), 1 rejected "
                         "(Euronumber 9 is outside 1-8)."});
    QCOMPARE(text(app, "TForm1", "Label17"), QStringLiteral("5"));
    QCOMPARE(text(app, "TForm1", "Panelda"), QStringLiteral("05/04/2013"));
    QVERIFY(text(app, "TForm1", "ArchiveStatus").endsWith("5 draws"));

    // The menu's export gives back the file the import makes the same archive from.
    FileChoice exportTo(dir.file("exported"));
    // The chosen name has no suffix, and the export adds `.csv`, as the reported path shows.
    trigger(app, "TForm1", "ExportDraws");
    QCOMPARE(messages.take(), QStringList{"Exported 5 draws to " + dir.file("exported.csv")});
    // Six newlines: the header plus one line per draw, each line ending in a newline.
    QCOMPARE(readFile(dir.file("exported.csv")).count('\n'), 6);
}

// Of 40 rows, the one with the fewest characters is the widest: the rows' column still shows it whole.
void ImportWindowTest::rowsColumnFitsTheWidestRowNotTheLongest()
{
    // Forty weekly rows from 03/01/2014 with a note column. Row 20's note is 40 wide `W`s; every
    // other note is 81 characters of narrow `i`s with a tab. A width taken from the character
    // count would clip row 20.
    WorkDir dir;
    threeDraws().writeTo(archive());
    QByteArray file = "Data;Numeri;Euronumeri;Note\n";
    QDate date(2014, 1, 3);
    for (int r = 0; r < 40; ++r, date = date.addDays(7))
        file += date.toString("dd/MM/yyyy").toLatin1() + ";\"1-2-3-4-5\";\"1 2\";" +
                (r == 20 ? QByteArray(40, 'W') : QByteArray(70, 'i') + '\t' + QByteArray(10, 'i')) + '\n';
    writeFile(dir.file("draws.csv"), file);
    MessageCapture messages;
    App app;
    FileChoice choice(dir.file("draws.csv"));
    trigger(app, "TForm1", "ImportDraws");
    auto* view = app.get<QTableView>("TImport", "Rows");
    QVERIFY(view->isVisible());
    QCOMPARE(view->model()->rowCount(), 40);
    // The row number in the failure message names the clipped row.
    for (int r = 0; r < 40; ++r)
        QVERIFY2(view->columnWidth(1) >
                     view->fontMetrics().horizontalAdvance(view->model()->index(r, 1).data().toString()),
                 qPrintable(QString::number(r)));
}

// The replace step is made to fail during the confirm only. Everything checked afterwards must
// match the state before the import.
void ImportWindowTest::interruptedImportLeavesTheOldArchive()
{
    WorkDir dir;
    threeDraws().writeTo(archive());
    writeFile(dir.file("draws.csv"), sample);
    MessageCapture messages;
    App app;
    FileChoice choice(dir.file("draws.csv"));
    trigger(app, "TForm1", "ImportDraws");
    {
        // The failure lasts exactly as long as this scope, so the reads and clicks below run with
        // normal file replacement.
        const Files::ScopedReplaceFailure failing;
        click(app.get<QPushButton>("TImport", "ImportConfirm"));
    }
    const QStringList said = messages.take();
    // Exactly one message, ending with the assurance that the archive was kept.
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.front().endsWith("the archive was not changed."), qPrintable(said.front()));
    QCOMPARE(readFile(archive()), threeDraws().bytes());
    // Beside it only the history, with no version of the import that did not happen.
    QCOMPARE(QDir().entryList(QDir::Files),
             (QStringList{"draws.csv", "estrazioni.dat", "estrazioni.dat.versions.sqlite"}));
    // The failed import left no entry in the history store.
    QVERIFY(Versions::Store(archive()).list().versions.isEmpty());
    // The main window still works on the old archive.
    QCOMPARE(text(app, "TForm1", "Label17"), QStringLiteral("3"));
    // Navigating still reads the old three draws: the last date is still 22/03/2013.
    click(app.get<QPushButton>("TForm1", "SpeedButton3"));
    QCOMPARE(text(app, "TForm1", "Panelda"), QStringLiteral("22/03/2013"));
}

// Saves the delays chart in each format, checks a failed save, reads the PDF text back and copies
// the chart to the clipboard.
void ImportWindowTest::chartsSaveAsPngSvgPdfAndCopy()
{
    WorkDir dir;
    ArchiveBuilder().simulated(100).writeTo(archive());
    App app;
    // `SpeedButton5` opens the `Tritardi` window, whose chart the rest of the test uses.
    click(app.get<QPushButton>("TForm1", "SpeedButton5"));
    auto* view = app.get<QChartView>("Tritardi", "Chart1");
    QVERIFY(view && view->isVisible());
    // The first bar's label is taken before any saving, to be searched for later in the PDF's
    // text.
    const QString firstBar = BarChart::from(view)->label(0, 0);

    struct Case {
        const char* action;
        const char* file;
        QByteArray start;
    };
    // Each format is recognised by the leading bytes of its file: the PNG signature, an XML
    // declaration, a PDF header.
    for (const Case& c : {Case{"SaveChartPng", "chart.png", "\x89PNG\r\n\x1a\n"},
                          Case{"SaveChartSvg", "chart.svg", "<?xml"}, Case{"SaveChartPdf", "chart.pdf", "%PDF-"}}) {
        // Every case chooses the same base name, and each saved file gets its own suffix, so all
        // three files sit side by side.
        FileChoice choice(dir.file("chart")); // the suffix comes from the format
        trigger(app, "Tritardi", c.action);
        QVERIFY2(readFile(dir.file(c.file)).startsWith(c.start), c.file);
    }
    QVERIFY(readFile(dir.file("chart.svg")).contains("<svg"));
    // A full disk leaves the file that was there as it was, and says so.
    {
        const QByteArray before = readFile(dir.file("chart.png"));
        MessageCapture messages;
        FileChoice choice(dir.file("chart.png"));
        // The 100-byte limit makes the write fail, and `chart.png` must still hold the bytes it
        // had before.
        FileSizeLimit full(100);
        trigger(app, "Tritardi", "SaveChartPng");
        QCOMPARE(readFile(dir.file("chart.png")), before);
        QVERIFY2(messages.messages.value(0).startsWith("The chart was not saved: "),
                 qPrintable(messages.messages.join('|')));
    }
    // Drawn as text, not as a picture: the bars' labels can be read back.
    QVERIFY2(pdfText(dir.file("chart.pdf")).contains(firstBar), qPrintable(pdfText(dir.file("chart.pdf"))));
    QImage picture;
    // The clipboard is emptied first, so a stale image cannot satisfy the size check.
    QGuiApplication::clipboard()->clear();
    trigger(app, "Tritardi", "CopyChart");
    picture = QGuiApplication::clipboard()->image();
    // The copied picture has the same pixel size as a grab of the view.
    QCOMPARE(picture.size(), view->grab().size());
}

// Copies a selection from the analytic sheet's grid, saves the grid as CSV, checks a failed save
// and the mouse buttons, then saves a report as text.
void ImportWindowTest::gridAndReportCopyAndSave()
{
    WorkDir dir;
    ArchiveBuilder().simulated(100).writeTo(archive());
    MessageCapture messages;
    App app;
    // Opens `Tstat2` and fills its grid. `cellText` takes the column first and the row second.
    click(app.get<QPushButton>("TForm1", "SpeedButton11"));
    click(app.get<QPushButton>("Tstat2", "SpeedButton1"));
    auto* grid = app.get<TextGrid>("Tstat2", "StringGrid1");
    QVERIFY(grid && !grid->cellText(1, 2).isEmpty());

    grid->clearSelection();
    // Model rows 0 and 1 are the grid's rows 1 and 2, since the grid's row 0 lies outside this
    // selection's rows.
    grid->selectionModel()->select(QItemSelection(grid->model()->index(0, 0), grid->model()->index(1, 2)),
                                   QItemSelectionModel::Select); // rows 1-2, columns 0-2
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QString expected;
    // The copy is tab-separated, with a newline after every row, the last one included.
    for (int row = 1; row <= 2; ++row)
        expected += grid->cellText(0, row) + '\t' + grid->cellText(1, row) + '\t' + grid->cellText(2, row) + '\n';
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);

    FileChoice choice(dir.file("sheet.csv"));
    trigger(app, "Tstat2", "SaveGridCsv");
    const QStringList lines = QString::fromUtf8(readFile(dir.file("sheet.csv"))).split('\n');
    // Splitting on newlines gives one extra empty piece after the final newline, hence `rows() +
    // 1`.
    QCOMPARE(lines.size(), grid->rows() + 1);
    // The CSV uses commas, and its first line is the grid's row 0.
    QVERIFY(lines[0].startsWith(grid->cellText(0, 0) + ',' + grid->cellText(1, 0) + ','));
    // A full disk keeps the table saved before and names the reason.
    {
        const QByteArray before = readFile(dir.file("sheet.csv"));
        // Earlier messages are drained, so only the failed save's message is counted.
        messages.take();
        FileSizeLimit full(100);
        trigger(app, "Tstat2", "SaveGridCsv");
        QCOMPARE(readFile(dir.file("sheet.csv")), before);
        const QStringList said = messages.take();
        // The message ends with the system's reason for the failed write.
        QVERIFY2(said.size() == 1 && said[0].endsWith("File too large"), qPrintable(said.join('|')));
    }

    // The left button's release still shows the cell; the right one is the context menu's.
    const QPoint cell = grid->visualRect(grid->model()->index(1, 1)).center();
    messages.take();
    // A right-button release belongs to the context menu and must show nothing.
    QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, cell);
    QCOMPARE(messages.take(), QStringList());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    // Model index (1, 1) is grid column 1, row 2, and a left click reports that cell's text.
    QCOMPARE(messages.take(), QStringList{grid->cellText(1, 2)});

    // The `Tstat1` report is reached without opening its window.
    auto* report = app.get<ReportBox>("Tstat1", "re1");
    QVERIFY(report);
    report->clearLines();
    report->appendLines({"first line", "second line"});
    FileChoice reportTo(dir.file("report"));
    // The `.txt` suffix is added, and each line ends with a newline.
    report->saveAction()->trigger();
    QCOMPARE(readFile(dir.file("report.txt")), QByteArray("first line\nsecond line\n"));
}

// `QTEST_MAIN` supplies the application object the windows and clipboard need, then runs each
// private slot in declared order.
QTEST_MAIN(ImportWindowTest)
#include "test_import_window.moc"
