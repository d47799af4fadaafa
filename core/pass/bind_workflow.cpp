// One pass of "Script eintragen lassen": checks, replace questions, command, files, messages.
#include "core/pass/bind_workflow.h"

#include "core/file_changes/alias_block.h"
#include "core/file_changes/config_binds.h"
#include "core/file_changes/file_operations.h"
#include "core/game_reading/game_version.h"
#include "core/game_reading/key_names.h"
#include "core/game_reading/later_binds.h"
#include "core/language/language.h"
#include "core/script/buy_command.h"
#include "core/script/windows1252.h"
#include "core/system/running_game.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tastenwerk {
namespace {

// The chat command in the game's 8-bit text, or the refusal to show instead: only a text that
// the game says as typed may be bound. A double quote would end the bind's quoted command, a
// semicolon or a line break would start a console command of its own; any other control
// character would reach config.cfg, where a NUL ends the game's reading of the file; a text
// of blanks says nothing, one that begins with // is taken for a comment, the game's console
// passes over a byte above 127 where a word begins, and a bound command longer than its longest
// word is no bind at all.
struct ChatCommand {
    std::string Command;
    std::optional<TextId> Refusal;
};

ChatCommand MakeChatCommand(const UserChoices& choices) {
    const std::string text = choices.ChatText();
    const std::size_t said = text.find_first_not_of(' ');
    if (said == std::string::npos) return {{}, TextId::NoChatText};
    if (text.find_first_of("\";\r\n") != std::string::npos) return {{}, TextId::ChatBreaksOut};
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return {{}, TextId::ChatControlCharacters};
    if (text.compare(said, 2, "//") == 0) return {{}, TextId::ChatComment};
    const std::optional<std::string> encoded = Utf8ToWindows1252(text);
    if (!encoded) return {{}, TextId::ChatUnknownCharacters};
    if (static_cast<unsigned char>((*encoded)[encoded->find_first_not_of(' ')]) > 127)
        return {{}, TextId::ChatStartsWithSpecial};
    const bool team = choices.TeamOnly();
    if (encoded->size() > (team ? kLongestTeamChatText : kLongestChatText))
        return {{}, TextId::ChatTooLong};
    return {(team ? "say_team " : "say ") + *encoded, std::nullopt};
}

// Empties Command and builds it afresh from the choices of this moment. False, after showing
// the refusal, when the chat text cannot be bound.
bool BuildCommand(ProgramState& state, const UserChoices& choices, WindowSide& windows,
                  bool chatLine, GameVersion version) {
    state.Command.clear();
    if (!chatLine) {
        BuildBuyCommand(state, choices, version);
        return true;
    }
    ChatCommand chat = MakeChatCommand(choices);
    if (chat.Refusal) {
        windows.ShowInformation(std::string(choices.WindowLanguage().Text(*chat.Refusal)));
        return false;
    }
    state.Command = std::move(chat.Command);
    return true;
}

// Before a bind of a later file is taken out: that file, autoexec.cfg for the aliases that the
// new bind calls, and the file that takes the new bind can all be changed now, and the game
// reads each to its end; they are checked in the order the pass changes them, and the first that
// cannot be changed gives the failure, with nothing changed yet.
OperationResult CheckLaterBindStep(const ProgramState& state, const UserChoices& choices,
                                   FileSystem& files, const StartFile& later,
                                   const StartFile* target) {
    if (!GameReadsToEnd(later.Content)) return NotReadableToEnd(later.Path);
    if (FileStatus fault = CheckCanChange(files, later.Path, false)) return FailureOf(*fault);
    if (OperationResult failure = CheckAliasBlockCanBeWritten(state, choices, files))
        return failure;
    if (target != nullptr && !GameReadsToEnd(target->Content))
        return NotReadableToEnd(target->Path);
    const std::string path =
        target != nullptr ? target->Path : GameFilePath(choices.GameFolder(), "config.cfg");
    if (FileStatus fault = CheckCanChange(files, path, false)) return FailureOf(*fault);
    return std::nullopt;
}

// Asks about every bind of the key that runs after the new one, in the order the game runs them,
// so that none overrides it; each one answered yes is taken out. The new bind goes into
// `target`, or into config.cfg for none. False in `allTaken` after the first no: the key keeps
// a bind that wins, so nothing more is asked or written.
OperationResult TakeOutLaterBinds(const ProgramState& state, const UserChoices& choices,
                                  FileSystem& files, WindowSide& windows, LaterBinds& later,
                                  bool& allTaken) {
    allTaken = true;
    // The binds of each file taken out so far: the earlier ones of a file, which runs from its
    // top, have all gone, so a bind's place among those left is its ordinal less their number.
    std::vector<std::pair<const StartFile*, std::size_t>> taken;
    for (const LaterBind& each : later.Order) {
        StartFile& file = *each.File;
        auto count = std::find_if(taken.begin(), taken.end(),
                                  [&](const auto& entry) { return entry.first == &file; });
        if (count == taken.end()) count = taken.insert(taken.end(), {&file, 0});
        const std::optional<GameCommand> bind =
            BindOfKey(file.Content, state.BoundKey, each.Ordinal - count->second);
        if (!bind) continue;  // changed meanwhile by another program
        if (!windows.AskReplace(
                std::string(choices.WindowLanguage().Text(TextId::ReplaceQuestion)))) {
            allTaken = false;
            return std::nullopt;
        }
        if (OperationResult failure =
                CheckLaterBindStep(state, choices, files, file, later.Clearing))
            return failure;
        std::string now;
        if (OperationResult failure = RemoveCommand(files, file.Path, file.Content, *bind, now))
            return failure;
        file.Content = std::move(now);
        ++count->second;
    }
    return std::nullopt;
}

// The pass up to the swap back; a failure ends it at once.
OperationResult RunPass(ProgramState& state, const UserChoices& choices, WindowSide& windows,
                        FileSystem& files) {
    const Language& language = choices.WindowLanguage();
    if (choices.KeyLabel().empty()) {
        windows.ShowInformation(std::string(language.Text(TextId::NoKey)));
        return std::nullopt;
    }
    // The chosen key goes by the name that the game in the folder, as it is now, gives it: the
    // bind line, the replace questions and the later binds all use it.
    if (state.ChosenKey != nullptr)
        state.BoundKey =
            KeyNameInGame(*state.ChosenKey, ReadKeyNaming(files, choices.GameFolder()));
    const bool chatLine = choices.BindMode() != 0;
    // A chat text that cannot be bound is refused before anything is read or changed.
    if (chatLine) {
        if (const std::optional<TextId> refusal = MakeChatCommand(choices).Refusal) {
            windows.ShowInformation(std::string(language.Text(*refusal)));
            return std::nullopt;
        }
    }
    // The game writes config.cfg anew when it ends, from what it holds: a bind written while it
    // runs from this folder would be lost, so nothing is read or written until it has ended.
    if (GameRunsFromFolder(choices.GameFolder())) {
        windows.ShowInformation(std::string(language.Text(TextId::GameRuns)));
        return std::nullopt;
    }
    // Read once, so that every buy command of the pass buys the same way; a chat line does not
    // depend on it.
    const GameVersion version =
        chatLine ? GameVersion::V1_3 : ReadGameVersion(files, choices.GameFolder());
    // The older buy menus have no place for these items: such a script is refused.
    if (!chatLine && version != GameVersion::V1_6 && ChoosesItemFromVersion16(choices)) {
        windows.ShowInformation(std::string(language.Text(TextId::ItemsFromVersion16)));
        return std::nullopt;
    }
    state.Command.clear();
    state.BindFound = false;
    if (OperationResult failure = LoadConfigLines(state, choices, files)) return failure;
    windows.ConfigRead(choices.GameFolder());
    LaterBinds later = FindLaterBinds(files, choices.GameFolder(), state.BoundKey);
    // An unbindall after config.cfg clears every bind made before it: the new one can only go
    // after it, into that file, and the user is asked first. The binds of the key before it are
    // cleared as well and stay as they are.
    // The question about a file whose unbindall clears the new bind names that file twice.
    if (later.Clearing != nullptr &&
        !windows.AskReplace(
            FillIn(language.Text(TextId::UnbindAllQuestion), later.Clearing->Name))) {
        if (!chatLine) windows.ReturnToMainWindow();
        return std::nullopt;
    }
    bool allTaken = true;
    if (OperationResult failure =
            TakeOutLaterBinds(state, choices, files, windows, later, allTaken))
        return failure;
    if (!allTaken) {
        if (!chatLine) windows.ReturnToMainWindow();
        return std::nullopt;
    }
    if (later.Clearing != nullptr) {
        if (!BuildCommand(state, choices, windows, chatLine, version)) return std::nullopt;
        if (OperationResult failure =
                AppendBindLineTo(state, choices, files, windows, later.Clearing->Name))
            return failure;
        if (!chatLine) windows.ReturnToMainWindow();
        return std::nullopt;
    }

    ConfigEdits edits;
    for (std::int32_t n = 1; n <= state.ConfigLineCount; ++n) {
        // The binds of the key by the line rule, but none that the game never runs.
        const auto index = static_cast<std::size_t>(n - 1);
        if (!LineHasBindFor(state.ConfigLines[index], state.BoundKey) ||
            !LoadedLineBeginsCommand(state, index))
            continue;
        if (windows.AskReplace(std::string(language.Text(TextId::ReplaceQuestion)))) {
            state.SkipLine = n;
            if (!BuildCommand(state, choices, windows, chatLine, version)) return std::nullopt;
            if (OperationResult failure = ReplaceBindLine(state, edits, choices, files, windows))
                return failure;
        }
        state.BindFound = true;
    }
    if (!state.BindFound) {
        if (!BuildCommand(state, choices, windows, chatLine, version)) return std::nullopt;
        if (OperationResult failure = AppendBindLine(state, choices, files, windows))
            return failure;
    }
    if (!chatLine) windows.ReturnToMainWindow();
    return std::nullopt;
}

}  // namespace

void EnterScript(ProgramState& state, const UserChoices& choices, WindowSide& windows,
                 FileSystem& files) {
    if (OperationResult failure = RunPass(state, choices, windows, files)) {
        windows.ShowFailure(WithClosingPeriod(FailureText(*failure, choices.WindowLanguage())));
        return;
    }
    windows.ClearFitSilencer();
}

void EnterScript(ProgramState& state, const UserChoices& choices, WindowSide& windows) {
    SystemFileSystem files;
    EnterScript(state, choices, windows, files);
}

}  // namespace tastenwerk
