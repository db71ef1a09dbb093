/*
 * Drives the main form's search by date: the day, month and year go into Edit1 to Edit3, BitBtn1
 * starts the search, Label17 shows the draw number counting from 1 and Panelda its date. When the
 * exact date is missing but its month has draws, Panel9 offers up to ten candidates as
 * RadioButton1 to RadioButton10. While it is on show the navigation buttons stay disabled, until
 * BitBtn2 shows the chosen one. Each test writes its archive into a WorkDir before constructing
 * App, so the application opens that archive, and where messages are checked the MessageCapture is
 * started before App.
 */
#include "main/Unit1.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace testing;

class DateSearchTest : public QObject {
    Q_OBJECT

    static void find(App& app, const QString& day, const QString& month, const QString& year)
    {
        app.get<QLineEdit>("TForm1", "Edit1")->setText(day);
        app.get<QLineEdit>("TForm1", "Edit2")->setText(month);
        app.get<QLineEdit>("TForm1", "Edit3")->setText(year);
        click(app.get<QPushButton>("TForm1", "BitBtn1"));
    }
    // The number shown counts from 1, one above CurrentRecNo.
    static QString number(App& app) { return app.get<QLabel>("TForm1", "Label17")->text(); }
    static QString date(App& app) { return app.get<QLabel>("TForm1", "Panelda")->text(); }
    static QWidget* panel(App& app) { return app.get<QWidget>("TForm1", "Panel9"); }
    static QRadioButton* choice(App& app, int i)
    {
        return app.get<QRadioButton>("TForm1", QStringLiteral("RadioButton%1").arg(i));
    }
    // The captions of the candidates on show.
    static QStringList candidates(App& app)
    {
        // Only visible radio buttons count, so unused slots after the last candidate are left out.
        QStringList out;
        for (int i = 1; i <= 10; ++i)
            if (choice(app, i)->isVisible())
                out << choice(app, i)->text();
        return out;
    }
    static const QStringList& navigationButtons()
    {
        // Each name is checked against the same state, so their order does not matter.
        static const QStringList names{"SpeedButton1", "SpeedButton2",  "SpeedButton3",  "SpeedButton4",
                                       "SpeedButton6", "SpeedButton5",  "SpeedButton7",  "SpeedButton8",
                                       "SpeedButton9", "SpeedButton10", "SpeedButton11", "SpeedButton12",
                                       "SpeedButton14"};
        return names;
    }
    static bool navigationEnabled(App& app, bool expected)
    {
        // False as soon as any one button differs from expected; true only when all match.
        for (const QString& n : navigationButtons())
            if (app.get<QWidget>("TForm1", n)->isEnabled() != expected)
                return false;
        return true;
    }

    // Weekly draws from 23/03/2012 (Fridays).
    static ArchiveBuilder weekly(int count)
    {
        ArchiveBuilder b;
        b.simulated(count);
        return b;
    }

private slots:
    void exactDateIsFoundWithoutCandidates()
    {
        WorkDir dir;
        ArchiveBuilder b = weekly(60);
        b.writeTo(dir.archivePath());
        // Index 28 is 28 weeks, or 196 days, after 23/03/2012, which lands on 05/10/2012. It shows
        // as number 29 while CurrentRecNo keeps 28.
        QCOMPARE(b.draws()[28].DateText, QStringLiteral("05/10/2012"));
        MessageCapture messages;
        App app;
        find(app, "05", "10", "2012");
        QCOMPARE(number(app), QStringLiteral("29"));
        QCOMPARE(date(app), QStringLiteral("05/10/2012"));
        QVERIFY(panel(app)->isHidden());
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(app.form1().CurrentRecNo, 28);
    }

    // Each row lists its messages in the order they appear: year first, then day, then month. A
    // rejected year (2011, 2100) also clears Edit3, which yearAfter checks, while an accepted one
    // stays.
    void checksReportInOrder_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("yearAfter");
        QTest::newRow("all empty") << ""
                                   << ""
                                   << "" << QStringList{"Error, check year", "Write the day", "Write the month"} << "";
        QTest::newRow("year 2011") << "05"
                                   << "10"
                                   << "2011" << QStringList{"Error, check year"} << "";
        QTest::newRow("year 2100") << "05"
                                   << "10"
                                   << "2100" << QStringList{"Error, check year"} << "";
        QTest::newRow("year ok, no day") << ""
                                         << "10"
                                         << "2012" << QStringList{"Write the day"} << "2012";
        QTest::newRow("one-digit day and month")
            << "5"
            << "3"
            << "2012" << QStringList{"Write the day using TWO digits", "Write the month using TWO digits"} << "2012";
    }
    void checksReportInOrder()
    {
        QFETCH(QString, day);
        QFETCH(QString, month);
        QFETCH(QString, year);
        QFETCH(QStringList, expected);
        QFETCH(QString, yearAfter);
        WorkDir dir;
        weekly(60).writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        find(app, day, month, year);
        QCOMPARE(messages.take(), expected);
        QCOMPARE(app.get<QLineEdit>("TForm1", "Edit3")->text(), yearAfter);
        QCOMPARE(number(app), QStringLiteral("60")); // nothing found: the last draw stays shown
        QVERIFY(panel(app)->isHidden());
    }

    // A one-digit day is reported but still searched. "5/10/2012" matches no stored date, since
    // stored days have two digits, so the October candidates are offered instead.
    void oneDigitDayStillSearchesAndOffersTheMonth()
    {
        WorkDir dir;
        ArchiveBuilder b = weekly(60);
        b.writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        find(app, "5", "10", "2012");
        QCOMPARE(messages.take(), QStringList{"Write the day using TWO digits"});
        QCOMPARE(app.form1().WantedDate, QStringLiteral("5/10/2012"));
        QCOMPARE(number(app), QStringLiteral("60"));
        QVERIFY(panel(app)->isVisible());
        QStringList expected;
        for (int i = 28; i < 38; ++i) // October 2012 starts at draw 29; ten dates in archive order
            expected << b.draws()[size_t(i)].DateText;
        QCOMPARE(candidates(app), expected);
        // While the candidates are shown, every navigation button is disabled but BitBtn1 stays
        // usable.
        QVERIFY(navigationEnabled(app, false));
        QVERIFY(app.get<QWidget>("TForm1", "BitBtn1")->isEnabled());
    }

    // No draw fell on 01/10/2012, so the October candidates are offered: 05, 12, 19 and 26. The
    // fourth, 26/10/2012, is index 31 and number 32.
    void showFillsTheBoxesAndReenablesTheButtons()
    {
        WorkDir dir;
        ArchiveBuilder b = weekly(60);
        b.writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        find(app, "01", "10", "2012");
        choice(app, 4)->click();
        // BitBtn2 shows the chosen draw, writes its day, month and year back into the boxes, hides
        // the panel and enables navigation again.
        click(app.get<QPushButton>("TForm1", "BitBtn2"));
        QCOMPARE(app.get<QLineEdit>("TForm1", "Edit1")->text(), QStringLiteral("26"));
        QCOMPARE(app.get<QLineEdit>("TForm1", "Edit2")->text(), QStringLiteral("10"));
        QCOMPARE(app.get<QLineEdit>("TForm1", "Edit3")->text(), QStringLiteral("2012"));
        QCOMPARE(date(app), QStringLiteral("26/10/2012"));
        QCOMPARE(number(app), QStringLiteral("32"));
        QVERIFY(panel(app)->isHidden());
        QVERIFY(navigationEnabled(app, true));
        QVERIFY(messages.messages.isEmpty());
        // SpeedButton2 then moves on from the shown draw, here to number 33.
        click(app.get<QWidget>("TForm1", "SpeedButton2"));
        QCOMPARE(number(app), QStringLiteral("33"));
    }

    void monthWithoutDrawsOffersNothing()
    {
        WorkDir dir;
        weekly(60).writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        // March 2019 lies beyond the archive: no candidates and no message.
        find(app, "01", "03", "2019");
        QVERIFY(panel(app)->isHidden());
        QVERIFY(messages.messages.isEmpty());
        find(app, "01", "3", "2012"); // stored months have two digits
        QCOMPARE(messages.take(), QStringList{"Write the month using TWO digits"});
        QVERIFY(panel(app)->isHidden());
    }

    void theOldestDrawCanBeFoundAndOffered()
    {
        WorkDir dir;
        // The oldest record, index 0, is tested both as an exact match and as the first candidate.
        ArchiveBuilder()
            .draw("02/03/2012", {1, 2, 3, 4, 5}, {1, 2})
            .draw("13/04/2012", {6, 7, 8, 9, 10}, {3, 4})
            .draw("20/04/2012", {11, 12, 13, 14, 15}, {5, 6})
            .writeTo(dir.archivePath());
        App app;
        find(app, "02", "03", "2012");
        QCOMPARE(number(app), QStringLiteral("1"));
        QCOMPARE(date(app), QStringLiteral("02/03/2012"));
        // 09/03/2012 is missing, so the candidates start at 02/03/2012 and run into April,
        // stopping after three at the archive's end.
        find(app, "09", "03", "2012");
        QCOMPARE(candidates(app), (QStringList{"02/03/2012", "13/04/2012", "20/04/2012"}));
    }
};

// QTEST_MAIN because the form's widgets are shown and clicked.
QTEST_MAIN(DateSearchTest)
#include "test_datesearch_window.moc"
