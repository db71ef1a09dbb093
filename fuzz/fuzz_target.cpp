// One libFuzzer target; FUZZ_TARGET_NAME picks the body (set by CMake for each target).
#include "FuzzBodies.h"
#include "base/Errors.h"
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz::Body body = [] {
        for (const fuzz::Target& t : fuzz::targets())
            if (!std::strcmp(t.name, FUZZ_TARGET_NAME))
                return t.body;
        return fuzz::Body(nullptr);
    }();
    try {
        body(data, size);
    } catch (const SortivoError&) {
        // An archive or conversion error is the program's normal answer to bad input.
    }
    return 0;
}

// Qt keeps some allocations to the end of the process on purpose; leaks are not what these
// targets look for.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
