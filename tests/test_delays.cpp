// The delay and frequency counts and the group selection, on hand-made and randomised draws,
// against a step-by-step reference written here.
#include "stats/Delays.h"
#include "support/CoreSupport.h"

#include <QRandomGenerator>
#include <QTest>
#include <limits>
#include <map>

using namespace testing;
using Delays::NumberRange;
using Delays::Table;

namespace {
// Position 0 of the array is unused. Positions 1..5 hold the main numbers and 6..7 the
// Euronumbers. The date is fixed because only the numbers matter here.
RawRecord rawDraw(const std::array<qint16, 8>& numbers)
{
    TDrawRecord d;
    d.DateText = QStringLiteral("01/01/2013");
    d.Numbers = numbers;
    return d.toRaw();
}

// The counts as the program's description gives them: every counter of the range goes up by
// one for each draw, the maximum rising after every single increment, then the draw's numbers
// go back to 0. Counters are 16-bit and kept from going past the largest 16-bit value.
void referenceCounts(const std::vector<RawRecord>& draws, NumberRange range, Table& delay, qint16& maxDelay,
                     Table& frequency, qint16& maxFrequency)
{
    // Delay pass: for each draw, every counter in the range goes up first, and only then are the
    // drawn numbers reset. So a number absent for ten draws reads 11 when it comes out, and that
    // 11 reaches maxDelay.
    maxDelay = 0;
    for (int n = range.low; n <= range.high; ++n)
        delay[size_t(n)] = 0;
    for (const RawRecord& d : draws) {
        for (int n = range.low; n <= range.high; ++n) {
            // Counters stop at 32767 instead of wrapping to negative.
            if (delay[size_t(n)] < 32767)
                ++delay[size_t(n)];
            // The maximum is checked after every single increment, before any reset in the same
            // draw.
            if (delay[size_t(n)] > maxDelay)
                maxDelay = delay[size_t(n)];
        }
        // Only the range's positions are read, and values outside low..high are skipped, so
        // damaged numbers change nothing.
        for (int pos = range.firstPosition; pos <= range.lastPosition; ++pos) {
            const int n = d.number(pos);
            if (n >= range.low && n <= range.high)
                delay[size_t(n)] = 0;
        }
    }
    // Frequency pass: one increment per position holding a number, so a number repeated in a draw
    // counts twice.
    maxFrequency = 0;
    for (int n = range.low; n <= range.high; ++n)
        frequency[size_t(n)] = 0;
    for (const RawRecord& d : draws)
        for (int pos = range.firstPosition; pos <= range.lastPosition; ++pos) {
            const int n = d.number(pos);
            if (n < range.low || n > range.high)
                continue;
            if (frequency[size_t(n)] < 32767)
                ++frequency[size_t(n)];
            if (frequency[size_t(n)] > maxFrequency)
                maxFrequency = frequency[size_t(n)];
        }
}

// The group walk as described: each value from the top down, each number upwards, stopping
// right after the number that makes the group full.
Delays::Group referenceGroup(const Table& key, NumberRange range, int highest, int lowest, int limit)
{
    // Walks values from highest down to lowest, and within each value the numbers in ascending
    // order. The size check runs after every number, so the group closes right after the limit-th
    // match. The cut is the value at that point, and it stays empty if the group never fills.
    Delays::Group g;
    for (int v = highest; v >= lowest; --v)
        for (int n = range.low; n <= range.high; ++n) {
            if (key[size_t(n)] == v)
                g.numbers.push_back(n);
            if (int(g.numbers.size()) == limit) {
                g.cutValue = qint16(v);
                return g;
            }
        }
    return g;
}

QString describe(const Delays::Group& g)
{
    // Numbers, then " cut " and the cut value, or "-" when the group never filled, so two groups
    // can be compared as one string.
    QStringList parts;
    for (int n : g.numbers)
        parts << QString::number(n);
    return parts.join(u' ') + QStringLiteral(" cut ") +
           (g.cutValue ? QString::number(*g.cutValue) : QStringLiteral("-"));
}

qint16 randomNumber(QRandomGenerator& rng, NumberRange range)
{
    // Mostly valid numbers, sometimes a damaged value of any kind.
    switch (rng.bounded(12)) {
    // One time in twelve the value comes from a fixed list of out-of-range and extreme values.
    case 0: {
        static const qint16 damaged[] = {0, -1, 9, 51, 90, 91, 255, 256, -32768, 32767};
        return damaged[rng.bounded(int(std::size(damaged)))];
    }
    default:
        // Otherwise a uniform value from range.low to range.high.
        return qint16(range.low + rng.bounded(range.high - range.low + 1));
    }
}
}

class DelaysCoreTest : public QObject {
    Q_OBJECT
private slots:
    void handMadeDrawsGiveDelaysFrequenciesAndTheLongestAbsence()
    {
        // Number 1 stays out for ten draws and comes out in the last two; every other number is
        // drawn in draws 2..12, so no final delay reaches the longest absence.
        ArchiveBuilder b;
        // Draw 1 holds 2..6, and 1 stays out until draw 11.
        b.draw("02/03/2012", {2, 3, 4, 5, 6}, {1, 2});
        for (int k = 0; k < 9; ++k) {
            const int base = 7 + 5 * k; // 7..11, 12..16, ..., 42..46, then 47..50 with 6
            // On the last pass, k = 8, base is 47, so the fifth number is 6 instead of 51.
            b.draw("09/03/2012", {base, base + 1, base + 2, base + 3, k < 8 ? base + 4 : 6}, {3, 4});
        }
        // Draws 11 and 12 bring 1 back, along with 2..5 and 8..11.
        b.draw("11/05/2012", {1, 2, 3, 4, 5}, {3, 5});
        b.draw("18/05/2012", {1, 8, 9, 10, 11}, {3, 5});
        const std::vector<RawRecord> draws = raw(b.draws());

        Table delay{}, frequency{};
        // Entries outside the range are preset to show that they are never written.
        delay[51] = 99; // entries outside the range are left alone
        frequency[0] = -4;
        qint16 maxDelay = -1, maxFrequency = -1;
        Delays::countDelays(draws, Delays::MainNumbers, delay, maxDelay);
        Delays::countFrequencies(draws, Delays::MainNumbers, frequency, maxFrequency);
        const std::map<int, int> expectedDelays{{1, 0},  {2, 1},  {5, 1},  {6, 2},  {7, 10}, {8, 0}, {11, 0},
                                                {12, 9}, {16, 9}, {17, 8}, {46, 3}, {47, 2}, {50, 2}};
        for (const auto& [n, d] : expectedDelays)
            QCOMPARE(delay[size_t(n)], qint16(d));
        // The largest final delay is 10, below maxDelay, because maxDelay records the peak reached
        // during the walk.
        QCOMPARE(*std::max_element(delay.begin() + 1, delay.begin() + 51), qint16(10));
        QCOMPARE(maxDelay, qint16(11)); // number 1 counted 11 when the eleventh draw ended its absence
        const std::map<int, int> expectedFrequencies{{1, 2}, {2, 2}, {6, 2}, {7, 1}, {8, 2}, {12, 1}, {50, 1}};
        for (const auto& [n, f] : expectedFrequencies)
            QCOMPARE(frequency[size_t(n)], qint16(f));
        QCOMPARE(maxFrequency, qint16(2));
        QCOMPARE(delay[51], qint16(99));
        QCOMPARE(frequency[0], qint16(-4));

        // The Euronumbers of the same draws: 3 and 5 in the last draw, 6..8 never.
        Delays::countDelays(draws, Delays::Euronumbers, delay, maxDelay);
        Delays::countFrequencies(draws, Delays::Euronumbers, frequency, maxFrequency);
        // Euronumbers are 1,2 in draw 1, then 3,4 in draws 2..10, then 3,5 twice. So 1 and 2 have
        // delay 11, 4 has delay 2, and 6..8, never drawn, have delay 12.
        const Table expectedEuro{0, 11, 11, 0, 2, 0, 12, 12, 12};
        for (int n = 1; n <= 8; ++n)
            QCOMPARE(delay[size_t(n)], expectedEuro[size_t(n)]);
        QCOMPARE(maxDelay, qint16(12));
        // 3 is drawn in draws 2..12, eleven times.
        QCOMPARE(frequency[3], qint16(11));
        QCOMPARE(frequency[6], qint16(0));
        QCOMPARE(maxFrequency, qint16(11));
        QCOMPARE(delay[12], qint16(9)); // the main numbers' entries from 9 up stay
        // Frequency of main number 9 (draws 2 and 12), untouched by the Euronumbers' pass because
        // 9 lies outside 1..8.
        QCOMPARE(frequency[8 + 1], qint16(2));
    }

    void emptyPeriodLeavesZeros()
    {
        Table delay, frequency;
        delay.fill(5);
        frequency.fill(5);
        qint16 maxDelay = 3, maxFrequency = 3;
        // An empty list of draws zeroes the range and both maxima. Entries outside 1..8 keep their
        // 5.
        Delays::countDelays({}, Delays::Euronumbers, delay, maxDelay);
        Delays::countFrequencies({}, Delays::Euronumbers, frequency, maxFrequency);
        QCOMPARE(maxDelay, qint16(0));
        QCOMPARE(maxFrequency, qint16(0));
        for (int n = 1; n <= 8; ++n) {
            QCOMPARE(delay[size_t(n)], qint16(0));
            QCOMPARE(frequency[size_t(n)], qint16(0));
        }
        QCOMPARE(delay[9], qint16(5));
        QCOMPARE(delay[0], qint16(5));
    }

    void periodChoices_data()
    {
        // A sentinel meaning "not asked", turned into std::nullopt by `asked` below.
        constexpr qint64 none = std::numeric_limits<qint64>::min();
        QTest::addColumn<qint64>("records");
        QTest::addColumn<qint64>("lastDraws");
        QTest::addColumn<qint64>("cutOff");
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("last");
        QTest::addColumn<bool>("readable");
        QTest::newRow("complete") << qint64(40) << none << none << qint64(1) << qint64(40) << true;
        // Last N draws gives first = records - N: 40 - 10 = 30, so draws 30..40.
        QTest::newRow("last 10 covers 11") << qint64(40) << qint64(10) << none << qint64(30) << qint64(40) << true;
        QTest::newRow("last 0 is the last draw") << qint64(40) << qint64(0) << none << qint64(40) << qint64(40) << true;
        // Last 39 gives 40 - 39 = 1, the whole archive. Larger values are held at 1.
        QTest::newRow("last 39 is all") << qint64(40) << qint64(39) << none << qint64(1) << qint64(40) << true;
        QTest::newRow("last 40 clamps") << qint64(40) << qint64(40) << none << qint64(1) << qint64(40) << true;
        QTest::newRow("last 5000 clamps") << qint64(40) << qint64(5000) << none << qint64(1) << qint64(40) << true;
        // A cut-off c reads draws 1..c+1: 9 gives 1..10.
        QTest::newRow("cut-off 9") << qint64(40) << none << qint64(9) << qint64(1) << qint64(10) << true;
        // When both are asked, the cut-off decides the period.
        QTest::newRow("cut-off wins") << qint64(40) << qint64(3) << qint64(9) << qint64(1) << qint64(10) << true;
        QTest::newRow("cut-off to the end") << qint64(40) << none << qint64(39) << qint64(1) << qint64(40) << true;
        // A cut-off of 40 asks for draw 41 of 40, and such a period is not readable.
        QTest::newRow("cut-off past the end") << qint64(40) << none << qint64(40) << qint64(1) << qint64(41) << false;
        // A cut-off of -1 gives 1..0, an empty and unreadable period.
        QTest::newRow("cut-off -1 is empty") << qint64(40) << none << qint64(-1) << qint64(1) << qint64(0) << false;
        // With no records the period is always 1..0 and not readable.
        QTest::newRow("no records") << qint64(0) << none << none << qint64(1) << qint64(0) << false;
        QTest::newRow("no records, last 10") << qint64(0) << qint64(10) << none << qint64(1) << qint64(0) << false;
    }

    void periodChoices()
    {
        constexpr qint64 none = std::numeric_limits<qint64>::min();
        QFETCH(qint64, records);
        QFETCH(qint64, lastDraws);
        QFETCH(qint64, cutOff);
        const auto asked = [](qint64 v) { return v == none ? std::nullopt : std::optional(v); };
        const auto period = Delays::choosePeriod(records, asked(lastDraws), asked(cutOff));
        QTEST(period.first, "first");
        QTEST(period.last, "last");
        QTEST(Delays::readable(period, records), "readable");
    }

    void countsMatchTheReferenceOnRandomDraws()
    {
        // A fixed seed keeps the random draws the same on every run.
        QRandomGenerator rng(20260301);
        for (int round = 0; round < 300; ++round) {
            // Every third round counts the Euronumbers, the others the main numbers.
            const NumberRange range = round % 3 == 2 ? Delays::Euronumbers : Delays::MainNumbers;
            // Rounds 0..3 use 0..3 draws to cover the smallest periods. Later rounds use up to
            // 399.
            const int size = round < 4 ? round : int(rng.bounded(400));
            std::vector<RawRecord> draws;
            for (int i = 0; i < size; ++i) {
                std::array<qint16, 8> numbers{};
                for (int pos = 1; pos <= 7; ++pos)
                    numbers[size_t(pos)] = randomNumber(rng, pos <= 5 ? Delays::MainNumbers : Delays::Euronumbers);
                draws.push_back(rawDraw(numbers));
            }
            Table delay, frequency, wantDelay, wantFrequency;
            // All four tables start at -7, so an entry written outside the range shows up as a
            // difference from the reference.
            for (Table* t : {&delay, &frequency, &wantDelay, &wantFrequency})
                t->fill(qint16(-7));
            qint16 maxDelay = 0, maxFrequency = 0, wantMaxDelay = 0, wantMaxFrequency = 0;
            Delays::countDelays(draws, range, delay, maxDelay);
            Delays::countFrequencies(draws, range, frequency, maxFrequency);
            referenceCounts(draws, range, wantDelay, wantMaxDelay, wantFrequency, wantMaxFrequency);
            QCOMPARE(delay, wantDelay);
            QCOMPARE(frequency, wantFrequency);
            QCOMPARE(maxDelay, wantMaxDelay);
            QCOMPARE(maxFrequency, wantMaxFrequency);
        }
    }

    void aPeriodLongerThan16BitsKeepsTheLargestValue()
    {
        // Numbers never drawn over 40000 draws: the counter stops at 32767 instead of wrapping.
        std::vector<RawRecord> draws(40000, rawDraw({0, 1, 2, 3, 4, 5, 1, 2}));
        Table delay{}, frequency{}, wantDelay{}, wantFrequency{};
        qint16 maxDelay = 0, maxFrequency = 0, wantMaxDelay = 0, wantMaxFrequency = 0;
        Delays::countDelays(draws, Delays::MainNumbers, delay, maxDelay);
        Delays::countFrequencies(draws, Delays::MainNumbers, frequency, maxFrequency);
        referenceCounts(draws, Delays::MainNumbers, wantDelay, wantMaxDelay, wantFrequency, wantMaxFrequency);
        QCOMPARE(delay[6], qint16(32767));
        QCOMPARE(delay[1], qint16(0));
        // The frequency counter stops at 32767 as well.
        QCOMPARE(frequency[1], qint16(32767));
        QCOMPARE(maxDelay, qint16(32767));
        QCOMPARE(delay, wantDelay);
        QCOMPARE(frequency, wantFrequency);
        QCOMPARE(maxFrequency, wantMaxFrequency);
    }

    void groupsMatchTheReferenceOnRandomTables()
    {
        QRandomGenerator rng(77);
        for (int round = 0; round < 2000; ++round) {
            const NumberRange range = round % 4 == 3 ? Delays::Euronumbers : Delays::MainNumbers;
            Table key;
            // Odd rounds draw values from a small spread, giving many ties among the numbers.
            const int spread = 1 + int(rng.bounded(round % 2 ? 6 : 60)); // few values: many ties
            for (qint16& v : key)
                v = qint16(int(rng.bounded(spread + 2)) - 1); // some -1, some above the top
            const int top = int(rng.bounded(spread + 1));
            const auto first = Delays::firstGroup(key, range, qint16(top));
            // The first group goes down to value 1 with 25 places. The next group goes down to 0
            // with 50 places.
            QCOMPARE(describe(first), describe(referenceGroup(key, range, top, 1, 25)));
            const auto next = Delays::nextGroup(key, range, qint16(top));
            QCOMPARE(describe(next), describe(referenceGroup(key, range, top, 0, 50)));
        }
    }

    void threeNumbersTieAtTheTwentyFifthBar()
    {
        // 23 numbers above, then 25, 30 and 41 share the value of the 25th bar.
        Table delay{};
        // 1..23 get the values 39 down to 17, filling the first 23 places.
        for (int n = 1; n <= 23; ++n)
            delay[size_t(n)] = qint16(40 - n);
        for (int n : {25, 30, 41})
            delay[size_t(n)] = 9;
        // 24 sits just below the tie, and every number not set stays at 0.
        delay[24] = 8;
        const auto first = Delays::firstGroup(delay, Delays::MainNumbers, 39);
        QCOMPARE(first.numbers.size(), size_t(25));
        QCOMPARE(first.numbers[22], 23);
        QCOMPARE(first.numbers[23], 25); // the smaller two complete the group
        QCOMPARE(first.numbers[24], 30);
        QCOMPARE(first.cutValue, std::optional<qint16>(9));
        // Starting again at 9: 25, 30 and 41, then 24 at 8, then the numbers at 0 in ascending
        // order.
        const auto next = Delays::nextGroup(delay, Delays::MainNumbers, *first.cutValue);
        QCOMPARE(std::vector<int>(next.numbers.begin(), next.numbers.begin() + 5),
                 (std::vector<int>{25, 30, 41, 24, 26}));
        QCOMPARE(next.numbers.size(), size_t(27)); // the three, 24, and the 23 numbers at 0
        // 27 numbers cannot fill 50 places, so no cut value is found.
        QVERIFY(!next.cutValue);
    }
};

// Runs the tests without a GUI application, since only the counting functions are exercised.
QTEST_GUILESS_MAIN(DelaysCoreTest)
#include "test_delays.moc"
