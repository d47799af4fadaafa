// The main of a benchmark program: Google Benchmark's own flags, and "--tiny", which runs each
// benchmark once on small inputs, only to show that it still builds and runs.
#pragma once

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <vector>

namespace tastenwerk::bench {

// Registers the benchmarks through `add`, told whether "--tiny" was given, and runs them. The
// program's exit status: 1 for an unknown flag or a benchmark that threw.
inline int RunBenchmarks(int argc, char** argv, const char* program,
                         const std::function<void(bool tiny)>& add) {
    bool tiny = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--tiny") == 0)
            tiny = true;
        else
            args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    try {
        add(tiny);
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", program, error.what());
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace tastenwerk::bench
