#include "stats/AnalyticDelays.h"

#include <algorithm>

namespace AnalyticDelays {

namespace {
bool isMainNumber(int n) { return n >= 1 && n <= 50; }
}

Singles singles(std::span<const RawRecord> draws)
{
    Singles out;
    out.lastDraw.fill(Never);
    const qint32 count = qint32(draws.size());
    // A number's absence counter, right after the increment of draw i, is i minus the index of
    // the draw that last reset it. Its peaks fall on the draws that bring the number back and on
    // the last draw, so the longest absence is found from the gaps between appearances.
    std::array<qint32, 51> previous;
    previous.fill(Never);
    for (qint32 i = 0; i < count; ++i) {
        const RawRecord& draw = draws[size_t(i)];
        for (int pos = 1; pos <= 5; ++pos) {
            const int n = draw.number(pos);
            if (n < 0 || n > 90)
                continue;
            out.lastDraw[size_t(n)] = i;
            if (isMainNumber(n) && previous[size_t(n)] != i) {
                out.maxDelay = std::max(out.maxDelay, i - previous[size_t(n)]);
                previous[size_t(n)] = i;
            }
        }
    }
    for (int n = 1; n <= 50; ++n) {
        const qint32 delay = count - 1 - previous[size_t(n)];
        out.delay[size_t(n)] = delay;
        out.maxDelay = std::max(out.maxDelay, delay);
    }
    return out;
}

Duets duets(std::span<const RawRecord> draws)
{
    Duets out;
    for (auto& row : out.lastDraw)
        row.fill(Never);
    const qint32 count = qint32(draws.size());
    for (qint32 i = 0; i < count; ++i) {
        const RawRecord& draw = draws[size_t(i)];
        // The draw's distinct main numbers, ascending, so that each duet is indexed [low][high].
        std::array<int, 5> numbers{};
        int found = 0;
        for (int pos = 1; pos <= 5; ++pos) {
            const int n = draw.number(pos);
            if (isMainNumber(n) && std::find(numbers.begin(), numbers.begin() + found, n) == numbers.begin() + found)
                numbers[size_t(found++)] = n;
        }
        std::sort(numbers.begin(), numbers.begin() + found);
        for (int a = 0; a < found; ++a)
            for (int b = a + 1; b < found; ++b)
                out.lastDraw[size_t(numbers[size_t(a)])][size_t(numbers[size_t(b)])] = i;
    }
    for (int i = 1; i <= 49; ++i)
        for (int j = i + 1; j <= 50; ++j) {
            const qint32 delay = count - 1 - out.lastDraw[size_t(i)][size_t(j)];
            out.delay[size_t(i)][size_t(j)] = delay;
            out.maxDelay = std::max(out.maxDelay, delay);
        }
    return out;
}
}
