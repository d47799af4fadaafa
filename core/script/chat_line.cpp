// Splits a chat command into its mode and its text, as the game's console takes it apart.
#include "core/script/chat_line.h"

#include "core/game_reading/ascii_case.h"
#include "core/game_reading/game_commands.h"
#include "core/script/windows1252.h"

namespace tastenwerk {

std::optional<ChatLine> ReadChatCommand(std::string_view command) {
    GameWords words(command);
    std::string_view first;
    if (!words.Next(first)) return std::nullopt;
    const bool team = SameIgnoringCase(first, "say_team");
    if (!team && !SameIgnoringCase(first, "say")) return std::nullopt;
    // The command's text from its second word on is what the game says; nothing, no chat line.
    if (!words.AtWord()) return std::nullopt;
    return ChatLine{Windows1252ToUtf8(words.Rest()), team};
}

}  // namespace tastenwerk
