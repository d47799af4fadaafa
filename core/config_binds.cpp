// Reads, rewrites and appends config.cfg.
#include "core/config_binds.h"

#include "core/alias_block.h"
#include "core/file_operations.h"
#include "core/folder_lock.h"
#include "core/line_removal.h"
#include "core/line_rule.h"
#include "core/whole_file_read.h"

#include <algorithm>
#include <vector>

namespace tastenwerk {
namespace {

// Loads config.cfg into the program state, builds bind lines and writes them back. Replacing
// relies on an earlier load, because SkipLine picks its text from the loaded lines, yet it edits
// the file as it stands now and keeps in ConfigEdits what the next replacement has to know.
// Appending only adds to the end. Both write under the folder lock and then finish with the alias
// block and the thank-you.
constexpr std::string_view kThanks = "War mir ein Vergn\u00fcgen!";

std::string ConfigPath(const UserChoices& choices) {
    return GameFilePath(choices.GameFolder(), "config.cfg");
}

// The steps after a bind line was written: the alias block, then the thank-you.
OperationResult FinishBind(ProgramState& state, const UserChoices& choices, FileSystem& files,
                           WindowSide& windows) {
    // The bind is already in config.cfg here, so a failure now leaves it there without the
    // thank-you.
    if (OperationResult failure = WriteAliasBlock(state, choices, files)) return failure;
    windows.ShowInformation(std::string(kThanks));
    return std::nullopt;
}

}  // namespace

bool LineHasBindFor(std::string_view line, std::string_view key) {
    // The closing quote belongs to the prefix, so key F1 does not match a line that binds F10.
    const std::string prefix = "bind \"" + std::string(key) + "\"";
    return line.starts_with(prefix);
}

std::string BindLine(std::string_view key, std::string_view command) {
    std::string line = "bind \"";
    line += key;
    line += "\" \"";
    line += command;
    line += '"';
    return line;
}

OperationResult LoadConfigLines(ProgramState& state, const UserChoices& choices,
                                FileSystem& files) {
    const std::string path = ConfigPath(choices);
    return WhileFolderLockedForReading(files, path, [&] {
        return WithFileInMemory(path, [&]() -> OperationResult {
            std::string content;
            if (OperationResult failure = ReadGameFile(files, path, content)) return failure;
            std::vector<std::string> lines = SplitLines(content);
            // Entries above the new count keep what an earlier, longer load left there.
            if (state.ConfigLines.size() < lines.size()) state.ConfigLines.resize(lines.size());
            std::move(lines.begin(), lines.end(), state.ConfigLines.begin());
            // This count, not the vector's size, bounds the loaded lines: after loads of 10 and
            // then 7 lines the vector still holds 10.
            state.ConfigLineCount = static_cast<std::int32_t>(lines.size());
            return std::nullopt;
        });
    });
}

OperationResult ReplaceBindLine(ProgramState& state, ConfigEdits& edits, const UserChoices& choices,
                                FileSystem& files, WindowSide& windows) {
    const std::string path = ConfigPath(choices);
    const std::string bind =
        state.Command.empty() ? std::string() : BindLine(state.BoundKey, state.Command);
    // SkipLine counts from 1; a value outside the loaded lines takes none of them out.
    const bool skips = state.SkipLine >= 1 && state.SkipLine <= state.ConfigLineCount;
    OperationResult failure = WhileFolderLocked(files, path, [&] {
        return WithFileInMemory(path, [&]() -> OperationResult {
            std::string current;
            if (OperationResult failed = ReadGameFile(files, path, current)) return failed;
            // Where the lines are when nobody else changed the file: the loaded line moved up by
            // the lines this pass took out above it, the own bind line last.
            std::vector<LineToRemove> out;
            // With SkipLine 5 and one line already taken, the text is ConfigLines[4] and the
            // expected place is 5 - 1 - 1 = 3. This holds when lines are replaced from top to
            // bottom. The entry has to go in first, because Found[0] is read for it below.
            if (skips)
                out.push_back({state.ConfigLines[static_cast<std::size_t>(state.SkipLine - 1)],
                               static_cast<std::size_t>(state.SkipLine - 1 - edits.Taken)});
            // The bind written by the previous replacement goes out again, so the repeated calls
            // of a pass do not pile up copies.
            if (!edits.OwnBindLine.empty()) out.push_back({edits.OwnBindLine, edits.OwnBindPlace});
            LinesRemoved rest = RemoveLines(current, out, LineBreaks::CrLf);
            if (!bind.empty()) {
                rest.Content += bind;
                rest.Content += kLineBreak;
            }
            if (FileStatus fault = ReplaceFileContent(files, path, rest.Content))
                return FailureOf(*fault);
            // A line that was no longer there moved nothing up, so it is not counted. The edits
            // change only after a successful write.
            if (skips && rest.Found[0]) ++edits.Taken;
            edits.OwnBindLine = bind;
            // Places count from 0, so with 12 lines left the bind stands at place 12.
            edits.OwnBindPlace = rest.LineCount;
            return std::nullopt;
        });
    });
    if (failure) return failure;
    // Called after the locked step has returned, because writing the alias block takes the folder
    // lock itself.
    return FinishBind(state, choices, files, windows);
}

OperationResult AppendBindLine(ProgramState& state, const UserChoices& choices, FileSystem& files,
                               WindowSide& windows) {
    std::string line;
    // Without a command the text stays empty; the append and the finishing steps run all the same.
    if (!state.Command.empty())
        line = BindLine(state.BoundKey, state.Command) + std::string(kLineBreak);
    const std::string path = ConfigPath(choices);
    OperationResult failure = WhileFolderLocked(files, path, [&]() -> OperationResult {
        if (FileStatus fault = AppendToFile(files, path, line, OpenMode::Append))
            return FailureOf(*fault);
        return std::nullopt;
    });
    if (failure) return failure;
    return FinishBind(state, choices, files, windows);
}

}  // namespace tastenwerk
