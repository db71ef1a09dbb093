/*
 * Checks the platform layer that the windows build on. It covers the SVG window icon and the
 * standard icons kept by useQuickStandardIcons, strToInt's whole-number parsing and its
 * ConvertError text, and guarded turning a thrown error into a message. It also checks that
 * BarChart keeps its bars, labels, marks and category axis in step, and it prints lines and a
 * widget to PDF files through Printing::ScopedPdfRedirect. Drawn pictures are judged by
 * opaquePixels, which checks their corners and counts their visible pixels.
 */
#include "base/Convert.h"
#include "base/Errors.h"
#include "platform/BarChart.h"
#include "platform/Guard.h"
#include "platform/Printing.h"
#include "platform/Widgets.h"
#include "support/Pdf.h"
#include "support/TestSupport.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCalendarWidget>
#include <QChartView>
#include <QClipboard>
#include <QIcon>
#include <QImage>
#include <QPrinter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace testing;

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    // Pixels of a picture that are not fully transparent; -1 when a corner is not, which a drawn
    // icon (a rounded card, an arrow) leaves empty.
    static int opaquePixels(const QPixmap& pixmap)
    {
        const QImage image = pixmap.toImage();
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        // All four corners must be fully transparent; a picture filled to its edges is rejected
        // with -1 before any counting.
        for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
            if (qAlpha(image.pixel(corner)) != 0)
                return -1;
        int opaque = 0;
        for (int y = 0; y <= bottom; ++y)
            for (int x = 0; x <= right; ++x)
                opaque += qAlpha(image.pixel(x, y)) > 0;
        return opaque;
    }

    // The windows' icon is an SVG drawn at each size asked for; a file that is not there gives no icon.
    void iconDrawsAtEverySize()
    {
        // A path to a file that does not exist gives a null icon rather than an error.
        QVERIFY(vectorIcon(QStringLiteral("no such icon.svg")).isNull());
        const QIcon icon = vectorIcon(QStringLiteral(SORTIVO_ICON));
        for (int side : {16, 48, 256}) {
            const QPixmap pixmap = icon.pixmap(side, side);
            QCOMPARE(pixmap.width(), side);
            // More than a quarter of the pixels must be visible, for example over 64 of the 256 at
            // 16 px, which rules out a blank or nearly blank pixmap.
            QVERIFY2(opaquePixels(pixmap) > side * side / 4, qPrintable(QString::number(side)));
        }
    }

    // The pictures the start-up spares are there when asked for: the calendar's arrows are drawn,
    // and the menu bar's overflow button gets the style's own, once, without asking itself again.
    void sparedStandardIconsStillDraw()
    {
        useQuickStandardIcons();
        useQuickStandardIcons(); // wraps the style once
        QVERIFY(qobject_cast<QProxyStyle*>(QApplication::style()));
        // The second call must not wrap again: the application style is a QProxyStyle whose base
        // style is not one.
        QVERIFY(!qobject_cast<QProxyStyle*>(qobject_cast<QProxyStyle*>(QApplication::style())->baseStyle()));
        QCalendarWidget calendar;
        for (const char* name : {"qt_calendar_prevmonth", "qt_calendar_nextmonth"}) {
            const auto* arrow = calendar.findChild<QToolButton*>(QLatin1String(name));
            // Each arrow needs more than 16 visible pixels at 16 px.
            QVERIFY2(arrow && opaquePixels(arrow->icon().pixmap(16)) > 16, name);
        }
        const QIcon overflow = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QVERIFY(!overflow.pixmap(16).isNull());
    }

    void convertAcceptsWholeNumbersOnly()
    {
        QCOMPARE(strToInt("42"), 42);
        QCOMPARE(strToInt("-7"), -7);
        // A leading space is accepted and a trailing one is not. 2147483647 is the largest int and
        // is accepted, while 2147483648, one past it, is rejected.
        QCOMPARE(strToInt(" 12"), 12);
        QCOMPARE(strToInt("2147483647"), 2147483647);
        for (const char* bad : {"", "-", "+", "1a", "a", "12 ", "2147483648", "99999999999999999999", "1.5"}) {
            try {
                strToInt(QString::fromLatin1(bad));
                // QFAIL is reached only when no ConvertError is thrown.
                QFAIL(bad);
            } catch (const ConvertError& e) {
                // The message quotes the input between doubled single quotes.
                QCOMPARE(e.text(), QStringLiteral("''%1'' is not a valid integer value").arg(QString::fromLatin1(bad)));
            }
        }
    }

    void guardShowsTheErrorAndReturns()
    {
        MessageCapture messages;
        int after = 0;
        // Calling the wrapped handler catches the ConvertError, shows its text and returns, so the
        // line after the throw never runs.
        auto handler = guarded([&] {
            strToInt("x");
            ++after;
        });
        handler();
        QCOMPARE(after, 0);
        QCOMPARE(messages.take(), QStringList{"''x'' is not a valid integer value"});
    }

    void chartKeepsBarsLabelsAndMarksInStep()
    {
        QWidget host;
        BarChart chart(&host, BarChart::Orientation::Vertical, {{"Series1", Qt::blue}, {"Series2", Qt::red}});
        QCOMPARE(chart.view()->objectName(), QStringLiteral("Chart1"));
        QCOMPARE(BarChart::from(host.findChild<QChartView*>("Chart1")), &chart);
        QCOMPARE(chart.set(1)->objectName(), QStringLiteral("Series2"));
        // append takes a series index, a value, a category and a colour. Series 1's bar also goes
        // under "12", so three appends leave two categories.
        chart.append(0, 7, "12", Qt::blue);
        chart.append(1, 0, "12", Qt::red);
        chart.append(0, 3, "5", Qt::blue);
        QCOMPARE(chart.count(0), 2);
        QCOMPARE(chart.count(1), 1);
        QCOMPARE(chart.label(0, 1), QStringLiteral("5"));
        QCOMPARE(chart.value(0, 0), 7.0);
        QCOMPARE(chart.marks(0), (QStringList{"7", "3"}));
        QCOMPARE(chart.marks(1), QStringList{""}); // a zero shows no text
        QCOMPARE(chart.categoryAxis()->categories(), (QStringList{"12", "5"}));
        chart.clearAll();
        QCOMPARE(chart.count(0), 0);
        QVERIFY(chart.marks(0).isEmpty());
        QVERIFY(chart.categoryAxis()->categories().isEmpty());

        BarChart horizontal(&host, BarChart::Orientation::Horizontal, {{"Series1", Qt::blue}},
                            BarChart::ZeroMarks::Shown);
        // ZeroMarks::Shown makes a zero bar print "0" where the default shows an empty mark.
        horizontal.append(0, 0, "3", Qt::blue);
        QCOMPARE(horizontal.marks(0), QStringList{"0"});
        // A chart whose window sets no background still shows dark texts on its white one.
        QCOMPARE(horizontal.background(), QColor(Qt::white));
        QCOMPARE(horizontal.categoryAxis()->labelsColor(), QColor(Qt::black));
    }

    void linePrinterStartsNewPagesAsTheyFill()
    {
        WorkDir dir;
        Printing::ScopedPdfRedirect printing(dir.path());
        {
            // The inner block destroys LinePrinter and the printer before the redirected files are
            // read.
            auto printer = Printing::defaultPrinter();
            QVERIFY(printer);
            LinePrinter lines(*printer, QFont(QStringLiteral("DejaVu Sans"), 12));
            QVERIFY(lines.isActive());
            // 150 lines at 12 pt must fill at least three pages, which is checked below.
            for (int i = 1; i <= 150; ++i)
                lines.writeLine(QStringLiteral("line %1").arg(i));
        }
        const QStringList files = printing.files();
        QCOMPARE(files.size(), 1);
        const QString text = pdfText(files.first());
        QVERIFY(text.contains("line 1\n"));
        QVERIFY(text.contains("line 150"));
        QVERIFY(pdfPages(files.first()) >= 3);
    }

    void windowPrintsAsOnePicture()
    {
        WorkDir dir;
        Printing::ScopedPdfRedirect printing(dir.path());
        QWidget window;
        window.resize(300, 200);
        auto printer = Printing::choosePrinter(&window);
        QVERIFY(printer);
        Printing::printWidget(*printer, &window);
        const QString file = printing.files().value(0);
        QVERIFY(readFile(file).startsWith("%PDF"));
        // A 300 by 200 widget must print on exactly one page.
        QCOMPARE(pdfPages(file), 1);
    }
};

QTEST_MAIN(PlatformTest)
#include "test_platform.moc"
