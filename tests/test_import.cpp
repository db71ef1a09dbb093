/*
 * Tests that ResultsFile::read turns results files of many layouts, encodings, separators and date
 * forms into draws of five main numbers from 1 to 50 and two Euronumbers from 1 to 8, and that
 * Import::merge folds those draws into an archive of raw records. Helpers in the anonymous
 * namespace build files from three sample draws and turn what was read into comparable text: draws
 * as "dd/mm/yyyy n1 .. e2" sorted by date, rejected rows as "line|text|reason", records as their
 * bytes. Most tests read bytes, check the Result's problem, separator, header, date reading and
 * rejected rows, then pass it to Import::merge and Import::summary to check counts, conflicts and
 * the merged archive. Each data-driven test pairs a _data slot that fills the columns with the
 * slot of the same name that fetches them.
 */
#include "archive/DrawDate.h"
#include "archive/DrawRules.h"
#include "archive/Export.h"
#include "archive/Import.h"
#include "archive/ResultsDate.h"
#include "archive/ResultsFile.h"
#include "archive/SimulatedDraws.h"
#include "base/Game.h"
#include "support/CoreSupport.h"

#include <QDate>
#include <QStringEncoder>
#include <QTest>
#include <functional>
#include <random>
#include <set>

using namespace testing;
using ResultsFile::DateReading;
using ResultsFile::Separator;

// Registers Separator with Qt's meta-type system, which QTest::addColumn<Separator> and QFETCH
// need to store and fetch it as a test column.
Q_DECLARE_METATYPE(ResultsFile::Separator)

namespace {
// Made-up draws, oldest first; the days over 12 tell day from month.
struct Sample {
    // Five main numbers then two Euronumbers, in drawn order rather than sorted.
    int year, month, day;
    std::array<int, 7> n;
};
// All three dates are in 2013 and ascending, so expectedDraws is already in the oldest-first order
// drawsOf produces; days 18, 15 and 22 cannot be months, so a reader that swapped day and month
// would reject every row.
const std::vector<Sample> samples = {
    {2013, 1, 18, {5, 12, 20, 30, 40, 3, 7}},
    {2013, 2, 15, {49, 1, 33, 18, 27, 8, 1}},
    {2013, 11, 22, {7, 44, 2, 39, 11, 2, 6}},
};
// Indexed by month minus one, so month 1 gives "Jan".
const char* const english[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Indexed like the English list, so month 12 gives "dic".
const char* const italian[] = {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"};

// Zero-pads to at least two digits: 5 gives "05", 18 stays "18".
QString two(int v) { return QStringLiteral("%1").arg(v, 2, 10, QChar(u'0')); }
// Joins n[from] up to but not including n[to]; for the first sample, from 5 to 7 with "-" gives
// "3-7".
QString join(const Sample& s, int from, int to, const QString& sep)
{
    QStringList out;
    for (int i = from; i < to; ++i)
        out << QString::number(s.n[size_t(i)]);
    return out.join(sep);
}

// A file of the sample draws: the header (if any), then one line a draw made by `line`.
QByteArray file(const QString& header, const std::function<QString(const Sample&, int)>& line,
                const QString& end = QStringLiteral("\n"), bool newestFirst = false)
{
    // A blank header means no header line; the rows are joined with `end` and one more `end` is
    // added so the last row ends like the others.
    QStringList lines;
    if (!header.isEmpty())
        lines << header;
    for (int i = 0; i < int(samples.size()); ++i) {
        // With newestFirst the walk runs backwards (i = 0 gives k = 2 for three samples); `line`
        // still gets the sample's own index, so row numbers made from k stay tied to the draw.
        const int k = newestFirst ? int(samples.size()) - 1 - i : i;
        lines << line(samples[size_t(k)], k);
    }
    // Files are built as UTF-8 bytes; the UTF-16 case re-encodes this result.
    return (lines.join(end) + end).toUtf8();
}

// The draws read, oldest first, as "dd/mm/yyyy n1 .. n5 e1 e2".
QStringList drawsOf(const ResultsFile::Result& r)
{
    // A copy is sorted because r is const; stable_sort keeps file order among draws of the same
    // date.
    std::vector<ResultsFile::Draw> draws = r.draws;
    std::stable_sort(draws.begin(), draws.end(), [](const auto& a, const auto& b) { return a.date < b.date; });
    QStringList out;
    for (const ResultsFile::Draw& d : draws) {
        // DrawDate::text gives the dd/mm/yyyy form compared throughout, such as "15/02/2013".
        QString t = DrawDate::text(d.date);
        // The numbers come in the order the draw holds them, main numbers then Euronumbers.
        for (qint16 n : d.numbers)
            t += u' ' + QString::number(n);
        out << t;
    }
    return out;
}

QStringList expectedDraws()
{
    QStringList out;
    for (const Sample& s : samples)
        out << QStringLiteral("%1/%2/%3 %4").arg(two(s.day), two(s.month)).arg(s.year).arg(join(s, 0, 7, " "));
    return out;
}

QStringList rejectedOf(const QList<Import::Listed>& list)
{
    QStringList out;
    // One string per rejected row, such as "7|Total,,,,,,,|\"Total\" is not a date", so whole
    // lists compare in one QCOMPARE.
    for (const Import::Listed& r : list)
        out << QStringLiteral("%1|%2|%3").arg(r.line).arg(r.text, r.reason);
    return out;
}

QByteArray bytesOf(const std::vector<RawRecord>& records)
{
    QByteArray out;
    for (const RawRecord& r : records)
        out.append(reinterpret_cast<const char*>(r.bytes), RawRecord::Size);
    return out;
}

ResultsFile::Result readLines(const QStringList& lines)
{
    // Every line, the last included, ends with a newline.
    return ResultsFile::read((lines.join(u'\n') + u'\n').toUtf8());
}
}

// QTest runs each private slot as a test; a slot named X_data supplies rows for the slot X.
class ImportTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a file's bytes, the separator the reader must find and whether it must take
    // the first line as a header.
    void everyLayoutGivesTheDraws_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Separator>("separator");
        QTest::addColumn<bool>("header");

        // The layout Export::csv writes, as exportedArchiveComesBackByteForByte checks.
        QTest::newRow("exported: comma, dd/mm/yyyy") << file("date,n1,n2,n3,n4,n5,e1,e2", [](const Sample& s, int) {
            return QStringLiteral("%1/%2/%3,%4").arg(two(s.day), two(s.month)).arg(s.year).arg(join(s, 0, 7, ","));
        }) << Separator::Comma << true;

        // The reader must skip the UTF-8 mark, the leading draw-number column and the weekday,
        // find the date in the second column, and keep the quoted prize with its comma as one
        // field.
        QTest::newRow("Italian: BOM, semicolon, CR LF, dd.mm.yyyy, newest first, extra columns")
            << QByteArray("\xEF\xBB\xBF") +
                   file(
                       "Concorso;Data;Giorno;Numero 1;Numero 2;Numero 3;Numero 4;Numero 5;Euronumero 1;"
                       "Euronumero 2;Montepremi",
                       [](const Sample& s, int k) {
                           // The first sample, numbered 100, becomes
                           // 100;18.01.2013;venerdì;5;12;20;30;40;3;7;"1.234.567,00".
                           return QStringLiteral("%1;%2.%3.%4;venerdì;%5;\"1.234.567,00\"")
                               .arg(100 + k)
                               .arg(two(s.day), two(s.month))
                               .arg(s.year)
                               .arg(join(s, 0, 7, ";"));
                       },
                       QStringLiteral("\r\n"), true)
            << Separator::Semicolon << true;

        // With no header, the draw's main numbers packed with dashes come before a packed sorted
        // copy; the expected draws are in drawn order, so the first packed field must be taken.
        QTest::newRow("tab, no header, yyyy-mm-dd, packed with dashes, sorted copy") << file({}, [](const Sample& s,
                                                                                                    int) {
            std::array<int, 7> sorted = s.n;
            // Only the five main numbers are sorted; the Euronumbers are not in the copy.
            std::sort(sorted.begin(), sorted.begin() + 5);
            QStringList five;
            for (int i = 0; i < 5; ++i)
                five << QString::number(sorted[size_t(i)]);
            return QStringLiteral("%1-%2-%3\t%4\t%5\t%6")
                .arg(s.year)
                .arg(two(s.month), two(s.day), join(s, 0, 5, "-"), join(s, 5, 7, "-"), five.join(u'-'));
        }) << Separator::Tab << false;

        // The Euronumbers come before the date and main numbers, and the quoted weekday holds
        // doubled quotes and a bar that must not split the field.
        QTest::newRow("bar, quotes, dd-Mon-yyyy Italian, packed with spaces, named columns out of order")
            << file("Draw|\"Euronumbers\"|Date|Weekday|Numbers|Sorted",
                    [](const Sample& s, int k) {
                        // arg replaces every %1, so the first sample gives 1|"3
                        // 7"|18-gen-2013|"Fri ""1""|x"|"5 12 20 30 40"|1 2 3 4 5.
                        return QStringLiteral("%1|\"%2\"|%3-%4-%5|\"Fri \"\"%1\"\"|x\"|\"%6\"|1 2 3 4 5")
                            .arg(k + 1)
                            .arg(join(s, 5, 7, " "), two(s.day), italian[s.month - 1])
                            .arg(s.year)
                            .arg(join(s, 0, 5, " "));
                    })
            << Separator::Bar << true;

        // Leading and trailing blanks, runs of spaces and a tab next to a space must all count as
        // one separator; the first sample gives "  20130118   5  12  20  30  40\t 3\t7   ".
        QTest::newRow("runs of spaces and tabs, no header, yyyymmdd") << file({}, [](const Sample& s, int) {
            return QStringLiteral("  %1%2%3   %4\t %5   ")
                .arg(s.year)
                .arg(two(s.month), two(s.day), join(s, 0, 5, "  "), join(s, 5, 7, "\t"));
        }) << Separator::Spaces << false;

        // The two "sorted" columns hold only 1 and 2 and the jackpot is quoted with commas inside,
        // so neither may be taken for numbers.
        QTest::newRow("comma, English names, dd-Mon-yyyy, sorted copies first")
            << file("Ball 1 sorted,Ball 2 sorted,Draw Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Lucky Star 1,"
                    "Lucky Star 2,Jackpot",
                    [](const Sample& s, int) {
                        // The first sample gives 1,2,18-Jan-2013,5,12,20,30,40,3,7,"£1,000,000".
                        return QStringLiteral("1,2,%1-%2-%3,%4,\"£1,000,000\"")
                            .arg(two(s.day), english[s.month - 1])
                            .arg(s.year)
                            .arg(join(s, 0, 7, ","));
                    })
            << Separator::Comma << true;

        // The first sample gives 1,18/1/2013,"5 12 20 30 40","3 7",Friday: no padding in the date
        // and two packed quoted fields.
        QTest::newRow("comma, no header, d/m/yyyy, draw number first, quoted packed fields")
            << file({},
                    [](const Sample& s, int k) {
                        return QStringLiteral("%1,%2/%3/%4,\"%5\",\"%6\",Friday")
                            .arg(k + 1)
                            .arg(s.day)
                            .arg(s.month)
                            .arg(s.year)
                            .arg(join(s, 0, 5, " "), join(s, 5, 7, " "));
                    })
            << Separator::Comma << false;

        // Only CR ends each line, so the reader must split on a bare CR.
        QTest::newRow("semicolon, Italian packed names, dd-mm-yyyy, CR line ends")
            << file(
                   "data;numeri;euronumeri",
                   [](const Sample& s, int) {
                       return QStringLiteral("%1-%2-%3;%4;%5")
                           .arg(two(s.day), two(s.month))
                           .arg(s.year)
                           .arg(join(s, 0, 5, "-"), join(s, 5, 7, "-"));
                   },
                   QStringLiteral("\r"))
            << Separator::Semicolon << true;

        // The same text is built as UTF-8 and then written as UTF-16 little-endian after its FF FE
        // mark; each date carries a time of day that must be dropped.
        const QString utf16 = QString::fromUtf8(file("Data\tN1\tN2\tN3\tN4\tN5\tE1\tE2", [](const Sample& s, int) {
            return QStringLiteral("%1-%2-%3 20:45\t%4").arg(s.year).arg(two(s.month), two(s.day), join(s, 0, 7, "\t"));
        }));
        QTest::newRow("UTF-16 with its mark, tab, yyyy-mm-dd with a time")
            << QByteArray("\xFF\xFE") + QByteArray(QStringEncoder(QStringConverter::Utf16LE).encode(utf16))
            << Separator::Tab << true;
    }

    // Checks for each layout that all three draws come back with nothing rejected and the expected
    // separator, header and day-first reading.
    void everyLayoutGivesTheDraws()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Separator, separator);
        QFETCH(bool, header);
        const ResultsFile::Result r = ResultsFile::read(bytes);
        QCOMPARE(r.problem, QString());
        // Merging into an empty archive lists every rejected row, so an empty list means no row
        // was refused.
        QCOMPARE(rejectedOf(Import::merge({}, r).rejected), QStringList());
        QCOMPARE(drawsOf(r), expectedDraws());
        QCOMPARE(r.separator, separator);
        QCOMPARE(r.header, header);
        // Every layout expects day first, year-first forms included.
        QCOMPARE(r.reading, DateReading::DayFirst);
        // Each draw keeps its line and the line's text.
        const int firstLine = header ? 2 : 1;
        QCOMPARE(r.draws.front().line, firstLine);
        // The kept text must not end with the CR of a CR LF line end.
        QVERIFY(!r.draws.back().text.isEmpty() && !r.draws.back().text.contains(u'\r'));
    }

    void rejectedRowsGiveLineTextAndReason()
    {
        QStringList lines = {
            "date,n1,n2,n3,n4,n5,e1,e2",
            "04/01/2013,5,12,20,30,40,3,9",
            "11/01/2013,5,12,12,30,40,3,7",
            "31/02/2013,5,12,20,30,40,3,7",
            "",
            "18/01/2013,5,12,20,30,51,3,3",
            "Total,,,,,,,",
            "25/01/2013,5,12,20,30,x,3,7",
            "01/02/2013,5,12,20,30,40,3",
            "08/02/2013,5,12,20,30,40,0,7",
            "15/02/2013,5,12,20,30,40,3,7",
            "22/02/2013,-5,12,20,30,40,3,7",
        };
        // The good rows are the most: the rest of the file is taken.
        for (int day = 1; day <= 9; ++day)
            lines << QStringLiteral("%1/03/2013,%1,12,20,30,40,3,7").arg(two(day));
        const ResultsFile::Result r = readLines(lines);
        QCOMPARE(r.problem, QString());
        QCOMPARE(rejectedOf(Import::merge({}, r).rejected),
                 QStringList({
                     "2|04/01/2013,5,12,20,30,40,3,9|Euronumber 9 is outside 1-8",
                     "3|11/01/2013,5,12,12,30,40,3,7|main number 12 appears twice",
                     "4|31/02/2013,5,12,20,30,40,3,7|\"31/02/2013\" is not a real date (read as day/month/year)",
                     "6|18/01/2013,5,12,20,30,51,3,3|main number 51 is outside 1-50; Euronumber 3 appears twice",
                     "7|Total,,,,,,,|\"Total\" is not a date",
                     "8|25/01/2013,5,12,20,30,x,3,7|main number \"x\" is not a whole number",
                     "9|01/02/2013,5,12,20,30,40,3|Euronumber missing (column 8)",
                     "10|08/02/2013,5,12,20,30,40,0,7|Euronumber 0 is outside 1-8",
                     "12|22/02/2013,-5,12,20,30,40,3,7|main number \"-5\" is not a whole number",
                 }));
        QCOMPARE(drawsOf(r).size(), 10);
        // The draws are sorted by date, and 15/02/2013 comes before every March row.
        QCOMPARE(drawsOf(r).front(), "15/02/2013 5 12 20 30 40 3 7");
        QCOMPARE(r.draws.front().line, 11);
    }

    // When more than half of the rows are not draws, nothing is taken: the reason names the
    // columns and the first rows rejected. Half of them is still a file of draws.
    void mostlyRejectedFileGivesNoDraws()
    {
        // The number after each date is a draw number that must not be taken for a main number.
        const QStringList good = {"18/01/2013,1021,5,12,20,30,40,3,7", "15/02/2013,1022,49,1,33,18,27,8,1"};
        const QStringList bad = {"22/02/2013,1023,5,12,20,30,40,3", "01/03/2013,1024,5,5,20,30,40,3,7"};
        // Two good rows and two bad ones: half rejected is still a file of draws.
        ResultsFile::Result r = readLines(good + bad);
        QCOMPARE(r.problem, QString());
        QCOMPARE(r.draws.size(), size_t(2));

        // One good row and two bad ones: more than half rejected, so no draw is kept and the
        // problem names the columns, the draw-number column 2 being left out.
        r = readLines(QStringList{good.front()} + bad);
        QVERIFY(r.draws.empty());
        QCOMPARE(r.problem, "Most rows of the file are not draws: 2 of 3 rows were rejected, so nothing is imported.\n"
                            "Columns: date: column 1; main numbers: columns 3, 4, 5, 6, 7; Euronumbers: columns 8, 9\n"
                            "line 2: 22/02/2013,1023,5,12,20,30,40,3 - Euronumber missing (column 9)\n"
                            "line 3: 01/03/2013,1024,5,5,20,30,40,3,7 - main number 5 appears twice");
        QCOMPARE(Import::merge({}, r).added, 0);
        // The summary leads with the same problem text.
        QVERIFY(Import::summary(r, Import::merge({}, r)).startsWith("Most rows of the file are not draws"));

        // A long list of rejected rows is cut after the first ten.
        QStringList junk{good.front()};
        // One good row and thirty copies of a row short of a Euronumber.
        for (int i = 0; i < 30; ++i)
            junk << bad.front();
        r = readLines(junk);
        // Thirteen lines: the sentence, the columns, ten rejected rows and the line counting the
        // 30 - 10 = 20 left out.
        QCOMPARE(r.problem.count(u'\n'), 12);
        QVERIFY2(r.problem.endsWith("\n\u2026 and 20 more rows left out"), qPrintable(r.problem));
    }

    void eitherWayDatesFollowTheRest()
    {
        // One date that reads only month first turns the others.
        ResultsFile::Result r =
            readLines({"03/04/2013,1,2,3,4,5,1,2", "05/06/2013,1,2,3,4,6,1,2", "12/25/2013,1,2,3,4,7,1,2"});
        // 12/25/2013 only reads month first, so the whole file is read that way and 03/04/2013
        // becomes 4 March.
        QCOMPARE(r.reading, DateReading::MonthFirst);
        // 03/04 and 05/06 read either way; 12/25 only month first.
        QCOMPARE(r.eitherWayDates, 2);
        QCOMPARE(r.monthFirstDates, 1);
        QCOMPARE(drawsOf(r),
                 QStringList({"04/03/2013 1 2 3 4 5 1 2", "06/05/2013 1 2 3 4 6 1 2", "25/12/2013 1 2 3 4 7 1 2"}));
        QVERIFY(Import::summary(r, Import::merge({}, r))
                    .contains("Dates read as month/day/year: 2 dates read either way, 1 only this way"));

        // Day first when a date says so, and when none tells.
        r = readLines({"03/04/2013,1,2,3,4,5,1,2", "25/12/2013,1,2,3,4,7,1,2"});
        // 25/12/2013 only reads day first, so 03/04/2013 stays 3 April.
        QCOMPARE(r.reading, DateReading::DayFirst);
        QCOMPARE(drawsOf(r), QStringList({"03/04/2013 1 2 3 4 5 1 2", "25/12/2013 1 2 3 4 7 1 2"}));
        // A lone date that reads either way is read day first.
        r = readLines({"03/04/2013,1,2,3,4,5,1,2"});
        QCOMPARE(r.reading, DateReading::DayFirst);
        QCOMPARE(drawsOf(r), QStringList({"03/04/2013 1 2 3 4 5 1 2"}));
        QVERIFY(Import::summary(r, Import::merge({}, r)).contains("1 dates read either way, none only one way"));
    }

    void mergeSkipsPresentDrawsAndListsConflicts()
    {
        // Three archive draws, one a fortnight; raw turns them into the records merge takes.
        const std::vector<TDrawRecord> archive = ArchiveBuilder()
                                                     .draw("11/01/2013", {1, 2, 3, 4, 5}, {1, 2})
                                                     .draw("25/01/2013", {6, 7, 8, 9, 10}, {3, 4})
                                                     .draw("08/02/2013", {11, 12, 13, 14, 15}, {5, 6})
                                                     .draws();
        const ResultsFile::Result r = readLines({
            "22/02/2013,31,32,33,34,35,7,8", // new, after the archive
            "15/02/2013,1,2,3,4,5,1,2",      // the file gives this date two draws
            "15/02/2013,1,2,3,4,6,1,2",
            "08/02/2013,11,12,13,14,16,5,6", // the archive has other numbers
            "25/01/2013,10,9,8,7,6,4,3",     // present, in another order
            "18/01/2013,21,22,23,24,25,1,3", // new, between
            "18/01/2013,25,24,23,22,21,3,1", // the same draw again
            "04/01/2013,41,42,43,44,45,2,5", // new, before
        });
        // Added: 22/02, 18/01 and 04/01; already present: 25/01, the same numbers in another
        // order; repeated: the second 18/01; conflicts: both 15/02 rows and 08/02, none of them
        // added.
        const Import::Outcome o = Import::merge(raw(archive), r);
        QCOMPARE(o.added, 3);
        QCOMPARE(o.alreadyPresent, 1);
        QCOMPARE(o.repeated, 1);
        // The merged total stays well below the archive limit.
        QVERIFY(!o.overLimit);
        // Each conflict names the numbers that differ and what it clashes with: the other file row
        // for 15/02, or the archive's draw for 08/02.
        QCOMPARE(
            rejectedOf(o.conflicts),
            QStringList({
                "2|15/02/2013,1,2,3,4,5,1,2|5 instead of 6: line 3 of the file gives other numbers for 15/02/2013",
                "3|15/02/2013,1,2,3,4,6,1,2|6 instead of 5: line 2 of the file gives other numbers for 15/02/2013",
                "4|08/02/2013,11,12,13,14,16,5,6|16 instead of 15: the archive has 08/02/2013 11-12-13-14-15 / 5-6",
            }));
        // The archive's records as they were, the new draws in their place, numbers as drawn.
        const std::vector<TDrawRecord> expected = ArchiveBuilder()
                                                      .draw("04/01/2013", {41, 42, 43, 44, 45}, {2, 5})
                                                      .draw("11/01/2013", {1, 2, 3, 4, 5}, {1, 2})
                                                      .draw("18/01/2013", {21, 22, 23, 24, 25}, {1, 3})
                                                      .draw("25/01/2013", {6, 7, 8, 9, 10}, {3, 4})
                                                      .draw("08/02/2013", {11, 12, 13, 14, 15}, {5, 6})
                                                      .draw("22/02/2013", {31, 32, 33, 34, 35}, {7, 8})
                                                      .draws();
        QCOMPARE(bytesOf(o.merged), bytesOf(raw(expected)));
        const QString text = Import::summary(r, o);
        // Each count and each conflict shows as its own line of the summary.
        for (const char* line :
             {"New draws: 3\n", "Already present: 1\n", "Repeated in the file: 1\n", "Conflicts: 3\n", "Rejected: 0\n",
              "Conflict, line 4: 08/02/2013,11,12,13,14,16,5,6 - 16 instead of 15: the archive has 08/02/2013 "
              "11-12-13-14-15 / 5-6\n"})
            QVERIFY2(text.contains(QLatin1String(line)), qPrintable(text));
    }

    // An archive may give one date twice (a draw typed again with other numbers): a file draw
    // equal to either is present, another is a conflict, and new draws keep their place.
    void mergeWithTwoArchiveDrawsOfOneDate()
    {
        // The archive holds 15/02/2013 twice with different numbers.
        const std::vector<TDrawRecord> archive = ArchiveBuilder()
                                                     .draw("15/02/2013", {1, 2, 3, 4, 5}, {1, 2})
                                                     .draw("15/02/2013", {6, 7, 8, 9, 10}, {3, 4})
                                                     .draw("22/02/2013", {11, 12, 13, 14, 15}, {5, 6})
                                                     .draws();
        // The 15/02 row equals the second archive draw of that date once sorted, so it is present;
        // 08/02 and 19/02 are new.
        Import::Outcome o = Import::merge(
            raw(archive),
            readLines({"15/02/2013,10,9,8,7,6,4,3", "08/02/2013,21,22,23,24,25,1,3", "19/02/2013,31,32,33,34,35,7,8"}));
        QCOMPARE(o.added, 2);
        QCOMPARE(o.alreadyPresent, 1);
        QVERIFY(o.conflicts.isEmpty());
        // Both 15/02 records stay in their archive order and the new draws go before and between
        // them by date.
        const std::vector<TDrawRecord> expected = ArchiveBuilder()
                                                      .draw("08/02/2013", {21, 22, 23, 24, 25}, {1, 3})
                                                      .draw("15/02/2013", {1, 2, 3, 4, 5}, {1, 2})
                                                      .draw("15/02/2013", {6, 7, 8, 9, 10}, {3, 4})
                                                      .draw("19/02/2013", {31, 32, 33, 34, 35}, {7, 8})
                                                      .draw("22/02/2013", {11, 12, 13, 14, 15}, {5, 6})
                                                      .draws();
        QCOMPARE(bytesOf(o.merged), bytesOf(raw(expected)));

        // A row unlike both archive draws of its date is a conflict.
        o = Import::merge(raw(archive), readLines({"15/02/2013,41,42,43,44,45,2,5"}));
        QCOMPARE(o.added, 0);
        // The reason compares with the first archive draw of that date and lists every differing
        // main number, then the one differing Euronumber: 2 is shared, 5 stands where 1 was.
        QCOMPARE(
            rejectedOf(o.conflicts),
            QStringList{"1|15/02/2013,41,42,43,44,45,2,5|41, 42, 43, 44, 45 instead of 1, 2, 3, 4, 5; Euronumber 5 "
                        "instead of 1: the archive has 15/02/2013 1-2-3-4-5 / 1-2"});
        // A conflict leaves the archive as it was.
        QCOMPARE(bytesOf(o.merged), bytesOf(raw(archive)));
    }

    // The update installs at most the draws an archive may hold.
    void installableArchiveBoundary()
    {
        // One a day from 1936: every one of them within the years a draw may have.
        std::vector<TDrawRecord> draws = SimulatedDraws::make(int(Game::MaxArchiveDraws));
        // One draw a day from 1 January 1936, so the dates are distinct and ascending.
        for (size_t i = 0; i < draws.size(); ++i)
            draws[i].DateText = QDate(1936, 1, 1).addDays(qint64(i)).toString(QStringLiteral("dd/MM/yyyy"));
        const QByteArray most = bytesOf(raw(draws));
        // Exactly MaxArchiveDraws records are accepted.
        QVERIFY(DrawRules::isInstallableArchive(most));
        // One record more is refused.
        QVERIFY(!DrawRules::isInstallableArchive(most + most.right(RawRecord::Size)));
        // A size that is not a whole number of records is refused.
        QVERIFY(!DrawRules::isInstallableArchive(most.chopped(1)));
    }

    // A rejected row is shown without its control bytes and cut to a line's length; past the
    // first ones, rejected rows are only counted; a huge line is refused without being echoed.
    void rejectedRowsAreShownSafely()
    {
        // The second row has a ninth field opening with an escape sequence and 500 'y's; then a
        // line of 5000 'x's, and a last row wrapped in an escape and a bell.
        const QByteArray junk = "18/01/2013,5,12,20,30,40,3,7\n25/01/2013,5,12,20,30,41,3,7,\x1b]0;" +
                                QByteArray(500, 'y') + "\n" + QByteArray(5000, 'x') + "\n" +
                                QByteArray("\x1b[31m22/11/2013,7,44,2,39,11,2,9\x07\n");
        const ResultsFile::Result r = ResultsFile::read(junk);
        // The first two rows are draws, the second's extra field left aside; the long line and the
        // last row are rejected.
        QCOMPARE(r.draws.size(), size_t(2));
        QCOMPARE(r.rejected.size(), 2);
        QCOMPARE(r.draws.back().text, "25/01/2013,5,12,20,30,41,3,7,\ufffd]0;" + QString(200 - 33, u'y') + u'\u2026');
        for (const ResultsFile::Rejected& rejected : r.rejected) {
            // 200 characters plus the ellipsis at most, in text and reason alike.
            QVERIFY(rejected.text.size() <= 201 && rejected.reason.size() <= 201);
            for (QChar c : rejected.text + rejected.reason)
                QVERIFY2(c.category() != QChar::Other_Control, qPrintable(rejected.text));
        }

        QByteArray many = Export::csv(raw(SimulatedDraws::make(300)));
        for (int i = 0; i < 250; ++i)
            many += "junk " + QByteArray::number(i) + '\n';
        const ResultsFile::Result m = ResultsFile::read(many);
        QCOMPARE(m.draws.size(), size_t(300));
        QCOMPARE(m.rejected.size(), ResultsFile::MaxListedRejected);
        QCOMPARE(m.rejected.back().line, 302 + ResultsFile::MaxListedRejected - 1);
        QCOMPARE(m.rejectedLeftOut, 50);
        const QString text = Import::summary(m, Import::merge({}, m));
        QVERIFY(text.contains("Rejected: 250\n"));
        // The summary ends with the last listed row, "junk 199", and the count of those left out.
        QVERIFY(text.endsWith("Rejected, line 501: junk 199 - \"junk 199\" is not a date\n"
                              "\u2026 and 50 more rows left out\n"));

        // 9,000,000 bytes with no line end: one huge line, refused with a short problem that does
        // not repeat it.
        const ResultsFile::Result h = ResultsFile::read(QByteArray("12,").repeated(3'000'000));
        QVERIFY(h.draws.empty());
        QVERIFY2(h.problem.startsWith("No column of dates") && h.problem.size() < 400, qPrintable(h.problem.left(400)));
    }

    // One table of dates, every form a results file may use, each with day 31, month 12 and
    // 29 February in a leap year and another: whether the date reader sees a date at all, and
    // the draw's date read from a file ("" where the row is no draw).
    void datesOfEveryForm_data()
    {
        // The date's bytes, whether ResultsDate::parse sees a date, and the dd/mm/yyyy text
        // expected from a file, empty when the row is rejected.
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<bool>("seen");
        QTest::addColumn<QString>("read");
        const struct {
            const char* date;
            bool seen;
            const char* read;
        } rows[] = {
            // day/month/year, with / - . and one or two digits
            {"31/12/2013", true, "31/12/2013"},
            {"1/2/2013", true, "01/02/2013"},
            {"01/02/2013", true, "01/02/2013"},
            {"29/02/2012", true, "29/02/2012"},
            {"29/02/2000", true, "29/02/2000"},
            {"29/02/2013", true, ""},
            {"31/04/2013", true, ""},
            {"32/12/2013", true, ""},
            {"31-12-2013", true, "31/12/2013"},
            {"29-02-2013", true, ""},
            {"31.12.2013", true, "31/12/2013"},
            {"29.2.2012", true, "29/02/2012"},
            {"31/12/13", false, ""},
            {"311/2/2013", false, ""},
            // year first
            {"2013-12-31", true, "31/12/2013"},
            {"2012-02-29", true, "29/02/2012"},
            {"2013-02-29", true, ""},
            {"2012-02-29 20:45", true, "29/02/2012"},
            {"2013-12-31T20:45:00", true, "31/12/2013"},
            {"20131231", true, "31/12/2013"},
            {"20120229", true, "29/02/2012"},
            {"20130229", true, ""},
            {"20131331", false, ""},
            // a month's abbreviation or name, English or Italian, day first or month first
            {"29-Feb-2012", true, "29/02/2012"},
            {"29-Feb-2013", true, ""},
            {"31-dic-2013", true, "31/12/2013"},
            {"28 giugno 2024", true, "28/06/2024"},
            {"31 dicembre 2013", true, "31/12/2013"},
            {"29 febbraio 2012", true, "29/02/2012"},
            {"29 febbraio 2013", true, ""},
            {"28 June 2024", true, "28/06/2024"},
            {"31 December 2013", true, "31/12/2013"},
            {"June 28, 2024", true, "28/06/2024"},
            {"December 31, 2013", true, "31/12/2013"},
            {"February 29, 2012", true, "29/02/2012"},
            {"February 29, 2013", true, ""},
            {"28 Junk 2024", false, ""},
            {"Ju 28, 2024", false, ""},
            // a weekday before the date, English or Italian, abbreviated or full, any case
            {"Ven 28/06/2024", true, "28/06/2024"},
            {"ven. 28/06/2024", true, "28/06/2024"},
            {"venerd\xc3\xac 28/06/2024", true, "28/06/2024"},
            {"VENERD\xc3\x8c 28/06/2024", true, "28/06/2024"},
            {"VENERDI 28/06/2024", true, "28/06/2024"},
            {"Fri 28/06/2024", true, "28/06/2024"},
            {"Friday, 28 June 2024", true, "28/06/2024"},
            {"mar. 31/12/2013", true, "31/12/2013"},
            {"Wed 29/02/2012", true, "29/02/2012"},
            {"gio 29 febbraio 2013", true, ""},
            {"Tuesday, December 31, 2013", true, "31/12/2013"},
            {"Xyz 28/06/2024", false, ""},
            // German: weekdays of two letters or in full, months by name or abbreviation (ä or ae),
            // the day with its dot
            {"Fr 28.06.2024", true, "28/06/2024"},
            {"Fr. 05.07.2024", true, "05/07/2024"},
            {"Freitag, 28. Juni 2024", true, "28/06/2024"},
            {"SONNTAG, 30. Juni 2024", true, "30/06/2024"},
            {"Fr 28. Juni 2024", true, "28/06/2024"},
            {"28. Juni 2024", true, "28/06/2024"},
            {"31. Dezember 2013", true, "31/12/2013"},
            {"29. Februar 2012", true, "29/02/2012"},
            {"29. Februar 2013", true, ""},
            {"Mi 29. Feb. 2012", true, "29/02/2012"},
            {"31. M\xc3\xa4rz 2013", true, "31/03/2013"},
            {"31 M\xe4rz 2013", true, "31/03/2013"},
            {"31. Maerz 2013", true, "31/03/2013"},
            {"5. M\xc3\xa4r. 2013", true, "05/03/2013"},
            {"31. Okt. 2013", true, "31/10/2013"},
            {"31-Dez-2013", true, "31/12/2013"},
            {"28. Juno 2024", false, ""},
            {"28. 06. 2024", false, ""},
            // a weekday that is not the date's is left aside, in any language
            {"Mon 28/06/2024", true, "28/06/2024"},
            {"Mo 28.06.2024", true, "28/06/2024"},
            // "Mar" is Tuesday in Italian before a date, March before a day and year
            {"Mar 28, 2024", true, "28/03/2024"},
            // years the editor refuses
            {"31/12/9999", true, ""},
            {"01/01/1935", true, ""},
        };
        // Each row is named by its date text.
        for (const auto& row : rows)
            QTest::newRow(row.date) << QByteArray(row.date) << row.seen << QString::fromLatin1(row.read);
    }

    void datesOfEveryForm()
    {
        QFETCH(QByteArray, date);
        QFETCH(bool, seen);
        QFETCH(QString, read);
        // Kind None means the parser found no date at all; a seen date may still be an impossible
        // day.
        QCOMPARE(ResultsDate::parse(date).kind != ResultsDate::Parts::None, seen);
        // The fixed row's day 18 settles a day-first reading for the numeric dates; a rejected
        // second row leaves one good row of two, and half rejected still keeps it.
        const ResultsFile::Result r = ResultsFile::read("18/01/2013;5;12;20;30;40;3;7\n" + date + ";1;2;3;4;5;1;2\n");
        QCOMPARE(r.draws.size(), size_t(read.isEmpty() ? 1 : 2));
        if (!read.isEmpty())
            QCOMPARE(DrawDate::text(r.draws.back().date), read);
    }

    // Without a header, a draw-number column after the date is left aside.
    void columnsAreChosenByTheRowsTheyMakeValid()
    {
        // 1021 and 1022 cannot be main numbers, so only the columns after them make both rows
        // valid.
        const ResultsFile::Result r =
            readLines({"18/01/2013,1021,5,12,20,30,40,3,7", "15/02/2013,1022,49,1,33,18,27,8,1"});
        QCOMPARE(drawsOf(r), (QStringList{"18/01/2013 5 12 20 30 40 3 7", "15/02/2013 49 1 33 18 27 8 1"}));
    }

    // A file whose columns cannot be found says, row by row, what was not taken and why.
    void unknownLayoutNamesLinesAndColumns()
    {
        // No layout fits all three rows: the weekday spoils the date, "x" is not a number, and the
        // third row is short.
        const ResultsFile::Result r =
            readLines({"1,Xyz 28/06/2024,5,12,20,30,40,3,7", "2,05/07/2024,5,12,x,30", "3,12/07/2024,5,12,20"});
        QVERIFY(r.draws.empty());
        // Each row is named with its line and, where one field is at fault, its column.
        QVERIFY2(r.problem.endsWith("\nline 1, column 2: \"Xyz 28/06/2024\" is not a date\n"
                                    "line 2, column 5: \"x\" is not a number\n"
                                    "line 3: 3 numbers after the date in column 2, 7 needed"),
                 qPrintable(r.problem));

        // A row that would be a draw by itself is not named; what the file holds is not echoed raw.
        const ResultsFile::Result spoilt = readLines({"18/01/2013,5,12,20,30,40,3,7", "25/01/2013,5,12,20,30,40,3,7x",
                                                      "\x1b[31m01/02/2013,5,12,20,30,40,3,7\a"});
        // The first row, valid alone, is not named; the escape byte is shown as U+FFFD and the
        // bell after the row's end is not shown.
        QCOMPARE(spoilt.problem, "No column of dates followed by five main numbers and two Euronumbers was found in "
                                 "the file.\nline 2, column 8: \"7x\" is not a number\n"
                                 "line 3, column 1: \"\ufffd[31m01/02/2013\" is not a date");
    }

    // A stray quote spoils its own row only.
    void strayQuoteSpoilsOneRow()
    {
        QStringList lines;
        // Each row is the date then Numbers[1] to Numbers[7], joined by commas.
        for (const TDrawRecord& d : SimulatedDraws::make(50)) {
            QStringList fields{d.DateText};
            for (int pos = 1; pos <= 7; ++pos)
                fields << QString::number(d.Numbers[size_t(pos)]);
            lines << fields.join(u',');
        }
        lines.insert(20, QStringLiteral("\"30/11/2012,1,2,3,4,5,1,2"));
        const ResultsFile::Result r = readLines(lines);
        // All 50 draws survive, so the open quote does not swallow the rows after it.
        QCOMPARE(r.draws.size(), size_t(50));
        QCOMPARE(r.rejected.size(), 1);
        QCOMPARE(r.rejected[0].line, 21);
    }

    void mergeStopsAtTheArchiveLimit()
    {
        // One draw short of the most an archive holds.
        const std::vector<RawRecord> archive = raw(SimulatedDraws::make(int(Game::MaxArchiveDraws) - 1));
        const QStringList two = {"04/01/2011,1,2,3,4,5,1,2", "11/01/2011,1,2,3,4,5,1,2"};
        // Two new draws would make MaxArchiveDraws + 1, so nothing is merged and the archive comes
        // back unchanged.
        Import::Outcome o = Import::merge(archive, readLines(two));
        QVERIFY(o.overLimit);
        QCOMPARE(o.total, Game::MaxArchiveDraws + 1);
        QCOMPARE(bytesOf(o.merged), bytesOf(archive));
        // The summary gives both counts, 32768 against the 32767 allowed.
        QVERIFY(
            Import::summary(readLines(two), o)
                .contains("Nothing imported: the archive would hold 32768 draws, more than the 32767 it can hold."));

        // One new draw fills the archive exactly; dated 04/01/2011, it sorts before every
        // simulated draw.
        o = Import::merge(archive, readLines({two.front()}));
        QVERIFY(!o.overLimit);
        QCOMPARE(qint64(o.merged.size()), Game::MaxArchiveDraws);
        QCOMPARE(DrawDate::fromRecord(o.merged.front()), DrawDate::key(2011, 1, 4));
    }

    void exportedArchiveComesBackByteForByte()
    {
        // 700 simulated draws, the first dated 23/03/2012 as the CSV check shows.
        std::vector<RawRecord> archive = raw(SimulatedDraws::make(700));
        const QByteArray csv = Export::csv(archive);
        QVERIFY(csv.startsWith("date,n1,n2,n3,n4,n5,e1,e2\n23/03/2012,"));
        // The header line and one line per draw.
        QCOMPARE(csv.count('\n'), 701);
        const ResultsFile::Result r = ResultsFile::read(csv);
        const Import::Outcome o = Import::merge({}, r);
        QCOMPARE(o.added, 700);
        // Read back and merged into an empty archive, the CSV gives the same records, byte for
        // byte.
        QCOMPARE(bytesOf(o.merged), bytesOf(archive));

        // A date typed with one-digit day and month is written in the stored form.
        archive = raw(ArchiveBuilder().draw("5/3/2013", {7, 1, 9, 3, 2}, {8, 1}).draws());
        QCOMPARE(Export::csv(archive), QByteArray("date,n1,n2,n3,n4,n5,e1,e2\n05/03/2013,7,1,9,3,2,8,1\n"));
    }

    void damagedFilesGiveOnlyValidDrawsInDateOrder()
    {
        // An exported file with bytes replaced at random: whatever is read must be a draw by
        // the rules, and the merged archive must be in date order.
        std::mt19937 rng(7);
        const QByteArray clean = Export::csv(raw(SimulatedDraws::make(40)));
        // Separators, quotes, line ends, date punctuation, digits and letters of month names, so
        // damage tends to give rows that almost parse.
        const QByteArray alphabet(",;|\t \"\n\r-/.0123456789JanmagTx");
        for (int round = 0; round < 300; ++round) {
            QByteArray bytes = clean;
            // rng() % 12 gives k from 0 to 11, and the loop runs k + 1 times, so 1 to 12 bytes
            // change per round.
            for (int k = int(rng() % 12); k >= 0; --k)
                bytes[qsizetype(rng() % quint32(bytes.size()))] = alphabet[qsizetype(rng() % quint32(alphabet.size()))];
            const ResultsFile::Result r = ResultsFile::read(bytes);
            for (const ResultsFile::Draw& d : r.draws) {
                // Whatever survives must be a real calendar date.
                QVERIFY(QDate(DrawDate::year(d.date), DrawDate::month(d.date), DrawDate::day(d.date)).isValid());
                // As sets, five distinct main numbers and two distinct Euronumbers, with the
                // ranges checked from the smallest and largest.
                const std::set<int> main(d.numbers.begin(), d.numbers.begin() + 5),
                    euro(d.numbers.begin() + 5, d.numbers.end());
                QCOMPARE(int(main.size()), 5);
                QCOMPARE(int(euro.size()), 2);
                QVERIFY(*main.begin() >= 1 && *main.rbegin() <= 50 && *euro.begin() >= 1 && *euro.rbegin() <= 8);
            }
            const Import::Outcome o = Import::merge({}, r);
            // Each merged date is strictly later than the one before, so the merged archive is in
            // date order with no date twice.
            for (size_t i = 1; i < o.merged.size(); ++i)
                QVERIFY(DrawDate::fromRecord(o.merged[i - 1]) < DrawDate::fromRecord(o.merged[i]));
        }
    }
};

// Runs the tests with a QCoreApplication, no GUI needed.
QTEST_GUILESS_MAIN(ImportTest)
#include "test_import.moc"
