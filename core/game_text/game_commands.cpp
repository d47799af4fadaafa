// Reads the game's bind commands.
#include "core/game_text/game_commands.h"

#include "core/game_text/ascii_case.h"

namespace tastenwerk {
bool SameKeyName(std::string_view name, std::string_view key) {
    name = CanonicalKeyName(name);
    key = CanonicalKeyName(key);
    return key.size() > 1 ? SameIgnoringCase(name, key) : name == key;
}

bool IsCommand(std::string_view command, std::string_view word) {
    GameWords words(command);
    std::string_view first;
    return words.Next(first) && SameIgnoringCase(first, word);
}

std::string BoundCommandText(const BindCommand& bind) {
    std::string text;
    GameWords words(bind.Words);
    bool first = true;
    for (std::string_view word; words.Next(word); first = false) {
        if (!first) text += ' ';
        text += word;
    }
    return text;
}

}  // namespace tastenwerk
