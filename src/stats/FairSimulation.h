#pragma once
// Fair draws made up from a fixed seed, the same on every machine and with every standard
// library: for the figures that are simulated (the verdict's false-alarm rate, the tickets
// verdict when its exact law is too large) and for the tests that check them. Each draw takes
// five different main numbers and two different Euronumbers, every set equally likely, by a
// partial shuffle; the random whole numbers come from mt19937_64 by rejection, not from the
// library's distributions, whose results differ between implementations.
#include "archive/DrawRecord.h"

#include <QtGlobal>
#include <random>
#include <span>

namespace FairSimulation {

class Source {
public:
    explicit Source(quint64 seed) : m_rng(seed) {}
    // A fair draw as a record with no date.
    RawRecord next();
    void fill(std::span<RawRecord> draws);
    // Only the main numbers of a fair draw, as bits (bit n for number n).
    quint64 nextMain();
    // A whole number in 0..bound-1, each equally likely.
    int uniform(int bound);
    // A number in [0, 1), each of 2^53 steps equally likely.
    double unit() { return double(m_rng() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 m_rng;
};
}
