// Writes an archive of simulated draws (not real results).
//   sortivo-gendraws --demo PATH     600 draws, the demo archive script/run starts on
//   sortivo-gendraws --bench PATH    32767 draws, the archive the benchmarks use
//   sortivo-gendraws --count N [--seed S] PATH
#include "archive/SimulatedDraws.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char* argv[])
{
    int count = -1;
    quint32 seed = SimulatedDraws::DefaultSeed;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--demo"))
            count = SimulatedDraws::DemoCount;
        else if (!std::strcmp(argv[i], "--bench"))
            count = 32767;
        else if (!std::strcmp(argv[i], "--count") && i + 1 < argc)
            count = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc)
            seed = quint32(std::strtoul(argv[++i], nullptr, 10));
        else
            path = argv[i];
    }
    if (count < 0 || count > 32767 || !path) {
        std::fprintf(stderr, "usage: sortivo-gendraws (--demo | --bench | --count N [--seed S]) PATH\n");
        return 2;
    }
    if (!SimulatedDraws::write(QString::fromLocal8Bit(path), SimulatedDraws::make(count, seed))) {
        std::fprintf(stderr, "sortivo-gendraws: cannot write %s\n", path);
        return 1;
    }
    return 0;
}
