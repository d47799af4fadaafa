// The shared pieces of the bind pass benchmarks; the floor uses the POSIX calls directly.
#include "bench/pass_fixture.h"

#include "core/pass/alias_block.h"
#include "core/pass/bind_workflow.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace tastenwerk::bench {
namespace {

// kChosenKey must stay out of this list: MakeConfig draws its filler binds from here, and an "F7"
// among them would add binds beyond the number its caller asked for, which TimedPass compares with
// the questions counted.
const char* const kOtherKeys[] = {"a", "b", "c",  "d",  "e",  "f",   "g",    "q",
                                  "r", "t", "v",  "x",  "z",  "1",   "2",    "3",
                                  "4", "5", "F1", "F2", "F3", "TAB", "ENTER"};

// Loops because one write may take only part of the bytes. An interrupted call is repeated, while
// a result of 0 counts as failure, so the loop cannot spin without progress. The descriptor stays
// the caller's; `path` only serves the error text.
void WriteAll(int fd, const char* data, std::size_t size, const std::string& path) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) throw std::runtime_error("cannot write " + path);
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void WriteFileSynced(const std::string& path, const std::string& content) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot create " + path);
    WriteAll(fd, content.data(), content.size(), path);
    if (::fsync(fd) != 0 || ::close(fd) != 0) throw std::runtime_error("cannot sync " + path);
}

}  // namespace

// The content depends on the two arguments alone. The random state advances once on every line,
// chosen bind or not, so two files of equal `lines` but different `binds` differ only where a bind
// of kChosenKey stands.
std::string MakeConfig(std::size_t lines, std::size_t binds) {
    // Commands and values of real configs, cut to the length each line is given.
    constexpr std::string_view kCommands = "+forward;+moveleft;+jump;+duck;+use;+reload;+attack2";
    constexpr std::string_view kValues = "0.850000000000000000000000000000";
    std::string content;
    content.reserve(lines * 27);
    // With more binds than lines this is 0 as well, and the file then gets no bind of the chosen
    // key.
    const std::size_t every = binds == 0 ? 0 : lines / binds;
    std::uint32_t random = 2463534242u;  // a fixed seed: every run gets the same file
    char line[64];
    for (std::size_t n = 0; n < lines; ++n) {
        random ^= random << 13;
        random ^= random >> 17;
        random ^= random << 5;
        // 14 to 34 bytes before the break, 26 bytes a line on average with the CR LF.
        const int length = 14 + static_cast<int>(random % 21);
        int written;
        // Each stretch of `every` lines has its bind in the middle: 100 lines with 3 binds give
        // stretches of 33 and binds at n = 16, 49 and 82. The last test keeps the remainder from
        // adding one: 11 lines with 4 binds give stretches of 2 and binds at 1, 3, 5 and 7, but
        // not at 9.
        if (every != 0 && n % every == every / 2 && n / every < binds) {
            written = std::snprintf(line, sizeof line, "bind \"%s\" \"say old %06zu\"\r\n",
                                    kChosenKey, n % 1000000);
        } else if (n % 5 < 3) {
            const char* key = kOtherKeys[n % std::size(kOtherKeys)];
            // A short line with a long key leaves no room: length 14 with "ENTER" gives 14 - 9 - 5
            // = 0, raised to 1 so that the command is never empty.
            const int room = std::max(1, length - 9 - static_cast<int>(std::strlen(key)));
            written = std::snprintf(line, sizeof line, "bind \"%s\" \"%.*s\"\r\n", key, room,
                                    kCommands.data());
        } else {
            written = std::snprintf(line, sizeof line, "cl_rate%02zu \"%.*s\"\r\n", n % 97,
                                    std::max(1, length - 12), kValues.data());
        }
        content.append(line, static_cast<std::size_t>(written));
    }
    return content;
}

BenchGameFolder::BenchGameFolder() {
    // mkdtemp replaces the X's in place, so afterwards the pattern holds the name of the folder it
    // made.
    std::string pattern = (std::filesystem::temp_directory_path() / "tastenwerk-bench-XXXXXX");
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    std::filesystem::create_directory(root_ + "/cstrike");
    std::string block;
    for (std::string_view line : AliasBlock) (block += line) += "\r\n";
    WriteFileSynced(root_ + "/cstrike/autoexec.cfg", block);
}

BenchGameFolder::~BenchGameFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void BenchGameFolder::WriteConfig(const std::string& content) const {
    WriteFileSynced(ConfigPath(), content);
}

std::string RunPass(ProgramState& state, const std::string& folder, int* questions) {
    state.AliasesPresent = true;
    BenchChoices choices(folder);
    YesWindowSide windows;
    state.BoundKey = kChosenKey;
    EnterScript(state, choices, windows);
    if (questions != nullptr) *questions = windows.Questions;
    return windows.Failure;
}

namespace {

// Reads as many bytes as fstat reports. An empty file succeeds without a read; one that ends
// before that size fails.
bool ReadAll(const std::string& path, std::string& content) {
    const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    // The file is closed on every way out, also when its size or its bytes cannot be read.
    const auto readWhole = [&] {
        struct stat info {};
        if (::fstat(in, &info) != 0) return false;
        content.assign(static_cast<std::size_t>(info.st_size), '\0');
        std::size_t done = 0;
        while (done < content.size()) {
            const ssize_t got = ::read(in, content.data() + done, content.size() - done);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;
            done += static_cast<std::size_t>(got);
        }
        return true;
    };
    const bool read = readWhole();
    // The close stands first so that it runs even when the read failed.
    return ::close(in) == 0 && read;
}

// A rename changes the folder's entry, not the file's bytes, so syncing the file alone does not
// force the new name to the disk.
bool FlushFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return false;
    const bool flushed = ::fsync(handle) == 0;
    return ::close(handle) == 0 && flushed;
}

}  // namespace

// Changes the file it measures: each successful call leaves it one line longer, so callers write
// config.cfg anew before the next timing.
bool RunFloor(const std::string& path, bool durable) {
    std::string content;
    if (!ReadAll(path, content)) return false;
    if (durable) {
        std::string again;
        if (!ReadAll(path, again) || again != content) return false;
    }

    const std::string fresh = path + ".neu";
    // O_EXCL makes the call fail if the ".neu" file already exists, rather than overwrite it.
    const int out = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (out < 0) return false;
    try {
        WriteAll(out, content.data(), content.size(), fresh);
    } catch (const std::runtime_error&) {
        return false;
    }
    // The bytes are forced out before the rename, so the old file is not replaced by one whose
    // content has yet to reach the disk.
    if (::fsync(out) != 0 || ::close(out) != 0) return false;
    if (::rename(fresh.c_str(), path.c_str()) != 0) return false;
    if (durable && !FlushFolderOf(path)) return false;

    // Opened by name after the rename, so the line lands in the new file.
    const int append = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (append < 0) return false;
    static constexpr char kLine[] = "bind \"F7\" \"say gg\"\r\n";
    // sizeof counts the terminating zero, which must not reach the file: 21 - 1 = 20 bytes are
    // written.
    const bool wrote = ::write(append, kLine, sizeof kLine - 1) == sizeof kLine - 1;
    const bool flushed = !durable || ::fsync(append) == 0;
    return ::close(append) == 0 && wrote && flushed;
}

bool ListProcessesFloor() {
    DIR* const processes = ::opendir("/proc");
    if (processes == nullptr) return false;
    char path[300];
    char target[4096];
    while (const dirent* const entry = ::readdir(processes)) {
        // Process folders in /proc are named by their number; other entries are skipped.
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9') continue;
        std::snprintf(path, sizeof path, "/proc/%s/exe", entry->d_name);
        // Another user's process, a kernel thread or one just gone has no link to read: the
        // failed read is what it costs.
        static_cast<void>(::readlink(path, target, sizeof target));
    }
    return ::closedir(processes) == 0;
}

bool RunPassFloor(const std::string& folder) {
    if (!ListProcessesFloor()) return false;
    for (const char* name : {"userconfig.cfg", "autoexec.cfg"}) {
        const std::string path = folder + "/cstrike/" + name;
        std::string content;
        // A missing file fails at ReadAll's open, which returns at once, so errno still holds
        // ENOENT here. BenchGameFolder itself creates autoexec.cfg but no userconfig.cfg.
        if (!ReadAll(path, content) && errno != ENOENT) return false;
    }
    return RunFloor(folder + "/cstrike/config.cfg", true);
}

}  // namespace tastenwerk::bench
