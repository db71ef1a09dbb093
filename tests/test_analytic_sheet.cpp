// The analytic sheet's rows from the delays: groups by delay, the 50-character cut, the duet
// texts and a row's date, by hand and against the reference on random archives.
#include "AnalyticReference.h"
#include "stats/AnalyticSheet.h"
#include "support/CoreSupport.h"

#include <QTest>
#include <cmath>
#include <memory>
#include <random>

using namespace testing;
using AnalyticSheet::Row;

namespace {
struct Tables {
    std::vector<QString> text = std::vector<QString>(200);
    std::vector<qint16> highest = std::vector<qint16>(200);
    std::vector<QString> date = std::vector<QString>(200);
};

QStringList asText(const std::vector<Row>& rows)
{
    QStringList out;
    for (const Row& r : rows)
        out << QStringLiteral("%1|%2|%3").arg(r.delay).arg(r.items, r.date);
    return out;
}

// The sheet's single rows for an archive, from the reference's delays and dates.
QStringList singleRowsOf(const std::vector<TDrawRecord>& draws, Tables& t)
{
    const reference::Singles s = reference::singles(draws);
    AnalyticSheet::NumberDelays delay{};
    AnalyticSheet::NumberDates dates;
    for (int n = 1; n <= 50; ++n)
        delay[size_t(n)] = qint16(s.delay[size_t(n)]);
    for (int n = 0; n <= 90; ++n)
        dates[size_t(n)] = s.date[size_t(n)];
    AnalyticSheet::groupSingles(delay, s.maxDelay, t.text, t.highest);
    return asText(AnalyticSheet::singleRows(t.text, t.highest, dates, s.maxDelay));
}

QStringList duetRowsOf(const std::vector<TDrawRecord>& draws, Tables& t)
{
    const reference::Duets d = reference::duets(draws);
    auto delay = std::make_unique<AnalyticSheet::DuetDelays>();
    auto dates = std::make_unique<AnalyticSheet::DuetDates>();
    for (int i = 1; i <= 50; ++i)
        for (int j = 1; j <= 50; ++j) {
            (*delay)[size_t(i)][size_t(j)] = i < j ? qint16(d.delay[size_t(i)][size_t(j)]) : qint16(0);
            (*dates)[size_t(i)][size_t(j)] = d.date[size_t(i)][size_t(j)];
        }
    AnalyticSheet::groupDuets(*delay, *dates, d.maxDelay, t.text, t.date);
    return asText(AnalyticSheet::duetRows(t.text, t.date, d.maxDelay));
}
}

class AnalyticSheetTest : public QObject {
    Q_OBJECT

private slots:
    // Numbers drawn together share a row with the date of the highest of them; the last draw's
    // numbers (delay 0) are not listed; never-drawn numbers have no date.
    void singleRowsByHand()
    {
        AnalyticSheet::NumberDelays delay{};
        AnalyticSheet::NumberDates dates;
        delay.fill(3);
        for (int n : {8, 29})
            delay[size_t(n)] = 2;
        for (int n : {10, 11, 12, 13, 14})
            delay[size_t(n)] = 1;
        for (int n : {15, 16, 17, 18, 19})
            delay[size_t(n)] = 0;
        dates[29] = QStringLiteral("05/04/2012");
        dates[8] = QStringLiteral("wrong: not the highest");
        dates[14] = QStringLiteral("12/04/2012");
        Tables t;
        t.text[150] = QStringLiteral("left from before");
        AnalyticSheet::groupSingles(delay, 3, t.text, t.highest);
        QVERIFY(t.text[150].isEmpty());
        QCOMPARE(t.highest[2], qint16(29));
        const QStringList rows = asText(AnalyticSheet::singleRows(t.text, t.highest, dates, 3));
        QCOMPARE(rows.size(), 3);
        QVERIFY(rows[0].startsWith(QStringLiteral("3| 1 2 3 4 5 6 7 9 20 21 22 23 24 25 26 27 28 30 31 |")));
        QCOMPARE(rows[1], QStringLiteral("2| 8 29|05/04/2012"));
        QCOMPARE(rows[2], QStringLiteral("1| 10 11 12 13 14|12/04/2012"));
    }

    // 45 numbers of one delay are cut to 50 characters, inside a number; a delay past the
    // tables or past the largest given is left out.
    void longListsAreCutAndOutsideDelaysLeftOut()
    {
        AnalyticSheet::NumberDelays delay{};
        delay.fill(1);
        for (int n : {10, 20, 30, 40})
            delay[size_t(n)] = 0;
        delay[50] = 500;
        Tables t;
        AnalyticSheet::groupSingles(delay, 1, t.text, t.highest);
        QCOMPARE(asText(AnalyticSheet::singleRows(t.text, t.highest, {}, 1)),
                 QStringList{"1| 1 2 3 4 5 6 7 8 9 11 12 13 14 15 16 17 18 19 21 2|"});
        AnalyticSheet::groupSingles(delay, 500, t.text, t.highest);
        QCOMPARE(AnalyticSheet::singleRows(t.text, t.highest, {}, 500).size(), size_t(1));
    }

    void duetRowsByHand()
    {
        auto delay = std::make_unique<AnalyticSheet::DuetDelays>();
        auto dates = std::make_unique<AnalyticSheet::DuetDates>();
        (*delay)[3][17] = 4;
        (*delay)[5][22] = 4;
        (*delay)[1][2] = 1;
        (*dates)[3][17] = QStringLiteral("05/04/2012x");
        (*dates)[5][22] = QStringLiteral("05/04/2012y");
        (*dates)[1][2] = QStringLiteral("12/04/2012");
        Tables t;
        AnalyticSheet::groupDuets(*delay, *dates, 4, t.text, t.date);
        QCOMPARE(asText(AnalyticSheet::duetRows(t.text, t.date, 4)),
                 (QStringList{"4|(3 17)(5 22)|05/04/2012", "1|(1 2)|12/04/2012"}));
    }

    void bothViewsAgainstTheReferenceOnRandomArchives()
    {
        std::mt19937 random(5102012);
        for (int round = 0; round < 4; ++round) {
            ArchiveBuilder archive;
            const int pool = round == 0 ? 9 : 50;
            const int count = std::uniform_int_distribution<int>(1, 150)(random);
            std::uniform_int_distribution<int> number(1, pool);
            for (int k = 0; k < count; ++k)
                archive.draw(QStringLiteral("%1/01/2013").arg(k % 28 + 1, 2, 10, QChar(u'0')),
                             {number(random), number(random), number(random), number(random), number(random)}, {1, 2});
            Tables t;
            QCOMPARE(singleRowsOf(archive.draws(), t), reference::singleRows(archive.draws()));
            QCOMPARE(duetRowsOf(archive.draws(), t), reference::duetRows(archive.draws()));
        }
    }

    // The rows' fair-draw figures count every number (or duet) at or above the row's delay,
    // not only the ones its list shows, and a fair draw over 10 draws expects 50 * 0.9^d of them.
    void fairFiguresOfTheRows()
    {
        AnalyticSheet::NumberDelays delay{};
        for (int n = 1; n <= 50; ++n)
            delay[size_t(n)] = qint16(n % 3 == 0 ? 0 : n % 3 == 1 ? 1 : 10); // 17 at 10, 17 at 1
        delay[60] = 10;                                                      // no number: not counted
        std::vector<AnalyticSheet::Row> rows{{10, {}, {}}, {1, {}, {}}};
        AnalyticSheet::addSingleFairFigures(rows, delay, 10);
        QCOMPARE(rows[0].observed, 17);
        QCOMPARE(rows[1].observed, 34);
        QCOMPARE(rows[0].expected, 50 * std::pow(0.9, 10));
        QCOMPARE(rows[1].expected, 45.0);

        auto duets = std::make_unique<AnalyticSheet::DuetDelays>();
        (*duets)[1][2] = 4;
        (*duets)[3][50] = 2;
        (*duets)[7][7] = 9; // no duet
        std::vector<AnalyticSheet::Row> duetRows{{4, {}, {}}, {2, {}, {}}};
        AnalyticSheet::addDuetFairFigures(duetRows, *duets, 4);
        QCOMPARE(duetRows[0].observed, 1);
        QCOMPARE(duetRows[1].observed, 2);
        QCOMPARE(duetRows[1].expected, 1225 * (243.0 / 245) * (243.0 / 245));
    }
};

QTEST_GUILESS_MAIN(AnalyticSheetTest)
#include "test_analytic_sheet.moc"
