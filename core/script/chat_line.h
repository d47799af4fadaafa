// The chat line that a say or say_team command sends, read back from a key's bind.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tastenwerk {

struct ChatLine {
    std::string Text;  // UTF-8, as the chat field holds it
    bool TeamOnly = false;
};

// The line that a command says when its first word is say or say_team in any case: the text
// from its second word on, as the game's console hands it to the command, decoded from the
// game's 8-bit text (Windows-1252). Nothing for any other command, or one that says nothing.
std::optional<ChatLine> ReadChatCommand(std::string_view command);

}  // namespace tastenwerk
