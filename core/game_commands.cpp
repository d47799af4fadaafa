// Reads the game's bind commands.
#include "core/game_commands.h"

namespace tastenwerk {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

}  // namespace

bool SameKeyName(std::string_view name, std::string_view key) {
    return key.size() > 1 ? SameIgnoringCase(name, key) : name == key;
}

bool IsCommand(std::string_view command, std::string_view word) {
    GameWords words(command);
    std::string_view first;
    return words.Next(first) && SameIgnoringCase(first, word);
}

BindCommand ReadBindCommand(std::string_view command) {
    BindCommand result;
    GameWords words(command);
    std::string_view word;
    if (!words.Next(word)) return result;
    if (word.size() == 9 && SameIgnoringCase(word, "unbindall")) {
        result.Action = BindAction::UnbindAll;
        return result;
    }
    const bool bind = SameIgnoringCase(word, "bind");
    if (!bind && !SameIgnoringCase(word, "unbind")) return result;
    if (!words.Next(result.Key)) return result;
    if (!bind) {
        result.Action = BindAction::Unbind;
        return result;
    }
    // Without a command, bind only shows what the key does.
    if (!words.Next(result.First)) return result;
    result.Action = BindAction::Bind;
    result.Rest = words.Rest();
    return result;
}

std::string BoundCommandText(const BindCommand& bind) {
    std::string text(bind.First);
    GameWords words(bind.Rest);
    for (std::string_view word; words.Next(word);) {
        text += ' ';
        text += word;
    }
    return text;
}

}  // namespace tastenwerk
