// The wizard's ranking against its weighting rule computed here in floating point.
#include "stats/Wizard.h"
#include "support/RandomDraws.h"

#include <QTest>
#include <algorithm>
#include <random>
#include <set>

using namespace testing;
using Patterns::WizardRows;

namespace {
// Score of a number as a double, straight from the weighting rule.
double referenceScore(const std::array<qint16, 91>& delay, const std::array<qint16, 91>& frequency, int balance, int n)
{
    // The maxima cover indices 1 to 50 only, since begin() + 51 stops just past index 50; slot 0
    // and entries 51 to 90 never set the scale.
    const int maxD = *std::max_element(delay.begin() + 1, delay.begin() + 51);
    const int maxF = *std::max_element(frequency.begin() + 1, frequency.begin() + 51);
    // A zero maximum makes the term 0 rather than dividing by zero, so all-zero figures score
    // every number 0 and the ranking falls back to number order.
    const double dTerm = maxD > 0 ? double(delay[size_t(n)]) / maxD : 0.0;
    const double fTerm = maxF > 0 ? double(frequency[size_t(n)]) / maxF : 0.0;
    // Balance 0 weighs delay alone and 6 frequency alone; at 3 with d = 1, f = 2 and both maxima
    // 3, the score is 0.5 * 1/3 + 0.5 * 2/3 = 0.5.
    return (6 - balance) / 6.0 * dTerm + balance / 6.0 * fTerm;
}

// Shows the first row, a bar, then the second row, so one QCOMPARE checks both rows and the split
// between them.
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

class WizardTest : public QObject {
    Q_OBJECT

private slots:
    void wizardRowsTiesAndFlatFigures()
    {
        // Exact ties at the even balance: 1/3 + 2/3, 2/3 + 1/3, 1 + 0 and 0 + 1 (halved) are
        // equal scores, ordered by number after the six numbers scoring 1.
        std::array<qint16, 91> d{}, f{};
        for (int n = 20; n <= 25; ++n)
            d[size_t(n)] = f[size_t(n)] = 3;
        d[7] = 1, f[7] = 2;
        d[8] = 2, f[8] = 1;
        d[40] = 3;
        f[3] = 3;
        // Numbers 20 to 25 score 1, so five fill the first row and 25 moves to the second; there
        // 3, 7, 8 and 40 all score 0.5 and the row is printed in number order.
        QCOMPARE(rowsText(Patterns::wizardRows(d, f, 3)), QStringLiteral("20 21 22 23 24 | 3 7 8 25 40"));

        // Nothing to tell the numbers apart: ranks by increasing number.
        std::array<qint16, 91> zero{};
        for (int balance = 0; balance < 7; ++balance)
            QCOMPARE(rowsText(Patterns::wizardRows(zero, zero, balance)), QStringLiteral("1 2 3 4 5 | 6 7 8 9 10"));
        // Entries above 50 (leftovers of other calculations) never take part.
        d[60] = 9999;
        f[70] = 9999;
        QCOMPARE(rowsText(Patterns::wizardRows(d, f, 3)), QStringLiteral("20 21 22 23 24 | 3 7 8 25 40"));
    }

    void wizardRowsRankByScoreOnRandomFigures()
    {
        std::mt19937 rng(3);
        // Each round reseeds nothing; seed 3 fixes the whole sequence, so a failing round number
        // can be reproduced.
        std::uniform_int_distribution<int> value(0, 40);
        for (int round = 0; round < 300; ++round) {
            std::array<qint16, 91> delay{}, frequency{};
            // Every tenth round sets all delays to 0, driving maxD to 0 so the delay term
            // vanishes.
            const bool flatDelay = round % 10 == 0;
            for (int n = 1; n <= 50; ++n) {
                // Taking the value modulo 2 to 8 leaves few distinct delays, forcing many ties for
                // the number-order rule.
                delay[size_t(n)] = qint16(flatDelay ? 0 : value(rng) % (round % 7 + 2));
                frequency[size_t(n)] = qint16(value(rng));
            }
            const int balance = round % 7;
            const WizardRows rows = Patterns::wizardRows(delay, frequency, balance);
            std::vector<int> chosen(rows.first.begin(), rows.first.end());
            chosen.insert(chosen.end(), rows.second.begin(), rows.second.end());
            QVERIFY(std::is_sorted(rows.first.begin(), rows.first.end()));
            QVERIFY(std::is_sorted(rows.second.begin(), rows.second.end()));
            // Ten distinct members prove the two rows never repeat a number.
            QCOMPARE(std::set<int>(chosen.begin(), chosen.end()).size(), size_t(10));
            auto rank = [&](int n) { return referenceScore(delay, frequency, balance, n); };
            auto before = [&](int a, int b) { // a ranks before b
                const double sa = rank(a), sb = rank(b);
                // Scores within 1e-9 count as equal, absorbing floating-point error, and the
                // smaller number then ranks first.
                return sa > sb + 1e-9 || (std::abs(sa - sb) <= 1e-9 && a < b);
            };
            // Every first-row number must outrank every second-row number.
            for (int a : rows.first)
                for (int b : rows.second)
                    QVERIFY2(before(a, b),
                             qPrintable(QStringLiteral("round %1: %2 before %3").arg(round).arg(b).arg(a)));
            // Every chosen number must outrank every number left out, so the ten are a true top
            // ten.
            for (int a : chosen) {
                QVERIFY(a >= 1 && a <= 50);
                for (int b = 1; b <= 50; ++b)
                    if (std::find(chosen.begin(), chosen.end(), b) == chosen.end())
                        QVERIFY2(before(a, b),
                                 qPrintable(QStringLiteral("round %1: %2 left out for %3").arg(round).arg(b).arg(a)));
            }
        }
    }

    void rankingKeptDrawByDrawMatchesRankingFromScratch()
    {
        // Figures moving as draws come in, now and then thrown anywhere, and `fallen` hints that
        // are right, empty or wrong: the kept ranking must give the rows ranked from scratch.
        std::mt19937 rng(5);
        std::uniform_int_distribution<int> number(1, 50), value(0, 32767), small(0, 3);
        std::array<qint16, 91> delay{}, frequency{};
        // One kept run per balance position, each carried across all 3000 steps.
        std::array<Patterns::TopTenRun, Patterns::BalancePositions> runs;
        for (int step = 0; step < 3000; ++step) {
            quint64 drawn = 0;
            // Two picks can hit the same number, so a step may draw fewer than five.
            for (int i = 0; i < 5; ++i)
                drawn |= quint64(1) << number(rng);
            // Every 97th step overwrites all figures, so the run cannot rely on figures changing
            // only draw by draw.
            const bool jump = step % 97 == 0;
            for (int n = 1; n <= 50; ++n) {
                auto& d = delay[size_t(n)];
                auto& f = frequency[size_t(n)];
                if (jump)
                    d = qint16(step % 2 ? value(rng) : small(rng)), f = qint16(value(rng) / (step % 3 + 1));
                else if (drawn >> n & 1)
                    d = 0, f = qint16(std::min(f + 1, 32767));
                else
                    d = qint16(std::min(d + 1, 32767));
            }
            // Steps ending in 0 pass an empty hint, in 1 the complement of the draw (wrong),
            // otherwise the drawn numbers.
            const quint64 hint = step % 5 == 0 ? 0 : step % 5 == 1 ? ~drawn : drawn;
            for (int balance = 0; balance < Patterns::BalancePositions; ++balance) {
                WizardRows kept = runs[size_t(balance)].pick(delay, frequency, balance, hint);
                // The kept run may return rows in any order, so both are sorted before comparing.
                std::sort(kept.first.begin(), kept.first.end());
                std::sort(kept.second.begin(), kept.second.end());
                QCOMPARE(rowsText(kept), rowsText(Patterns::wizardRows(delay, frequency, balance)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(WizardTest)
#include "test_wizard.moc"
