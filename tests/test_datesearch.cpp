// The search by date's scans on hand-made archives: the exact date, and the candidate dates of a
// month with the records that follow them.
#include "stats/DateSearch.h"
#include "support/CoreSupport.h"

#include <QTest>

using namespace testing;

namespace {
std::vector<RawRecord> dated(const QStringList& dates)
{
    ArchiveBuilder b;
    for (const QString& d : dates)
        b.draw(d, {1, 2, 3, 4, 5}, {1, 2});
    return raw(b.draws());
}

QStringList candidates(const std::vector<RawRecord>& records, const QString& month, const QString& year)
{
    const DateSearch::Candidates found = DateSearch::candidates(records, month, year);
    return QStringList(found.dates.begin(), found.dates.end());
}
}

class DateSearchTest : public QObject {
    Q_OBJECT

private slots:
    // The first of equal dates wins; the oldest record is found too; a date is matched whole.
    void exactScan()
    {
        const auto records = dated({"02/03/2012", "08/06/2012", "08/06/2012", "1/6/2012"});
        QCOMPARE(DateSearch::findExact(records, "08/06/2012"), std::optional<qint64>(1));
        QCOMPARE(DateSearch::findExact(records, "02/03/2012"), std::optional<qint64>(0));
        QCOMPARE(DateSearch::findExact(records, "01/06/2012"), std::nullopt);
        QCOMPARE(DateSearch::findExact(records, "08/06/201"), std::nullopt);
        QCOMPARE(DateSearch::findExact({}, "08/06/2012"), std::nullopt);
    }

    // The first draw of the month and the ones after it, whatever their month, up to ten; the
    // list stops at the archive's end; the oldest record can start it; the day is ignored.
    void candidatesOfAMonth()
    {
        QStringList weekly;
        const ArchiveBuilder thirteen = ArchiveBuilder().simulated(13);
        for (const TDrawRecord& d : thirteen.draws())
            weekly << d.DateText; // the last three fall in June 2012
        QCOMPARE(candidates(dated(weekly), "06", "2012"), (QStringList{"01/06/2012", "08/06/2012", "15/06/2012"}));
        QCOMPARE(DateSearch::candidates(dated(weekly), "06", "2012").lastRead, 12);
        QCOMPARE(candidates(dated(weekly), "04", "2012"),
                 (QStringList{"06/04/2012", "13/04/2012", "20/04/2012", "27/04/2012", "04/05/2012", "11/05/2012",
                              "18/05/2012", "25/05/2012", "01/06/2012", "08/06/2012"}));
        QCOMPARE(candidates(dated({"02/03/2012", "13/04/2012"}), "03", "2012"),
                 (QStringList{"02/03/2012", "13/04/2012"}));
        QCOMPARE(candidates(dated(weekly), "03", "2019"), QStringList());
        QCOMPARE(candidates(dated(weekly), "3", "2012"), QStringList()); // stored months have two digits
    }

    // A record of the month found after a filling starts a new one; the last filling stands.
    void laterMatchStartsANewFilling()
    {
        QStringList dates{"04/05/2012"};
        for (int i = 0; i < 12; ++i)
            dates << QStringLiteral("%1/06/2013").arg(i + 10);
        dates << "11/05/2012"
              << "18/06/2013";
        QCOMPARE(candidates(dated(dates), "05", "2012"), (QStringList{"11/05/2012", "18/06/2013"}));
    }
};

QTEST_GUILESS_MAIN(DateSearchTest)
#include "test_datesearch.moc"
