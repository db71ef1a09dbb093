#pragma once
// The bodies of the fuzz targets. Each takes arbitrary bytes and must neither crash nor read
// or write out of bounds. The fuzzers call them, and the corpus test replays every saved
// input (tests/fuzz/<target>/) through them under the sanitizers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {
using Body = void (*)(const uint8_t* data, size_t size);
struct Target {
    const char* name;
    Body body;
};
const std::vector<Target>& targets();

// The record file reader on an arbitrary file.
void records(const uint8_t* data, size_t size);
// The results file reader on an arbitrary file, and the merge of what it reads.
void results(const uint8_t* data, size_t size);
// The statistic cores on an arbitrary archive; the first bytes choose the settings.
void delays(const uint8_t* data, size_t size);
void euronumbers(const uint8_t* data, size_t size);
void analytic(const uint8_t* data, size_t size);
void groupsearch(const uint8_t* data, size_t size);
void consecutive(const uint8_t* data, size_t size);
void distances(const uint8_t* data, size_t size);
void wizard(const uint8_t* data, size_t size);
}
