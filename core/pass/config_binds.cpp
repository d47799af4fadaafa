// The config.cfg steps of a pass, on the chosen game folder, with the thanks for a bind written.
#include "core/pass/config_binds.h"

#include "core/file_changes/file_operations.h"
#include "core/game_reading/key_names.h"
#include "core/game_text/game_commands.h"
#include "core/language/key_bind_text.h"
#include "core/language/language.h"
#include "core/pass/alias_block.h"

namespace tastenwerk {
namespace {

std::string ConfigPath(const UserChoices& choices) {
    return GameFilePath(choices.GameFolder(), "config.cfg");
}

// The bind line of this pass; none for an empty Command.
std::string PassBindLine(const ProgramState& state) {
    return state.Command.empty() ? std::string() : BindLine(state.BoundKey, state.Command);
}

// The thanks, with what the key does now and the file the bind was written in as its second
// line; a pass that wrote no line has nothing to add.
void Thank(const ProgramState& state, const UserChoices& choices, FileSystem& files,
           WindowSide& windows, const std::string& name) {
    const Language& language = choices.WindowLanguage();
    std::string text(language.Text(TextId::Thanks));
    if (!state.Command.empty()) {
        const KeyBindAtStart written = KeyBindAtStart(true, state.Command, name);
        text += '\n';
        // The command as the game in the folder reads it: a chat line is UTF-8 in today's game.
        text += DescribeKeyBindNow(choices.KeyLabel(), written, language, BindFilePlace::In,
                                   ReadGameKind(files, choices.GameFolder()));
    }
    windows.ShowInformation(text);
}

}  // namespace

bool LineHasBindFor(std::string_view line, std::string_view key) {
    // The prefix `bind "` + key + `"`, compared in its three parts so that no string is built
    // for each line checked.
    static constexpr std::string_view kBind = "bind \"";
    const auto hasPrefix = [line](std::string_view name) {
        if (line.size() <= kBind.size() + name.size() || !line.starts_with(kBind)) return false;
        for (std::size_t i = 0; i < name.size(); ++i) {
            if (line[kBind.size() + i] != name[i]) return false;
        }
        return line[kBind.size() + name.size()] == '"';
    };
    // The game writes its own binds of the ';' key under the key's other name.
    if (CanonicalKeyName(key) == ";") return hasPrefix(";") || hasPrefix(kSemicolonKeyName);
    return hasPrefix(key);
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
    return ReadConfigFile(files, ConfigPath(choices), state.ConfigLines, state.ConfigLineCount);
}

bool LoadedLineBeginsCommand(const ProgramState& state, std::size_t index) {
    return LineBeginsCommand(state.ConfigLines, index);
}

OperationResult ReplaceBindLine(ProgramState& state, ConfigEdits& edits, const UserChoices& choices,
                                FileSystem& files, WindowSide& windows) {
    const std::string path = ConfigPath(choices);
    // The aliases first, once config.cfg has shown that it can be changed: should the bind line
    // fail after them all the same, they do no harm alone.
    if (OperationResult failure = CheckConfigCanChange(files, path)) return failure;
    if (NeedsAliasBlock(choices)) {
        if (OperationResult failure = WriteAliasBlock(state, choices, files)) return failure;
    }
    if (OperationResult failure =
            ReplaceConfigBind(files, path, state.ConfigLines, state.ConfigLineCount, state.SkipLine,
                              PassBindLine(state), edits))
        return failure;
    Thank(state, choices, files, windows, "config.cfg");
    return std::nullopt;
}

OperationResult AppendBindLine(ProgramState& state, const UserChoices& choices, FileSystem& files,
                               WindowSide& windows) {
    return AppendBindLineTo(state, choices, files, windows, "config.cfg");
}

OperationResult AppendBindLineToBoth(ProgramState& state, const UserChoices& choices,
                                     FileSystem& files, WindowSide& windows,
                                     const std::string& name) {
    const std::string path = GameFilePath(choices.GameFolder(), name);
    const std::string config = ConfigPath(choices);
    if (FileStatus fault = CheckCanChange(files, path, false)) return FailureOf(*fault);
    if (OperationResult failure = CheckGameReadsFileToEnd(files, path)) return failure;
    if (FileStatus fault = CheckCanChange(files, config, false)) return FailureOf(*fault);
    if (NeedsAliasBlock(choices)) {
        if (OperationResult failure = WriteAliasBlock(state, choices, files)) return failure;
    }
    if (OperationResult failure = AppendLineToFile(files, path, PassBindLine(state)))
        return failure;
    if (OperationResult failure = AppendLineToFile(files, config, PassBindLine(state)))
        return failure;
    // The thanks names config.cfg, whose bind counts at the next start.
    Thank(state, choices, files, windows, "config.cfg");
    return std::nullopt;
}

OperationResult AppendBindLineTo(ProgramState& state, const UserChoices& choices, FileSystem& files,
                                 WindowSide& windows, const std::string& name) {
    const std::string path = GameFilePath(choices.GameFolder(), name);
    // The aliases first, once the file has shown that it can be changed: should the bind line
    // fail after them all the same, they do no harm alone.
    if (FileStatus fault = CheckCanChange(files, path, false)) return FailureOf(*fault);
    // config.cfg has shown that the game reads it to its end when it was loaded; another file
    // that a bind would follow after a NUL, where the game stops reading, is not changed.
    if (name != "config.cfg") {
        if (OperationResult failure = CheckGameReadsFileToEnd(files, path)) return failure;
    }
    if (NeedsAliasBlock(choices)) {
        if (OperationResult failure = WriteAliasBlock(state, choices, files)) return failure;
    }
    if (OperationResult failure = AppendLineToFile(files, path, PassBindLine(state)))
        return failure;
    Thank(state, choices, files, windows, name);
    return std::nullopt;
}

}  // namespace tastenwerk
