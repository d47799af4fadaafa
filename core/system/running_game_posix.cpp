// The running game on Linux, found through /proc: the native game is the program hl_linux in
// the game folder; the Windows game under a compatibility layer (Wine, Proton) is a process
// whose command line starts with a path to hl.exe and which runs in the game folder.
#include "core/system/running_game.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace tastenwerk {
namespace {

// `path` with every link resolved, or nothing when it cannot be resolved: missing, or a
// process's link that this process may not follow.
std::optional<std::string> Canonical(const std::string& path) {
    char* const resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return std::nullopt;
    std::string result = resolved;
    std::free(resolved);
    return result;
}

// What the link at `path` names, or nothing when it cannot be read.
std::optional<std::string> LinkTarget(const std::string& path) {
    std::string target(256, '\0');
    for (;;) {
        const ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length < 0) return std::nullopt;
        if (static_cast<std::size_t>(length) < target.size()) {
            target.resize(static_cast<std::size_t>(length));
            return target;
        }
        target.resize(target.size() * 2);  // perhaps cut off: read again with more room
    }
}

// The first word of a process's command line (its arguments are separated by NUL bytes), or
// nothing when it cannot be read.
std::optional<std::string> FirstWord(const std::string& cmdline) {
    const int fd = open(cmdline.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string word;
    bool failed = false;
    char buffer[512];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) failed = true;
        if (got <= 0) break;
        const std::string_view piece(buffer, static_cast<std::size_t>(got));
        const std::size_t end = piece.find('\0');
        word += piece.substr(0, end);
        if (end != std::string_view::npos) break;
    }
    if (close(fd) != 0 && errno != EINTR) failed = true;
    if (failed) return std::nullopt;
    return word;
}

// The name after the last slash or backslash, in lower case.
std::string LowerFileName(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}

// Whether the process in /proc/`pid` is the game running from `folder` (canonical).
bool IsGameFrom(const std::string& pid, const std::string& folder) {
    const std::string process = "/proc/" + pid;
    if (const std::optional<std::string> exe = LinkTarget(process + "/exe")) {
        const std::size_t slash = exe->rfind('/');
        if (slash != std::string::npos &&
            exe->compare(slash + 1, std::string::npos, "hl_linux") == 0) {
            const std::optional<std::string> exeFolder = Canonical(exe->substr(0, slash + 1));
            if (exeFolder == folder) return true;
        }
    }
    const std::optional<std::string> program = FirstWord(process + "/cmdline");
    if (!program || LowerFileName(*program) != "hl.exe") return false;
    return Canonical(process + "/cwd") == folder;
}

bool IsProcessId(std::string_view name) {
    return !name.empty() && name.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

bool GameRunsFromFolder(const std::string& halfLifeFolder) {
    if (halfLifeFolder.empty()) return false;
    const std::optional<std::string> folder = Canonical(halfLifeFolder);
    if (!folder) return false;
    // Without /proc no process can be looked at, and none counts.
    DIR* const processes = opendir("/proc");
    if (processes == nullptr) return false;
    bool found = false;
    while (!found) {
        errno = 0;
        const dirent* const entry = readdir(processes);
        if (entry == nullptr) break;  // the end, or a failure that leaves the rest unseen
        if (IsProcessId(entry->d_name)) found = IsGameFrom(entry->d_name, *folder);
    }
    // The folder was only read: closing it cannot lose anything, and what was seen stands.
    static_cast<void>(closedir(processes));
    return found;
}

}  // namespace tastenwerk
