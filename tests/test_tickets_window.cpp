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
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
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

// Types `text` into the cell editor that AddTicket opened and presses Return.
void typeNewRow(TTickets& w, const QString& text)
{
    click(w.AddTicket);
    auto* editor = w.TicketGrid->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::qWait(1);
    QCoreApplication::processEvents();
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
        for (int c = 0; c < grid->columnCount(); ++c)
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
    QCOMPARE(w.TicketGrid->rowCount(), 0);

    typeNewRow(w, QStringLiteral("5,12,20,30,40,3,7"));
    QCOMPARE(w.TicketGrid->item(0, TTickets::NumbersColumn)->text(), QStringLiteral("5 12 20 30 40 + 3 7"));
    QCOMPARE(readFile(TicketFile::playerFile()), QByteArray("5 12 20 30 40 + 3 7\n"));

    // A bad row is refused with its reason and nothing is stored.
    typeNewRow(w, QStringLiteral("5 12 20 30 51 + 3 7"));
    QCOMPARE(messages.take(), QStringList{"Row 2: \"5 12 20 30 51 + 3 7\" is no row: main number 51 is outside 1-50."});
    QCOMPARE(w.TicketGrid->rowCount(), 1);

    // A new row left empty goes away.
    click(w.AddTicket);
    QTest::keyClick(w.TicketGrid->viewport()->findChild<QLineEdit*>(), Qt::Key_Escape);
    QTest::qWait(1);
    QCOMPARE(w.TicketGrid->rowCount(), 1);

    typeNewRow(w, QStringLiteral("1 2 3 4 5 6 + 1 2 3 # system"));
    QCOMPARE(w.TicketGrid->item(1, TTickets::RowsColumn)->text(), QStringLiteral("18 (system)"));
    // An edit in place of the first row, as the cell's editor commits it.
    w.TicketGrid->item(0, TTickets::NumbersColumn)->setText(QStringLiteral("5 12 20 30 41 + 3 7"));
    QTest::qWait(1);
    QCOMPARE(readFile(TicketFile::playerFile()), QByteArray("5 12 20 30 41 + 3 7\n1 2 3 4 5 6 + 1 2 3 # system\n"));
    w.TicketGrid->setCurrentCell(0, 0);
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
    QCOMPARE(w.TicketGrid->rowCount(), 2);
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(readFile(TicketFile::playerFile()), QByteArray("5 12 20 30 40 + 3 7\n1 2 3 4 5 6 + 1 2 3 # system\n"));
    QCOMPARE(w.TicketGrid->item(0, TTickets::NumbersColumn)->text(), QStringLiteral("5 12 20 30 40 + 3 7"));
    messages.take();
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
                                "expects 0.0")),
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
    QVERIFY2(saved.contains(QRegularExpression(QStringLiteral("\\n4\\+1 +10 +0\\.00\\n"))), qPrintable(saved));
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
