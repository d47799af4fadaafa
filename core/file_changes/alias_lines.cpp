// Puts the nine alias lines into a file once.
#include "core/file_changes/alias_lines.h"

#include "core/file_changes/file_operations.h"
#include "core/file_changes/folder_lock.h"
#include "core/file_changes/line_rule.h"
#include "core/file_changes/whole_file_read.h"
#include "core/game_text/game_commands.h"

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

// The commands that the game of `kind` runs from `content`, each from its first word on and
// without the blanks after it, to be compared with the alias lines.
std::vector<std::string> CommandsRun(std::string_view content, GameKind kind) {
    std::vector<std::string> commands;
    ForEachGameCommand(TextTheGameReads(content), kind,
                       [&](const GameCommand&, std::string_view bytes) {
                           const std::optional<std::size_t> first = FirstWordAt(bytes, kind);
                           if (!first) return;
                           bytes.remove_prefix(*first);
                           while (static_cast<unsigned char>(bytes.back()) <= ' ')
                               bytes.remove_suffix(1);
                           commands.emplace_back(bytes);
                       });
    return commands;
}

// The lines of the file at `path`; none when the file does not exist.
OperationResult LoadLines(FileSystem& files, const std::string& path,
                          std::vector<std::string>& lines) {
    lines.clear();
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

// What WriteAliasLines appends to a file of these lines: the whole block, unless it is known
// from an earlier bind (maybe in another game folder) or another copy of the program has just
// written it; then only the alias lines that the file lacks, and nothing for a file that holds
// them all.
std::string AliasLinesToAdd(bool known, const std::vector<std::string>& lines) {
    const bool marked = std::find(lines.begin(), lines.end(), AliasBlock[0]) != lines.end();
    if (!known && !marked) return AliasLinesWhere([](std::string_view) { return true; });
    return AliasLinesWhere([&lines](std::string_view alias) {
        return std::find(lines.begin(), lines.end(), alias) == lines.end();
    });
}

OperationResult Append(FileSystem& files, const std::string& path, std::string_view text,
                       OpenMode mode) {
    if (FileStatus fault = AppendToFile(files, path, text, mode)) return FailureOf(*fault);
    return std::nullopt;
}

}  // namespace

OperationResult FindAliasMarker(FileSystem& files, const std::string& path, bool& marked) {
    std::vector<std::string> lines;
    if (OperationResult failure = LoadLines(files, path, lines)) return failure;
    marked = std::find(lines.begin(), lines.end(), AliasBlock[0]) != lines.end();
    return std::nullopt;
}

OperationResult CheckAliasLinesCanBeWritten(FileSystem& files, const std::string& path, bool known,
                                            GameKind kind) {
    return WhileFolderLockedForReading(files, path, [&] {
        return WithFileInMemory(path, [&]() -> OperationResult {
            if (files.Exists(path)) {
                std::string content;
                if (OperationResult failure = ReadGameFile(files, path, content)) return failure;
                if (!GameReadsToEnd(content)) return NotReadableToEnd(path);
                if (AliasLinesToAdd(known, CommandsRun(content, kind)).empty()) return std::nullopt;
            }
            if (FileStatus fault = CheckCanChange(files, path, true)) return FailureOf(*fault);
            return std::nullopt;
        });
    });
}

OperationResult WriteAliasLines(FileSystem& files, const std::string& path, bool known,
                                GameKind kind) {
    return WhileFolderLocked(files, path, [&] {
        return WithFileInMemory(path, [&]() -> OperationResult {
            if (!files.Exists(path)) {
                OperationResult failure =
                    Append(files, path, AliasLinesToAdd(false, {}), OpenMode::AppendOrCreate);
                // A file made here that did not get its lines goes again, so that a failed pass
                // leaves no new file behind; the failure reported is the append's.
                if (failure && files.Exists(path)) static_cast<void>(files.Remove(path));
                return failure;
            }
            std::string content;
            if (OperationResult failure = ReadGameFile(files, path, content)) return failure;
            // Text appended after a NUL or to UTF-16 text would never reach the game, nor
            // would lines of the block that stand after a NUL.
            if (!GameReadsToEnd(content)) return NotReadableToEnd(path);
            const std::string missing = AliasLinesToAdd(known, CommandsRun(content, kind));
            if (missing.empty()) return std::nullopt;
            return Append(files, path, missing, OpenMode::Append);
        });
    });
}

}  // namespace tastenwerk
