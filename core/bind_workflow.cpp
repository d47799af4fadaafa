// One pass of "Script eintragen lassen": checks, replace questions, command, files, messages.
#include "core/bind_workflow.h"

#include "core/buy_command.h"
#include "core/config_binds.h"
#include "core/game_version.h"
#include "core/windows1252.h"

#include <optional>
#include <string>
#include <vector>

namespace tastenwerk {
namespace {

constexpr std::string_view kNoKey =
    "Klicke bitte zuerst die Taste an, auf die du das Script legen willst! Danke.";
constexpr std::string_view kNoChatText = "Auf welche Taste willst du denn den Bind legen?";
constexpr std::string_view kReplaceQuestion = "Bind schon vorhanden! Willst du ersetzen lassen?";
constexpr std::string_view kChatBreaksOut =
    "Der Spruch darf keine Anf\u00fchrungszeichen und keine Strichpunkte enthalten.";
constexpr std::string_view kChatUnknownCharacters =
    "Der Spruch enth\u00e4lt Zeichen, die das Spiel nicht kennt.";

// The chat command in the game's 8-bit text, or the refusal to show instead. A double quote
// would end the bind's quoted command, a semicolon or a line break would start a console
// command of its own, so none of them may reach config.cfg.
struct ChatCommand {
    std::string Command;
    std::string_view Refusal;
};

ChatCommand MakeChatCommand(const UserChoices& choices) {
    const std::string text = choices.ChatText();
    if (text.empty()) return {{}, kNoChatText};
    if (text.find_first_of("\";\r\n") != std::string::npos) return {{}, kChatBreaksOut};
    const std::optional<std::string> encoded = Utf8ToWindows1252(text);
    if (!encoded) return {{}, kChatUnknownCharacters};
    return {(choices.TeamOnly() ? "say_team " : "say ") + *encoded, {}};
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
    if (!chat.Refusal.empty()) {
        windows.ShowInformation(std::string(chat.Refusal));
        return false;
    }
    state.Command = std::move(chat.Command);
    return true;
}

// The pass up to the swap back; a failure ends it at once.
OperationResult RunPass(ProgramState& state, const UserChoices& choices, WindowSide& windows,
                        FileSystem& files) {
    if (choices.KeyLabel().empty()) {
        windows.ShowInformation(std::string(kNoKey));
        return std::nullopt;
    }
    const bool chatLine = choices.BindMode() != 0;
    // A chat text that cannot be bound is refused before anything is read or changed.
    if (chatLine) {
        if (std::string_view refusal = MakeChatCommand(choices).Refusal; !refusal.empty()) {
            windows.ShowInformation(std::string(refusal));
            return std::nullopt;
        }
    }
    // Read once, so that every buy command of the pass buys the same way; a chat line does not
    // depend on it.
    const GameVersion version =
        chatLine ? GameVersion::V1_3 : ReadGameVersion(files, choices.GameFolder());
    state.Command.clear();
    state.BindFound = false;
    if (OperationResult failure = LoadConfigLines(state, choices, files)) return failure;

    // Every line answered yes stays out of every later rewrite of this pass.
    std::vector<std::int32_t> replaced;
    for (std::int32_t n = 1; n <= state.ConfigLineCount; ++n) {
        if (!LineHasBindFor(state.ConfigLines[static_cast<std::size_t>(n - 1)], state.BoundKey))
            continue;
        if (windows.AskReplace(std::string(kReplaceQuestion))) {
            state.SkipLine = n;
            if (!BuildCommand(state, choices, windows, chatLine, version)) return std::nullopt;
            if (OperationResult failure = RewriteConfigWithoutLine(state, replaced, choices, files))
                return failure;
            replaced.push_back(n);
            if (OperationResult failure = AppendBindLine(state, choices, files, windows))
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
        windows.ShowFailure(WithClosingPeriod(failure->Text));
        return;
    }
    windows.ClearFitSilencer();
}

void EnterScript(ProgramState& state, const UserChoices& choices, WindowSide& windows) {
    SystemFileSystem files;
    EnterScript(state, choices, windows, files);
}

}  // namespace tastenwerk
