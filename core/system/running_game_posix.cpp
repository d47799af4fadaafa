// The running game on Linux, found through /proc: the native game is the program hl_linux in
// the game folder; the Windows game under a compatibility layer (Wine, Proton) is a process of
// the layer's loader whose command line starts with a path to hl.exe and which runs in the game
// folder. Each process's program link is read once; its command line and working folder only
// where that program can be the Windows game, so that a look at some hundred processes costs
// little more than listing them.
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
std::optional<std::string> Canonical(const char* path) {
    char* const resolved = realpath(path, nullptr);
    if (resolved == nullptr) return std::nullopt;
    std::string result = resolved;
    std::free(resolved);
    return result;
}

// Reads what the link at `path` names into `target`; false when it cannot be read. The buffer
// is kept from one process to the next, so that reading a link costs no allocation.
bool ReadLink(const char* path, std::string& target) {
    if (target.size() < 256) target.resize(256);
    for (;;) {
        const ssize_t length = readlink(path, target.data(), target.size());
        if (length < 0) return false;
        if (static_cast<std::size_t>(length) < target.size()) {
            target.resize(static_cast<std::size_t>(length));
            return true;
        }
        target.resize(target.size() * 2);  // perhaps cut off: read again with more room
    }
}

// The first word of a process's command line (its arguments are separated by NUL bytes), or
// nothing when it cannot be read.
std::optional<std::string> FirstWord(const char* cmdline) {
    const int fd = open(cmdline, O_RDONLY | O_CLOEXEC);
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

// Whether a process whose program file is named `name` (in lower case) can be the Windows game.
// Under Wine and Proton the program is the layer's loader, whose name begins with "wine": wine,
// wine64, wine-preloader, wine64-preloader; /proc shows the game only in its command line and
// working folder. A program file named hl.exe itself is taken as the game as well.
bool MayRunWindowsGame(std::string_view name) {
    return name.starts_with("wine") || name == "hl.exe";
}

// The files of one process in /proc, named in place in one buffer: "/proc/PID/" and then the
// file's name.
class ProcessFiles {
public:
    explicit ProcessFiles(std::string_view pid) {
        path_ = "/proc/";
        path_ += pid;
        path_ += '/';
        base_ = path_.size();
    }
    const char* operator()(const char* file) {
        path_.resize(base_);
        path_ += file;
        return path_.c_str();
    }

private:
    std::string path_;
    std::size_t base_ = 0;
};

// Whether the process in /proc/`pid` is the game running from `folder` (canonical). `link` is
// the buffer for its program link.
bool IsGameFrom(std::string_view pid, const std::string& folder, std::string& link) {
    ProcessFiles files(pid);
    // A process whose program cannot be read is another user's, a kernel thread or gone: its
    // working folder could not be read either.
    if (!ReadLink(files("exe"), link)) return false;
    const std::size_t slash = link.rfind('/');
    if (slash == std::string::npos) return false;
    const std::string_view name = std::string_view(link).substr(slash + 1);
    if (name == "hl_linux") {
        link.resize(slash + 1);
        return Canonical(link.c_str()) == folder;
    }
    if (!MayRunWindowsGame(LowerFileName(name))) return false;
    const std::optional<std::string> program = FirstWord(files("cmdline"));
    if (!program || LowerFileName(*program) != "hl.exe") return false;
    return Canonical(files("cwd")) == folder;
}

bool IsProcessId(std::string_view name) {
    return !name.empty() && name.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

bool GameRunsFromFolder(const std::string& halfLifeFolder) {
    if (halfLifeFolder.empty()) return false;
    const std::optional<std::string> folder = Canonical(halfLifeFolder.c_str());
    if (!folder) return false;
    // Without /proc no process can be looked at, and none counts.
    DIR* const processes = opendir("/proc");
    if (processes == nullptr) return false;
    std::string link;
    bool found = false;
    while (!found) {
        errno = 0;
        const dirent* const entry = readdir(processes);
        if (entry == nullptr) break;  // the end, or a failure that leaves the rest unseen
        if (IsProcessId(entry->d_name)) found = IsGameFrom(entry->d_name, *folder, link);
    }
    // The folder was only read: closing it cannot lose anything, and what was seen stands.
    static_cast<void>(closedir(processes));
    return found;
}

}  // namespace tastenwerk
