// Every window as a user meets it: exact titles, sizes that fit common screens, readable
// colours under a dark palette, the keyboard, and the archive refused on every path.
#include "archive/ArchiveState.h"
#include "main/Unit1.h"
#include "platform/BarChart.h"
#include "platform/ClickPanel.h"
#include "platform/Printing.h"
#include "platform/TextGrid.h"
#include "platform/Widgets.h"
#include "support/TestSupport.h"
#include "windows/Unit6.h"
#include "windows/Unit9.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <QValueAxis>

using namespace testing;

namespace {
// The windows opened from the main one. The title, size and palette loops check them together with
// TForm1 and Tinfo.
const QStringList SecondaryWindows{"Tritardi",  "Tstat1",    "Taggiorna",    "Tstat2",      "Taltri",
                                   "Tmigliori", "Tdistanze", "Tconsecutivi", "TRitardieuro"};

// Every chart window names its chart view Chart1. BarChart::from gets the chart wrapper back from
// that view.
BarChart* chartOf(App& app, const char* window)
{
    return BarChart::from(app.get<QChartView>(QString::fromLatin1(window), QStringLiteral("Chart1")));
}

// Lists the labels an axis would show, stepping from tickAnchor to max by tickInterval and
// rounding each to an integer. The 1e-9 slack keeps a tick that lands on max despite
// floating-point sum error. For example, anchor 0, interval 2 and max 6 give "0" "2" "4" "6".
QStringList tickLabels(const QValueAxis* axis)
{
    QStringList labels;
    for (double t = axis->tickAnchor(); t <= axis->max() + 1e-9; t += axis->tickInterval())
        labels << QString::number(qRound(t));
    return labels;
}

}

// Each slot builds its own WorkDir and App. The slots that change the application font or palette
// put them back at their end.
class WindowFinishTest : public QObject {
    Q_OBJECT

private slots:
    void oversizedArchiveIsRefusedByEveryPath()
    {
        WorkDir dir;
        // One draw more than Game::MaxArchiveDraws, the smallest archive that must be refused.
        ArchiveBuilder().simulated(int(Game::MaxArchiveDraws) + 1).writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        // Opening the program reports the refusal exactly once.
        QCOMPARE(messages.take(), QStringList{tooManyDrawsMessage()});
        app.get<QLineEdit>("TForm1", "Edit1")->setText("05");
        app.get<QLineEdit>("TForm1", "Edit2")->setText("10");
        app.get<QLineEdit>("TForm1", "Edit3")->setText("2012");
        // Both presses must repeat the same refusal, one message each, and neither may show a draw
        // or leave DrawFile open.
        click(app.get<QPushButton>("TForm1", "BitBtn1"));
        click(app.get<QPushButton>("TForm1", "SpeedButton5"));
        QCOMPARE(messages.take(), (QStringList{tooManyDrawsMessage(), tooManyDrawsMessage()}));
        QVERIFY(app.get<QLabel>("TForm1", "Panelda")->text().isEmpty());
        QVERIFY(!app.form1().DrawFile.isOpen());
        // Stepping afterwards still finds nothing to show.
        click(app.get<QToolButton>("TForm1", "SpeedButton1"));
        QVERIFY(app.get<QLabel>("TForm1", "Panelda")->text().isEmpty());
    }

    void titlesAreTheWindowsOwn()
    {
        WorkDir dir;
        App app;
        // With the display name equal to the application name, the titles can be compared as whole
        // strings.
        QVERIFY(QGuiApplication::applicationDisplayName() == QGuiApplication::applicationName());
        QCOMPARE(app.form1().windowTitle(), QStringLiteral("Sortivo"));
        QCOMPARE(app.window("Tmigliori")->windowTitle(), QStringLiteral("What to play ..let the wizard help you"));
        // Only the main window carries the program's name in its title.
        for (const QString& name : SecondaryWindows)
            QVERIFY2(!app.window(name)->windowTitle().contains(QStringLiteral("Sortivo")), qPrintable(name));
    }

    // A 1366x768 screen with a 40-pixel panel, and 1920x1080 at 150 % (1280x720 logical).
    void everyWindowFitsCommonScreensAndIsCentred_data()
    {
        // Each row runs the whole fit check again with the application font scaled by this factor.
        QTest::addColumn<double>("fontScale");
        QTest::newRow("system font") << 1.0;
        QTest::newRow("larger font") << 1.25;
    }
    void everyWindowFitsCommonScreensAndIsCentred()
    {
        QFETCH(double, fontScale);
        // The font is saved here and put back after the inner scope, so later slots see the
        // original font.
        const QFont before = QApplication::font();
        QFont larger = before;
        larger.setPointSizeF(before.pointSizeF() * fontScale);
        QApplication::setFont(larger);
        {
            WorkDir dir;
            ArchiveBuilder().simulated(300).writeTo(dir.archivePath());
            MessageCapture messages;
            App app;
            // Filled windows, as they are when the user sees them.
            click(app.get<QPushButton>("TForm1", "SpeedButton5"));
            click(app.get<QPushButton>("Tstat2", "SpeedButton1"));
            QList<QWidget*> windows{&app.form1(), app.window("Tinfo")};
            for (const QString& name : SecondaryWindows)
                windows << app.window(name);
            // A 1366x768 screen less a 40-pixel panel leaves 728 rows. 1280x720 less 40 leaves
            // 680, and less 27 leaves 693. The larger-font row checks only the first area.
            QList<QRect> areas{QRect(0, 0, 1366, 728)};
            if (fontScale == 1.0)
                areas << QRect(0, 40, 1280, 680) << QRect(0, 27, 1280, 693);
            for (const QRect& area : areas) {
                for (QWidget* w : windows) {
                    // The larger of the layout's minimum hint and any minimum size set on the
                    // widget. A window needing more than the area cannot fit, however it is
                    // placed.
                    const QSize least = w->minimumSizeHint().expandedTo(w->minimumSize());
                    QVERIFY2(least.width() <= area.width() && least.height() <= area.height(),
                             qPrintable(QStringLiteral("%1 needs %2x%3")
                                            .arg(w->objectName())
                                            .arg(least.width())
                                            .arg(least.height())));
                    fitAndCentre(w, area);
                    QVERIFY2(area.contains(w->geometry()), qPrintable(w->objectName()));
                    // Its title bar too: a window as tall as the area would push it off.
                    QVERIFY2(w->geometry().bottom() + titleBarRoom(w) <= area.bottom(), qPrintable(w->objectName()));
                    // The centre may be off by up to 3 pixels. For a 1366-wide area at x 0,
                    // QRect's centre is x 682.
                    QVERIFY2(qAbs(w->geometry().center().x() - area.center().x()) <= 3,
                             qPrintable(QStringLiteral("%1 at %2").arg(w->objectName()).arg(w->geometry().x())));
                }
            }
        }
        QApplication::setFont(before);
    }

    void candidatesKeepTheMainWindowShortAndShowRestoresIt()
    {
        WorkDir dir;
        ArchiveBuilder b;
        // Ten draws on 1, 4, 7, up to 28 October 2012, so 30/10/2012 has no draw of its own and
        // the search offers candidates.
        for (int day = 1; day <= 28; day += 3)
            b.draw(QStringLiteral("%1/10/2012").arg(day, 2, 10, QChar(u'0')), {1, 2, 3, 4, 5}, {1, 2});
        b.writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        TForm1& f = app.form1();
        f.show();
        fitAndCentre(&f, QRect(0, 0, 1366, 728));
        const QSize before = f.size();
        f.Edit1->setText("30");
        f.Edit2->setText("10");
        f.Edit3->setText("2012");
        QTest::keyClick(f.Edit3, Qt::Key_Return); // Return in an edit box finds
        // Panel9 holds the candidate dates. Showing them must not make the window need more than
        // 728 rows.
        QVERIFY(f.Panel9->isVisible());
        QVERIFY(f.minimumSizeHint().height() <= 728);
        // Index 3 of the candidates ordered 1, 4, 7, 10 picks 10/10/2012, the date checked next.
        f.DateChoices[3]->setChecked(true);
        QTest::keyClick(f.BitBtn2, Qt::Key_Return); // Return on the focused button presses it
        QVERIFY(f.Panel9->isHidden());
        QCOMPARE(f.Panelda->text(), QStringLiteral("10/10/2012"));
        // Hiding the candidates must give back exactly the size the window had before the search.
        QCOMPARE(f.size(), before);
        QVERIFY(before.width() <= 1366);

        // The update help shows its 22 lines without scrolling, and the window keeps its height.
        click(f.SpeedButton18);
        // Lets the layout settle before the scroll bar is read. A maximum of 0 means the whole
        // help text is in view.
        QApplication::processEvents();
        QCOMPARE(f.Memo1->verticalScrollBar()->maximum(), 0);
        QVERIFY(f.minimumSizeHint().height() <= 728);
    }

    void sheetStartsAtItsFirstCellAndShowsACellOnReturn()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(40).writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        auto* grid = app.get<TextGrid>("Tstat2", "StringGrid1");
        for (const char* button : {"SpeedButton1", "SpeedButton2"}) {
            // The current cell is moved away to row 5, column 2 first, so the reset each button
            // must make can be seen.
            grid->setCurrentIndex(grid->model()->index(5, 2));
            click(app.get<QPushButton>("Tstat2", QString::fromLatin1(button)));
            QCOMPARE(grid->currentIndex().row(), 0);
            QCOMPARE(grid->currentIndex().column(), 1);
        }
        QTest::keyClick(grid, Qt::Key_Return);
        // Return on the grid reports the text of cell 1,1 as a message. The non-empty check keeps
        // this from passing by comparing two empty strings.
        QCOMPARE(messages.take(), QStringList{grid->cellText(1, 1)});
        QVERIFY(!grid->cellText(1, 1).isEmpty());
    }

    void groupSearchPrintsInTheReportsBlue()
    {
        // The PDF is turned into an image by an external tool, so the slot is skipped where the
        // tool is absent.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("pdftoppm is not installed");
        WorkDir dir;
        ArchiveBuilder().simulated(60).writeTo(dir.archivePath());
        // Printing goes to PDF files in the work folder instead of a printer, and files() lists
        // them.
        Printing::ScopedPdfRedirect printing(dir.path());
        MessageCapture messages;
        App app;
        click(app.get<QPushButton>("TForm1", "SpeedButton8"));
        click(app.get<ClickPanel>("Tstat1", "p5"));
        click(app.get<ClickPanel>("Tstat1", "p7"));
        click(app.get<QPushButton>("Tstat1", "SpeedButton21"));
        click(app.get<QPushButton>("Tstat1", "SpeedButton24"));
        const QStringList files = printing.files();
        QCOMPARE(files.size(), 1);
        const QString png = dir.file(QStringLiteral("page"));
        // Renders the single page at 50 dpi into one image. The tool appends ".png" to the name it
        // is given.
        QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                                   {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                                    QStringLiteral("-singlefile"), files[0], png}),
                 0);
        const QImage page(png + QStringLiteral(".png"));
        int blue = 0;
        int black = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                // A pixel is blue when blue is above 150 and red and green are below 100. It is
                // black when all three are below 60. The page must use the blue and no black at
                // all.
                blue += c.blue() > 150 && c.red() < 100 && c.green() < 100;
                black += c.blue() < 60 && c.red() < 60 && c.green() < 60;
            }
        QVERIFY(blue > 50);
        QCOMPARE(black, 0);
    }

    void marksHavePointerLinesAndEveryTextContrastsWithTheChart()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(120).writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        click(app.get<QPushButton>("TForm1", "SpeedButton5"));
        BarChart* delays = chartOf(app, "Tritardi");
        QVERIFY(delays->hasPointerLines(0) && delays->hasPointerLines(1));
        for (int press = 0; press < 7; ++press) {
            const QColor back = delays->background();
            // 4.5 is the WCAG minimum contrast ratio for normal text. The loop checks it for the
            // initial background and for each of the next six reached by pressing SpeedButton2.
            QVERIFY2(contrastRatio(delays->textColor(), back) >= 4.5, qPrintable(back.name()));
            QCOMPARE(delays->chart()->titleBrush().color(), delays->textColor());
            QCOMPARE(delays->valueAxis()->labelsColor(), delays->textColor());
            click(app.get<QPushButton>("Tritardi", "SpeedButton2"));
        }
        click(app.get<QPushButton>("TForm1", "SpeedButton17"));
        click(app.get<QPushButton>("Tdistanze", "BitBtn1"));
        BarChart* distances = chartOf(app, "Tdistanze");
        // The distance chart keeps pointer lines on its second series only.
        QVERIFY(!distances->hasPointerLines(0));
        QVERIFY(distances->hasPointerLines(1));
    }

    void integerAxesNeverRepeatALabel()
    {
        WorkDir dir;
        // A single draw gives tiny values, where a fractional interval would repeat labels after
        // rounding. Anchor 0, interval 0.5 and max 2 would give 0 1 1 2 2.
        ArchiveBuilder().draw("02/03/2012", {1, 2, 3, 4, 5}, {1, 2}).writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        click(app.get<QPushButton>("TForm1", "SpeedButton5"));
        BarChart* chart = chartOf(app, "Tritardi");
        for (int round = 0; round < 2; ++round) {
            const QStringList labels = tickLabels(chart->valueAxis());
            QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
            QVERIFY(chart->valueAxis()->tickInterval() >= 1);
            click(app.get<QPushButton>("Tritardi", "BitBtn1")); // Close empties the chart
        }
        // After Close, the category axis must hold no labels from the previous chart.
        QVERIFY(chart->categoryAxis()->min().isEmpty()); // no stale labels under an empty chart
        // One tall bar of 237 must widen the interval enough that at most 11 labels cover it.
        chart->append(0, 237, QStringLiteral("7"), Colors::Blue);
        const QStringList labels = tickLabels(chart->valueAxis());
        QVERIFY(labels.size() <= 11);
        QVERIFY(chart->valueAxis()->max() >= 237);
    }

    void wizardOpensOnOneSetOfBarsAndRefusesAProposalWithoutDraws()
    {
        {
            WorkDir dir;
            ArchiveBuilder().simulated(80).writeTo(dir.archivePath());
            MessageCapture messages;
            App app;
            click(app.get<QPushButton>("TForm1", "SpeedButton5"));
            BarChart* chart = chartOf(app, "Tritardi");
            const int bars = chart->count(0);
            click(app.get<QPushButton>("TForm1", "SpeedButton16"));
            // Opening the wizard must not add a second set of bars to the delay chart.
            QCOMPARE(chart->count(0), bars);
        }
        WorkDir dir;
        // An archive file that exists but holds no draws.
        writeFile(dir.archivePath(), QByteArray());
        MessageCapture messages;
        App app;
        click(app.get<QPushButton>("TForm1", "SpeedButton16"));
        click(app.get<QPushButton>("Tmigliori", "SpeedButton2"));
        // The proposal is refused with one message, and none of its result panels is filled.
        QCOMPARE(messages.take().size(), 1);
        for (const char* name : {"Panel3", "Panel7", "Panel9", "Panel13"})
            QVERIFY(app.get<QLabel>("Tmigliori", QString::fromLatin1(name))->text().isEmpty());
    }

    void infoWindowNamesVersionLicenceAndArchive()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(12).writeTo(dir.archivePath());
        App app;
        auto* info = qobject_cast<Tinfo*>(app.window("Tinfo"));
        info->show();
        QVERIFY(app.get<QLabel>("Tinfo", "Label1")->text().contains(Tinfo::version()));
        QVERIFY(!Tinfo::version().isEmpty());
        const QString archive = app.get<QLabel>("Tinfo", "Label4")->text();
        // Either form of the path is accepted, the canonical one or the one as given, since they
        // can differ when the temporary folder lies behind a symbolic link.
        QVERIFY(archive.contains(QDir(dir.path()).canonicalPath() + QStringLiteral("/estrazioni.dat")) ||
                archive.contains(dir.archivePath()));
        QVERIFY(archive.contains(QStringLiteral("12")));
        const QString licence = app.get<QLabel>("Tinfo", "Label5")->text();
        QVERIFY(licence.contains(QStringLiteral("GNU General Public License")));
        QVERIFY(licence.contains(QStringLiteral("WITHOUT ANY WARRANTY")));
        QVERIFY(app.get<QLabel>("Tinfo", "Label2")->text().contains(QStringLiteral("analytic sheet")));
        // Button2 closes the info window and opens Taltri in its place.
        click(app.get<QPushButton>("Tinfo", "Button2"));
        QVERIFY(!info->isVisible());
        QVERIFY(app.window("Taltri")->isVisible());
    }

    void coloredPanelsReadUnderADarkPalette()
    {
        const QPalette before = QApplication::palette();
        // Fusion draws from the application palette, so the dark palette set next is what the
        // widgets really use.
        QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"));
        QApplication::setStyle(style);
        QApplication::setPalette(darkPalette());
        {
            WorkDir dir;
            ArchiveBuilder().simulated(50).writeTo(dir.archivePath());
            MessageCapture messages;
            App app;
            click(app.get<QPushButton>("TForm1", "SpeedButton8"));
            click(app.get<ClickPanel>("Tstat1", "p9")); // one toggle white, the others aqua
            QList<QWidget*> windows{&app.form1(), app.window("Tinfo")};
            for (const QString& name : SecondaryWindows)
                windows << app.window(name);
            int checked = 0;
            for (QWidget* w : windows)
                for (QWidget* c : w->findChildren<QWidget*>()) {
                    const QPalette p = c->palette();
                    // Scroll areas are checked on their text against the base colour.
                    if (qobject_cast<QAbstractScrollArea*>(c))
                        QVERIFY2(contrastRatio(p.color(QPalette::Base), p.color(QPalette::Text)) >= 4.5,
                                 qPrintable(c->objectName()));
                    // Widgets that paint no background of their own, ones marked as setting their
                    // own text colour, and viewports inside scroll areas are skipped. Each
                    // remaining widget is checked on its window text against its window colour.
                    if (!c->autoFillBackground() || c->property("sortivoOwnTextColor").toBool() ||
                        qobject_cast<QAbstractScrollArea*>(c->parentWidget()))
                        continue;
                    QVERIFY2(contrastRatio(p.color(QPalette::Window), p.color(QPalette::WindowText)) >= 4.5,
                             qPrintable(c->objectName()));
                    ++checked;
                }
            QVERIFY(checked > 50); // the 50 toggles at least
            auto* memo = app.get<QWidget>("Tritardi", "Memo1");
            QVERIFY(contrastRatio(memo->palette().color(QPalette::Base), memo->palette().color(QPalette::Text)) >= 4.5);
            // The fair-draw grid's headings are shown whole in this style.
            QHeaderView* header = app.get<TextGrid>("TFairness", "FairGrid")->horizontalHeader();
            // The header margin applies on both sides of a heading, so it is counted twice.
            const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int c = 0; c < header->count(); ++c) {
                const QString heading = header->model()->headerData(c, Qt::Horizontal).toString();
                QVERIFY2(header->sectionSize(c) >= header->fontMetrics().horizontalAdvance(heading) + margins,
                         qPrintable(heading));
            }
        }
        QApplication::setPalette(before);
    }

    void keyboardAlone()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(30).writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        TForm1& f = app.form1();
        // Label17 shows the current draw's number. With 30 draws the program starts at 30.
        auto shown = [&] { return f.Label17->text().toInt(); };
        QCOMPARE(shown(), 30);
        // PageDown steps ten draws back and PageUp ten forward, both stopping at the ends. Down
        // and Up step by one, and Home and End jump to draws 1 and 30.
        const std::pair<Qt::Key, int> steps[] = {{Qt::Key_PageDown, 20}, {Qt::Key_Down, 19},   {Qt::Key_Up, 20},
                                                 {Qt::Key_Home, 1},      {Qt::Key_PageUp, 11}, {Qt::Key_End, 30}};
        for (const auto& [key, draw] : steps) {
            QTest::keyClick(&f, key);
            QCOMPARE(shown(), draw);
        }
        f.SpeedButton1->setFocus();
        QTest::keyClick(f.SpeedButton1, Qt::Key_Return);
        QCOMPARE(shown(), 29); // the arrow buttons take Return like the other buttons
        f.SpeedButton2->setFocus();
        // Enter on the keypad must act like Return, here stepping forward from 29 back to 30.
        QTest::keyClick(f.SpeedButton2, Qt::Key_Enter);
        QCOMPARE(shown(), 30);
        f.Edit1->setFocus();
        QTest::keyClick(f.Edit1, Qt::Key_Home);
        QTest::keyClick(f.Edit1, Qt::Key_Down);
        // Home and Down typed into an edit box stay in the box, so the draw shown does not move.
        QCOMPARE(shown(), 30); // edit boxes keep their keys

        // Escape closes as "Close" does: the delay chart is emptied.
        click(f.SpeedButton5);
        QWidget* ritardi = app.window("Tritardi");
        QVERIFY(chartOf(app, "Tritardi")->count(0) > 0);
        QTest::keyClick(ritardi, Qt::Key_Escape);
        QVERIFY(!ritardi->isVisible());
        QCOMPARE(chartOf(app, "Tritardi")->count(0), 0);

        // The editor refuses to close while adding, and confirms on Return in its last field.
        click(app.get<QPushButton>("TForm1", "SpeedButton7"));
        QWidget* editor = app.window("Taggiorna");
        click(app.get<QPushButton>("Taggiorna", "BitBtn1"));
        // While the editor is adding, Escape is refused with the message below and the window
        // stays open.
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(editor->isVisible());
        QCOMPARE(messages.take(), QStringList{"Sei in inserimento, annulla o conferma prima di chiudere"});
        const char* fields[] = {"ed1", "ed2", "ed3", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"};
        const char* texts[] = {"07", "12", "2013", "1", "2", "3", "4", "5", "6", "7"};
        for (int i = 0; i < 10; ++i)
            app.get<QLineEdit>("Taggiorna", QString::fromLatin1(fields[i]))->setText(QString::fromLatin1(texts[i]));
        // Return in the last field confirms the draw. The archive then grows from 30 to 31
        // records.
        QTest::keyClick(app.get<QLineEdit>("Taggiorna", "Edit7"), Qt::Key_Return);
        QCOMPARE(messages.take(), QStringList{"Updated !"});
        QCOMPARE(readFile(dir.archivePath()).size(), 31 * RawRecord::Size);

        // The number toggles take the focus (Tab stops at one of them, the arrows reach the
        // others) and toggle with Space.
        click(f.SpeedButton8);
        auto* toggle = app.get<ClickPanel>("Tstat1", "p12");
        QVERIFY(toggle->focusPolicy() & Qt::ClickFocus);
        // p1 is the toggle that takes Tab focus. The other toggles need only accept focus, here
        // through a click.
        QCOMPARE(app.get<ClickPanel>("Tstat1", "p1")->focusPolicy(), Qt::StrongFocus);
        const QColor was = background(toggle);
        QTest::keyClick(toggle, Qt::Key_Space);
        QVERIFY(background(toggle) != was);
        QTest::keyClick(app.window("Tstat1"), Qt::Key_Escape);
        QVERIFY(!app.window("Tstat1")->isVisible());
    }
};

QTEST_MAIN(WindowFinishTest)
#include "test_window_finish.moc"
