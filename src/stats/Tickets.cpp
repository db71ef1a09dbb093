#include "stats/Tickets.h"
#include "archive/DrawDate.h"

#include <QDate>
#include <boost/math/distributions/binomial.hpp>
#include <boost/math/special_functions/binomial.hpp>

#include <algorithm>
#include <bit>
#include <cmath>

namespace Tickets {
namespace {
constexpr int MainPool = Game::MainHigh - Game::MainLow + 1;
constexpr int EuroPool = Game::EuroHigh - Game::EuroLow + 1;
// (main hits, Euronumber hits) of a row in a draw, 0..5 and 0..2, as one index.
constexpr size_t Pairs = size_t(Game::MainDrawn + 1) * size_t(Game::EuroDrawn + 1);
constexpr int pair(int a, int b) { return a * (Game::EuroDrawn + 1) + b; }
// The verdict's category: 3 or more main numbers.
constexpr int VerdictMain = 3;

double choose(int n, int k)
{
    if (k < 0 || n < 0 || k > n)
        return 0;
    return boost::math::binomial_coefficient<double>(unsigned(n), unsigned(k));
}

// Rows of 5 + 2 spelt out of a system row of `size` numbers, `caught` of them drawn, that hold
// exactly `hits` drawn numbers, when `drawn` numbers make a row: C(caught, hits) C(size - caught, drawn - hits).
qint64 ways(int size, int caught, int hits, int drawn)
{
    return qint64(std::llround(choose(caught, hits) * choose(size - caught, drawn - hits)));
}

// A fair draw's chance that a row of `size` main numbers catches at least `least` of the five.
double chanceOfMainAtLeast(int size, int least)
{
    double p = 0;
    for (int a = least; a <= Game::MainDrawn; ++a)
        p += choose(size, a) * choose(MainPool - size, Game::MainDrawn - a);
    return p / choose(MainPool, Game::MainDrawn);
}

// The law of the verdict's count. Each row (a system row as one) is one trial a draw, with the
// chance that it catches 3 or more main numbers; draws are independent, so one row over D draws
// is binomial(D, p). The rows of one draw are taken as independent of each other too, so the
// count is Poisson-binomial: rows with the same chance together make binomial(D * rows, p), and
// the few different chances (one per size of system row) are convolved. Independence holds
// exactly for one row and closely for rows that share few numbers; a system row counted once a
// draw by its best row keeps its many overlapping rows from passing for independent trials.
struct Law {
    std::vector<double> pmf; // pmf[x - low]
    qint64 low = 0;
};

Law binomialLaw(qint64 trials, double p)
{
    const boost::math::binomial_distribution<double> law(double(trials), p);
    const double mean = double(trials) * p;
    const double spread = 8 * std::sqrt(mean * (1 - p)) + 20;
    Law out;
    out.low = std::max<qint64>(0, qint64(std::floor(mean - spread)));
    const qint64 high = std::min<qint64>(trials, qint64(std::ceil(mean + spread)));
    for (qint64 x = out.low; x <= high; ++x)
        out.pmf.push_back(boost::math::pdf(law, double(x)));
    return out;
}

Law convolve(const Law& a, const Law& b)
{
    Law out;
    out.low = a.low + b.low;
    out.pmf.assign(a.pmf.size() + b.pmf.size() - 1, 0.0);
    for (size_t i = 0; i < a.pmf.size(); ++i)
        for (size_t j = 0; j < b.pmf.size(); ++j)
            out.pmf[i + j] += a.pmf[i] * b.pmf[j];
    return out;
}

// The heart of the check, one step per draw and row: two popcounts and a count. Built twice,
// once for processors with the popcnt instruction, chosen when the program loads.
[[gnu::target_clones("popcnt", "default")]] void countPairs(const std::vector<Masks>& draws,
                                                            const std::vector<Masks>& rows, std::vector<qint32>& caught)
{
    const size_t count = rows.size();
    const Masks* row = rows.data();
    qint32* into = caught.data();
    for (const Masks& draw : draws)
        for (size_t t = 0; t < count; ++t) {
            const int a = std::popcount(row[t].main & draw.main);
            const int b = std::popcount(row[t].euro & draw.euro);
            ++into[t * Pairs + size_t(pair(a, b))];
        }
}

QString percent(double chance)
{
    if (chance < 0.01)
        return QStringLiteral("less than 1 %");
    if (chance > 0.99 && chance < 1)
        return QStringLiteral("more than 99 %");
    return QStringLiteral("%1 %").arg(std::lround(100 * chance));
}
}

QString categoryName(int category)
{
    return QStringLiteral("%1+%2").arg(mainHitsOf(category)).arg(euroHitsOf(category));
}

double mainChance(int mainHits)
{
    return choose(Game::MainDrawn, mainHits) * choose(MainPool - Game::MainDrawn, Game::MainDrawn - mainHits) /
           choose(MainPool, Game::MainDrawn);
}

double euroChance(int euroHits)
{
    return choose(Game::EuroDrawn, euroHits) * choose(EuroPool - Game::EuroDrawn, Game::EuroDrawn - euroHits) /
           choose(EuroPool, Game::EuroDrawn);
}

Masks masksOf(const TicketFile::Ticket& ticket)
{
    Masks m;
    for (int n : ticket.main)
        if (Game::isMainNumber(n))
            m.main |= quint64(1) << n;
    for (int n : ticket.euro)
        if (Game::isEuronumber(n))
            m.euro |= quint32(1) << n;
    return m;
}

Masks masksOf(const RawRecord& draw)
{
    Masks m;
    for (int pos = Game::FirstMainPosition; pos <= Game::LastMainPosition; ++pos)
        if (const int n = draw.number(pos); Game::isMainNumber(n))
            m.main |= quint64(1) << n;
    for (int pos = Game::FirstEuroPosition; pos <= Game::LastEuroPosition; ++pos)
        if (const int n = draw.number(pos); Game::isEuronumber(n))
            m.euro |= quint32(1) << n;
    return m;
}

Best best(const RawRecord& draw, const std::vector<TicketFile::Ticket>& tickets)
{
    const Masks drawn = masksOf(draw);
    Best out;
    for (size_t r = 0; r < tickets.size(); ++r) {
        const Masks row = masksOf(tickets[r]);
        const int a = std::popcount(row.main & drawn.main);
        const int b = std::popcount(row.euro & drawn.euro);
        if (out.row < 0 || a > out.mainHits || (a == out.mainHits && b > out.euroHits))
            out = {int(r), a, b};
    }
    return out;
}

bool isWorthShowing(int mainHits, int euroHits) { return mainHits >= 2 || (mainHits == 1 && euroHits == 2); }

Check check(std::span<const RawRecord> draws, const std::vector<TicketFile::Ticket>& tickets,
            std::vector<DrawResult>* results, bool everyResult, size_t most)
{
    Check c;
    c.draws = qint64(draws.size());
    const size_t rows = tickets.size();
    std::vector<Masks> masks(rows);
    for (size_t t = 0; t < rows; ++t) {
        masks[t] = masksOf(tickets[t]);
        c.rows += tickets[t].rowCount();
        c.systemRows = c.systemRows || tickets[t].isSystem();
    }

    // How often each row caught a main numbers and b Euronumbers: caught[t * Pairs + pair(a, b)].
    std::vector<qint32> caught(rows * Pairs, 0);
    std::vector<Masks> drawn(draws.size());
    for (size_t d = 0; d < draws.size(); ++d)
        drawn[d] = masksOf(draws[d]);
    countPairs(drawn, masks, caught);
    if (results) {
        for (size_t d = 0; d < drawn.size(); ++d)
            for (size_t t = 0; t < rows; ++t) {
                const Masks both{masks[t].main & drawn[d].main, masks[t].euro & drawn[d].euro};
                const int a = std::popcount(both.main);
                const int b = std::popcount(both.euro);
                if (!everyResult && !isWorthShowing(a, b))
                    continue;
                ++c.listed;
                if (results->size() < most)
                    results->push_back(DrawResult{int(d), int(t), a, b, both});
            }
    }

    std::vector<qint64> verdictRows(MainPool + 1, 0); // rows by their count of main numbers
    for (size_t t = 0; t < rows; ++t) {
        const int m = int(tickets[t].main.size());
        const int e = int(tickets[t].euro.size());
        verdictRows[size_t(std::min(m, MainPool))] += 1;
        for (int a = 0; a <= Game::MainDrawn; ++a)
            for (int b = 0; b <= Game::EuroDrawn; ++b) {
                const qint64 times = caught[t * Pairs + size_t(pair(a, b))];
                if (times == 0)
                    continue;
                if (a >= VerdictMain)
                    c.threeOrMore += times;
                for (int i = 0; i <= a; ++i)
                    for (int j = 0; j <= b; ++j)
                        c.hits[size_t(category(i, j))] +=
                            times * ways(m, a, i, Game::MainDrawn) * ways(e, b, j, Game::EuroDrawn);
            }
    }
    for (int k = 0; k < Categories; ++k)
        c.expected[size_t(k)] =
            double(c.draws) * double(c.rows) * mainChance(mainHitsOf(k)) * euroChance(euroHitsOf(k));

    // The verdict's law: one binomial per size of row, convolved.
    std::vector<Law> laws;
    for (int m = 0; m <= MainPool; ++m)
        if (verdictRows[size_t(m)] > 0 && c.draws > 0) {
            const double p = chanceOfMainAtLeast(m, VerdictMain);
            c.threeOrMoreExpected += double(c.draws * verdictRows[size_t(m)]) * p;
            laws.push_back(binomialLaw(c.draws * verdictRows[size_t(m)], p));
        }
    if (!laws.empty()) {
        Law law = laws.front();
        for (size_t i = 1; i < laws.size(); ++i)
            law = convolve(law, laws[i]);
        double below = 0; // P(X < threeOrMore)
        double above = 0; // P(X > threeOrMore)
        for (size_t i = 0; i < law.pmf.size(); ++i) {
            const qint64 x = law.low + qint64(i);
            if (x < c.threeOrMore)
                below += law.pmf[i];
            else if (x > c.threeOrMore)
                above += law.pmf[i];
        }
        const double at = std::max(0.0, 1 - below - above);
        c.chanceOfAtLeast = std::clamp(1 - below, 0.0, 1.0);
        c.chanceOfAtMost = std::clamp(below + at, 0.0, 1.0);
    }
    return c;
}

QString verdict(const Check& c)
{
    if (c.draws == 0 || c.rows == 0)
        return QStringLiteral("No draws and rows to check.");
    QString text =
        QStringLiteral("%1 or more main numbers: %2 %3%4; a fair draw expects %5 (chance of %2 or more: %6). ")
            .arg(VerdictMain)
            .arg(c.threeOrMore)
            .arg(c.threeOrMore == 1 ? QStringLiteral("time") : QStringLiteral("times"))
            .arg(c.systemRows ? QStringLiteral(" (a system row counts once a draw)") : QString())
            .arg(QString::number(c.threeOrMoreExpected, 'f', 1))
            .arg(percent(c.chanceOfAtLeast));
    // Five per cent either way counts as out of the ordinary.
    if (c.chanceOfAtLeast < 0.05)
        text += QStringLiteral("Your rows did better than random picks usually do: luck, since a fair draw favours "
                               "no row.");
    else if (c.chanceOfAtMost < 0.05)
        text += QStringLiteral("Your rows did worse than random picks usually do: bad luck, since a fair draw "
                               "favours no row.");
    else
        text += QStringLiteral("Your rows did as well as random picks would.");
    return text;
}

std::vector<RawRecord> inPeriod(std::span<const RawRecord> draws, int from, int to)
{
    std::vector<RawRecord> out;
    for (const RawRecord& r : draws) {
        if (from == 0 && to == 0) {
            out.push_back(r);
            continue;
        }
        const int key = DrawDate::fromRecord(r);
        if (key != 0 && (from == 0 || key >= from) && (to == 0 || key <= to))
            out.push_back(r);
    }
    return out;
}

int dateKey(const QString& text)
{
    const int key = DrawDate::fromText(text.trimmed().toLatin1());
    if (key == 0 || !QDate(DrawDate::year(key), DrawDate::month(key), DrawDate::day(key)).isValid())
        return 0;
    return key;
}
}
