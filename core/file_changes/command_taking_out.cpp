// Takes one command out of a game file on disk, from the file as it is at that moment.
#include "core/file_changes/command_taking_out.h"

#include "core/file_changes/command_removal.h"
#include "core/file_changes/file_operations.h"
#include "core/file_changes/folder_lock.h"
#include "core/file_changes/nearest_line.h"
#include "core/file_changes/whole_file_read.h"

#include <utility>

namespace tastenwerk {
namespace {

// The index of `command` among the commands of its line.
std::size_t PlaceInLine(std::string_view content, const GameCommand& command) {
    const ByteRange line = GameLineAround(content, command.Start);
    std::size_t index = 0;
    ForEachGameCommand(content.substr(line.Start, line.End - line.Start),
                       [&](const GameCommand& each, std::string_view) {
                           if (line.Start + each.Start < command.Start) ++index;
                       });
    return index;
}

// The `index`-th command of the line that begins at `start`, if the line has that many.
std::optional<GameCommand> CommandOfLine(std::string_view content, std::size_t start,
                                         std::size_t index) {
    const ByteRange line = GameLineAround(content, start);
    std::optional<GameCommand> found;
    std::size_t n = 0;
    ForEachGameCommand(
        content.substr(line.Start, line.End - line.Start),
        [&](const GameCommand& each, std::string_view) {
            if (n++ == index)
                found = GameCommand{line.Start + each.Start, line.Start + each.End, 0};
        });
    return found;
}

}  // namespace

OperationResult RemoveCommand(FileSystem& files, const std::string& path, std::string_view expected,
                              const GameCommand& command, std::string& now) {
    return WhileFolderLocked(files, path, [&] {
        return WithFileInMemory(path, [&]() -> OperationResult {
            now.clear();
            // Deleted meanwhile: the command has gone with the file.
            if (!files.Exists(path)) return std::nullopt;
            std::string current;
            if (OperationResult failure = ReadGameFile(files, path, current)) return failure;
            // Changed meanwhile so that the game no longer reads it to its end: what the pass
            // would write after this would not count.
            if (!GameReadsToEnd(current)) return NotReadableToEnd(path);
            std::optional<GameCommand> out;
            if (current == expected) {
                out = command;
            } else {
                // Another program changed the file: the line is found by its text.
                const ByteRange was = GameLineAround(expected, command.Start);
                const std::string_view text = expected.substr(was.Start, was.End - was.Start);
                const std::size_t index = PlaceInLine(expected, command);
                const std::optional<std::size_t> best =
                    NearestLine(current, text, command.Line, LineBreaks::Lf);
                if (best) out = CommandOfLine(current, *best, index);
            }
            if (!out) {
                now = std::move(current);
                return std::nullopt;
            }
            std::string changed = WithoutCommand(current, *out);
            if (FileStatus fault = ReplaceFileContent(files, path, changed))
                return FailureOf(*fault);
            now = std::move(changed);
            return std::nullopt;
        });
    });
}

}  // namespace tastenwerk
