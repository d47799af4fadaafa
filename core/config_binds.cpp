// Reads, rewrites and appends config.cfg.
#include "core/config_binds.h"

#include "core/alias_block.h"
#include "core/file_operations.h"
#include "core/line_rule.h"

#include <algorithm>

namespace tastenwerk {
namespace {

constexpr std::string_view kThanks = "War mir ein Vergn\u00fcgen!";

std::string ConfigPath(const UserChoices& choices) {
    return GameFilePath(choices.GameFolder(), "config.cfg");
}

}  // namespace

bool LineHasBindFor(std::string_view line, std::string_view key) {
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
    ReadResult read = ReadWholeFile(files, path);
    if (!read.Opened) return CannotOpen(path);
    if (read.Fault) return FailureOf(*read.Fault);
    std::vector<std::string> lines = SplitLines(read.Content);
    // Entries above the new count keep what an earlier, longer load left there.
    if (state.ConfigLines.size() < lines.size()) state.ConfigLines.resize(lines.size());
    std::move(lines.begin(), lines.end(), state.ConfigLines.begin());
    state.ConfigLineCount = static_cast<std::int32_t>(lines.size());
    return std::nullopt;
}

OperationResult RewriteConfigWithoutLine(const ProgramState& state,
                                         std::span<const std::int32_t> replacedBefore,
                                         const UserChoices& choices, FileSystem& files) {
    std::string content;
    for (std::int32_t n = 1; n <= state.ConfigLineCount; ++n) {
        if (n == state.SkipLine ||
            std::find(replacedBefore.begin(), replacedBefore.end(), n) != replacedBefore.end())
            continue;
        content += state.ConfigLines[static_cast<std::size_t>(n - 1)];
        content += kLineBreak;
    }
    if (FileStatus fault = ReplaceFileContent(files, ConfigPath(choices), content))
        return FailureOf(*fault);
    return std::nullopt;
}

OperationResult AppendBindLine(ProgramState& state, const UserChoices& choices, FileSystem& files,
                               WindowSide& windows) {
    std::string line;
    if (!state.Command.empty())
        line = BindLine(state.BoundKey, state.Command) + std::string(kLineBreak);
    if (FileStatus fault = AppendToFile(files, ConfigPath(choices), line, OpenMode::Append))
        return FailureOf(*fault);
    if (OperationResult failure = WriteAliasBlock(state, choices, files)) return failure;
    windows.ShowInformation(std::string(kThanks));
    return std::nullopt;
}

}  // namespace tastenwerk
