// Makes one bind pass on the game folder given and prints its own peak resident memory in KiB
// before and after the pass, for the peak memory benchmark.
#include "bench/pass_fixture.h"

#include <cstdio>
#include <sys/resource.h>

namespace {

long PeakKib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pass_peak_child GAME_FOLDER\n");
        return 2;
    }
    const long baseline = PeakKib();
    const std::string failure = tastenwerk::bench::RunPass(argv[1]);
    const long peak = PeakKib();
    if (!failure.empty()) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return 1;
    }
    std::printf("%ld %ld\n", baseline, peak);
    return 0;
}
