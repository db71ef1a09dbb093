// "My tickets" through the real windows: rows typed in place and kept beside the archive (and in
// its versions), the check's grids and verdict, the line on the main window, import, export,
// print and save.
#include "archive/TicketFile.h"
#include "archive/Versions.h"
#include "base/Game.h"
#include "main/Unit1.h"
#include "platform/Messages.h"
#include "platform/Printing.h"
#include "platform/TextGrid.h"
#include "support/Pdf.h"
#include "support/TestSupport.h"
#include "windows/TicketsWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

using namespace testing;

namespace {
const QString W = QStringLiteral("TTickets");
const QByteArray SystemAndRow = "1 2 3 4 5 6 + 1 2 3 # system\n10 20 30 40 50 + 3 4\n";

void writeTwoDraws()
{
    ArchiveBuilder()
        .draw("01/03/2024", {1, 2, 3, 4, 5}, {1, 2})
        .draw("08/03/2024", {1, 2, 10, 20, 30}, {1, 3})
        .writeTo(Game::archiveFile());
}

TTickets& open(App& app)
{
    app.form1().findChild<QAction*>(QStringLiteral("MyTickets"))->trigger();
    auto* w = qobject_cast<TTickets*>(app.window(W));
    Q_ASSERT(w && w->isVisible());
    return *w;
}

// Types `text` into the open cell editor in place of what it holds and presses Return.
void typeIntoEditor(TTickets& w, const QString& text)
{
    auto* editor = w.TicketGrid->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::qWait(1);
    QCoreApplication::processEvents();
}

// Types `text` into the cell editor that AddTicket opened and presses Return.
void typeNewRow(TTickets& w, const QString& text)
{
    click(w.AddTicket);
    typeIntoEditor(w, text);
}

// Opens the editor of a cell as the player does (F2 on it) and types `text` there.
void typeInCell(TTickets& w, int row, int column, const QString& text)
{
    const QModelIndex cell = w.TicketGrid->model()->index(row, column);
    w.TicketGrid->setFocus();
    w.TicketGrid->setCurrentIndex(cell);
    QTest::keyClick(w.TicketGrid, Qt::Key_F2);
    typeIntoEditor(w, text);
}

QString cell(const TTickets& w, int row, int column)
{
    return w.TicketGrid->model()->index(row, column).data().toString();
}

int rowCount(const TTickets& w) { return w.TicketGrid->model()->rowCount(); }

// A cell shown as holding no row.
bool marked(const TTickets& w, int row)
{
    return w.TicketGrid->model()->index(row, TTickets::NumbersColumn).data(Qt::BackgroundRole).isValid();
}

// The tip shown when the mouse rests on the cell; empty when none is.
QString tipOver(QAbstractItemView* view, int row, int column)
{
    const QPoint at = view->visualRect(view->model()->index(row, column)).center();
    QHelpEvent rest(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(view->viewport(), &rest);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QStringList gridRows(const TextGrid* grid)
{
    QStringList out;
    for (int r = 1; r < grid->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->columns(); ++c)
            cells << grid->cellText(c, r);
        out << cells.join(u'|');
    }
    return out;
}
}

class TestTicketsWindow : public QObject {
    Q_OBJECT
private slots:
    void rowsAreEditedInPlaceKeptAndUndone();
    void mistypedRowStaysMarkedUntilCorrected();
    void aSyndicatesRowsOpenAndOtherLinesStay();
    void fileNotTakenWholeIsLeftAlone();
    void checkFillsTheGridsTheVerdictAndTheMainLine();
    void importExportPrintAndSave();
    void cutLabelsShowWholeUnderTheMouse();
};

void TestTicketsWindow::rowsAreEditedInPlaceKeptAndUndone()
{
    WorkDir dir;
    writeTwoDraws();
    App app;
    MessageCapture messages;
    TTickets& w = open(app);
    QCOMPARE(rowCount(w), 0);

    typeNewRow(w, QStringLiteral("5,12,20,30,40,3,7"));
    QCOMPARE(cell(w, 0, TTickets::NumbersColumn), QStringLiteral("5 12 20 30 40 + 3 7"));
    QCOMPARE(readFile(TicketFile::playerFile()), QByteArray("5 12 20 30 40 + 3 7\n"));

    // A new row left empty goes away.
    click(w.AddTicket);
    QTest::keyClick(w.TicketGrid->viewport()->findChild<QLineEdit*>(), Qt::Key_Escape);
    QTest::qWait(1);
    QCOMPARE(rowCount(w), 1);

    typeNewRow(w, QStringLiteral("1 2 3 4 5 6 + 1 2 3 # system"));
    QCOMPARE(cell(w, 1, TTickets::RowsColumn), QStringLiteral("18 (system)"));
    typeInCell(w, 0, TTickets::NumbersColumn, QStringLiteral("5 12 20 30 41 + 3 7"));
    QCOMPARE(readFile(TicketFile::playerFile()), QByteArray("5 12 20 30 41 + 3 7\n1 2 3 4 5 6 + 1 2 3 # system\n"));
    w.TicketGrid->setCurrentIndex(w.TicketGrid->model()->index(0, 0));
    click(w.RemoveTicket);
    QCOMPARE(readFile(TicketFile::playerFile()), QByteArray("1 2 3 4 5 6 + 1 2 3 # system\n"));
    QCOMPARE(messages.take(), QStringList());

    // Every change was kept in the rows' own history, never the archive's: Ctrl+Z in the window
    // gives the rows back, one edit at a time, and the grid follows.
    QString done, why;
    bool nothing = false;
    QVERIFY(!Versions::undoLast(Game::archiveFile(), done, nothing, why) && nothing);
    w.TicketGrid->setFocus();
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(messages.take(), QStringList{"Undone: your rows: row 1 removed."});
    QCOMPARE(readFile(TicketFile::playerFile()), QByteArray("5 12 20 30 41 + 3 7\n1 2 3 4 5 6 + 1 2 3 # system\n"));
    QCOMPARE(rowCount(w), 2);
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(readFile(TicketFile::playerFile()), QByteArray("5 12 20 30 40 + 3 7\n1 2 3 4 5 6 + 1 2 3 # system\n"));
    QCOMPARE(cell(w, 0, TTickets::NumbersColumn), QStringLiteral("5 12 20 30 40 + 3 7"));
    messages.take();
}

// A row typed wrong stays in its cell as typed, marked, with the reason beside it; the file gets
// it only once it is a row. A line of the file that is no row is shown so too, and kept.
void TestTicketsWindow::mistypedRowStaysMarkedUntilCorrected()
{
    WorkDir dir;
    writeTwoDraws();
    const QByteArray file = "10 20 30 40 50 + 3 4\n1 2 3 x 5 + 1 2 # mum\n";
    writeFile(TicketFile::playerFile(), file);
    MessageCapture messages;
    App app;
    TTickets& w = open(app);
    QCOMPARE(rowCount(w), 2);
    QCOMPARE(cell(w, 1, TTickets::NumbersColumn), QStringLiteral("1 2 3 x 5 + 1 2"));
    QCOMPARE(cell(w, 1, TTickets::LabelColumn), QStringLiteral("mum"));
    QCOMPARE(cell(w, 1, TTickets::RowsColumn), QStringLiteral("no row"));
    QVERIFY(marked(w, 1) && !marked(w, 0));
    QCOMPARE(w.TicketProblem->text(), QStringLiteral("Row 2 (line 2 of schedine.txt) is no row: \"x\" is not a "
                                                     "number. The line stays as it is until you correct it."));

    typeNewRow(w, QStringLiteral("5 12 20 30 51 + 3 7"));
    QCOMPARE(rowCount(w), 3);
    QCOMPARE(cell(w, 2, TTickets::NumbersColumn), QStringLiteral("5 12 20 30 51 + 3 7"));
    QVERIFY(marked(w, 2) && cell(w, 2, TTickets::RowsColumn) == QStringLiteral("not saved"));
    QCOMPARE(w.TicketProblem->text(),
             QStringLiteral("Row 3 is not saved: main number 51 is outside 1-50. Correct it, or remove it."));
    typeInCell(w, 2, TTickets::LabelColumn, QStringLiteral("lucky"));
    // A row made wrong keeps its line as it was until it is right again.
    typeInCell(w, 0, TTickets::NumbersColumn, QStringLiteral("10 20 30 40"));
    QCOMPARE(w.TicketProblem->text(),
             QStringLiteral("Row 1 is not saved: 4 numbers: a row has 5 main numbers and 2 Euronumbers; a system row "
                            "puts a + before its Euronumbers. Correct it, or remove it."));
    QCOMPARE(readFile(TicketFile::playerFile()), file);

    // Corrected, each goes to its line: the typed row at the end, with the label typed beside it.
    // The check leaves the marked rows out and names a row by its place in the grid.
    typeInCell(w, 2, TTickets::NumbersColumn, QStringLiteral("5 12 20 30 50 + 3 7"));
    QCOMPARE(readFile(TicketFile::playerFile()), file + "5 12 20 30 50 + 3 7 # lucky\n");
    click(w.CheckTickets);
    QCOMPARE(gridRows(w.TicketResultGrid), QStringList{"08/03/2024|3|2+1|5 12 [20] [30] 50 + [3] 7|lucky"});
    typeInCell(w, 1, TTickets::NumbersColumn, QStringLiteral("1 2 3 4 5 + 1 2"));
    typeInCell(w, 0, TTickets::NumbersColumn, QStringLiteral("10 20 30 40 49 + 3 4"));
    QVERIFY(!marked(w, 0) && !marked(w, 1) && !marked(w, 2));
    QVERIFY(w.TicketProblem->isHidden());
    QCOMPARE(readFile(TicketFile::playerFile()),
             QByteArray("10 20 30 40 49 + 3 4\n1 2 3 4 5 + 1 2 # mum\n5 12 20 30 50 + 3 7 # lucky\n"));

    // A row typed wrong outlives a reading of the file changed meanwhile (an undo, another copy).
    typeNewRow(w, QStringLiteral("1 2 3"));
    writeFile(TicketFile::playerFile(), "7 8 9 10 11 + 1 2\n");
    click(app.form1().SpeedButton1);
    QCOMPARE(rowCount(w), 2);
    QCOMPARE(cell(w, 1, TTickets::NumbersColumn), QStringLiteral("1 2 3"));
    QVERIFY(marked(w, 1));
    QCOMPARE(messages.take(), QStringList());
}

// 100,000 rows between comments, blank lines and a line that is no row, with CR LF ends: all
// open; an edit, an add and a remove change their own line only.
void TestTicketsWindow::aSyndicatesRowsOpenAndOtherLinesStay()
{
    WorkDir dir;
    writeTwoDraws();
    QByteArrayList lines{"\xEF\xBB\xBF# syndicate of the bar, 2024", ""};
    for (int i = 0; i < 100000; ++i) {
        lines << QByteArray::number(1 + i % 45) + ",46,47,48,49,1,2 # " + QByteArray::number(i);
        if (i == 50000)
            lines << "# half way"
                  << "1 2 3 4 99 + 1 2  # no row";
    }
    const auto fileOf = [](const QByteArrayList& l) { return l.join("\r\n") + "\r\n"; };
    writeFile(TicketFile::playerFile(), fileOf(lines));
    MessageCapture messages;
    App app;
    TTickets& w = open(app);
    QCOMPARE(rowCount(w), 100001);
    QCOMPARE(w.rows().size(), size_t(100000));
    QCOMPARE(w.TicketProblem->text(), QStringLiteral("Row 50002 (line 50005 of schedine.txt) is no row: main number "
                                                     "99 is outside 1-50. The line stays as it is until you correct "
                                                     "it."));

    typeInCell(w, 70000, TTickets::NumbersColumn, QStringLiteral("1 2 3 4 5 + 1 2"));
    lines[70003] = "1 2 3 4 5 + 1 2 # 69999";
    QCOMPARE(readFile(TicketFile::playerFile()), fileOf(lines));
    typeNewRow(w, QStringLiteral("6 7 8 9 10 + 3 4"));
    lines << "6 7 8 9 10 + 3 4";
    QCOMPARE(readFile(TicketFile::playerFile()), fileOf(lines));
    w.TicketGrid->setCurrentIndex(w.TicketGrid->model()->index(1, 0));
    click(w.RemoveTicket);
    lines.removeAt(3);
    QCOMPARE(readFile(TicketFile::playerFile()), fileOf(lines));
    QCOMPARE(rowCount(w), 100001);
    QCOMPARE(messages.take(), QStringList());
}

// A rows file the window cannot take whole is named with the reason, shown as no rows to change,
// and never written.
void TestTicketsWindow::fileNotTakenWholeIsLeftAlone()
{
    const QString why = QStringLiteral("it is larger than 32 MB, the most a rows file may hold");
    for (const bool pagemap : {false, true}) { // the pagemap reports no size
        WorkDir dir;
        writeTwoDraws();
        const QString file = TicketFile::playerFile();
        if (pagemap) {
            QVERIFY(QFile::link(QStringLiteral("/proc/self/pagemap"), file));
        } else {
            QFile large(file);
            QVERIFY(large.open(QIODevice::WriteOnly) && large.write("1 2 3 4 5 + 1 2\n") > 0 &&
                    large.resize(TicketFile::LargestFile + 1));
        }
        const QFileInfo before(file);
        MessageCapture messages;
        App app;
        TTickets& w = open(app);
        const QString reason =
            QStringLiteral("Your rows cannot be read from %1: %2. The file is left as it is; nothing here changes it.")
                .arg(file, why);
        QCOMPARE(messages.take(), QStringList{reason});
        QVERIFY(w.TicketsReadOnly->isVisible());
        QCOMPARE(w.TicketsReadOnly->text(), reason);
        QCOMPARE(rowCount(w), 0);
        QVERIFY(!w.AddTicket->isEnabled() && !w.RemoveTicket->isEnabled() && !w.ImportTickets->isEnabled() &&
                !w.ExportTickets->isEnabled());
        click(w.CheckTickets);
        QCOMPARE(messages.take(),
                 QStringList{QStringLiteral("Your rows cannot be checked: %1 cannot be read (%2).").arg(file, why)});
        const QFileInfo after(file);
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.lastModified(), before.lastModified());
    }
}

void TestTicketsWindow::checkFillsTheGridsTheVerdictAndTheMainLine()
{
    WorkDir dir;
    writeTwoDraws();
    writeFile(TicketFile::playerFile(), SystemAndRow);
    App app;
    MessageCapture messages;
    auto* yourRows = app.get<QLabel>("TForm1", "YourRows");
    QCOMPARE(yourRows->text(), QStringLiteral("Your rows: best 3+1, row 2")); // the last draw is shown
    click(app.form1().SpeedButton1);
    QCOMPARE(yourRows->text(), QStringLiteral("Your rows: best 5+2, row 1"));

    TTickets& w = open(app);
    // By default the last draw only.
    click(w.CheckTickets);
    QVERIFY(w.CheckFrom->text().isEmpty() && w.CheckTo->text().isEmpty()); // still "the last draw" next time
    QCOMPARE(gridRows(w.TicketResultGrid), (QStringList{"08/03/2024|1|2+2|[1] [2] 3 4 5 6 + [1] 2 [3]|system",
                                                        "08/03/2024|2|3+1|[10] [20] [30] 40 50 + [3] 4|"}));
    QCOMPARE(w.TicketSummary->cellText(1, 8), QStringLiteral("1"));     // 3+1
    QCOMPARE(w.TicketSummary->cellText(1, 10), QStringLiteral("4"));    // 2+2
    QCOMPARE(w.TicketSummary->cellText(2, 18), QStringLiteral("5.87")); // 0+0: 19 rows x P(0) P(0)

    // Both draws: the first draw's 0+0 is listed only with every result.
    w.CheckFrom->setText(QStringLiteral("1/3/2024"));
    click(w.CheckTickets);
    QCOMPARE(w.TicketResultGrid->rows() - 1, 3);
    QCOMPARE(w.TicketSummary->cellText(1, 1), QStringLiteral("1"));     // 5+2
    QCOMPARE(w.TicketSummary->cellText(1, 5), QStringLiteral("10"));    // 4+1
    QCOMPARE(w.TicketSummary->cellText(2, 14), QStringLiteral("5.73")); // 1+1
    click(w.ShowAllResults);
    QCOMPARE(w.TicketResultGrid->rows() - 1, 4);
    QVERIFY2(w.TicketVerdict->text().startsWith(
                 QStringLiteral("3 or more main numbers: 2 times (a system row counts once a draw); a fair draw "
                                "expects 0.028 (chance of 2 or more: less than 1 %). Your rows did better")),
             qPrintable(w.TicketVerdict->text()));
    QCOMPARE(messages.take(), QStringList());

    // Dates that are no dates, or the wrong way round, are refused before anything is read.
    w.CheckFrom->setText(QStringLiteral("31/02/2024"));
    click(w.CheckTickets);
    w.CheckFrom->setText(QStringLiteral("09/03/2024"));
    w.CheckTo->setText(QStringLiteral("08/03/2024"));
    click(w.CheckTickets);
    QCOMPARE(messages.take(), (QStringList{"\"31/02/2024\" is no date: write it as dd/mm/yyyy, e.g. 28/06/2024.",
                                           "The first date comes after the last one."}));

    // With no draw left on show, the main window names no result.
    const ScopedQuestionSink yes([](const QString&) { return true; });
    app.form1().findChild<QAction*>(QStringLiteral("StartOver"))->trigger();
    QVERIFY(yourRows->isHidden());
    QCOMPARE(messages.take(), QStringList());
}

void TestTicketsWindow::importExportPrintAndSave()
{
    WorkDir dir;
    writeTwoDraws();
    writeFile(dir.file("rows.txt"), "1 2 3 4 5 6 + 1 2 3 # system\n1 2 3\n10 20 30 40 50 + 3 4\n");
    App app;
    MessageCapture messages;
    TTickets& w = open(app);
    {
        FileChoice choice(dir.file("rows.txt"));
        click(w.ImportTickets);
    }
    QCOMPARE(messages.take(),
             QStringList{QStringLiteral("2 rows imported from %1.\nLeft out, 1 lines that are no rows:\nline 2: 3 "
                                        "numbers: a row has 5 main numbers and 2 Euronumbers; a system row puts a + "
                                        "before its Euronumbers")
                             .arg(dir.file("rows.txt"))});
    QCOMPARE(readFile(TicketFile::playerFile()), SystemAndRow);
    {
        FileChoice choice(dir.file("out.txt"));
        click(w.ExportTickets);
    }
    QCOMPARE(readFile(dir.file("out.txt")), SystemAndRow);

    w.CheckFrom->setText(QStringLiteral("01/03/2024"));
    click(w.CheckTickets);
    {
        FileChoice choice(dir.file("result.txt"));
        click(w.SaveTickets);
    }
    const QString saved = QString::fromUtf8(readFile(dir.file("result.txt")));
    QVERIFY2(saved.contains(QRegularExpression(QStringLiteral("\\n4\\+1 +10 +0\\.0017\\n"))), qPrintable(saved));
    QVERIFY(saved.contains(w.TicketVerdict->text()));
    QVERIFY(saved.contains(QStringLiteral("01/03/2024  row 1  5+2  [1] [2] [3] [4] [5] 6 + [1] [2] 3  system")));
    Printing::ScopedPdfRedirect printing(dir.path());
    click(w.PrintTickets);
    QCOMPARE(printing.files().size(), 1);
    const QString printed = pdfText(printing.files().constFirst()).simplified();
    QVERIFY2(printed.contains(QStringLiteral("08/03/2024 row 2 3+1 [10] [20] [30] 40 50 + [3] 4")),
             qPrintable(printed));
    QVERIFY(printed.contains(QStringLiteral("since a fair draw favours no row."))); // broken, not cut
}

// A label too long for its column is shown whole as a tip, in the rows grid and in the results;
// a cell shown whole gets none.
void TestTicketsWindow::cutLabelsShowWholeUnderTheMouse()
{
    WorkDir dir;
    writeTwoDraws();
    const QString label =
        QStringLiteral("birthdays of the whole family, the dog, and the day we met, %1").arg(QString(40, u'x'));
    writeFile(TicketFile::playerFile(), "1 2 3 4 5 + 1 2 # " + label.toUtf8() + "\n");
    App app;
    TTickets& w = open(app);
    click(w.CheckTickets);
    QCOMPARE(tipOver(w.TicketResultGrid, 0, 0), QString()); // the date is shown whole
    QCOMPARE(tipOver(w.TicketGrid, 0, TTickets::LabelColumn), label);
    QCOMPARE(tipOver(w.TicketResultGrid, 0, 4), label);
}

QTEST_MAIN(TestTicketsWindow)
#include "test_tickets_window.moc"
