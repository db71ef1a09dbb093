// The best-numbers wizard: moving the calculation draw, the proposal for each balance
// position, the check and its red marks, and the delay chart it feeds.
#include "main/Unit1.h"
#include "platform/Widgets.h"
#include "support/Bars.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

using namespace testing;

namespace {
const QString W = QStringLiteral("Tmigliori");

// Draw k of the hand-made archive holds the five numbers of block kBlocks[k]: block b is
// 5b + 1 .. 5b + 5, stored in reverse order. Over all 19 draws the blocks stand at
//   block      0   1   2   3   4   5   6   7   8   9
//   delay     18   7   2  13  11   9   6   4   0   1
//   frequency  1   3   7   1   1   1   1   1   2   1
const int kBlocks[] = {0, 1, 2, 1, 2, 3, 2, 4, 2, 5, 2, 1, 6, 2, 7, 8, 2, 9, 8};

ArchiveBuilder& blocksArchive(ArchiveBuilder& archive)
{
    QDate date(2012, 3, 2);
    for (int block : kBlocks) {
        const int b = 5 * block;
        archive.draw(date.toString("dd/MM/yyyy"), {b + 5, b + 4, b + 3, b + 2, b + 1}, {1, 2});
        date = date.addDays(7);
    }
    return archive;
}

QColor buttonFace() { return QApplication::palette().color(QPalette::Button); }

struct Wizard {
    App app;
    QLabel* label(const QString& name) { return app.get<QLabel>(W, name); }
    void press(const char* button) { click(app.get<QPushButton>(W, QString::fromLatin1(button))); }
    void balance(int position) { click(app.get<QRadioButton>(W, QStringLiteral("RadioButton%1").arg(4 + position))); }
    void mode(int radio) { click(app.get<QRadioButton>(W, QStringLiteral("RadioButton%1").arg(radio))); }
    void open() { click(app.get<QPushButton>("TForm1", "SpeedButton16")); }

    QString rows()
    {
        QStringList parts;
        for (int p : {3, 4, 5, 6, 7})
            parts << label(QStringLiteral("Panel%1").arg(p))->text();
        parts << "|";
        for (int p : {9, 10, 11, 12, 13})
            parts << label(QStringLiteral("Panel%1").arg(p))->text();
        return parts.join(u' ');
    }
    // The checked draw as "date n1 n2 n3 n4 n5".
    QString checked()
    {
        QStringList parts{label("Padata")->text()};
        for (int i = 1; i <= 5; ++i)
            parts << label(QStringLiteral("Pa%1").arg(i))->text();
        return parts.join(u' ');
    }
    // Which of Pa1..Pa5 are red, as "10100" ('1' red, '0' button face, '?' any other colour).
    QString red()
    {
        QString out;
        for (int i = 1; i <= 5; ++i) {
            const QColor c = background(label(QStringLiteral("Pa%1").arg(i)));
            out += c == Colors::Red ? u'1' : c == buttonFace() ? u'0' : u'?';
        }
        return out;
    }
};
}

class WizardTest : public QObject {
    Q_OBJECT

private slots:
    void calculationDrawMovesWithinTheArchive()
    {
        WorkDir dir;
        ArchiveBuilder archive;
        blocksArchive(archive);
        archive.writeTo(dir.archivePath());
        Wizard w;
        QCOMPARE(w.label("Label7")->text(), QStringLiteral("Label7"));
        QCOMPARE(w.label("Label8")->text(), QStringLiteral("Label8"));
        QVERIFY(w.label("Label7")->isHidden());

        // From the initial record 0, Back goes to record 1 and stays there.
        w.press("SpeedButton5");
        QCOMPARE(w.label("Label7")->text(), QStringLiteral("1"));
        QCOMPARE(w.label("Label8")->text(), QStringLiteral("09/03/2012"));
        w.press("SpeedButton5");
        QCOMPARE(w.app.form1().WizardRecNo, qint16(1));
        QCOMPARE(w.label("Label8")->text(), QStringLiteral("09/03/2012"));
        w.press("BitBtn1");
        QCOMPARE(w.checked(), QStringLiteral("09/03/2012 10 9 8 7 6"));
        w.press("SpeedButton9");
        QCOMPARE(w.app.form1().CheckRecNo, qint16(1));
        w.press("SpeedButton8");
        QCOMPARE(w.checked(), QStringLiteral("16/03/2012 15 14 13 12 11"));

        // Last, Ahead stays there; Back goes to the last but one.
        w.press("SpeedButton7");
        QCOMPARE(w.label("Label7")->text(), QStringLiteral("18"));
        QCOMPARE(w.label("Label8")->text(), archive.draws()[18].DateText);
        w.press("SpeedButton6");
        QCOMPARE(w.label("Label7")->text(), QStringLiteral("18"));
        w.press("BitBtn1");
        QCOMPARE(w.checked(), archive.draws()[18].DateText + " 45 44 43 42 41");
        w.press("SpeedButton8");
        QCOMPARE(w.app.form1().CheckRecNo, qint16(18));
        QCOMPARE(w.checked(), archive.draws()[18].DateText + " 45 44 43 42 41");
        w.press("SpeedButton5");
        QCOMPARE(w.label("Label7")->text(), QStringLiteral("17"));
        QCOMPARE(w.label("Label8")->text(), archive.draws()[17].DateText);
        // Moving the calculation draw leaves the checked draw on show; "Go !" starts again from it.
        QCOMPARE(w.checked(), archive.draws()[18].DateText + " 45 44 43 42 41");
        w.press("BitBtn1");
        QCOMPARE(w.checked(), archive.draws()[17].DateText + " 50 49 48 47 46");
        w.press("SpeedButton6");
        QCOMPARE(w.label("Label7")->text(), QStringLiteral("18"));
    }

    void rowsForEveryBalancePosition()
    {
        WorkDir dir;
        ArchiveBuilder archive;
        blocksArchive(archive);
        archive.writeTo(dir.archivePath());
        Wizard w;
        w.open(); // opens on the last draw with a proposal
        QCOMPARE(w.label("Label7")->text(), QStringLiteral("18"));
        QVERIFY(w.app.get<QRadioButton>(W, "RadioButton7")->isChecked());
        // Even balance: block 0 scores 1/2 + 1/14, block 2 1/18 + 1/2, block 3 13/36 + 1/14.
        QCOMPARE(w.rows(), QStringLiteral("1 2 3 4 5 | 11 12 13 14 15"));
        const char* const expected[7] = {
            "1 2 3 4 5 | 16 17 18 19 20", // delay only: block 0 (18), then block 3 (13)
            "1 2 3 4 5 | 16 17 18 19 20",
            "1 2 3 4 5 | 16 17 18 19 20", // block 3: 4/6*13/18 + 2/6*1/7 passes block 2: 4/6*2/18 + 2/6
            "1 2 3 4 5 | 11 12 13 14 15",
            "11 12 13 14 15 | 1 2 3 4 5",   // block 2: 2/6*2/18 + 4/6 passes block 0: 2/6 + 4/6*1/7
            "11 12 13 14 15 | 6 7 8 9 10",  // block 1 (1/6*7/18 + 5/6*3/7) passes block 0
            "11 12 13 14 15 | 6 7 8 9 10"}; // frequency only: block 2 (7), then block 1 (3)
        for (int position = 0; position < 7; ++position) {
            const QString before = w.rows();
            w.balance(position);
            QCOMPARE(w.rows(), before); // choosing a position alone computes nothing
            w.press("SpeedButton2");
            QCOMPARE(w.rows(), QString::fromLatin1(expected[position]));
        }
        // Back to record 4 (draws 1-5: blocks 0 1 2 1 2): blocks 1 and 2 lead by frequency
        // (2 each, ties by number), the seven blocks never drawn by delay (5 each).
        for (int step = 0; step < 14; ++step)
            w.press("SpeedButton5");
        QCOMPARE(w.label("Label7")->text(), QStringLiteral("4"));
        QCOMPARE(w.rows(), QStringLiteral("6 7 8 9 10 | 11 12 13 14 15"));
        w.balance(0);
        w.press("SpeedButton2");
        QCOMPARE(w.rows(), QStringLiteral("16 17 18 19 20 | 21 22 23 24 25"));
    }

    void checkPaintsTheCaughtNumbersRed()
    {
        WorkDir dir;
        ArchiveBuilder archive;
        blocksArchive(archive)
            .draw("20/07/2012", {12, 3, 40, 14, 50}, {1, 2})
            .draw("27/07/2012", {7, 1, 11, 22, 2}, {3, 4});
        archive.writeTo(dir.archivePath());
        Wizard w;
        w.open();
        QCOMPARE(w.label("Label7")->text(), QStringLiteral("20"));
        w.press("SpeedButton5");
        w.press("SpeedButton5");
        QCOMPARE(w.rows(), QStringLiteral("1 2 3 4 5 | 11 12 13 14 15"));
        w.press("BitBtn1");
        QCOMPARE(w.checked(), archive.draws()[18].DateText + " 45 44 43 42 41");
        QCOMPARE(w.red(), QStringLiteral("00000"));

        struct Case {
            int mode;
            const char* draw19;
            const char* draw20;
        };
        for (const Case c : {Case{1, "01000", "01001"}, Case{2, "10010", "00100"}, Case{3, "11010", "01101"}}) {
            w.mode(c.mode);
            w.press("BitBtn1");
            QCOMPARE(w.red(), QStringLiteral("00000"));
            w.press("SpeedButton8");
            QCOMPARE(w.checked(), QStringLiteral("20/07/2012 12 3 40 14 50"));
            QCOMPARE(w.red(), QString::fromLatin1(c.draw19));
            w.press("SpeedButton8");
            QCOMPARE(w.checked(), QStringLiteral("27/07/2012 7 1 11 22 2"));
            QCOMPARE(w.red(), QString::fromLatin1(c.draw20));
            w.press("SpeedButton9");
            QCOMPARE(w.red(), QString::fromLatin1(c.draw19));
        }
        // Another mode alone changes nothing; the next check repaints from scratch.
        w.mode(2);
        QCOMPARE(w.red(), QStringLiteral("11010"));
        w.press("SpeedButton8");
        QCOMPARE(w.red(), QStringLiteral("00100"));
        // Moving the calculation draw keeps the checked draw and its marks.
        w.press("SpeedButton7");
        QCOMPARE(w.red(), QStringLiteral("00100"));
        QCOMPARE(w.checked(), QStringLiteral("27/07/2012 7 1 11 22 2"));
    }

    void errorsStopTheStepAfterTheColoursAreReset()
    {
        WorkDir dir;
        ArchiveBuilder().draw("02/03/2012", {3, 8, 20, 30, 40}, {1, 2}).writeTo(dir.archivePath());
        MessageCapture messages;
        Wizard w;
        w.open();
        QCOMPARE(w.label("Label7")->text(), QStringLiteral("0"));
        // One draw: drawn and undrawn numbers tie at 1/2, so the smallest numbers come first.
        QCOMPARE(w.rows(), QStringLiteral("1 2 3 4 5 | 6 7 8 9 10"));
        w.press("BitBtn1");
        QCOMPARE(w.red(), QStringLiteral("10000"));
        w.press("SpeedButton9");
        QCOMPARE(messages.take(), QStringList{"Read beyond end of file: estrazioni.dat"});
        QCOMPARE(w.red(), QStringLiteral("00000"));
        QCOMPARE(w.checked(), QStringLiteral("02/03/2012 3 8 20 30 40"));
        w.press("SpeedButton5");
        QCOMPARE(messages.take(), QStringList{"Read beyond end of file: estrazioni.dat"});
        QCOMPARE(w.label("Label7")->text(), QStringLiteral("0"));
        QCOMPARE(w.label("Label8")->text(), QStringLiteral("02/03/2012"));
    }

    void calculateFeedsTheDelayChartOnlyAsItShould()
    {
        WorkDir dir;
        ArchiveBuilder archive;
        blocksArchive(archive);
        archive.writeTo(dir.archivePath());
        Wizard w;
        BarChart* delays = chartOf(w.app, "Tritardi");
        QVERIFY(delays);
        w.open(); // "Last" on opening: one first group, added without clearing
        const QStringList first = bars(*delays, 0);
        QCOMPARE(first.size(), 25);
        QCOMPARE(delays->count(1), 25);
        w.press("SpeedButton5"); // moving the calculation draw adds its group
        QCOMPARE(delays->count(0), 50);
        QCOMPARE(bars(*delays, 0).mid(0, 25), first);
        w.press("SpeedButton2"); // "Calculate" starts from an empty chart
        QCOMPARE(delays->count(0), 25);
        QCOMPARE(delays->count(1), 25);
        w.press("SpeedButton6");
        QCOMPARE(bars(*delays, 0).mid(25), first);
        QCOMPARE(w.app.form1().WizardCutOff, qint16(0));

        // An archive that cannot be read any more: the error ends "Calculate" and the delay
        // window's next run is not left in the wizard's cut-off mode.
        MessageCapture messages;
        QVERIFY(QFile::remove(dir.archivePath()));
        QVERIFY(QDir(dir.path()).mkdir("estrazioni.dat"));
        w.press("SpeedButton2");
        QCOMPARE(messages.take().size(), 1);
        QCOMPARE(w.app.form1().WizardCutOff, qint16(0));
    }

    void rowsAreTenDifferentNumbersOnRandomArchives()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(90, 77).writeTo(dir.archivePath());
        Wizard w;
        w.open();
        for (int round = 0; round < 21; ++round) {
            w.balance(round % 7);
            w.press(round % 3 == 0 ? "SpeedButton6" : "SpeedButton5");
            const QStringList texts = w.rows().split(u' ');
            QCOMPARE(texts.size(), 11);
            std::vector<int> first, second;
            for (int i = 0; i < 11; ++i) {
                if (i == 5)
                    continue;
                const int n = texts[i].toInt();
                QVERIFY2(n >= 1 && n <= 50 && QString::number(n) == texts[i], qPrintable(w.rows()));
                (i < 5 ? first : second).push_back(n);
            }
            QVERIFY(std::is_sorted(first.begin(), first.end()));
            QVERIFY(std::is_sorted(second.begin(), second.end()));
            first.insert(first.end(), second.begin(), second.end());
            std::sort(first.begin(), first.end());
            QVERIFY2(std::adjacent_find(first.begin(), first.end()) == first.end(), qPrintable(w.rows()));
        }
    }
};

QTEST_MAIN(WizardTest)
#include "test_wizard_window.moc"
