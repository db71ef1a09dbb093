// The pure cores of the pattern statistics against references written here, step by step as
// the statistics are defined: every draw adds one to every counter, then resets the counters
// its duets hit.
#include "stats/PatternCores.h"
#include "support/TestSupport.h"

#include <QTest>
#include <algorithm>
#include <random>
#include <set>

using namespace testing;
using Patterns::WizardRows;

namespace {
using Five = std::array<int, 5>;

// Every draw gets the same date and the stars {1, 2}; the cores read only the five numbers.
std::vector<RawRecord> records(const std::vector<Five>& draws)
{
    std::vector<RawRecord> out;
    for (const Five& f : draws)
        out.push_back(makeDraw("01/01/2020", {f[0], f[1], f[2], f[3], f[4]}, {1, 2}).toRaw());
    return out;
}

// Random draws: mostly five distinct numbers of 1..50, sometimes repeated numbers and stored
// values outside 1..50, as a damaged archive may hold.
std::vector<Five> randomDraws(std::mt19937& rng, int count)
{
    std::vector<Five> out;
    // kind is 0 in one case out of 20, which gives a value from -40 to 120 that may still land in
    // 1..50. kind is 1 in another case out of 20, which repeats the number in the previous slot.
    std::uniform_int_distribution<int> number(1, 50), odd(0, 19), junk(-40, 120);
    for (int i = 0; i < count; ++i) {
        Five f{};
        for (int& n : f) {
            const int kind = odd(rng);
            // (&n)[-1] is the slot before n in f. The first slot has no previous slot, so it takes
            // a normal number even when kind is 1.
            n = kind == 0 ? junk(rng) : kind == 1 && &n != &f[0] ? (&n)[-1] : number(rng);
        }
        out.push_back(f);
    }
    return out;
}

bool inRange(int n) { return n >= 1 && n <= 50; }

// Follows the definition literally: every group gains one per draw, then drops to 0 when two
// entries of the draw, repeats included, fall in g..g + span. For example, with span 1 a draw
// holding 3 and 4 resets group 3 (3..4), but on those two numbers alone it resets neither group 2
// (2..3) nor group 4 (4..5). Entry 0 stays 0.
std::array<int, 51> referenceConsecutive(const std::vector<Five>& draws, int span)
{
    std::array<int, 51> delay{};
    for (const Five& f : draws) {
        for (int g = 1; g <= 50; ++g)
            ++delay[size_t(g)];
        for (int g = 1; g <= 50; ++g) {
            int inside = 0;
            // A number repeated within the draw counts twice, so 35, 35 alone resets every group
            // that covers 35.
            for (int n : f)
                inside += inRange(n) && n >= g && n <= g + span;
            if (inside >= 2)
                delay[size_t(g)] = 0;
        }
    }
    return delay;
}

// Distance on a circle of 50. For example, 3 and 40 differ by 37, which is above 25, so the
// distance is 50 - 37 = 13; differences up to 25 stay as they are. Callers pass only numbers in
// 1..50.
int referenceDistance(int x, int y)
{
    const int diff = std::abs(x - y);
    return diff > 25 ? 50 - diff : diff;
}

void referenceDistances(const std::vector<Five>& draws, std::array<int, 26>& delay, std::array<int, 26>& frequency)
{
    delay.fill(0);
    frequency.fill(0);
    for (const Five& f : draws) {
        // The set keeps each distance once per draw, so 1-2 and 1-50, both at distance 1, add only
        // one to its frequency.
        std::set<int> held;
        for (int a = 0; a < 5; ++a)
            for (int b = a + 1; b < 5; ++b)
                if (inRange(f[size_t(a)]) && inRange(f[size_t(b)]) && f[size_t(a)] != f[size_t(b)])
                    held.insert(referenceDistance(f[size_t(a)], f[size_t(b)]));
        // Each distance from 1 to 25 ages by one per draw and drops to 0 when the draw holds it.
        for (int d = 1; d <= 25; ++d) {
            ++delay[size_t(d)];
            if (held.count(d)) {
                delay[size_t(d)] = 0;
                ++frequency[size_t(d)];
            }
        }
    }
}

// Score of a number as a double, straight from the weighting rule.
double referenceScore(const std::array<qint16, 91>& delay, const std::array<qint16, 91>& frequency, int balance, int n)
{
    // The maxima are taken over 1..50 only, so entry 0 and entries 51..90 never count.
    const int maxD = *std::max_element(delay.begin() + 1, delay.begin() + 51);
    const int maxF = *std::max_element(frequency.begin() + 1, frequency.begin() + 51);
    // A maximum of 0 makes the term 0 instead of dividing by zero.
    const double dTerm = maxD > 0 ? double(delay[size_t(n)]) / maxD : 0.0;
    const double fTerm = maxF > 0 ? double(frequency[size_t(n)]) / maxF : 0.0;
    // balance runs from 0 to 6: 0 ranks by delay alone, 6 by frequency alone, and 3 gives each
    // half the weight. For example, at balance 3, a delay of 1 out of a maximum of 3 and a
    // frequency of 2 out of 3 give 0.5 · 1/3 + 0.5 · 2/3 = 0.5.
    return (6 - balance) / 6.0 * dTerm + balance / 6.0 * fTerm;
}

// Writes the first row, then "|", then the second row, for example "1 2 3 4 5 | 6 7 8 9 10".
QString rowsText(const WizardRows& rows)
{
    QStringList parts;
    for (int n : rows.first)
        parts << QString::number(n);
    parts << QStringLiteral("|");
    for (int n : rows.second)
        parts << QString::number(n);
    return parts.join(u' ');
}
}

class PatternCoresTest : public QObject {
    Q_OBJECT

private slots:
    void consecutiveEdgeCases()
    {
        std::array<qint16, 51> delay{};
        // Numbers outside 1..50 reset nothing: 50-51, 0-1 and -1-0 would otherwise be duets.
        Patterns::consecutiveDelays(records({{50, 51, 0, 1, -1}}), 1, delay);
        // With span 1, group 50 covers 50..51 and group 1 covers 1..2, and each holds only one
        // valid number, so every group ends at 1 after the single draw.
        for (int g = 1; g <= 50; ++g)
            QCOMPARE(delay[size_t(g)], qint16(1));

        // An empty period: every group "never drawn" in zero draws.
        Patterns::consecutiveDelays({}, 8, delay);
        QCOMPARE(delay[1], qint16(0));
        QCOMPARE(delay[50], qint16(0));
    }

    void consecutiveMatchesReferenceOnRandomArchives()
    {
        std::mt19937 rng(7);
        for (int round = 0; round < 40; ++round) {
            // Archives grow from 1 to 274 draws (1 + 39 · 7) over the 40 rounds, each checked with
            // every span from 1 to 8.
            const std::vector<Five> draws = randomDraws(rng, 1 + round * 7);
            const std::vector<RawRecord> raw = records(draws);
            for (int span = 1; span <= 8; ++span) {
                std::array<qint16, 51> delay;
                // The -9 fill shows that the core leaves entry 0 alone and writes every group from
                // 1 to 50.
                delay.fill(-9);
                Patterns::consecutiveDelays(raw, span, delay);
                const std::array<int, 51> expected = referenceConsecutive(draws, span);
                QCOMPARE(delay[0], qint16(-9));
                for (int g = 1; g <= 50; ++g)
                    QVERIFY2(delay[size_t(g)] == expected[size_t(g)],
                             qPrintable(QStringLiteral("round %1 span %2 group %3: %4, expected %5")
                                            .arg(round)
                                            .arg(span)
                                            .arg(g)
                                            .arg(delay[size_t(g)])
                                            .arg(expected[size_t(g)])));
            }
        }
    }

    void cyclometricDistances()
    {
        QCOMPARE(Patterns::cyclometricDistance(3, 40), 13);
        QCOMPARE(Patterns::cyclometricDistance(40, 3), 13);
        QCOMPARE(Patterns::cyclometricDistance(1, 50), 1);
        QCOMPARE(Patterns::cyclometricDistance(10, 35), 25);
        QCOMPARE(Patterns::cyclometricDistance(1, 27), 24);
        QCOMPARE(Patterns::cyclometricDistance(1, 26), 25);
        QCOMPARE(Patterns::cyclometricDistance(17, 17), 0);
        // Any number outside 1..50 gives 0, as 0-25 and 51-40 show. 1-26 gives 25, while 1-27
        // wraps to 24.
        QCOMPARE(Patterns::cyclometricDistance(0, 25), 0);
        QCOMPARE(Patterns::cyclometricDistance(51, 40), 0);
    }

    void distancesByHandAndAgainstReference()
    {
        std::array<qint16, 46> delay{}, frequency{};
        // Draw 1 holds distances 1 (1-2, 1-50 counted once for the draw), 2 (48-50), ...;
        // draw 2 is 3-40 (13), 10-35 (25) and the rest; draw 3 holds nothing valid.
        Patterns::distanceStats(records({{1, 2, 50, 48, 49}, {3, 40, 10, 35, 35}, {0, 0, 60, 7, 7}}), delay, frequency);
        // Distance 1 occurs only in draw 1, so its delay ages to 2 over draws 2 and 3. Distance 13
        // occurs in draw 2 and reaches delay 1 after draw 3. Distance 12 never occurs, so its
        // delay is 3 and its frequency 0.
        QCOMPARE(frequency[1], qint16(1));
        QCOMPARE(delay[1], qint16(2));
        QCOMPARE(frequency[13], qint16(1));
        QCOMPARE(delay[13], qint16(1));
        QCOMPARE(delay[25], qint16(1));
        QCOMPARE(frequency[25], qint16(1));
        QCOMPARE(delay[12], qint16(3));
        QCOMPARE(frequency[12], qint16(0));

        std::mt19937 rng(11);
        for (int round = 0; round < 60; ++round) {
            // Round 0 has no draws, so the core must still write 0 into every delay and frequency
            // from 1 to 25.
            const std::vector<Five> draws = randomDraws(rng, round * 5);
            delay.fill(-5);
            frequency.fill(-5);
            Patterns::distanceStats(records(draws), delay, frequency);
            std::array<int, 26> expectedDelay, expectedFrequency;
            referenceDistances(draws, expectedDelay, expectedFrequency);
            // The -5 left in entries 0, 26 and 45 shows that the core writes only entries 1..25 of
            // the 46-entry arrays.
            QCOMPARE(delay[0], qint16(-5));
            QCOMPARE(delay[26], qint16(-5));
            QCOMPARE(frequency[45], qint16(-5));
            for (int d = 1; d <= 25; ++d) {
                QCOMPARE(int(delay[size_t(d)]), expectedDelay[size_t(d)]);
                QCOMPARE(int(frequency[size_t(d)]), expectedFrequency[size_t(d)]);
            }
        }
    }

    void wizardRowsTiesAndFlatFigures()
    {
        // Exact ties at the even balance: 1/3 + 2/3, 2/3 + 1/3, 1 + 0 and 0 + 1 (halved) are
        // equal scores, ordered by number after the six numbers scoring 1.
        std::array<qint16, 91> d{}, f{};
        // The maximum delay and the maximum frequency are both 3, so at balance 3 the numbers
        // 20..25 score 1, and 7, 8, 40 and 3 score 0.5. The first row takes the best five, 20..24
        // by number, which pushes 25 into the second row with the four 0.5 scores. Each row prints
        // in increasing order.
        for (int n = 20; n <= 25; ++n)
            d[size_t(n)] = f[size_t(n)] = 3;
        d[7] = 1, f[7] = 2;
        d[8] = 2, f[8] = 1;
        d[40] = 3;
        f[3] = 3;
        QCOMPARE(rowsText(Patterns::wizardRows(d, f, 3)), QStringLiteral("20 21 22 23 24 | 3 7 8 25 40"));

        // Nothing to tell the numbers apart: ranks by increasing number.
        std::array<qint16, 91> zero{};
        // With every score 0, all seven balances fall back to the numbers 1 to 10.
        for (int balance = 0; balance < 7; ++balance)
            QCOMPARE(rowsText(Patterns::wizardRows(zero, zero, balance)), QStringLiteral("1 2 3 4 5 | 6 7 8 9 10"));
        // Entries above 50 (leftovers of other calculations) never take part.
        d[60] = 9999;
        f[70] = 9999;
        // The rows are the same as before, so 9999 at entries 60 and 70 changed neither maximum.
        QCOMPARE(rowsText(Patterns::wizardRows(d, f, 3)), QStringLiteral("20 21 22 23 24 | 3 7 8 25 40"));
    }

    void wizardRowsRankByScoreOnRandomFigures()
    {
        std::mt19937 rng(3);
        std::uniform_int_distribution<int> value(0, 40);
        for (int round = 0; round < 300; ++round) {
            std::array<qint16, 91> delay{}, frequency{};
            // In every tenth round all delays are 0, so maxD is 0 and only the frequency term
            // ranks. In the other rounds the delays are taken modulo 2..8, which forces many ties.
            const bool flatDelay = round % 10 == 0;
            for (int n = 1; n <= 50; ++n) {
                delay[size_t(n)] = qint16(flatDelay ? 0 : value(rng) % (round % 7 + 2));
                frequency[size_t(n)] = qint16(value(rng));
            }
            const int balance = round % 7;
            const WizardRows rows = Patterns::wizardRows(delay, frequency, balance);
            std::vector<int> chosen(rows.first.begin(), rows.first.end());
            chosen.insert(chosen.end(), rows.second.begin(), rows.second.end());
            QVERIFY(std::is_sorted(rows.first.begin(), rows.first.end()));
            QVERIFY(std::is_sorted(rows.second.begin(), rows.second.end()));
            // The two rows together must hold ten distinct numbers.
            QCOMPARE(std::set<int>(chosen.begin(), chosen.end()).size(), size_t(10));
            auto rank = [&](int n) { return referenceScore(delay, frequency, balance, n); };
            // Scores within 1e-9 of each other count as equal, and the smaller number then ranks
            // first, so rounding in the double sums cannot flip a tie.
            auto before = [&](int a, int b) { // a ranks before b
                const double sa = rank(a), sb = rank(b);
                return sa > sb + 1e-9 || (std::abs(sa - sb) <= 1e-9 && a < b);
            };
            // Every first-row number must outrank every second-row number, and below, every chosen
            // number must outrank every number left out.
            for (int a : rows.first)
                for (int b : rows.second)
                    QVERIFY2(before(a, b),
                             qPrintable(QStringLiteral("round %1: %2 before %3").arg(round).arg(b).arg(a)));
            for (int a : chosen) {
                QVERIFY(a >= 1 && a <= 50);
                for (int b = 1; b <= 50; ++b)
                    if (std::find(chosen.begin(), chosen.end(), b) == chosen.end())
                        QVERIFY2(before(a, b),
                                 qPrintable(QStringLiteral("round %1: %2 left out for %3").arg(round).arg(b).arg(a)));
            }
        }
    }
};

QTEST_MAIN(PatternCoresTest)
#include "test_patterncores.moc"
