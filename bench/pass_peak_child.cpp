// Makes one bind pass on the game folder given and prints its own peak resident memory in KiB
// before and after the pass, for the peak memory benchmark. The peak is the kernel's high-water
// mark of this program's own memory: getrusage would also count the memory of the process that
// started it, which the kernel carries over into a freshly started program.
#include "bench/pass_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long PeakKib() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) kib = std::atol(line + 6);
    }
    std::fclose(status);
    return kib;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pass_peak_child GAME_FOLDER\n");
        return 2;
    }
    const long baseline = PeakKib();
    tastenwerk::ProgramState state;
    const std::string failure = tastenwerk::bench::RunPass(state, argv[1]);
    const long peak = PeakKib();
    if (baseline < 0 || peak < 0) {
        std::fprintf(stderr, "no VmHWM in /proc/self/status\n");
        return 1;
    }
    if (!failure.empty()) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return 1;
    }
    std::printf("%ld %ld\n", baseline, peak);
    return 0;
}
