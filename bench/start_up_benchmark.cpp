// Start-up to the first painted main window against a bare Qt window of the same size and
// style, and against the same bare window with one label, whole process: the probes take
// turns, and each run's wall time and peak resident memory come from the operating system. The
// platform is whatever QT_QPA_PLATFORM and DISPLAY say. "--tiny" runs each probe once, only to
// show that they still build and run.
#include "bench/benchmark_main.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double Seconds;
    double PeakMib;
};

Run RunProbe(const char* path, const char* argument = nullptr) {
    std::string program = path;
    std::string option = argument ? argument : "";
    char* argv[] = {program.data(), argument ? option.data() : nullptr, nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, path, nullptr, nullptr, argv, environ) != 0)
        throw std::runtime_error(std::string("cannot start ") + path);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string(path) + " did not end well");
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The kernel starts a child's peak at the size of the process that started it; this one
    // stays far smaller than either probe, so the figure is the probe's own.
    return {seconds, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

std::string Platform() {
    if (const char* platform = std::getenv("QT_QPA_PLATFORM"); platform && *platform)
        return platform;
    return std::getenv("DISPLAY") ? "xcb" : "default";
}

// The program, the bare window and the bare window with one label take turns, in an order
// that changes every iteration.
void StartUp(benchmark::State& state) {
    double app = 0, bare = 0, label = 0, appMib = 0, bareMib = 0, labelMib = 0;
    int turn = 0;
    for (auto _ : state) {
        Run a{}, b{}, l{};
        for (int step = 0; step < 3; ++step) {
            switch ((turn + step) % 3) {
                case 0:
                    a = RunProbe(TASTENWERK_START_UP_PROBE);
                    break;
                case 1:
                    b = RunProbe(TASTENWERK_BARE_WINDOW_PROBE);
                    break;
                default:
                    l = RunProbe(TASTENWERK_BARE_WINDOW_PROBE, "--one-label");
                    break;
            }
        }
        ++turn;
        app += a.Seconds;
        bare += b.Seconds;
        label += l.Seconds;
        appMib += a.PeakMib;
        bareMib += b.PeakMib;
        labelMib += l.PeakMib;
        state.SetIterationTime(a.Seconds);
    }
    const double n = static_cast<double>(state.iterations());
    state.SetLabel(Platform());
    state.counters["app_ms"] = app / n * 1e3;
    state.counters["bare_ms"] = bare / n * 1e3;
    state.counters["ratio"] = app / bare;
    state.counters["app_MiB"] = appMib / n;
    state.counters["bare_MiB"] = bareMib / n;
    state.counters["extra_MiB"] = (appMib - bareMib) / n;
    state.counters["one_label_ms"] = label / n * 1e3;
    state.counters["one_label_ratio"] = label / bare;
    state.counters["one_label_extra_MiB"] = (labelMib - bareMib) / n;
}

}  // namespace

int main(int argc, char** argv) {
    return tastenwerk::bench::RunBenchmarks(argc, argv, "start_up_benchmark", [](bool tiny) {
        auto* startUp = benchmark::RegisterBenchmark("StartUp", StartUp);
        startUp->UseManualTime()->Unit(benchmark::kMillisecond);
        if (tiny)
            startUp->Iterations(1)->Repetitions(1);
        else
            startUp->Iterations(20)->Repetitions(5);
    });
}
