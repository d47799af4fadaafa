// Recognises the game's reading of a bind line and takes such lines out of autoexec.cfg.
#include "core/autoexec_binds.h"

#include "core/file_operations.h"
#include "core/folder_lock.h"
#include "core/line_removal.h"
#include "core/line_rule.h"
#include "core/whole_file_read.h"

namespace tastenwerk {
namespace {

// Recognises bind lines the way the console reads them, and loads or edits autoexec.cfg as a
// whole. Both file operations do their reading inside the folder lock: loading takes the lock for
// reading and fills the caller's list, removal takes the lock for writing, cuts one line and
// replaces the content. A missing file counts as success in both. The line matching touches no
// file and rests on the small character helpers.
std::string AutoexecPath(const UserChoices& choices) {
    return GameFilePath(choices.GameFolder(), "autoexec.cfg");
}

// Without the cast, a byte such as 0xFC would be negative where char is signed and would pass as a
// blank.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

std::size_t SkipBlanks(std::string_view line, std::size_t at) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    return at;
}

}  // namespace

bool LineBindsKeyForGame(std::string_view line, std::string_view key) {
    std::size_t at = SkipBlanks(line, 0);
    constexpr std::string_view kBind = "bind";
    // A line shorter than the word gives a shorter piece here, which fails on its length.
    if (!SameIgnoringCase(line.substr(at, kBind.size()), kBind)) return false;
    at += kBind.size();
    // A blank has to follow, so "bindlist" is not taken for a bind.
    if (at >= line.size() || !IsBlank(line[at])) return false;
    at = SkipBlanks(line, at);
    // The key name: up to the closing quote (or the line's end), or up to a blank or the
    // semicolon that ends the command.
    std::string_view name;
    if (at < line.size() && line[at] == '"') {
        const std::size_t end = line.find('"', at + 1);
        // In `bind "F5" "say hi"` the quotes are at 5 and 8, so the name has 8 - 5 - 1 = 2
        // characters.
        name = line.substr(at + 1, end == std::string_view::npos ? end : end - at - 1);
        at = end == std::string_view::npos ? line.size() : end + 1;
    } else {
        const std::size_t start = at;
        while (at < line.size() && !IsBlank(line[at]) && line[at] != ';') ++at;
        name = line.substr(start, at - start);
    }
    const bool same = key.size() > 1 ? SameIgnoringCase(name, key) : name == key;
    if (!same) return false;
    // Without a command the line only shows the key's bind.
    at = SkipBlanks(line, at);
    // In `bind "x"; say hi` the semicolon ends the bind before a command, so the result is false.
    return at < line.size() && line[at] != ';';
}

OperationResult LoadAutoexecLines(const UserChoices& choices, FileSystem& files,
                                  std::vector<std::string>& lines) {
    // Cleared first, so a missing file or a failed read leaves no old lines with the caller.
    lines.clear();
    const std::string path = AutoexecPath(choices);
    if (!files.Exists(path)) return std::nullopt;
    return WhileFolderLockedForReading(files, path, [&] {
        return WithFileInMemory(path, [&]() -> OperationResult {
            std::string content;
            if (OperationResult failure = ReadGameFile(files, path, content)) return failure;
            lines = SplitLines(content);
            return std::nullopt;
        });
    });
}

OperationResult RemoveAutoexecLine(const UserChoices& choices, FileSystem& files,
                                   std::string_view line, std::size_t place, bool& removed) {
    removed = false;
    const std::string path = AutoexecPath(choices);
    return WhileFolderLocked(files, path, [&] {
        return WithFileInMemory(path, [&]() -> OperationResult {
            // Deleted meanwhile: the line has gone with the file.
            if (!files.Exists(path)) return std::nullopt;
            std::string current;
            if (OperationResult failure = ReadGameFile(files, path, current)) return failure;
            const LineToRemove out{line, place};
            LinesRemoved rest = RemoveLines(current, {&out, 1});
            // Nothing to take out is a success too, and the file is not written.
            if (!rest.Found[0]) return std::nullopt;
            if (FileStatus fault = ReplaceFileContent(files, path, rest.Content))
                return FailureOf(*fault);
            // Set only after the write succeeded, so a failure leaves it false.
            removed = true;
            return std::nullopt;
        });
    });
}

}  // namespace tastenwerk
