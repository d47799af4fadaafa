// Puts the nine alias lines into autoexec.cfg once, and clears away a stale script.dll.
#include "core/alias_block.h"

#include "core/autoexec_binds.h"
#include "core/file_operations.h"
#include "core/folder_lock.h"
#include "core/line_rule.h"
#include "core/whole_file_read.h"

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

OperationResult WriteAliasBlock(ProgramState& state, const UserChoices& choices,
                                FileSystem& files) {
    const std::string path = AutoexecPath(choices);
    const auto all = [](std::string_view) { return true; };
    // Set first: the block is attempted once per run, whatever happens to the file.
    const bool known = state.AliasesPresent;
    state.AliasesPresent = true;
    return WhileFolderLocked(files, path, [&] {
        return WithFileInMemory(path, [&]() -> OperationResult {
            if (!files.Exists(path))
                return Append(path, AliasLinesWhere(all), OpenMode::AppendOrCreate, files);
            std::string content;
            if (OperationResult failure = ReadGameFile(files, path, content)) return failure;
            const std::vector<std::string> lines = SplitLines(content);
            // The whole block, unless it is known from an earlier bind (maybe in another game
            // folder) or another copy of the program has just written it: then only the alias
            // lines that this file lacks, and nothing for a file that holds them all.
            const bool marked = std::find(lines.begin(), lines.end(), AliasBlock[0]) != lines.end();
            if (!known && !marked)
                return Append(path, AliasLinesWhere(all), OpenMode::Append, files);
            const std::string missing = AliasLinesWhere([&lines](std::string_view alias) {
                return std::find(lines.begin(), lines.end(), alias) == lines.end();
            });
            if (missing.empty()) return std::nullopt;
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
        windows.ShowFailure(WithClosingPeriod(failure->Text));
}

void PrepareKeyPicker(ProgramState& state, const UserChoices& choices, WindowSide& windows) {
    SystemFileSystem files;
    PrepareKeyPicker(state, choices, windows, files);
}

}  // namespace tastenwerk
