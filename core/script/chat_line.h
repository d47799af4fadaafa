// The chat line that a say or say_team command sends: the command made from the chat field, and
// the line read back from a key's bind.
#pragma once

#include "core/game_text/game_commands.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tastenwerk {

struct ChatLine {
    std::string Text;  // UTF-8, as the chat field holds it
    bool TeamOnly = false;
};

// The longest chat texts that the game binds: the bound command is one word of its console, which
// takes no longer word, and holds "say " or "say_team " before the text.
inline constexpr std::size_t kLongestChatText = kLongestGameWord - std::string_view("say ").size();
inline constexpr std::size_t kLongestTeamChatText =
    kLongestGameWord - std::string_view("say_team ").size();

// Why a chat text cannot be bound.
enum class ChatRefusal {
    NoText,             // nothing but blanks
    BreaksOut,          // a double quote, a semicolon or a line break
    ControlCharacters,  // any other control character
    Comment,            // it begins with //
    UnknownCharacters,  // a character that the game's 8-bit text lacks
    StartsWithSpecial,  // it begins with a byte above 127, which the console passes over
    TooLong,            // longer than the longest word the console takes
};

// The chat command in the game's 8-bit text, or why there is none.
struct ChatCommand {
    std::string Command;
    std::optional<ChatRefusal> Refusal;
};

// "say " or, for the team only, "say_team " and the text (UTF-8) in the game's 8-bit text; only a
// text that the game says as typed may be bound. A double quote would end the bind's quoted
// command, a semicolon or a line break would start a console command of its own; any other
// control character would reach config.cfg, where a NUL ends the game's reading of the file; a
// text of blanks says nothing, one that begins with // is taken for a comment, the game's console
// passes over a byte above 127 where a word begins, and a bound command longer than its longest
// word is no bind at all.
ChatCommand MakeChatCommand(const std::string& text, bool teamOnly);

// The line that a command says when its first word is say or say_team in any case: the text
// from its second word on, as the game's console hands it to the command, decoded from the
// game's 8-bit text (Windows-1252). Nothing for any other command, or one that says nothing.
std::optional<ChatLine> ReadChatCommand(std::string_view command);

}  // namespace tastenwerk
