// Reads the game's bind commands.
#include "core/game_commands.h"

namespace tastenwerk {
namespace {

// Bytes outside A to Z come back unchanged, so a letter above 127 matches only itself.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

}  // namespace

bool SameKeyName(std::string_view name, std::string_view key) {
    // The length of key alone picks the rule: "mouse1" matches "MOUSE1", but "a" does not match
    // "A".
    return key.size() > 1 ? SameIgnoringCase(name, key) : name == key;
}

bool IsCommand(std::string_view command, std::string_view word) {
    GameWords words(command);
    std::string_view first;
    // An empty or comment-only command yields no word and so matches nothing, not even an empty
    // word.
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
