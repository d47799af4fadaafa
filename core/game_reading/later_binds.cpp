// Finds and takes out the binds of a key in the files that run after config.cfg's binds.
#include "core/game_reading/later_binds.h"

#include "core/file_changes/file_operations.h"
#include "core/file_changes/folder_lock.h"
#include "core/file_changes/nearest_line.h"
#include "core/file_changes/whole_file_read.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tastenwerk {
namespace {

// The index of `command` among the commands of its line.
std::size_t PlaceInLine(std::string_view content, const GameCommand& command) {
    // The walk below runs over the cut-out line and reports positions from its start, while
    // command.Start counts from the start of content; adding line.Start makes the two comparable.
    const ByteRange line = GameLineAround(content, command.Start);
    std::size_t index = 0;
    ForEachGameCommand(content.substr(line.Start, line.End - line.Start),
                       [&](const GameCommand& each, std::string_view) {
                           // Counts the commands that begin earlier: in a line at 40 with commands
                           // at 0 and 10, the command at 50 gets index 1.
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
            // n rises on every command, so at most one matches, and a line with too few commands
            // leaves found empty. The positions are shifted back to the whole content, because
            // WithoutCommand gets them together with it.
            if (n++ == index)
                found = GameCommand{line.Start + each.Start, line.Start + each.End, 0};
        });
    return found;
}

}  // namespace

// An unbindall does not count here, as it names no key; FindLaterBinds treats it apart. This test
// and the filter there must accept the same commands, or the ordinals handed out there would lead
// BindOfKey to another bind.
bool CommandBindsKey(std::string_view command, std::string_view key) {
    const BindCommand bind = ReadBindCommand(command);
    return (bind.Action == BindAction::Bind || bind.Action == BindAction::Unbind) &&
           SameKeyName(bind.Key, key);
}

LaterBinds FindLaterBinds(FileSystem& files, const std::string& gameFolder, std::string_view key) {
    struct Found {
        const StartFile* File;
        std::size_t Ordinal;
    };
    std::vector<Found> order;
    const StartFile* clearing = nullptr;
    // The binds of the key met so far in each file, for the ordinal of the next.
    std::vector<std::pair<const StartFile*, std::size_t>> counts;
    LaterBinds binds;
    binds.Files =
        WalkStartFiles(files, gameFolder, [&](const StartFile& file, std::string_view command) {
            // Leaves before an unbindall of another part could empty the order.
            if (file.Part != StartPart::UserConfig) return;
            const BindCommand bind = ReadBindCommand(command);
            if (bind.Action == BindAction::UnbindAll) {
                clearing = &file;
                // Only the order is emptied; counts runs on, since an ordinal covers the whole
                // file. With `bind x a`, `unbindall`, `bind x b` in one file, the entry that
                // remains has ordinal 1, which is how BindOfKey counts.
                order.clear();
                return;
            }
            if ((bind.Action != BindAction::Bind && bind.Action != BindAction::Unbind) ||
                !SameKeyName(bind.Key, key))
                return;
            auto count = std::find_if(counts.begin(), counts.end(),
                                      [&](const auto& each) { return each.first == &file; });
            if (count == counts.end()) count = counts.insert(counts.end(), {&file, 0});
            order.push_back({&file, count->second++});
        });
    // The files stay where the walk put them: a deque does not move its elements.
    const auto kept = [&](const StartFile* file) -> StartFile* {
        // The walk lends its files as const; looking up the same address in binds.Files gives a
        // pointer that the caller may write through. This works only once the walk's result is
        // stored there.
        for (StartFile& started : binds.Files)
            if (&started == file) return &started;
        return nullptr;
    };
    binds.Clearing = clearing == nullptr ? nullptr : kept(clearing);
    for (const Found& found : order) binds.Order.push_back({kept(found.File), found.Ordinal});
    return binds;
}

std::optional<GameCommand> BindOfKey(std::string_view content, std::string_view key,
                                     std::size_t ordinal) {
    std::optional<GameCommand> found;
    std::size_t seen = 0;
    ForEachGameCommand(TextTheGameReads(content), 0,
                       [&](const GameCommand& command, std::string_view bytes) {
                           // The order of the && matters: seen rises only for commands that bind
                           // or unbind the key. The match makes the callback return false, which
                           // ends the walk.
                           if (CommandBindsKey(bytes, key) && seen++ == ordinal) found = command;
                           return !found;
                       });
    return found;
}

OperationResult RemoveCommand(FileSystem& files, const std::string& path, std::string_view expected,
                              const GameCommand& command, std::string& now) {
    return WhileFolderLocked(files, path, [&] {
        return WithFileInMemory(path, [&]() -> OperationResult {
            // Emptied first, so that it stays empty when the file has gone or when reading or
            // writing fails. For the same reason expected must not be a view of this string.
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
                const ByteRange was = GameLineAround(expected, command.Start);
                const std::string_view text = expected.substr(was.Start, was.End - was.Start);
                // Tells apart commands that share a line: for the second one in `bind a x; bind b
                // y` it is 1, and the second one is taken again wherever that line now stands.
                const std::size_t index = PlaceInLine(expected, command);
                const std::optional<std::size_t> best =
                    NearestLine(current, text, command.Line, LineBreaks::Lf);
                if (best) out = CommandOfLine(current, *best, index);
            }
            // No line of that text, or too few commands in it: this counts as success, nothing is
            // written, and the caller gets the content just read.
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
