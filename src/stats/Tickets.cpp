#include "stats/Tickets.h"
#include "archive/DrawDate.h"
#include "base/Shown.h"
#include "stats/FairSimulation.h"

#include <QCoreApplication>
#include <QDate>
#include <boost/math/special_functions/binomial.hpp>
#include <fftw3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>
#include <mutex>
#include <numeric>
#include <tuple>

namespace Tickets {
namespace {
constexpr int MainPool = Game::MainHigh - Game::MainLow + 1;
constexpr int EuroPool = Game::EuroHigh - Game::EuroLow + 1;
// (main hits, Euronumber hits) of a row in a draw, 0..5 and 0..2, as one index.
constexpr size_t Pairs = size_t(Game::MainDrawn + 1) * size_t(Game::EuroDrawn + 1);
constexpr int pair(int a, int b) { return a * (Game::EuroDrawn + 1) + b; }
// Trimmed off a law's ends: entries this much below its largest, a chance no figure shows.
constexpr double Negligible = 1e-40;
// The most multiplications the law over the period may take by plain convolution; past it the
// law is had through its Fourier transform.
constexpr double ConvolutionBudget = 3e7;
// The most points of that transform (32 MB of numbers, some 100 ms).
constexpr size_t MostTransformPoints = size_t(1) << 22;
// The most steps the law of one draw may take by visiting the sets of the rows' union: past it
// the counts of the rows' subsets are quicker.
constexpr double VisitBudget = 2e7;
// The most row-draw pairs checked one by one for the categories' hits; past it, and when no result
// is listed, the hits come from the counts of the rows' subsets.
constexpr double DirectPairs = 4e6;
// Below so many draws a row's sets cost more than its draws.
constexpr size_t SubsetDraws = 1000;
// The most steps of simulated periods (a row against a draw, or a look-up in the law of one draw)
// before the chance is left uncomputed.
constexpr double SimulationBudget = 3e8;
constexpr quint64 SimulationSeed = 20260529;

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

// Entry i: the chance of the value low + step * i.
struct Law {
    qint64 low = 0;
    qint64 step = 1;
    std::vector<double> pmf;
};

void trim(Law& law)
{
    if (law.pmf.empty())
        return;
    const double floor = *std::max_element(law.pmf.begin(), law.pmf.end()) * Negligible;
    size_t first = 0, last = law.pmf.size();
    while (first + 1 < last && law.pmf[first] < floor)
        ++first;
    while (last > first + 1 && law.pmf[last - 1] < floor)
        --last;
    law.pmf.erase(law.pmf.begin() + std::ptrdiff_t(last), law.pmf.end());
    law.pmf.erase(law.pmf.begin(), law.pmf.begin() + std::ptrdiff_t(first));
    law.low += qint64(first);
}

// The law of the sum of two independent counts on the same step; false when it would pass the budget.
bool convolve(const Law& a, const Law& b, Law& out, double& budget)
{
    budget -= double(a.pmf.size()) * double(b.pmf.size());
    if (budget < 0)
        return false;
    Law sum;
    sum.low = a.low + b.low;
    sum.step = a.step;
    sum.pmf.assign(a.pmf.size() + b.pmf.size() - 1, 0.0);
    for (size_t i = 0; i < a.pmf.size(); ++i) {
        const double x = a.pmf[i];
        if (x == 0)
            continue; // rows that win together leave most values impossible
        double* into = sum.pmf.data() + i;
        for (size_t j = 0; j < b.pmf.size(); ++j)
            into[j] += x * b.pmf[j];
    }
    trim(sum);
    out = std::move(sum);
    return true;
}

// The law of the sum of `times` independent counts of the law `one`, by squaring; false when too large.
bool power(const Law& one, qint64 times, Law& out, double budget)
{
    Law result;
    result.step = one.step;
    result.pmf = {1.0};
    Law base = one;
    while (times > 0) {
        if ((times & 1) != 0 && !convolve(result, base, result, budget))
            return false;
        times >>= 1;
        if (times > 0 && !convolve(base, base, base, budget))
            return false;
    }
    out = std::move(result);
    return true;
}

// One node per set of at most five numbers of the rows' union: bit-sliced counters over the
// rows say which hold one, two, three or more of the set's numbers.
class OneDrawCount {
public:
    OneDrawCount(const std::vector<quint64>& rows, quint64 all) : m_words((rows.size() + 63) / 64)
    {
        for (int n = 0; n < 64; ++n)
            if (all >> n & 1)
                m_numbers.push_back(n);
        m_member.assign(m_numbers.size() * m_words, 0);
        for (size_t i = 0; i < m_numbers.size(); ++i)
            for (size_t r = 0; r < rows.size(); ++r)
                if (rows[r] >> m_numbers[i] & 1)
                    m_member[i * m_words + r / 64] |= quint64(1) << (r % 64);
        m_levels.assign(size_t(Game::MainDrawn + 1) * 3 * m_words, 0);
        m_law.assign(rows.size() + 1, 0.0);
        const int u = int(m_numbers.size());
        for (int s = 0; s <= Game::MainDrawn; ++s)
            m_weight[size_t(s)] = choose(MainPool - u, Game::MainDrawn - s) / choose(MainPool, Game::MainDrawn);
    }
    std::vector<double> law()
    {
        visit(0, 0);
        return m_law;
    }

private:
    quint64* level(int depth, int which) { return m_levels.data() + (size_t(depth) * 3 + size_t(which)) * m_words; }
    void visit(size_t start, int depth)
    {
        const quint64* three = level(depth, 2);
        qint64 count = 0;
        for (size_t w = 0; w < m_words; ++w)
            count += std::popcount(three[w]);
        m_law[size_t(count)] += m_weight[size_t(depth)];
        if (depth == Game::MainDrawn)
            return;
        for (size_t i = start; i < m_numbers.size(); ++i) {
            const quint64* in = m_member.data() + i * m_words;
            const quint64 *one = level(depth, 0), *two = level(depth, 1);
            quint64 *one2 = level(depth + 1, 0), *two2 = level(depth + 1, 1), *three2 = level(depth + 1, 2);
            for (size_t w = 0; w < m_words; ++w) {
                three2[w] = three[w] | (two[w] & in[w]);
                two2[w] = two[w] | (one[w] & in[w]);
                one2[w] = one[w] | in[w];
            }
            visit(i + 1, depth + 1);
        }
    }

    size_t m_words;
    std::vector<int> m_numbers;
    std::vector<quint64> m_member; // number i of the union: the rows holding it, as bits
    std::vector<quint64> m_levels; // per depth: rows holding one or more, two or more, three or more
    std::vector<double> m_law;
    std::array<double, Game::MainDrawn + 1> m_weight{};
};

// The count's law in one draw through every fair draw of five main numbers, with the rows'
// subsets counted first. A row holding h of the draw's numbers holds C(h,3) of its 3-subsets,
// C(h,4) of its 4-subsets and C(h,5) of its 5-subsets, so with N_k the sum over the draw's
// k-subsets of the rows holding each, the rows with 3 or more are N3 - 3 N4 + 6 N5. The work is
// the C(50,5) draws and each row's subsets (at most 582 for a system row of ten): it does not
// grow with the rows otherwise.
class SubsetCount {
public:
    static double cost(const std::vector<quint64>& rows)
    {
        double steps = choose(MainPool, Game::MainDrawn) * 12;
        for (const quint64 r : rows) {
            const int m = std::popcount(r);
            steps += choose(m, 3) + choose(m, 4) + choose(m, 5);
        }
        return steps;
    }
    explicit SubsetCount(const std::vector<quint64>& rows) : m_rows(rows.size())
    {
        for (int n = 0; n <= MainPool; ++n)
            for (int k = 0; k <= Game::MainDrawn; ++k)
                m_choose[size_t(n)][size_t(k)] = quint32(std::llround(choose(n, k)));
        m_three.assign(m_choose[MainPool][3], 0);
        m_four.assign(m_choose[MainPool][4], 0);
        m_five.assign(m_choose[MainPool][5], 0);
        std::array<int, 64> at{};
        for (const quint64 r : rows) {
            int m = 0;
            for (quint64 bits = r; bits != 0; bits &= bits - 1)
                at[size_t(m++)] = std::countr_zero(bits) - Game::MainLow;
            for (int a = 0; a < m; ++a)
                for (int b = a + 1; b < m; ++b)
                    for (int c = b + 1; c < m; ++c) {
                        const quint32 r3 = rank(at[size_t(a)], at[size_t(b)], at[size_t(c)]);
                        ++m_three[r3];
                        for (int d = c + 1; d < m; ++d) {
                            const quint32 r4 = r3 + m_choose[size_t(at[size_t(d)])][4];
                            ++m_four[r4];
                            for (int e = d + 1; e < m; ++e)
                                ++m_five[r4 + m_choose[size_t(at[size_t(e)])][5]];
                        }
                    }
        }
    }
    std::vector<double> law() const
    {
        std::vector<double> law(m_rows + 1, 0.0);
        const auto& C = m_choose;
        const qint32* three = m_three.data();
        const qint32* four = m_four.data();
        const qint32* five = m_five.data();
        // Draws a < b < c < d < e in the order of their ranks C(a,1) + C(b,2) + ... + C(e,5).
        size_t r5 = 0;
        for (int e = 4; e < MainPool; ++e)
            for (int d = 3; d < e; ++d)
                for (int c = 2; c < d; ++c) {
                    const qint64 cde = three[rank(c, d, e)];
                    for (int b = 1; b < c; ++b) {
                        const qint64 upper = cde + three[rank(b, c, d)] + three[rank(b, c, e)] + three[rank(b, d, e)] -
                                             3 * qint64(four[rank(b, c, d) + C[size_t(e)][4]]);
                        // With a added: its triples and quadruples, base rank plus a.
                        const qint32* t1 = three + C[size_t(b)][2] + C[size_t(c)][3];
                        const qint32* t2 = three + C[size_t(b)][2] + C[size_t(d)][3];
                        const qint32* t3 = three + C[size_t(b)][2] + C[size_t(e)][3];
                        const qint32* t4 = three + C[size_t(c)][2] + C[size_t(d)][3];
                        const qint32* t5 = three + C[size_t(c)][2] + C[size_t(e)][3];
                        const qint32* t6 = three + C[size_t(d)][2] + C[size_t(e)][3];
                        const qint32* q1 = four + C[size_t(b)][2] + C[size_t(c)][3] + C[size_t(d)][4];
                        const qint32* q2 = four + C[size_t(b)][2] + C[size_t(c)][3] + C[size_t(e)][4];
                        const qint32* q3 = four + C[size_t(b)][2] + C[size_t(d)][3] + C[size_t(e)][4];
                        const qint32* q4 = four + C[size_t(c)][2] + C[size_t(d)][3] + C[size_t(e)][4];
                        for (int a = 0; a < b; ++a, ++r5) {
                            const qint64 count = upper + t1[a] + t2[a] + t3[a] + t4[a] + t5[a] + t6[a] -
                                                 3 * (qint64(q1[a]) + q2[a] + q3[a] + q4[a]) + 6 * qint64(five[r5]);
                            law[size_t(count)] += 1;
                        }
                    }
                }
        for (double& x : law)
            x /= double(r5);
        return law;
    }

private:
    // The rank of the numbers x < y < z (0-based) among all sets of three.
    quint32 rank(int x, int y, int z) const
    {
        return m_choose[size_t(x)][1] + m_choose[size_t(y)][2] + m_choose[size_t(z)][3];
    }

    size_t m_rows;
    std::array<std::array<quint32, Game::MainDrawn + 1>, MainPool + 1> m_choose{};
    std::vector<qint32> m_three, m_four, m_five; // rows holding each set, by its rank
};

// Making and dropping a plan are the steps of FFTW that are not thread-safe.
std::mutex& fftwPlanning()
{
    static std::mutex planning;
    return planning;
}

// The law of the sum of `draws` independent counts of the law `one`, through the discrete Fourier
// transform: the transform of the sum is the transform of `one` to the power `draws`. It is worked
// out on a window of the sum's values that Bernstein's inequality leaves less than 1e-20 outside,
// so the values folded onto it from outside weigh nothing a figure shows. Fills P(X >= count) and
// P(X <= count); false when the window passes MostTransformPoints.
bool tailsByTransform(const Law& one, qint64 draws, qint64 count, std::pair<double, double>& out)
{
    double total = 0, mean = 0, square = 0;
    for (size_t i = 0; i < one.pmf.size(); ++i) {
        total += one.pmf[i];
        mean += double(i) * one.pmf[i];
        square += double(i) * double(i) * one.pmf[i];
    }
    mean /= total;
    const double variance = std::max(0.0, square / total - mean * mean);
    const double widest = double(one.pmf.size() - 1);
    const double level = std::log(2e20);
    const double lead = level * widest / 3;
    const double reach = lead + std::sqrt(lead * lead + 2 * level * double(draws) * variance) + 1;
    const double centre = double(draws) * mean;
    const qint64 low = std::max<qint64>(0, qint64(std::floor(centre - reach)));
    const qint64 high =
        std::min<qint64>(qint64(std::llround(double(draws) * widest)), qint64(std::ceil(centre + reach)));
    const size_t span = size_t(high - low + 1);
    const size_t points = std::bit_ceil(std::max(span, one.pmf.size()));
    if (points > MostTransformPoints)
        return false;

    const size_t bins = points / 2 + 1;
    double* values = fftw_alloc_real(points);
    fftw_complex* transform = fftw_alloc_complex(bins);
    fftw_plan forward = nullptr, backward = nullptr;
    {
        const std::lock_guard<std::mutex> lock(fftwPlanning());
        forward = fftw_plan_dft_r2c_1d(int(points), values, transform, FFTW_ESTIMATE);
        backward = fftw_plan_dft_c2r_1d(int(points), transform, values, FFTW_ESTIMATE);
    }
    std::fill(values, values + points, 0.0);
    for (size_t i = 0; i < one.pmf.size(); ++i)
        values[i] = one.pmf[i] / total;
    fftw_execute(forward);
    for (size_t k = 0; k < bins; ++k) {
        const std::complex<double> z(transform[k][0], transform[k][1]);
        const std::complex<double> power =
            std::polar(std::pow(std::abs(z), double(draws)), std::arg(z) * double(draws));
        transform[k][0] = power.real() / double(points);
        transform[k][1] = power.imag() / double(points);
    }
    fftw_execute(backward);
    double sum = 0, atLeast = 0, atMost = 0;
    for (qint64 v = low; v <= high; ++v) {
        const double p = std::max(0.0, values[size_t(v) % points]); // rounding leaves tiny negatives
        const qint64 x = one.step * (draws * one.low + v);
        sum += p;
        atLeast += x >= count ? p : 0;
        atMost += x <= count ? p : 0;
    }
    {
        const std::lock_guard<std::mutex> lock(fftwPlanning());
        fftw_destroy_plan(forward);
        fftw_destroy_plan(backward);
    }
    fftw_free(values);
    fftw_free(transform);
    out = {std::clamp(atLeast / sum, 0.0, 1.0), std::clamp(atMost / sum, 0.0, 1.0)};
    return true;
}

// Every category's hits over the draws through the counts of the rows' subsets, in a work that
// grows with rows plus draws rather than rows times draws. With N(k,l) the sum over every draw
// and every set T of k of its main numbers and U of l of its Euronumbers of the rows of 5 + 2
// holding T and U (a system row of m + e numbers holds C(m-k, 5-k) C(e-l, 2-l) such rows), a row
// with i + j hits in a draw is counted C(i,k) C(j,l) times, so by inclusion-exclusion
//   hits(i, j) = sum over k >= i, l >= j of (-1)^(k-i+l-j) C(k,i) C(l,j) N(k,l).
// The verdict's count (a system row once, 3 or more main numbers) is N3 - 3 N4 + 6 N5 over the
// main numbers alone, each row counting once.
class SubsetHits {
    // The size of each subset 0..31 of a draw's five numbers.
    static constexpr std::array<size_t, size_t(1) << Game::MainDrawn> SetSize = [] {
        std::array<size_t, size_t(1) << Game::MainDrawn> size{};
        for (size_t s = 0; s < size.size(); ++s)
            size[s] = size_t(std::popcount(s));
        return size;
    }();

public:
    SubsetHits()
    {
        for (int n = 0; n <= MainPool; ++n)
            for (int k = 0; k <= Game::MainDrawn; ++k)
                m_choose[size_t(n)][size_t(k)] = qint64(std::llround(choose(n, k)));
        for (int k = 1; k <= Game::MainDrawn + 1; ++k)
            m_base[size_t(k)] = m_base[size_t(k - 1)] + m_choose[MainPool][size_t(k - 1)];
        m_weight.assign(size_t(m_base[Game::MainDrawn + 1]) + 1, Weight{});
    }

    // Fills the categories' hits of `c` and gives how often a row (a system row once) caught
    // i main numbers and j Euronumbers.
    auto count(const std::vector<Masks>& drawn, const std::vector<Masks>& masks,
               const std::vector<TicketFile::Ticket>& tickets, Check& c)
    {
        // Each draw's sets of main numbers, as indices into the weights.
        std::vector<qint32> drawSets;
        drawSets.reserve(drawn.size() << Game::MainDrawn);
        const qint32 none = qint32(m_weight.size() - 1); // a weight never given: a draw short of numbers
        for (const Masks& d : drawn) {
            const size_t start = drawSets.size();
            subsets(d.main, [&drawSets](qint32 at, int) { drawSets.push_back(at); });
            drawSets.resize(start + (size_t(1) << Game::MainDrawn), none);
        }
        // Each row's sets of at most five main numbers, found once for every pass below.
        m_rowSets.clear();
        m_rowStart.assign(1, 0);
        for (const Masks& row : masks) {
            subsets(row.main, [this](qint32 at, int k) { m_rowSets.push_back({at, k}); });
            m_rowStart.push_back(m_rowSets.size());
        }
        // Every set U of at most two Euronumbers: the rows holding it weighed, then the draws
        // holding it; once by the rows of 5 + 2 they stand for, once with every row counted once.
        Sums spelt{}, once{};
        const quint32 euroAll = ((quint32(1) << EuroPool) - 1) << Game::EuroLow;
        for (quint32 u = 0;; u = (u - euroAll) & euroAll) {
            const int l = std::popcount(u);
            if (l <= Game::EuroDrawn)
                addOver(u, l, drawn, drawSets, masks, tickets, spelt, once);
            if (u == euroAll)
                break;
        }
        const Sums hits = exactly(spelt);
        for (int i = 0; i <= Game::MainDrawn; ++i)
            for (int j = 0; j <= Game::EuroDrawn; ++j)
                c.hits[size_t(category(i, j))] = hits[size_t(i)][size_t(j)];
        return exactly(once);
    }

    // Entry [i][j]: how often i main numbers and j Euronumbers were caught.
    using Sums = std::array<std::array<qint64, Game::EuroDrawn + 1>, Game::MainDrawn + 1>;

private:
    // Calls take(index, size) for every set of at most five numbers of `main`; a draw's sets come
    // in the order of its bits' subsets 0..31, the bit s of the subset for its s-th number.
    template <typename Take>
    void subsets(quint64 main, Take take) const
    {
        std::array<int, 64> at{};
        int m = 0;
        for (quint64 bits = main; bits != 0; bits &= bits - 1)
            at[size_t(m++)] = std::countr_zero(bits) - Game::MainLow;
        for (quint64 s = 0; s < quint64(1) << m; ++s) {
            const int k = std::popcount(s);
            if (k > Game::MainDrawn)
                continue;
            qint64 rank = m_base[size_t(k)];
            int place = 0;
            for (quint64 bits = s; bits != 0; bits &= bits - 1)
                rank += m_choose[size_t(at[size_t(std::countr_zero(bits))])][size_t(++place)];
            take(qint32(rank), k);
        }
    }

    // N(k,l) back to how often exactly i + j numbers were caught, by inclusion-exclusion.
    Sums exactly(const Sums& sums) const
    {
        Sums out{};
        for (int i = 0; i <= Game::MainDrawn; ++i)
            for (int j = 0; j <= Game::EuroDrawn; ++j)
                for (int k = i; k <= Game::MainDrawn; ++k)
                    for (int l = j; l <= Game::EuroDrawn; ++l)
                        out[size_t(i)][size_t(j)] += ((k - i + l - j) % 2 == 0 ? 1 : -1) *
                                                     m_choose[size_t(k)][size_t(i)] * m_choose[size_t(l)][size_t(j)] *
                                                     sums[size_t(k)][size_t(l)];
        return out;
    }

    // Adds N(k,l) over the sets U = u of l Euronumbers: `spelt` by the rows of 5 + 2, `once` with
    // every row counted once.
    void addOver(quint32 u, int l, const std::vector<Masks>& drawn, const std::vector<qint32>& drawSets,
                 const std::vector<Masks>& masks, const std::vector<TicketFile::Ticket>& tickets, Sums& spelt,
                 Sums& once)
    {
        bool any = false;
        for (size_t t = 0; t < masks.size(); ++t) {
            if ((masks[t].euro & u) != u)
                continue;
            any = true;
            const size_t m = tickets[t].main.size();
            const qint64 euroRows = m_choose[tickets[t].euro.size() - size_t(l)][size_t(Game::EuroDrawn - l)];
            for (size_t i = m_rowStart[t]; i < m_rowStart[t + 1]; ++i) {
                const size_t k = size_t(m_rowSets[i].size);
                Weight& w = m_weight[size_t(m_rowSets[i].at)];
                w.spelt += euroRows * m_choose[m - k][size_t(Game::MainDrawn) - k];
                ++w.once;
            }
        }
        if (!any)
            return;
        for (size_t d = 0; d < drawn.size(); ++d) {
            if ((drawn[d].euro & u) != u)
                continue;
            const qint32* sets = drawSets.data() + (d << Game::MainDrawn);
            for (size_t s = 0; s < size_t(1) << Game::MainDrawn; ++s) {
                const Weight& w = m_weight[size_t(sets[s])];
                spelt[SetSize[s]][size_t(l)] += w.spelt;
                once[SetSize[s]][size_t(l)] += w.once;
            }
        }
        for (size_t t = 0; t < masks.size(); ++t)
            if ((masks[t].euro & u) == u)
                for (size_t i = m_rowStart[t]; i < m_rowStart[t + 1]; ++i)
                    m_weight[size_t(m_rowSets[i].at)] = {};
    }

    std::array<std::array<qint64, Game::MainDrawn + 1>, MainPool + 1> m_choose{};
    std::array<qint64, Game::MainDrawn + 2> m_base{}; // where the sets of k numbers begin
    struct Weight {
        qint64 spelt = 0; // rows of 5 + 2 holding the set
        qint64 once = 0;  // rows holding it, a system row once
    };
    std::vector<Weight> m_weight;
    struct RowSet {
        qint32 at;
        int size;
    };
    std::vector<RowSet> m_rowSets;  // every row's sets, row after row
    std::vector<size_t> m_rowStart; // where each row's sets begin
};

// P(X >= count) and P(X <= count) under a law.
std::pair<double, double> tails(const Law& law, qint64 count)
{
    double total = 0, atLeast = 0, atMost = 0;
    for (size_t i = 0; i < law.pmf.size(); ++i) {
        const qint64 x = law.step * (law.low + qint64(i));
        total += law.pmf[i];
        atLeast += x >= count ? law.pmf[i] : 0;
        atMost += x <= count ? law.pmf[i] : 0;
    }
    return {std::clamp(atLeast / total, 0.0, 1.0), std::clamp(atMost / total, 0.0, 1.0)};
}

QString percent(double chance)
{
    if (chance < 0.01)
        return QCoreApplication::translate("TicketsCheck", "less than 1 %");
    if (chance > 0.99 && chance < 1)
        return QCoreApplication::translate("TicketsCheck", "more than 99 %");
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

    std::vector<Masks> drawn(draws.size());
    for (size_t d = 0; d < draws.size(); ++d)
        drawn[d] = masksOf(draws[d]);
    // Every row against every draw, unless there are many of both.
    const bool bySubsets = draws.size() > SubsetDraws && double(rows) * double(draws.size()) > DirectPairs;
    if (bySubsets) {
        const auto caught = SubsetHits().count(drawn, masks, tickets, c);
        for (int a = 0; a <= Game::MainDrawn; ++a)
            for (int b = 0; b <= Game::EuroDrawn; ++b) {
                const qint64 times = caught[size_t(a)][size_t(b)];
                c.threeOrMore += a >= VerdictMain ? times : 0;
                c.listed += results && (everyResult || isWorthShowing(a, b)) ? times : 0;
            }
    }
    // How often each row caught a main numbers and b Euronumbers: caught[t * Pairs + pair(a, b)].
    std::vector<qint32> caught(bySubsets ? 0 : rows * Pairs, 0);
    if (!bySubsets)
        countPairs(drawn, masks, caught);
    if (results) {
        // The results in order; with their number known already, only as many as are kept.
        for (size_t d = 0; d < drawn.size() && !(bySubsets && results->size() >= most); ++d)
            for (size_t t = 0; t < rows; ++t) {
                const Masks both{masks[t].main & drawn[d].main, masks[t].euro & drawn[d].euro};
                const int a = std::popcount(both.main);
                const int b = std::popcount(both.euro);
                if (!everyResult && !isWorthShowing(a, b))
                    continue;
                c.listed += bySubsets ? 0 : 1;
                if (results->size() < most)
                    results->push_back(DrawResult{int(d), int(t), a, b, both});
            }
    }

    for (size_t t = 0; t < rows && !bySubsets; ++t) {
        const int m = int(tickets[t].main.size());
        const int e = int(tickets[t].euro.size());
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

    std::vector<quint64> mains(rows);
    for (size_t t = 0; t < rows; ++t) {
        mains[t] = masks[t].main;
        const int m = std::popcount(masks[t].main);
        c.threeOrMoreExpected += double(c.draws) * chanceOfMainAtLeast(m, VerdictMain);
    }
    if (c.draws > 0 && rows > 0)
        judgeCount(c, mains);
    return c;
}

std::vector<double> countLawInOneDraw(const std::vector<quint64>& rows, double limit)
{
    quint64 all = 0;
    for (const quint64 r : rows)
        all |= r;
    const int u = std::popcount(all);
    double sets = 0;
    for (int s = 0; s <= Game::MainDrawn; ++s)
        sets += choose(u, s);
    const size_t words = (rows.size() + 63) / 64;
    const double visiting = sets * double(words) * 4; // about four steps a word at every set
    const double subsets = SubsetCount::cost(rows);
    if (visiting <= std::min(limit, std::max(subsets, VisitBudget)))
        return OneDrawCount(rows, all).law();
    if (subsets <= limit)
        return SubsetCount(rows).law();
    return {};
}

std::vector<double> countLawBySubsets(const std::vector<quint64>& rows) { return SubsetCount(rows).law(); }

void simulateCount(Check& c, const std::vector<quint64>& rows, int periods, quint64 seed, double lawLimit)
{
    FairSimulation::Source source(seed);
    const std::vector<double> one = countLawInOneDraw(rows, lawLimit);
    std::vector<double> cumulative(one.size());
    std::partial_sum(one.begin(), one.end(), cumulative.begin());
    // A period's draws against every row, or one look-up in the law of one draw each.
    const double steps = one.empty() ? double(rows.size()) : std::log2(double(one.size())) + 1;
    if (double(periods) * double(c.draws) * steps > SimulationBudget) {
        c.uncomputed = true; // more work than a player waits for
        c.chanceOfAtLeast = c.chanceOfAtMost = 1;
        return;
    }
    qint64 atLeast = 0, atMost = 0;
    for (int p = 0; p < periods; ++p) {
        qint64 count = 0;
        for (qint64 d = 0; d < c.draws; ++d) {
            if (!one.empty()) {
                // The count in one draw straight from its exact law.
                const double u = source.unit() * cumulative.back();
                count += std::upper_bound(cumulative.begin(), cumulative.end(), u) - cumulative.begin();
            } else {
                const quint64 drawn = source.nextMain();
                for (const quint64 r : rows)
                    count += std::popcount(r & drawn) >= VerdictMain ? 1 : 0;
            }
        }
        atLeast += count >= c.threeOrMore ? 1 : 0;
        atMost += count <= c.threeOrMore ? 1 : 0;
    }
    const auto error = [periods](double p) { return std::sqrt(p * (1 - p) / periods); };
    c.simulated = true;
    c.periods = periods;
    c.chanceOfAtLeast = double(atLeast) / periods;
    c.chanceOfAtMost = double(atMost) / periods;
    c.atLeastError = error(c.chanceOfAtLeast);
    c.atMostError = error(c.chanceOfAtMost);
}

void judgeCount(Check& c, const std::vector<quint64>& rows)
{
    c.simulated = false;
    c.uncomputed = false;
    c.periods = 0;
    c.atLeastError = c.atMostError = 0;
    const std::vector<double> one = countLawInOneDraw(rows);
    if (!one.empty()) {
        // Counts that rows win together only: the law on their common step.
        qint64 step = 0;
        for (size_t x = 1; x < one.size(); ++x)
            if (one[x] > 0)
                step = std::gcd(step, qint64(x));
        Law law;
        law.step = std::max<qint64>(step, 1);
        for (size_t x = 0; x < one.size(); x += size_t(law.step))
            law.pmf.push_back(one[x]);
        trim(law);
        Law period;
        if (power(law, c.draws, period, ConvolutionBudget)) {
            std::tie(c.chanceOfAtLeast, c.chanceOfAtMost) = tails(period, c.threeOrMore);
            return;
        }
        std::pair<double, double> chances;
        if (tailsByTransform(law, c.draws, c.threeOrMore, chances)) {
            std::tie(c.chanceOfAtLeast, c.chanceOfAtMost) = chances;
            return;
        }
    }
    simulateCount(c, rows, SimulatedPeriods, SimulationSeed);
}

QString expectationText(double value, int decimals)
{
    // The digits are chosen on the point form; the window shows the language's separator.
    if (value <= 0)
        return QStringLiteral("0");
    if (value >= 0.1)
        return shownDecimal(value, decimals);
    // Two significant figures: as many decimals as put the second of them last.
    int shown = 1 - int(std::floor(std::log10(value)));
    if (QString::number(value, 'f', shown).startsWith(QLatin1StringView("0.1"))) // 0.0996 rounds up: "0.10"
        shown = 2;
    return shownDecimal(value, shown);
}

QString verdict(const Check& c)
{
    if (c.draws == 0 || c.rows == 0)
        return QCoreApplication::translate("TicketsCheck", "No draws and rows to check.");
    const auto chance = [&c](double p, double error) {
        return c.simulated
                   //: %1 is a chance ("12 %", "less than 1 %"), %2 its margin in per cent, %3 the periods simulated.
                   ? QCoreApplication::translate("TicketsCheck",
                                                 "%1 \u00b1\u00a0%2 %, simulated over %3 fair periods with your rows")
                         .arg(percent(p))
                         .arg(shownDecimal(100 * error, 1))
                         .arg(c.periods)
                   : percent(p);
    };
    const QString systems =
        c.systemRows
            //: Put into the verdict's first sentence, right after how many times the rows reached the category.
            ? QCoreApplication::translate("TicketsCheck", " (a system row counts once a draw)")
            : QString();
    const bool once = c.threeOrMore == 1;
    if (c.uncomputed)
        return (once
                    //: %1 is 3, %2 how many times (1), %3 an optional note in brackets, %4 what a fair draw expects.
                    ? QCoreApplication::translate("TicketsCheck",
                                                  "%1 or more main numbers: %2 time%3; a fair draw expects %4. The "
                                                  "chance of that in a fair draw was not computed for so many rows.")
                    //: %1 is 3, %2 how many times, %3 an optional note in brackets, %4 what a fair draw expects.
                    : QCoreApplication::translate("TicketsCheck",
                                                  "%1 or more main numbers: %2 times%3; a fair draw expects %4. The "
                                                  "chance of that in a fair draw was not computed for so many rows."))
            .arg(VerdictMain)
            .arg(c.threeOrMore)
            .arg(systems)
            .arg(expectationText(c.threeOrMoreExpected));
    QString text;
    if (c.threeOrMore == 0)
        text =
            //: %1 is 3, %2 an optional note in brackets, %3 what a fair draw expects, %4 the chance of no such draw.
            QCoreApplication::translate("TicketsCheck", "%1 or more main numbers: no draw reached this category%2; a "
                                                        "fair draw expects %3 (chance of none: %4). ")
                .arg(VerdictMain)
                .arg(systems)
                .arg(expectationText(c.threeOrMoreExpected))
                .arg(chance(c.chanceOfAtMost, c.atMostError));
    else
        text = (once
                    //: %1 is 3, %2 how many times (1), %3 an optional note in brackets, %4 what a fair draw expects,
                    //: %5 the chance of so many or more.
                    ? QCoreApplication::translate(
                          "TicketsCheck",
                          "%1 or more main numbers: %2 time%3; a fair draw expects %4 (chance of %2 or more: %5). ")
                    //: %1 is 3, %2 how many times, %3 an optional note in brackets, %4 what a fair draw expects,
                    //: %5 the chance of so many or more.
                    : QCoreApplication::translate(
                          "TicketsCheck",
                          "%1 or more main numbers: %2 times%3; a fair draw expects %4 (chance of %2 or more: %5). "))
                   .arg(VerdictMain)
                   .arg(c.threeOrMore)
                   .arg(systems)
                   .arg(expectationText(c.threeOrMoreExpected))
                   .arg(chance(c.chanceOfAtLeast, c.atLeastError));
    // Five per cent either way counts as out of the ordinary.
    if (c.chanceOfAtLeast < UnusualLevel)
        text += QCoreApplication::translate("TicketsCheck", "Your rows did better than random picks usually do: luck, "
                                                            "since a fair draw favours no row.");
    else if (c.chanceOfAtMost < UnusualLevel)
        text += QCoreApplication::translate("TicketsCheck", "Your rows did worse than random picks usually do: bad "
                                                            "luck, since a fair draw favours no row.");
    else
        text += QCoreApplication::translate("TicketsCheck", "Your rows did as well as random picks would.");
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
