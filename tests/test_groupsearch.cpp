// The group search core on hand-made and random records.
#include "stats/GroupSearch.h"
#include "support/CoreSupport.h"
#include "support/GroupReference.h"

#include <QTest>

using namespace testing;

namespace {
// Builds the flag array the search takes. It starts value-initialized, so every entry is false,
// and then the entry at each group number's own index is set: number 7 sets s[7].
GroupSearch::Selection selection(const QSet<int>& group)
{
    GroupSearch::Selection s{};
    for (int n : group)
        s[size_t(n)] = true;
    return s;
}

// Converts the builder's draws to raw records and runs the search on them. The first year defaults
// to 2012, so any test that passes no year examines only draws dated 2012 or later, as the
// early-dates test shows.
GroupSearch::Outcome run(const ArchiveBuilder& archive, const QSet<int>& group, int minimum, int firstYear = 2012)
{
    const std::vector<RawRecord> records = raw(archive.draws());
    return GroupSearch::search(records, selection(group), minimum, firstYear);
}

// Puts every counter into one string, so a single QCOMPARE shows all of them when one differs.
// Hits are joined by commas, so an empty hit list yields "hits  examined" with two spaces, as the
// no-hit rows expect.
QString figures(const GroupSearch::Outcome& o)
{
    QStringList hits;
    for (qint32 h : o.hits)
        hits << QString::number(h);
    return QStringLiteral("hits %1 examined %2 delay %3 max %4 frequency %5")
        .arg(hits.join(u','))
        .arg(o.examined)
        .arg(o.delay)
        .arg(o.maxDelay)
        .arg(o.frequency);
}

}

class GroupSearchCoreTest : public QObject {
    Q_OBJECT
private slots:
    // Group {5, 12} with minimum 2 over five draws hits draws 0 and 3. The delay is 1 because draw
    // 4 follows the last hit. The maximum is 2 because draws 1 and 2 lie between the hits.
    void workedExampleFindsTwoHitsAndTheirLines()
    {
        const ArchiveBuilder archive = groupWorkedExample();
        const GroupSearch::Outcome o = run(archive, {5, 12}, 2);
        QCOMPARE(figures(o), QStringLiteral("hits 0,3 examined 5 delay 1 max 2 frequency 2"));
        QVERIFY(!o.stoppedBy);
        const std::vector<RawRecord> records = raw(archive.draws());
        // The date line is sixteen asterisks followed by the stored date text.
        QCOMPARE(GroupSearch::dateLine(records[0]), QStringLiteral("****************06/04/2012"));
        // The five main numbers are joined by single dashes, and four dashes separate them from
        // the two Euronumbers.
        QCOMPARE(GroupSearch::numbersLine(records[0]), QStringLiteral("5-12-20-30-40----1-2"));
        // The numbers keep the order in which they were stored (12 before 5), not sorted order.
        QCOMPARE(GroupSearch::numbersLine(records[3]), QStringLiteral("12-5-44-45-46----7-8"));
        // The summary opens with a one-space line and has no line for the historical delay.
        QCOMPARE(GroupSearch::summaryLines(o),
                 (QStringList{" ", "Examined draws: 5", "Actual delay : 1", "Frequency : 2"}));
        // The flags of the last draw: none of 11, 13, 14, 15, 16 is in the group.
        QCOMPARE(o.quintetMatch, (std::array<qint16, 8>{}));
    }

    // Minimum 0 or below makes every draw a hit, even with nothing selected. Misses before the
    // first hit count toward the maximum delay: with {13, 16}, only draw 4 hits, so the maximum is
    // 4.
    void minimumsAtTheEnds_data()
    {
        QTest::addColumn<QList<int>>("group");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<QString>("expected");
        QTest::newRow("minimum 0, nothing selected: every draw")
            << QList<int>{} << 0 << "hits 0,1,2,3,4 examined 5 delay 0 max 0 frequency 5";
        QTest::newRow("minimum 6: no hit") << QList<int>{5, 12} << 6 << "hits  examined 5 delay 5 max 5 frequency 0";
        QTest::newRow("minimum 9: no hit")
            << QList<int>{1, 2, 3, 4, 6} << 9 << "hits  examined 5 delay 5 max 5 frequency 0";
        QTest::newRow("nothing selected, minimum 1")
            << QList<int>{} << 1 << "hits  examined 5 delay 5 max 5 frequency 0";
        // Every number from 1 to 50 is selected, so each of the five main positions in every draw
        // matches and all draws reach minimum 5.
        QList<int> all;
        for (int n = 1; n <= 50; ++n)
            all << n;
        QTest::newRow("all 50, minimum 5") << all << 5 << "hits 0,1,2,3,4 examined 5 delay 0 max 0 frequency 5";
        QTest::newRow("last draw a hit") << QList<int>{13, 16} << 2 << "hits 4 examined 5 delay 0 max 4 frequency 1";
        QTest::newRow("negative minimum")
            << QList<int>{} << -3 << "hits 0,1,2,3,4 examined 5 delay 0 max 0 frequency 5";
    }
    void minimumsAtTheEnds()
    {
        QFETCH(QList<int>, group);
        QFETCH(int, minimum);
        QFETCH(QString, expected);
        // The data column is a list, but run takes a set.
        const QSet<int> set(group.begin(), group.end());
        QCOMPARE(figures(run(groupWorkedExample(), set, minimum)), expected);
    }

    // Only the five main positions are matched, and a match is counted per position rather than
    // per distinct number.
    void whatCountsAsAMatch()
    {
        // A number drawn only as a Euronumber does not count.
        GroupSearch::Outcome o = run(ArchiveBuilder().draw("01/01/2013", {10, 20, 30, 40, 50}, {3, 4}), {3, 4}, 1);
        QCOMPARE(o.frequency, qint16(0));
        // The same selected number in two main positions counts twice.
        o = run(ArchiveBuilder().draw("01/01/2013", {7, 20, 7, 40, 50}, {1, 2}), {7}, 2);
        QCOMPARE(o.frequency, qint16(1));
        QCOMPARE(o.quintetMatch, (std::array<qint16, 8>{0, 1, 0, 1, 0, 0, 0, 0}));
        // Numbers outside 1..50 never match, even with everything selected.
        QSet<int> all;
        for (int n = 1; n <= 50; ++n)
            all.insert(n);
        // Only 50 is in range, so there is one match against minimum 2: no hit, and position 5 is
        // the only flagged one.
        o = run(ArchiveBuilder().draw("01/01/2013", {0, 51, -5, 32767, 50}, {1, 2}), all, 2);
        QCOMPARE(figures(o), QStringLiteral("hits  examined 1 delay 1 max 1 frequency 0"));
        QCOMPARE(o.quintetMatch, (std::array<qint16, 8>{0, 0, 0, 0, 0, 1, 0, 0}));
    }

    // As these cases show, the year is read from the characters after the sixth. "1/3/2013" gives
    // 13, which is below the first year, so that draw is skipped, not stopped on.
    void earlyDatesAreSkippedWithoutBreakingARun()
    {
        const ArchiveBuilder archive = ArchiveBuilder()
                                           .draw("05/01/2012", {1, 2, 3, 4, 5}, {1, 2})  // miss
                                           .draw("30/12/2011", {7, 8, 3, 4, 5}, {1, 2})  // hit, but 2011
                                           .draw("12/01/2012", {1, 2, 3, 4, 5}, {1, 2})  // miss
                                           .draw("1/3/2013", {7, 8, 3, 4, 5}, {1, 2})    // year "13"
                                           .draw("19/01/2012", {1, 2, 3, 4, 5}, {1, 2})  // miss
                                           .draw("26/01/2012", {7, 8, 3, 4, 5}, {1, 2})  // hit
                                           .draw("02/02/2012", {1, 2, 3, 4, 5}, {1, 2}); // miss
        // Draws 0, 2, 4, 5 and 6 are examined. Only draw 5 hits, after three examined misses
        // (maximum 3), and draw 6 follows it (delay 1). The skipped 2011 hit breaks nothing.
        QCOMPARE(figures(run(archive, {7, 8}, 2)), QStringLiteral("hits 5 examined 5 delay 1 max 3 frequency 1"));
        // Without a first year every draw is examined, the short date included.
        QCOMPARE(figures(run(archive, {7, 8}, 2, 0)),
                 QStringLiteral("hits 1,3,5 examined 7 delay 1 max 1 frequency 3"));
        // Blanks before the year's digits are read as the program reads any number: 201 < 2012.
        QCOMPARE(figures(run(ArchiveBuilder().draw("06/04/ 2013", {7, 8, 1, 2, 3}, {1, 2}), {7, 8}, 2)),
                 QStringLiteral("hits  examined 0 delay 0 max 0 frequency 0"));
    }

    // The message quotes the year text exactly as read between doubled single quotes. When the
    // date is too short, that text is empty.
    void yearThatIsNoNumberStopsTheScanThere_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("message");
        QTest::newRow("letter in the year") << "06/04/20x2"
                                            << "''20x2'' is not a valid integer value";
        QTest::newRow("date too short for a year") << "6/4/12"
                                                   << "'''' is not a valid integer value";
        QTest::newRow("sign alone") << "06/04/-"
                                    << "''-'' is not a valid integer value";
    }
    // The scan stops at record 2. Its figures come only from records 0 and 1, so the hit in record
    // 3 is never counted, and stoppedBy carries the error.
    void yearThatIsNoNumberStopsTheScanThere()
    {
        QFETCH(QString, date);
        QFETCH(QString, message);
        const ArchiveBuilder archive = ArchiveBuilder()
                                           .draw("06/04/2012", {5, 12, 1, 2, 3}, {1, 2})
                                           .draw("13/04/2012", {1, 2, 3, 4, 6}, {3, 4})
                                           .draw(date, {5, 12, 1, 2, 3}, {1, 2})
                                           .draw("20/04/2012", {5, 12, 1, 2, 3}, {1, 2});
        const GroupSearch::Outcome o = run(archive, {5, 12}, 2);
        QVERIFY(o.stoppedBy);
        QCOMPARE(o.stoppedBy->text(), message);
        QCOMPARE(o.stoppedAt, 2);
        QCOMPARE(figures(o), QStringLiteral("hits 0 examined 2 delay 1 max 1 frequency 1"));
    }

    // The lines print stored values as they are. Negative numbers keep their sign, so -32768 after
    // four separator dashes gives five dashes in a row.
    void linesKeepTheStoredTextAndSignedNumbers()
    {
        const std::vector<RawRecord> records = raw(ArchiveBuilder()
                                                       .draw("1/3/2013", {-7, 0, 100, 5, 32767}, {-32768, 8})
                                                       .draw("31/12/20991", {1, 2, 3, 4, 5}, {6, 7})
                                                       .draws());
        QCOMPARE(GroupSearch::dateLine(records[0]), QStringLiteral("****************1/3/2013"));
        QCOMPARE(GroupSearch::numbersLine(records[0]), QStringLiteral("-7-0-100-5-32767-----32768-8"));
        QCOMPARE(GroupSearch::dateLine(records[1]), QStringLiteral("****************31/12/20991"));
        // 16 asterisks plus the eleven characters of "31/12/20991" make 27; the five-digit year is
        // not cut.
        QCOMPARE(GroupSearch::dateLine(records[1]).size(), 27);
    }

    // With 40000 draws, the hit list keeps every index while the qint16 counters stop at 32767
    // instead of wrapping. Minimum 0 with nothing selected hits every draw, and minimum 1 with
    // nothing selected hits none.
    void countsStopAt32767()
    {
        std::vector<RawRecord> records(40000, makeDraw("01/01/2013", {1, 2, 3, 4, 5}, {1, 2}).toRaw());
        GroupSearch::Outcome o = GroupSearch::search(records, selection({}), 0, 2012);
        QCOMPARE(o.hits.size(), size_t(40000));
        QCOMPARE(o.examined, qint16(32767));
        QCOMPARE(o.frequency, qint16(32767));
        o = GroupSearch::search(records, selection({}), 1, 2012);
        QCOMPARE(o.delay, qint16(32767));
        QCOMPARE(o.maxDelay, qint16(32767));
    }

    // The rounds vary the draw count, the group and the minimum. One round in three examines every
    // year (first year 0). The random draws never stop the scan, so stoppedBy must stay empty.
    void randomArchivesAgreeWithTheReference()
    {
        std::mt19937 rng(4242);
        std::uniform_int_distribution<int> minimum(0, 6), length(0, 60), yearChoice(0, 2);
        for (int round = 0; round < 300; ++round) {
            const std::vector<TDrawRecord> draws = randomDraws(rng, length(rng));
            const QSet<int> group = randomGroup(rng);
            const int min = minimum(rng);
            const int firstYear = yearChoice(rng) == 0 ? 0 : 2012;
            const GroupFigures want = referenceGroupSearch(draws, group, min, firstYear);
            const std::vector<RawRecord> records = raw(draws);
            const GroupSearch::Outcome got = GroupSearch::search(records, selection(group), min, firstYear);
            QVERIFY(!got.stoppedBy);
            const QList<int> hits(got.hits.begin(), got.hits.end());
            QCOMPARE(hits, want.hitDraws);
            QCOMPARE(int(got.examined), want.examined);
            QCOMPARE(int(got.delay), want.delay);
            QCOMPARE(int(got.maxDelay), want.maxDelay);
            QCOMPARE(int(got.frequency), want.frequency);
        }
    }
};

// The core tests create no widgets, so no GUI application is needed.
QTEST_GUILESS_MAIN(GroupSearchCoreTest)
#include "test_groupsearch.moc"
