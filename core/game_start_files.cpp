// Follows the exec lines of the game's start files.
#include "core/game_start_files.h"

#include "core/file_operations.h"
#include "core/folder_lock.h"
#include "core/game_commands.h"

#include <algorithm>
#include <set>
#include <vector>

namespace tastenwerk {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lowered(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
    return lower;
}

// The parts of a name below cstrike/, with "." and ".." worked out; nothing when the name
// leaves cstrike/ or names no file there.
std::optional<std::vector<std::string>> PartsInside(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return std::nullopt;
    if (name.find(':') != std::string_view::npos) return std::nullopt;  // a drive or a stream
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at <= name.size()) {
        const std::size_t stop = std::min(name.find_first_of("/\\", at), name.size());
        const std::string_view part = name.substr(at, stop - at);
        if (part == "..") {
            if (parts.empty()) return std::nullopt;
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.emplace_back(part);
        }
        at = stop + 1;
    }
    if (parts.empty()) return std::nullopt;
    return parts;
}

// Is the command's first word "exec", in any case; looked at without taking the words apart,
// since most commands are not.
bool IsExec(std::string_view command) {
    std::size_t at = 0;
    while (at < command.size() && static_cast<unsigned char>(command[at]) <= ' ') ++at;
    if (command.size() - at < 5 || (command[at] | 0x20) != 'e') return false;
    return IsCommand(command.substr(at), "exec");
}

}  // namespace

std::optional<std::string> FindExecFile(FileSystem& files, const std::string& gameFolder,
                                        std::string_view name) {
    const std::optional<std::vector<std::string>> parts = PartsInside(name);
    if (!parts) return std::nullopt;
    std::string found;  // the folders found so far below cstrike/, each followed by '/'
    std::vector<std::string> names;
    for (const std::string& part : *parts) {
        if (files.ListFolder(GameFilePath(gameFolder, found), names)) return std::nullopt;
        std::string spelt;
        if (std::find(names.begin(), names.end(), part) != names.end()) {
            spelt = part;
        } else {
            const std::string lower = Lowered(part);
            int matches = 0;
            for (const std::string& candidate : names) {
                if (Lowered(candidate) != lower) continue;
                spelt = candidate;
                ++matches;
            }
            if (matches != 1) return std::nullopt;
        }
        found += spelt;
        found += '/';
    }
    found.pop_back();
    if (!files.Exists(GameFilePath(gameFolder, found))) return std::nullopt;
    return found;
}

std::deque<StartFile> WalkStartFiles(FileSystem& files, const std::string& gameFolder,
                                     const StartCommand& command) {
    std::deque<StartFile> started;
    // Files are known by their names in lower case, so that one file spelt two ways still
    // runs once where the system does not tell the spellings apart.
    std::set<std::string> seen;
    struct Running {
        const StartFile* File;
        std::string_view Text;  // what the game reads of it
        std::size_t Next;       // where its next command begins
    };
    std::vector<Running> stack;
    const auto begin = [&](std::string_view name) {
        const std::optional<std::string> found = FindExecFile(files, gameFolder, name);
        if (!found || !seen.insert(Lowered(*found)).second) return;
        const std::string path = GameFilePath(gameFolder, *found);
        ReadResult read = ReadWholeFile(files, path);
        if (!read.Opened || read.TooLarge || read.Fault) return;
        started.push_back({*found, path, std::move(read.Content)});
        stack.push_back({&started.back(), TextTheGameReads(started.back().Content), 0});
    };
    const auto run = [&] {
        while (!stack.empty()) {
            Running& top = stack.back();
            std::string_view exec;
            bool execs = false;
            top.Next = ForEachGameCommand(top.Text, top.Next,
                                          [&](const GameCommand&, std::string_view bytes) {
                                              command(*top.File, bytes);
                                              if (!IsExec(bytes)) return true;
                                              GameWords words(bytes);
                                              std::string_view word;
                                              if (!words.Next(word) || !words.Next(word))
                                                  return true;
                                              exec = word;
                                              execs = true;
                                              return false;
                                          });
            if (!execs) {
                stack.pop_back();
                continue;
            }
            begin(exec);  // may move the stack, so `top` is not used after this
        }
    };
    const std::string configPath = GameFilePath(gameFolder, "config.cfg");
    // Missing cstrike/ or a lock that cannot be had: the game would find no files either.
    static_cast<void>(WhileFolderLockedForReading(files, configPath, [&]() -> OperationResult {
        for (std::string_view root : {"config.cfg", "userconfig.cfg", "autoexec.cfg"}) {
            begin(root);
            run();
        }
        return std::nullopt;
    }));
    return started;
}

}  // namespace tastenwerk
