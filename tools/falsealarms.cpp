// Simulates the fair-draw figures that have no closed form, from fixed seeds, so that anyone can
// make them again and get the same numbers.
//
//   sortivo-falsealarms [--archives N] [FILE]
//       How often the fair-draw verdict calls a fair archive unusual, at each length of the
//       table, written as src/stats/FalseAlarmTable.inc (to FILE, or standard output). Run it
//       again whenever a test of the verdict changes. Each archive is checked at every length
//       of the table up to its own, as the first draws of one long archive; N archives reach
//       3,000 draws, N / 4 of them the longest length.
//   sortivo-falsealarms --tickets [--archives N]
//       How often the tickets verdict calls the rows of a fair archive better or worse than
//       random picks, for rows that share numbers, over N fair archives of 100 and 500 draws.
#include "archive/TicketFile.h"
#include "stats/FairSimulation.h"
#include "stats/FairnessFigures.h"
#include "stats/Tickets.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {
constexpr quint64 Seed = 29;
// Close together where the rate moves in steps (a test's threshold passing a whole number), wider
// apart where it has settled.
std::vector<qint64> lengths()
{
    std::vector<qint64> out;
    const auto run = [&out](qint64 from, qint64 to, qint64 step) {
        for (qint64 d = from; d < to; d += step)
            out.push_back(d);
    };
    run(50, 150, 2);
    run(150, 300, 5);
    run(300, 1000, 20);
    run(1000, 3000, 50);
    for (const qint64 d : {3000, 4000, 5000, 6500, 8000, 10000, 13000, 16000, 20000, 26000, 32767})
        out.push_back(d);
    return out;
}
constexpr qint64 ShortArchive = 3000;

int rates(int archives, const QString& file)
{
    const std::vector<qint64> Lengths = lengths();
    std::vector<int> checked(Lengths.size(), 0), unusual(Lengths.size(), 0);
    std::vector<RawRecord> draws;
    for (int a = 0; a < archives; ++a) {
        const bool longArchive = a % 4 == 0;
        draws.resize(size_t(longArchive ? Lengths.back() : ShortArchive));
        FairSimulation::Source(Seed * 1000003 + quint64(a)).fill(draws);
        for (size_t i = 0; i < Lengths.size() && Lengths[i] <= qint64(draws.size()); ++i) {
            const FairnessFigures::Figures f = FairnessFigures::compute(std::span(draws).first(size_t(Lengths[i])));
            ++checked[i];
            unusual[i] += f.verdict.unusual() ? 1 : 0;
        }
        if ((a + 1) % 500 == 0)
            std::fprintf(stderr, "%d archives\n", a + 1);
    }
    QString text;
    QTextStream out(&text);
    out << "// Made by sortivo-falsealarms (tools/falsealarms.cpp) from seed " << Seed
        << ": {draws, fair archives, called unusual}.\n";
    for (size_t i = 0; i < Lengths.size(); ++i) {
        const double rate = double(unusual[i]) / checked[i];
        out << '{' << Lengths[i] << ", " << checked[i] << ", " << unusual[i] << "}, // "
            << QString::number(100 * rate, 'f', 2) << " % +- "
            << QString::number(100 * std::sqrt(rate * (1 - rate) / checked[i]), 'f', 2) << " %\n";
    }
    out.flush();
    if (file.isEmpty()) {
        std::fputs(text.toUtf8().constData(), stdout);
        return 0;
    }
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text.toUtf8()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}

TicketFile::Ticket row(std::vector<int> main)
{
    TicketFile::Ticket t;
    t.main = std::move(main);
    t.euro = {1, 2};
    return t;
}

int tickets(int archives)
{
    const std::vector<TicketFile::Ticket> copies(10, row({3, 14, 25, 36, 47}));
    std::vector<TicketFile::Ticket> sharing;
    for (int i = 0; i < 10; ++i)
        sharing.push_back(row({1, 2, 3, 4, 5 + i}));
    std::vector<TicketFile::Ticket> systems;
    for (const std::vector<int>& main : {std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8},
                                         {5, 6, 7, 8, 9, 10, 11, 12},
                                         {1, 2, 3, 4, 9, 10, 11, 12},
                                         {1, 3, 5, 7, 9, 11, 2, 4},
                                         {2, 4, 6, 8, 10, 12, 1, 3}})
        systems.push_back(row(main));
    const std::pair<const char*, const std::vector<TicketFile::Ticket>*> kinds[] = {
        {"ten copies of one row", &copies},
        {"ten rows sharing 1 2 3 4", &sharing},
        {"five systems of 8 in 1-12", &systems}};
    for (const qint64 length : {qint64(100), qint64(500)})
        for (const auto& [name, rows] : kinds) {
            int better = 0, worse = 0;
            FairSimulation::Source source(Seed + quint64(length));
            std::vector<RawRecord> draws(static_cast<size_t>(length));
            for (int a = 0; a < archives; ++a) {
                source.fill(draws);
                const Tickets::Check c = Tickets::check(draws, *rows);
                better += c.chanceOfAtLeast < Tickets::UnusualLevel ? 1 : 0;
                worse += c.chanceOfAtMost < Tickets::UnusualLevel ? 1 : 0;
            }
            const auto pc = [archives](int n) { return 100.0 * n / archives; };
            const auto se = [archives](int n) {
                const double r = double(n) / archives;
                return 100 * std::sqrt(r * (1 - r) / archives);
            };
            std::printf(
                "%-28s %4lld draws: better %.2f %% +- %.2f, worse %.2f %% +- %.2f, either %.2f %% (%d archives)\n",
                name, static_cast<long long>(length), pc(better), se(better), pc(worse), se(worse), pc(better + worse),
                archives);
        }
    return 0;
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int archives = 0;
    bool ticketsMode = false;
    QString file;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--archives") && i + 1 < args.size())
            archives = args[++i].toInt();
        else if (args[i] == QStringLiteral("--tickets"))
            ticketsMode = true;
        else
            file = args[i];
    }
    if (ticketsMode)
        return tickets(archives > 0 ? archives : 10000);
    return rates(archives > 0 ? archives : 20000, file);
}
