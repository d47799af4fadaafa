// Finds and takes out the binds of a key in the files that run after config.cfg's binds.
#include "core/game_reading/later_binds.h"

#include "core/file_changes/file_operations.h"
#include "core/file_changes/folder_lock.h"
#include "core/file_changes/whole_file_read.h"

#include <vector>

namespace tastenwerk {
namespace {

bool AllBlank(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) > ' ') return false;
    return true;
}

// Where a line of `content` begins and ends: at LF, the game's only line break.
struct LineBounds {
    std::size_t Start = 0;
    std::size_t End = 0;  // at its LF, or the content's end
};

LineBounds LineAround(std::string_view content, std::size_t at) {
    const std::size_t before = at == 0 ? std::string_view::npos : content.rfind('\n', at - 1);
    const std::size_t start = before == std::string_view::npos ? 0 : before + 1;
    const std::size_t end = std::min(content.find('\n', at), content.size());
    return {start, end};
}

// The index of `command` among the commands of its line.
std::size_t PlaceInLine(std::string_view content, const GameCommand& command) {
    const LineBounds line = LineAround(content, command.Start);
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
    const LineBounds line = LineAround(content, start);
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

bool CommandBindsKey(std::string_view command, std::string_view key) {
    const BindCommand bind = ReadBindCommand(command);
    return (bind.Action == BindAction::Bind || bind.Action == BindAction::Unbind) &&
           SameKeyName(bind.Key, key);
}

LaterBinds FindLaterBinds(FileSystem& files, const std::string& gameFolder, std::string_view key) {
    std::vector<const StartFile*> order;
    LaterBinds binds;
    binds.Files =
        WalkStartFiles(files, gameFolder, [&](const StartFile& file, std::string_view command) {
            if (file.Name != "config.cfg" && CommandBindsKey(command, key)) order.push_back(&file);
        });
    // The files stay where the walk put them: a deque does not move its elements.
    for (const StartFile* file : order) {
        for (StartFile& started : binds.Files)
            if (&started == file) binds.Order.push_back(&started);
    }
    return binds;
}

std::optional<GameCommand> FirstBindOfKey(std::string_view content, std::string_view key) {
    std::optional<GameCommand> found;
    ForEachGameCommand(TextTheGameReads(content), 0,
                       [&](const GameCommand& command, std::string_view bytes) {
                           if (CommandBindsKey(bytes, key)) found = command;
                           return !found;
                       });
    return found;
}

std::string WithoutCommand(std::string_view content, const GameCommand& command) {
    const LineBounds bounds = LineAround(content, command.Start);
    std::string_view line = content.substr(bounds.Start, bounds.End - bounds.Start);
    // A CR before the LF belongs to the line's break, which stays as it was.
    const bool cr = line.ends_with('\r');
    if (cr) line.remove_suffix(1);
    std::vector<GameCommand> commands;
    ForEachGameCommand(
        line, [&](const GameCommand& each, std::string_view) { commands.push_back(each); });
    std::size_t index = 0;
    while (index + 1 < commands.size() && bounds.Start + commands[index].Start < command.Start)
        ++index;
    // The command goes with the ';' after it, or, as the line's last, with the one before it.
    std::string rest;
    if (index + 1 < commands.size()) {
        rest = std::string(line.substr(0, commands[index].Start)) +
               std::string(line.substr(commands[index + 1].Start));
    } else if (index > 0) {
        rest = std::string(line.substr(0, commands[index - 1].End));
    }
    std::string result(content.substr(0, bounds.Start));
    if (AllBlank(rest)) {
        // The whole line goes, with its break.
        if (bounds.End < content.size()) result += content.substr(bounds.End + 1);
        return result;
    }
    result += rest;
    if (cr) result += '\r';
    result += content.substr(bounds.End);
    return result;
}

OperationResult RemoveCommand(FileSystem& files, const std::string& path, std::string_view expected,
                              const GameCommand& command, std::string& now) {
    return WhileFolderLocked(files, path, [&] {
        return WithFileInMemory(path, [&]() -> OperationResult {
            now.clear();
            // Deleted meanwhile: the command has gone with the file.
            if (!files.Exists(path)) return std::nullopt;
            std::string current;
            if (OperationResult failure = ReadGameFile(files, path, current)) return failure;
            std::optional<GameCommand> out;
            if (current == expected) {
                out = command;
            } else {
                // Another program changed the file: the line is found by its text.
                const LineBounds was = LineAround(expected, command.Start);
                const std::string_view text = expected.substr(was.Start, was.End - was.Start);
                const std::size_t index = PlaceInLine(expected, command);
                std::size_t line = 0, bestDistance = 0;
                std::optional<std::size_t> best;
                for (std::size_t at = 0; at <= current.size(); ++line) {
                    const std::size_t end = std::min(current.find('\n', at), current.size());
                    if (std::string_view(current).substr(at, end - at) == text) {
                        const std::size_t distance =
                            line < command.Line ? command.Line - line : line - command.Line;
                        if (!best || distance < bestDistance) {
                            best = at;
                            bestDistance = distance;
                        }
                    }
                    if (end == current.size()) break;
                    at = end + 1;
                }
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
