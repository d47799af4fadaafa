// The bind pass against the floors on the same bytes, the look through the running processes
// against its own floor, the cost of many yes answers, and the peak memory of a pass measured in a
// child process. "--tiny" runs each once on small files, only to show that they still build and
// run.
#include "core/file_changes/config_line_store.h"
#include "core/file_changes/file_operations.h"
#include "core/file_changes/line_rule.h"
#include "core/system/running_game.h"

#include "bench/benchmark_main.h"
#include "bench/pass_fixture.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace tastenwerk::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

double TimedFloor(const std::string& path, bool durable = false) {
    const Clock::time_point start = Clock::now();
    if (!RunFloor(path, durable)) throw std::runtime_error("the floor failed on " + path);
    return Seconds(start);
}

double TimedPassFloor(const std::string& folder) {
    const Clock::time_point start = Clock::now();
    if (!RunPassFloor(folder)) throw std::runtime_error("the pass floor failed in " + folder);
    return Seconds(start);
}

double TimedPass(ProgramState& state, const std::string& folder, int expectedQuestions) {
    int questions = 0;
    const Clock::time_point start = Clock::now();
    const std::string failure = RunPass(state, folder, &questions);
    const double seconds = Seconds(start);
    if (!failure.empty()) throw std::runtime_error("the pass failed: " + failure);
    if (questions != expectedQuestions) throw std::runtime_error("the pass missed a bind line");
    return seconds;
}

// What the line store alone costs a first pass: a fresh store filled with `content`, already in
// memory, in the pieces a load reads, the way a load fills it. The store is let go outside the
// time.
double TimedStoreFill(const std::string& content) {
    ConfigLineStore store;
    const Clock::time_point start = Clock::now();
    ConfigLineStore::Filler filler;
    filler.ReserveBytes(content.size());
    for (std::size_t at = 0; at < content.size(); at += kPieceSize) {
        const std::string_view piece = std::string_view(content).substr(at, kPieceSize);
        filler.Feed(piece);
        // Room for the lines as a load judges it from its first piece, with a quarter to spare.
        if (at == 0)
            filler.ReserveLines(filler.LineCount() * content.size() / piece.size() * 5 / 4);
    }
    filler.FinishInto(store);
    const double seconds = Seconds(start);
    benchmark::DoNotOptimize(store.size());
    return seconds;
}

// Pass and floor take turns on the same bytes, the order swapped every iteration, so that a
// busy neighbour on the machine hits both alike. The first pass of a program run starts from an
// empty state; a later pass finds the lines of the earlier one in the state, as the frame keeps
// it for the whole run.
void PassAgainstFloor(benchmark::State& state, bool later) {
    const auto lines = static_cast<std::size_t>(state.range(0));
    const std::string content = MakeConfig(lines, 1);
    BenchGameFolder game;
    double pass = 0, floor = 0, durable = 0, whole = 0, fill = 0;
    bool passFirst = false;
    ProgramState kept;
    if (later) {
        game.WriteConfig(content);
        TimedPass(kept, game.Folder(), 1);
    }
    for (auto _ : state) {
        passFirst = !passFirst;
        for (int turn = 0; turn < 2; ++turn) {
            game.WriteConfig(content);
            if ((turn == 0) == passFirst) {
                ProgramState fresh;
                const double seconds = TimedPass(later ? kept : fresh, game.Folder(), 1);
                pass += seconds;
                state.SetIterationTime(seconds);
            } else {
                floor += TimedFloor(game.ConfigPath());
                game.WriteConfig(content);
                durable += TimedFloor(game.ConfigPath(), true);
                game.WriteConfig(content);
                whole += TimedPassFloor(game.Folder());
                if (!later) fill += TimedStoreFill(content);
            }
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["pass_ms"] = pass / n * 1e3;
    state.counters["floor_ms"] = floor / n * 1e3;
    state.counters["ratio"] = pass / floor;
    state.counters["durable_floor_ms"] = durable / n * 1e3;
    state.counters["ratio_to_durable"] = pass / durable;
    state.counters["pass_floor_ms"] = whole / n * 1e3;
    state.counters["ratio_to_pass_floor"] = pass / whole;
    if (!later) {
        state.counters["store_fill_ms"] = fill / n * 1e3;
        state.counters["store_fill_to_floor"] = fill / floor;
    }
    state.counters["pass_ns_per_line"] = pass / n / static_cast<double>(lines) * 1e9;
    state.counters["bytes"] = static_cast<double>(content.size());
}

// The look through the running processes for the game against its floor, listing them and
// reading each one's program link, taking turns as above. The folder runs no game, so every
// process is looked at.
void ProcessScanAgainstFloor(benchmark::State& state) {
    BenchGameFolder game;
    double scan = 0, floor = 0;
    bool scanFirst = false;
    for (auto _ : state) {
        scanFirst = !scanFirst;
        for (int turn = 0; turn < 2; ++turn) {
            const Clock::time_point start = Clock::now();
            if ((turn == 0) == scanFirst) {
                if (GameRunsFromFolder(game.Folder()))
                    throw std::runtime_error("a game runs from " + game.Folder());
                const double seconds = Seconds(start);
                scan += seconds;
                state.SetIterationTime(seconds);
            } else {
                if (!ListProcessesFloor()) throw std::runtime_error("cannot list /proc");
                floor += Seconds(start);
            }
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["scan_ms"] = scan / n * 1e3;
    state.counters["floor_ms"] = floor / n * 1e3;
    state.counters["ratio"] = scan / floor;
}

// k binds of the chosen key, all answered yes: k rewrites against k times one floor.
void YesAnswers(benchmark::State& state) {
    const auto lines = static_cast<std::size_t>(state.range(0));
    const auto k = static_cast<int>(state.range(1));
    const std::string content = MakeConfig(lines, static_cast<std::size_t>(k));
    BenchGameFolder game;
    double pass = 0, floor = 0, durable = 0;
    for (auto _ : state) {
        game.WriteConfig(content);
        floor += TimedFloor(game.ConfigPath());
        game.WriteConfig(content);
        durable += TimedFloor(game.ConfigPath(), true);
        game.WriteConfig(content);
        ProgramState fresh;
        const double seconds = TimedPass(fresh, game.Folder(), k);
        pass += seconds;
        state.SetIterationTime(seconds);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["pass_ms"] = pass / n * 1e3;
    state.counters["floor_ms"] = floor / n * 1e3;
    state.counters["ratio_to_k_floors"] = pass / (floor * k);
    state.counters["ratio_to_k_durable"] = pass / (durable * k);
}

// Runs the child that makes one pass and reports its own peak resident memory before and
// after; the difference is what the pass needed above the process's baseline.
void PassPeakMemory(benchmark::State& state) {
    const auto lines = static_cast<std::size_t>(state.range(0));
    const std::string content = MakeConfig(lines, 1);
    BenchGameFolder game;
    double above = 0;
    for (auto _ : state) {
        game.WriteConfig(content);
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string program = TASTENWERK_PASS_PEAK_PROGRAM;
        std::string folder = game.Folder();
        char* argv[] = {program.data(), folder.data(), nullptr};
        pid_t child = 0;
        const Clock::time_point start = Clock::now();
        const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (spawned != 0) throw std::runtime_error("cannot start " + program);
        std::string report;
        char buffer[256];
        for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;)
            report.append(buffer, static_cast<std::size_t>(got));
        close(out[0]);
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error("the pass child failed: " + report);
        state.SetIterationTime(Seconds(start));
        long baseline = 0, peak = 0;
        if (std::sscanf(report.c_str(), "%ld %ld", &baseline, &peak) != 2)
            throw std::runtime_error("the pass child said: " + report);
        above += static_cast<double>(peak - baseline) * 1024.0;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["peak_above_baseline_MiB"] = above / n / (1024.0 * 1024.0);
    state.counters["ratio_to_file"] = above / n / static_cast<double>(content.size());
}

void Register(bool tiny) {
    const auto shape = [tiny](benchmark::internal::Benchmark* b, int repetitions) {
        b->UseManualTime()->Unit(benchmark::kMillisecond);
        if (tiny)
            b->Iterations(1)->Repetitions(1);
        else
            b->Repetitions(repetitions);
    };
    for (bool later : {false, true}) {
        auto* pass = benchmark::RegisterBenchmark(
            later ? "LaterPassAgainstFloor" : "PassAgainstFloor", PassAgainstFloor, later);
        shape(pass, 5);
        for (long lines :
             tiny ? std::vector<long>{100} : std::vector<long>{1000, 10000, 100000, 1000000})
            pass->Arg(lines);
    }

    auto* scan = benchmark::RegisterBenchmark("ProcessScanAgainstFloor", ProcessScanAgainstFloor);
    shape(scan, 5);

    const long yesLines = tiny ? 100 : 100000;
    for (long k : tiny ? std::vector<long>{1, 3} : std::vector<long>{1, 10, 100, 1000}) {
        auto* yes = benchmark::RegisterBenchmark("YesAnswers", YesAnswers)->Args({yesLines, k});
        shape(yes, k >= 100 ? 3 : 5);
        if (!tiny && k >= 100) yes->Iterations(1);
    }

    auto* peak = benchmark::RegisterBenchmark("PassPeakMemory", PassPeakMemory);
    shape(peak, 3);
    if (!tiny) peak->Iterations(1);
    for (long lines : tiny ? std::vector<long>{100} : std::vector<long>{100000, 1000000})
        peak->Arg(lines);
}

}  // namespace
}  // namespace tastenwerk::bench

int main(int argc, char** argv) {
    return tastenwerk::bench::RunBenchmarks(argc, argv, "bind_pass_benchmark",
                                            tastenwerk::bench::Register);
}
