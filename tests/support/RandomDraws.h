#pragma once
// Random draws for the pattern cores' tests: mostly five distinct numbers of 1..50, sometimes
// repeated numbers and stored values outside 1..50, as a damaged archive may hold.
#include "support/CoreSupport.h"

#include <array>
#include <random>
#include <vector>

namespace testing {
using Five = std::array<int, 5>;

inline std::vector<RawRecord> records(const std::vector<Five>& draws)
{
    std::vector<RawRecord> out;
    for (const Five& f : draws)
        out.push_back(makeDraw("01/01/2020", {f[0], f[1], f[2], f[3], f[4]}, {1, 2}).toRaw());
    return out;
}

inline std::vector<Five> randomDraws(std::mt19937& rng, int count)
{
    std::vector<Five> out;
    std::uniform_int_distribution<int> number(1, 50), odd(0, 19), junk(-40, 120);
    for (int i = 0; i < count; ++i) {
        Five f{};
        for (int& n : f) {
            const int kind = odd(rng);
            n = kind == 0 ? junk(rng) : kind == 1 && &n != &f[0] ? (&n)[-1] : number(rng);
        }
        out.push_back(f);
    }
    return out;
}

inline bool inRange(int n) { return n >= 1 && n <= 50; }
}
