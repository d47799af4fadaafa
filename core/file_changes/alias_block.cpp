// Puts the nine alias lines into autoexec.cfg once, and clears away a stale script.dll.
#include "core/file_changes/alias_block.h"

#include "core/file_changes/file_operations.h"
#include "core/file_changes/folder_lock.h"
#include "core/file_changes/line_rule.h"
#include "core/file_changes/whole_file_read.h"
#include "core/game_reading/game_commands.h"
#include "core/language/language.h"

#include <algorithm>
#include <vector>

namespace tastenwerk {

const std::array<std::string_view, 9> AliasBlock = {
    "alias zu \"wait;wait;wait;wait;wait;wait;wait;wait;wait;wait;wait;wait;slot10;slot10;"
    "slot10\"",
    "alias ms1 \"menuselect 1;\"",
    "alias ms2 \"menuselect 2;\"",
    "alias ms3 \"menuselect 3;\"",
    "alias ms4 \"menuselect 4;\"",
    "alias ms5 \"menuselect 5;\"",
    "alias ms6 \"menuselect 6;\"",
    "alias ms7 \"menuselect 7;\"",
    "alias ms8 \"menuselect 8;\"",
};

namespace {

std::string AutoexecPath(const UserChoices& choices) {
    return GameFilePath(choices.GameFolder(), "autoexec.cfg");
}

// The given alias lines, in block order, each ending with CR LF.
template <typename Pred>
std::string AliasLinesWhere(Pred wanted) {
    std::string text;
    for (std::string_view line : AliasBlock) {
        if (!wanted(line)) continue;
        text += line;
        text += kLineBreak;
    }
    return text;
}

// The lines of autoexec.cfg in the game folder; none when the file does not exist.
OperationResult LoadAutoexecLines(const UserChoices& choices, FileSystem& files,
                                  std::vector<std::string>& lines) {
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

// What WriteAliasBlock appends to an autoexec.cfg of these lines: the whole block, unless it is
// known from an earlier bind (maybe in another game folder) or another copy of the program has
// just written it; then only the alias lines that the file lacks, and nothing for a file that
// holds them all.
std::string AliasLinesToAdd(bool known, const std::vector<std::string>& lines) {
    const bool marked = std::find(lines.begin(), lines.end(), AliasBlock[0]) != lines.end();
    if (!known && !marked) return AliasLinesWhere([](std::string_view) { return true; });
    return AliasLinesWhere([&lines](std::string_view alias) {
        return std::find(lines.begin(), lines.end(), alias) == lines.end();
    });
}

OperationResult Append(const std::string& path, std::string_view text, OpenMode mode,
                       FileSystem& files) {
    if (FileStatus fault = AppendToFile(files, path, text, mode)) return FailureOf(*fault);
    return std::nullopt;
}

}  // namespace

OperationResult DetectAliasBlock(ProgramState& state, const UserChoices& choices,
                                 FileSystem& files) {
    std::vector<std::string> lines;
    if (OperationResult failure = LoadAutoexecLines(choices, files, lines)) return failure;
    if (std::find(lines.begin(), lines.end(), AliasBlock[0]) != lines.end())
        state.AliasesPresent = true;
    return std::nullopt;
}

OperationResult CheckAliasBlockCanBeWritten(const ProgramState& state, const UserChoices& choices,
                                            FileSystem& files) {
    const std::string path = AutoexecPath(choices);
    return WhileFolderLockedForReading(files, path, [&] {
        return WithFileInMemory(path, [&]() -> OperationResult {
            if (files.Exists(path)) {
                std::string content;
                if (OperationResult failure = ReadGameFile(files, path, content)) return failure;
                if (AliasLinesToAdd(state.AliasesPresent, SplitLines(content)).empty())
                    return std::nullopt;
                if (!GameReadsToEnd(content)) return NotReadableToEnd(path);
            }
            if (FileStatus fault = CheckCanChange(files, path, true)) return FailureOf(*fault);
            return std::nullopt;
        });
    });
}

OperationResult WriteAliasBlock(ProgramState& state, const UserChoices& choices,
                                FileSystem& files) {
    const std::string path = AutoexecPath(choices);
    // Set first: the block is attempted once per run, whatever happens to the file.
    const bool known = state.AliasesPresent;
    state.AliasesPresent = true;
    return WhileFolderLocked(files, path, [&] {
        return WithFileInMemory(path, [&]() -> OperationResult {
            if (!files.Exists(path)) {
                OperationResult failure =
                    Append(path, AliasLinesToAdd(false, {}), OpenMode::AppendOrCreate, files);
                // A file made here that did not get its lines goes again, so that a failed pass
                // leaves no new file behind; the failure reported is the append's.
                if (failure && files.Exists(path)) static_cast<void>(files.Remove(path));
                return failure;
            }
            std::string content;
            if (OperationResult failure = ReadGameFile(files, path, content)) return failure;
            const std::string missing = AliasLinesToAdd(known, SplitLines(content));
            if (missing.empty()) return std::nullopt;
            // Text appended after a NUL or to UTF-16 text would never reach the game.
            if (!GameReadsToEnd(content)) return NotReadableToEnd(path);
            return Append(path, missing, OpenMode::Append, files);
        });
    });
}

void PrepareKeyPicker(ProgramState& state, const UserChoices& choices, WindowSide& windows,
                      FileSystem& files) {
    // An old helper file that must not stay next to the game's configuration; a failed deletion
    // is no reason to keep the user from picking a key.
    const std::string dll = GameFilePath(choices.GameFolder(), "script.dll");
    if (files.Exists(dll)) static_cast<void>(files.Remove(dll));
    if (OperationResult failure = DetectAliasBlock(state, choices, files))
        windows.ShowFailure(WithClosingPeriod(FailureText(*failure, choices.WindowLanguage())));
}

void PrepareKeyPicker(ProgramState& state, const UserChoices& choices, WindowSide& windows) {
    SystemFileSystem files;
    PrepareKeyPicker(state, choices, windows, files);
}

}  // namespace tastenwerk
