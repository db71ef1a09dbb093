// The analytic sheet through its window: the single-number and duet views, the cell message,
// help and notice toggles, closing, printing and the failures.
#include "AnalyticReference.h"
#include "main/Unit1.h"
#include "platform/Printing.h"
#include "platform/TextGrid.h"
#include "support/TestSupport.h"
#include "windows/Unit5.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <map>

using namespace testing;

namespace {
// The analytic sheet as the user reaches it: the main window's button shows it.
struct Sheet {
    App& app;
    TextGrid* grid = nullptr;
    explicit Sheet(App& a) : app(a)
    {
        click(app.get<QPushButton>("TForm1", "SpeedButton11"));
        grid = app.get<TextGrid>("Tstat2", "StringGrid1");
    }
    QWidget* window() { return app.window("Tstat2"); }
    QPushButton* button(const char* name) { return app.get<QPushButton>("Tstat2", QString::fromLatin1(name)); }
    void single() { click(button("SpeedButton1")); }
    void duet() { click(button("SpeedButton2")); }
    QLabel* label3() { return app.get<QLabel>("Tstat2", "Label3"); }

    // The header row: the captions of the sheet's three columns and the empty fourth one they
    // were first laid out with, now holding the fair draw's figures (read by fairRows()).
    static constexpr int SheetColumns = 4;
    QString header() const
    {
        QStringList cells;
        for (int c = 0; c < SheetColumns - 1; ++c)
            cells << grid->cellText(c, 0);
        return cells.join(u'|') + u'|';
    }
    // Every row below the header, "delay|text|date|", over the sheet's three columns.
    QStringList rows() const
    {
        QStringList out;
        for (int r = 0; r < grid->rows() - 1; ++r) {
            QStringList cells;
            for (int c = 0; c < SheetColumns - 1; ++c)
                cells << text(r, c);
            out << cells.join(u'|') + u'|';
        }
        return out;
    }
    // The fair-draw columns of the filled rows: "observed expected".
    QStringList fairRows() const
    {
        QStringList out;
        for (int r = 0; r < grid->rows() - 1 && !text(r, 3).isEmpty(); ++r)
            out << text(r, 3) + u' ' + text(r, 4);
        return out;
    }
    QString text(int r, int c) const { return grid->cellText(c, r + 1); }
    // Releases the mouse over the cell of a row below the header (1 = the first).
    void releaseOver(int row, int column)
    {
        const QRect cell = grid->visualRect(grid->model()->index(row - 1, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
};

// `filled` rows as the view must show them, then empty rows up to `total` rows below the header.
QStringList expectedRows(const QStringList& filled, int total)
{
    QStringList out;
    for (const QString& row : filled)
        out << row + u'|';
    while (out.size() < total)
        out << QStringLiteral("|||");
    return out;
}

// The lines of a one-page printed PDF, rebuilt from the positions of its words: the sheet prints
// in a fixed-pitch font, so a word's left edge gives its column and its top edge its line. Lines
// that hold only spaces come back empty.
QStringList printedLines(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    p.waitForFinished(60000);
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)"[^>]*>([^<]*)</word>)re"));
    std::map<double, QString> lines; // top edge -> text
    double charWidth = 0, margin = 0;
    for (const QRegularExpressionMatch& m : word.globalMatch(QString::fromUtf8(p.readAllStandardOutput()))) {
        const double left = m.captured(1).toDouble();
        if (charWidth == 0) { // the title starts the first line at column 0
            charWidth = (m.captured(3).toDouble() - left) / double(m.captured(4).size());
            margin = left;
        }
        QString& line = lines[m.captured(2).toDouble()];
        line = line.leftJustified(int(std::lround((left - margin) / charWidth)), u' ') + m.captured(4);
    }
    double lineHeight = 1e9;
    for (auto it = lines.begin(); it != lines.end() && std::next(it) != lines.end(); ++it)
        lineHeight = std::min(lineHeight, std::next(it)->first - it->first);
    QStringList out;
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        if (it != lines.begin())
            for (long blank = std::lround((it->first - std::prev(it)->first) / lineHeight); blank > 1; --blank)
                out << QString();
        out << it->second;
    }
    return out;
}

// 8 and 29 last come out together in the oldest of three draws.
void writeThreeDraws(const QString& path)
{
    ArchiveBuilder()
        .draw("05/04/2012", {8, 29, 10, 11, 12}, {1, 2})
        .draw("12/04/2012", {10, 11, 12, 13, 14}, {3, 4})
        .draw("19/04/2012", {15, 16, 17, 18, 19}, {5, 6})
        .writeTo(path);
}

// The 47 numbers never drawn in those three draws, cut to 50 characters right after a space.
// The sheet over those three draws, shown, with its messages captured.
struct ThreeDrawSheet {
    WorkDir dir;
    bool written = (writeThreeDraws(dir.archivePath()), true);
    MessageCapture messages;
    App app;
    Sheet sheet{app};
};

const QString NeverDrawnOfThree = QStringLiteral(" 1 2 3 4 5 6 7 9 20 21 22 23 24 25 26 27 28 30 31 ");
}

class AnalyticSheetTest : public QObject {
    Q_OBJECT

    // Both views on an archive against the reference, every row of them.
    static void checkBothViews(const ArchiveBuilder& archive)
    {
        WorkDir dir;
        archive.writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        Sheet sheet(app);
        sheet.single();
        const reference::Singles singles = reference::singles(archive.draws());
        QCOMPARE(sheet.header(), QStringLiteral("Delay (Draws)|Numbers|Date Last Drawn|"));
        QCOMPARE(sheet.rows(), expectedRows(reference::singleRows(archive.draws()), singles.maxDelay));
        sheet.duet();
        QCOMPARE(sheet.header(), QStringLiteral("Delay (Draws)|Duet|Date Last Drawn|"));
        QCOMPARE(sheet.rows(),
                 expectedRows(reference::duetRows(archive.draws()), reference::duets(archive.draws()).maxDelay));
        QCOMPARE(messages.messages, QStringList());
        if (qEnvironmentVariableIsSet("SORTIVO_SCREENSHOTS")) {
            const QString folder = qEnvironmentVariable("SORTIVO_SCREENSHOTS");
            sheet.window()->grab().save(folder + QStringLiteral("/analytic-duet-%1.png").arg(archive.draws().size()));
            sheet.single();
            sheet.window()->grab().save(folder + QStringLiteral("/analytic-single-%1.png").arg(archive.draws().size()));
        }
    }

private slots:
    void showingTheSheetLeavesItsGridEmpty()
    {
        ThreeDrawSheet three;
        auto& [dir, written, messages, app, sheet] = three;
        QVERIFY(sheet.window()->isVisible());
        QCOMPARE(sheet.window()->windowTitle(),
                 QStringLiteral("Analytic Sheet showing delay of duet and single numbers"));
        QCOMPARE(sheet.grid->rows(), 4006);
        QCOMPARE(sheet.grid->columns(), 5);
        QCOMPARE(sheet.header(), QStringLiteral("|||"));
        QCOMPARE(sheet.rows().filter(QRegularExpression(QStringLiteral("[^|]"))), QStringList());
        QVERIFY(sheet.label3()->isHidden());
        QVERIFY(app.get<QPlainTextEdit>("Tstat2", "Memo1")->isHidden());
        QVERIFY(app.get<QPlainTextEdit>("Tstat2", "Memo2")->isHidden());
        QStringList captions;
        for (const char* name :
             {"SpeedButton2", "SpeedButton1", "SpeedButton3", "SpeedButton4", "SpeedButton5", "Button1"})
            captions << sheet.button(name)->text();
        QCOMPARE(captions, (QStringList{"Duet", "Single numbers", "Help", "Close", "Print", "About the printing"}));
    }

    // Beside each row, the numbers (or duets) late by that many draws or more, and 50 * 0.9^d
    // (or 1225 (243/245)^d) of a fair draw: 38, 40, 45 numbers; 1198, 1205, 1215 duets.
    void fairDrawColumnsBesideTheRows()
    {
        ThreeDrawSheet three;
        auto& [dir, written, messages, app, sheet] = three;
        sheet.single();
        QCOMPARE(sheet.grid->cellText(3, 0), QStringLiteral("Observed with this delay or more"));
        QCOMPARE(sheet.grid->cellText(4, 0), QStringLiteral("Fair draw expects"));
        QCOMPARE(sheet.fairRows(), (QStringList{"38 36.5", "40 40.5", "45 45.0"}));
        sheet.duet();
        QCOMPARE(sheet.fairRows(), (QStringList{"1198 1195.2", "1205 1205.1", "1215 1215.0"}));
    }

    // Numbers drawn together share a row; the last draw's numbers are not listed; the
    // never-drawn ones have the number of draws as delay, no date, and a cut list.
    void singleNumbersGroupedByDelay()
    {
        ThreeDrawSheet three;
        auto& [dir, written, messages, app, sheet] = three;
        sheet.single();
        const QStringList wanted{"3|" + NeverDrawnOfThree + "||", "2| 8 29|05/04/2012|",
                                 "1| 10 11 12 13 14|12/04/2012|"};
        QCOMPARE(sheet.header(), QStringLiteral("Delay (Draws)|Numbers|Date Last Drawn|"));
        QCOMPARE(sheet.rows(), wanted);
        QVERIFY(sheet.label3()->isHidden());
        sheet.single();
        QCOMPARE(sheet.rows(), wanted);
        QCOMPARE(messages.messages, QStringList());
    }

    // Releasing the mouse over a cell shows its whole text; nothing outside the cells.
    void duetViewAndTheCellMessage()
    {
        WorkDir dir;
        ArchiveBuilder()
            .draw("05/04/2012", {1, 2, 3, 4, 5}, {1, 2})
            .draw("12/04/2012", {6, 7, 8, 9, 10}, {3, 4})
            .writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        Sheet sheet(app);
        sheet.duet();
        QVERIFY(sheet.label3()->isVisible());
        QCOMPARE(sheet.label3()->text(), QStringLiteral("Delay of duet in the 5 numbers draw"));
        QString never;
        for (int i = 1; i <= 49; ++i)
            for (int j = i + 1; j <= 50; ++j)
                if (!(j <= 5 || (i >= 6 && j <= 10)))
                    never += QStringLiteral("(%1 %2)").arg(i).arg(j);
        QCOMPARE(sheet.rows(), (QStringList{"2|" + never + "||",
                                            "1|(1 2)(1 3)(1 4)(1 5)(2 3)(2 4)(2 5)(3 4)(3 5)(4 5)|05/04/2012|"}));
        QVERIFY(never.startsWith(QStringLiteral("(1 6)(1 7)")) && never.size() > 1000);

        sheet.releaseOver(1, 1);
        sheet.releaseOver(2, 2);
        sheet.releaseOver(1, 3);
        QTest::mouseClick(sheet.grid->viewport(), Qt::LeftButton, {},
                          QPoint(10, sheet.grid->rowViewportPosition(1) + sheet.grid->rowHeight(1) + 10));
        const QHeaderView* header = sheet.grid->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 5, 5));
        // Column 3 of the first row: the 1205 duets late by 2 draws or more.
        QCOMPARE(messages.take(), (QStringList{never, "05/04/2012", "1205", "Duet"}));

        sheet.single();
        QVERIFY(sheet.label3()->isHidden());
        sheet.duet();
        QVERIFY(sheet.label3()->isVisible());
    }

    void helpAndPrintingNoticeToggle()
    {
        ThreeDrawSheet three;
        auto& [dir, written, messages, app, sheet] = three;
        auto* memo1 = app.get<QPlainTextEdit>("Tstat2", "Memo1");
        auto* memo2 = app.get<QPlainTextEdit>("Tstat2", "Memo2");
        QStringList seen;
        for (int press = 0; press < 3; ++press) {
            click(sheet.button("SpeedButton3"));
            seen << sheet.button("SpeedButton3")->text() + (memo1->isVisible() ? " shown" : " hidden");
        }
        for (int press = 0; press < 2; ++press) {
            click(sheet.button("Button1"));
            seen << sheet.button("Button1")->text() + (memo2->isVisible() ? " shown" : " hidden");
        }
        QCOMPARE(seen, (QStringList{"Chiudi Istruzioni shown", "Istruzioni hidden", "Chiudi Istruzioni shown",
                                    "Chiudi Avviso shown", "Avviso Circa la Stampa hidden"}));
        QVERIFY(memo1->toPlainText().startsWith(
            QStringLiteral("THIS SHEET SHOWS THE DELAY OF DUETS \nand SINGLE NUMBERS\n\n")));
        QCOMPARE(memo2->toPlainText(),
                 QStringLiteral("Printing can be very long.\nPrepare your printer\nthen go ahead."));
    }

    // Every closing empties the rows and the group tables; the header and row count stay.
    void closingEmptiesTheRows()
    {
        ThreeDrawSheet three;
        auto& [dir, written, messages, app, sheet] = three;
        TForm1& form1 = app.form1();
        sheet.duet();
        const int rowCount = sheet.grid->rows() - 1;
        QVERIFY(!form1.DuetGroupText[3].isEmpty());
        click(sheet.button("SpeedButton4"));
        QVERIFY(!sheet.window()->isVisible());
        QCOMPARE(sheet.rows(), expectedRows({}, rowCount));
        QCOMPARE(sheet.header(), QStringLiteral("Delay (Draws)|Duet|Date Last Drawn|"));
        QVERIFY(form1.DuetGroupText[3].isEmpty() && form1.DuetGroupDate[3].isEmpty());

        click(app.get<QPushButton>("TForm1", "SpeedButton11"));
        QCOMPARE(sheet.rows(), expectedRows({}, rowCount));
        sheet.single();
        QVERIFY(!form1.DelayGroupText[3].isEmpty());
        sheet.window()->close(); // the window's own close box
        QCOMPARE(sheet.rows(), expectedRows({}, 3));
        QVERIFY(form1.DelayGroupText[3].isEmpty() && form1.DelayGroupText[2].isEmpty());
    }

    void printingWritesTitleSpacesAndRows()
    {
        ThreeDrawSheet three;
        auto& [dir, written, messages, app, sheet] = three;
        Printing::ScopedPdfRedirect printing(dir.path());
        click(sheet.button("SpeedButton5"));
        sheet.single();
        click(sheet.button("SpeedButton5"));
        const QStringList files = printing.files();
        QCOMPARE(messages.messages, QStringList());
        QCOMPARE(files.size(), 2);
        QCOMPARE(printedLines(files[0]), QStringList{"Stampa del Tabellone Analitico"});
        const QString gapBefore(11, u' '), gapAfter(12, u' ');
        QCOMPARE(printedLines(files[1]),
                 (QStringList{"Stampa del Tabellone Analitico", "", "", "3" + gapBefore + NeverDrawnOfThree.chopped(1),
                              "2" + gapBefore + " 8 29" + gapAfter + "05/04/2012",
                              "1" + gapBefore + " 10 11 12 13 14" + gapAfter + "12/04/2012"}));
    }

    void printingWithoutAPrinterSaysSo()
    {
        if (Printing::printerAvailable())
            QSKIP("this machine has a printer");
        ThreeDrawSheet three;
        auto& [dir, written, messages, app, sheet] = three;
        sheet.single();
        click(sheet.button("SpeedButton5"));
        QCOMPARE(messages.messages, QStringList{"No printer is available: the sheet cannot be printed."});
    }

    // No archive at start-up: the fill stops with the error after the header row; a duet fill
    // stops before its header and label. An archive gone by name gives an empty sheet.
    void archiveFailures()
    {
        WorkDir dir;
        {
            MessageCapture messages;
            App app;
            Sheet sheet(app);
            sheet.single();
            QCOMPARE(messages.take(), QStringList{"File not open: estrazioni.dat"});
            QCOMPARE(sheet.header(), QStringLiteral("Delay (Draws)|Numbers|Date Last Drawn|"));
            QCOMPARE(sheet.grid->rows(), 4006);
            sheet.duet();
            QCOMPARE(messages.take(), QStringList{"File not open: estrazioni.dat"});
            QCOMPARE(sheet.header(), QStringLiteral("Delay (Draws)|Numbers|Date Last Drawn|"));
            QVERIFY(sheet.label3()->isHidden());
        }
        writeThreeDraws(dir.archivePath());
        MessageCapture messages;
        App app;
        Sheet sheet(app);
        QVERIFY(QFile::remove(dir.archivePath()));
        sheet.single();
        QCOMPARE(sheet.grid->rows(), 1); // the header row only
        QCOMPARE(messages.take(), QStringList());
        // That scan let go of the archive: the next fill finds none open.
        sheet.duet();
        QCOMPARE(messages.take(), QStringList{"File not open: estrazioni.dat"});
        QVERIFY(sheet.label3()->isHidden());
    }

    // An archive grown past the 32767 draws a delay can count is refused, not miscounted.
    void archiveGrownPastTheLargestIsRefused()
    {
        ThreeDrawSheet three;
        auto& [dir, written, messages, app, sheet] = three;
        sheet.single();
        ArchiveBuilder().draw("01/01/2012", {1, 2, 3, 4, 5}, {1, 2}).simulated(32767, 3).writeTo(dir.archivePath());
        sheet.duet();
        sheet.single();
        const QString refused = QStringLiteral("The archive holds more than 32767 draws and cannot be read.");
        QCOMPARE(messages.take(), (QStringList{refused, refused}));
    }

    // Delays past the old table ends (90 and 500 by number, 5000 by duet) keep their rows.
    void delaysBeyondFiveThousandKeepTheirRows()
    {
        ArchiveBuilder archive;
        for (int k = 0; k < 10; ++k)
            archive.draw(QStringLiteral("%1/03/2012").arg(k + 1, 2, 10, QChar(u'0')),
                         {5 * k + 1, 5 * k + 2, 5 * k + 3, 5 * k + 4, 5 * k + 5}, {1, 2});
        for (int k = 0; k < 6000; ++k)
            archive.draw(QStringLiteral("01/01/2013"), {1, 2, 3, 4, 5}, {1, 2});
        checkBothViews(archive);
    }

    void bothViewsOn600Draws() { checkBothViews(ArchiveBuilder().simulated(600, 11)); }

    void bothViewsOn32767Draws() { checkBothViews(ArchiveBuilder().simulated(32767, 12)); }
};

QTEST_MAIN(AnalyticSheetTest)
#include "test_analytic_sheet_window.moc"
