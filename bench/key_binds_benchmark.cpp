// What the key picker's tool tips cost: reading the game's start files and resolving every
// key's bind (KeyTableBindTexts), against the floor of reading the same files once and beside
// the bare search for their line breaks, and, where the windows are built, the whole refresh of
// the picker's 88 keys. "--tiny" runs each once on
// a small config.cfg, only to show that they still build and run.
#include "core/file_changes/file_operations.h"
#include "core/pass/key_picker_binds.h"
#include "core/script/key_table.h"
#include "core/system/file_system.h"

#include "bench/benchmark_main.h"
#include "bench/pass_fixture.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#ifdef TASTENWERK_BENCH_KEY_PICKER
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/application_frame.h"

#include <QApplication>

#include <memory>
#endif

namespace tastenwerk::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// The start files of the benchmark's game folder: a config.cfg of `lines` lines as the pass
// benchmarks make it, ending as the game ends it with exec userconfig.cfg, a short
// userconfig.cfg and the autoexec.cfg with the alias block.
const char* const kStartFiles[] = {"config.cfg", "userconfig.cfg", "autoexec.cfg"};

void WriteStartFiles(const BenchGameFolder& game, std::size_t lines) {
    game.WriteConfig(MakeConfig(lines, 1) + "exec userconfig.cfg\r\n");
    std::ofstream user(game.Folder() + "/cstrike/userconfig.cfg", std::ios::binary);
    user << "bind \"F8\" \"say_team hinten\"\r\nsensitivity \"2.5\"\r\n";
    if (!user) throw std::runtime_error("cannot write userconfig.cfg");
}

// The floor: each start file opened, read whole and closed, through the same file layer.
double TimedFloor(FileSystem& files, const std::string& folder) {
    const Clock::time_point start = Clock::now();
    std::size_t bytes = 0;
    for (const char* name : kStartFiles) {
        const ReadResult read = ReadWholeFile(files, GameFilePath(folder, name));
        if (!read.Opened || read.Fault)
            throw std::runtime_error("the floor cannot read " + std::string(name));
        bytes += read.Content.size();
    }
    const double seconds = Seconds(start);
    benchmark::DoNotOptimize(bytes);
    return seconds;
}

// What any reader of the files' commands does beyond the floor at the least: finding each line
// break, one search a line, in the files' content already in memory.
double TimedLineScan(const std::vector<std::string>& contents) {
    std::size_t lines = 0;
    const Clock::time_point start = Clock::now();
    for (const std::string& content : contents) {
        const char* p = content.data();
        const char* const end = p + content.size();
        while (p != end) {
            const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
            if (lf == nullptr) break;
            p = static_cast<const char*>(lf) + 1;
            ++lines;
        }
    }
    const double seconds = Seconds(start);
    benchmark::DoNotOptimize(lines);
    return seconds;
}

// The texts of the keys, checked for the binds the files hold so that nothing is skipped.
void CheckTexts(const std::vector<std::string>& texts) {
    const auto row = [](std::string_view button) {
        return static_cast<std::size_t>(KeyForButton(button) - KeyTable.data());
    };
    if (texts.size() != KeyTable.size() || !texts[row("Button8")].starts_with("sagt: old ") ||
        texts[row("Button9")] != "sagt dem Team: hinten (aus userconfig.cfg)")
        throw std::runtime_error("the key texts miss a bind");
}

double TimedTexts(FileSystem& files, const std::string& folder) {
    const Clock::time_point start = Clock::now();
    const std::vector<std::string> texts = KeyTableBindTexts(files, folder);
    const double seconds = Seconds(start);
    CheckTexts(texts);
    return seconds;
}

// The core call and the floor take turns on the same files, the order swapped every iteration,
// so that a busy neighbour on the machine hits both alike.
void KeyTextsAgainstFloor(benchmark::State& state) {
    const auto lines = static_cast<std::size_t>(state.range(0));
    BenchGameFolder game;
    WriteStartFiles(game, lines);
    SystemFileSystem files;
    std::vector<std::string> contents;
    for (const char* name : kStartFiles)
        contents.push_back(ReadWholeFile(files, GameFilePath(game.Folder(), name)).Content);
    double texts = 0, floor = 0, scan = 0;
    bool textsFirst = false;
    for (auto _ : state) {
        textsFirst = !textsFirst;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == textsFirst) {
                const double seconds = TimedTexts(files, game.Folder());
                texts += seconds;
                state.SetIterationTime(seconds);
            } else {
                floor += TimedFloor(files, game.Folder());
                scan += TimedLineScan(contents);
            }
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["texts_ms"] = texts / n * 1e3;
    state.counters["floor_ms"] = floor / n * 1e3;
    state.counters["ratio_to_floor"] = texts / floor;
    state.counters["line_scan_ms"] = scan / n * 1e3;
    state.counters["line_scan_to_floor"] = scan / floor;
}

#ifdef TASTENWERK_BENCH_KEY_PICKER
// The whole refresh of the real key picker, offscreen: the texts, then the tips and the
// descriptions of the 88 keys, against the same floor.
void PickerRefreshAgainstFloor(benchmark::State& state) {
    const auto lines = static_cast<std::size_t>(state.range(0));
    BenchGameFolder game;
    WriteStartFiles(game, lines);
    SystemFileSystem files;
    ApplicationFrame frame;
    Form1->Edit2->setText(QString::fromStdString(game.Folder()));
    Form2->ShowKeyBinds();  // builds the picker outside the time, as its first opening does
    if (!Form2->KeyButtons[7]->toolTip().startsWith(QStringLiteral("sagt: old ")))
        throw std::runtime_error("the picker shows no bind on F7");
    double refresh = 0, floor = 0;
    bool refreshFirst = false;
    for (auto _ : state) {
        refreshFirst = !refreshFirst;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == refreshFirst) {
                const Clock::time_point start = Clock::now();
                Form2->ShowKeyBinds();
                const double seconds = Seconds(start);
                refresh += seconds;
                state.SetIterationTime(seconds);
            } else {
                floor += TimedFloor(files, game.Folder());
            }
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["refresh_ms"] = refresh / n * 1e3;
    state.counters["floor_ms"] = floor / n * 1e3;
    state.counters["ratio_to_floor"] = refresh / floor;
}
#endif

void Register(bool tiny) {
    const std::vector<long> sizes =
        tiny ? std::vector<long>{100} : std::vector<long>{10000, 100000, 1000000};
    const auto shape = [tiny, &sizes](benchmark::internal::Benchmark* b) {
        b->UseManualTime()->Unit(benchmark::kMillisecond);
        if (tiny)
            b->Iterations(1)->Repetitions(1);
        else
            b->Repetitions(5);
        for (long lines : sizes) b->Arg(lines);
    };
    shape(benchmark::RegisterBenchmark("KeyTextsAgainstFloor", KeyTextsAgainstFloor));
#ifdef TASTENWERK_BENCH_KEY_PICKER
    shape(benchmark::RegisterBenchmark("PickerRefreshAgainstFloor", PickerRefreshAgainstFloor));
#endif
}

}  // namespace
}  // namespace tastenwerk::bench

int main(int argc, char** argv) {
#ifdef TASTENWERK_BENCH_KEY_PICKER
    // The picker is measured offscreen, whatever display there is.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
#endif
    return tastenwerk::bench::RunBenchmarks(argc, argv, "key_binds_benchmark",
                                            tastenwerk::bench::Register);
}
