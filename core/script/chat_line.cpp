// Makes a chat command of a chat text, and splits one into its mode and its text as the game's
// console takes it apart.
#include "core/script/chat_line.h"

#include "core/game_text/ascii_case.h"
#include "core/game_text/game_commands.h"
#include "core/script/windows1252.h"

namespace tastenwerk {

ChatCommand MakeChatCommand(const std::string& text, bool teamOnly) {
    const std::size_t said = text.find_first_not_of(' ');
    if (said == std::string::npos) return {{}, ChatRefusal::NoText};
    if (text.find_first_of("\";\r\n") != std::string::npos) return {{}, ChatRefusal::BreaksOut};
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return {{}, ChatRefusal::ControlCharacters};
    if (text.compare(said, 2, "//") == 0) return {{}, ChatRefusal::Comment};
    const std::optional<std::string> encoded = Utf8ToWindows1252(text);
    if (!encoded) return {{}, ChatRefusal::UnknownCharacters};
    if (static_cast<unsigned char>((*encoded)[encoded->find_first_not_of(' ')]) > 127)
        return {{}, ChatRefusal::StartsWithSpecial};
    if (encoded->size() > (teamOnly ? kLongestTeamChatText : kLongestChatText))
        return {{}, ChatRefusal::TooLong};
    return {(teamOnly ? "say_team " : "say ") + *encoded, std::nullopt};
}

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
