// The chat line that a say or say_team command sends: the command made from the chat field, and
// the line read back from a key's bind.
#pragma once

#include "core/game_text/game_commands.h"
#include "core/game_text/game_kind.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tastenwerk {

struct ChatLine {
    std::string Text;  // UTF-8, as the chat field holds it
    bool TeamOnly = false;
    // Today's game only: the bound text is no valid UTF-8, so the server says it to nobody; Text
    // holds it read as Windows-1252, so that binding it again mends it.
    bool SaidToNobody = false;
};

// The longest chat texts that others see whole, in the bytes the game gets. The server passes on
// at most 125 bytes less its chat format's name: 104 for a player who is dead or watches, and for
// the team 105 less the place name and a blank, with room for a place name of 16 letters.
inline constexpr std::size_t kLongestChatText = 104;
inline constexpr std::size_t kLongestTeamChatText = 88;
static_assert(kLongestChatText + std::string_view("say ").size() <= kLongestGameWord);

// The longest chat text of the mode.
inline constexpr std::size_t LongestChatText(bool teamOnly) {
    return teamOnly ? kLongestTeamChatText : kLongestChatText;
}

// The bytes that the game gets of a chat text (UTF-8): its UTF-8 bytes for today's game, one
// Windows-1252 byte for each character for the older game.
std::size_t ChatTextBytes(std::string_view text, GameKind game);

// Whether today's server takes `text` as UTF-8: every sequence well formed and in its shortest
// form, no surrogate, nothing above U+10FFFF and no noncharacter (U+FDD0 to U+FDEF, and the last
// two of each plane). It says a text that it does not take to nobody.
bool ServerTakesAsUtf8(std::string_view text);

// Why a chat text cannot be bound.
enum class ChatRefusal {
    NoText,             // nothing but blanks
    BreaksOut,          // a double quote, a semicolon or a line break
    ControlCharacters,  // any other control character
    Comment,            // it begins with //
    UnknownCharacters,  // a character that the game's text lacks
    StartsWithSpecial,  // the older game: it begins with a byte above 127, which it passes over
    TooLong,            // more bytes than others see whole
};

// The chat command in the game's text, or why there is none.
struct ChatCommand {
    std::string Command;
    std::optional<ChatRefusal> Refusal;
};

// "say " or, for the team only, "say_team " and the text (UTF-8) in the text of `game`: UTF-8 for
// today's game, whose server says nothing else, Windows-1252 for the older game. Only a text that
// the game says as typed may be bound. A double quote would end the bind's quoted command, a
// semicolon or a line break would start a console command of its own; any other control
// character would reach config.cfg, where a NUL ends the game's reading of the file; a text of
// blanks says nothing, one that begins with // is taken for a comment, the older game's console
// passes over a byte above 127 where a word begins, and the server cuts a text longer than
// LongestChatText.
ChatCommand MakeChatCommand(const std::string& text, bool teamOnly, GameKind game);

// The line that a command says when its first word is say or say_team in any case: the text
// from its second word on, as the console of `game` hands it to the command, decoded from the
// game's text: UTF-8 in today's game, where a text that its server does not take is read as
// Windows-1252 and SaidToNobody; Windows-1252 in the older game. Nothing for any other command,
// or one that says nothing.
std::optional<ChatLine> ReadChatCommand(std::string_view command, GameKind game);

}  // namespace tastenwerk
