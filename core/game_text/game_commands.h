// How the game's console reads the text of its files: commands and their words.
#pragma once

#include "core/game_text/ascii_case.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace tastenwerk {

// The game reads a file only up to its first NUL byte.
inline std::string_view TextTheGameReads(std::string_view content) {
    const void* nul = std::memchr(content.data(), '\0', content.size());
    if (nul == nullptr) return content;
    return content.substr(0,
                          static_cast<std::size_t>(static_cast<const char*>(nul) - content.data()));
}

// False for a file that the game cannot read to its end, so that nothing appended to it or
// changed in it would count: UTF-16 text (it begins with a byte order mark), or a file that
// holds a NUL byte.
inline bool GameReadsToEnd(std::string_view content) {
    if (content.starts_with("\xff\xfe") || content.starts_with("\xfe\xff")) return false;
    return std::memchr(content.data(), '\0', content.size()) == nullptr;
}

// One command of a file's text: the bytes from Start to End, without the ';' or LF that ends
// it. Line counts the LFs before it, so the commands of one line share their Line.
struct GameCommand {
    std::size_t Start = 0;
    std::size_t End = 0;
    std::size_t Line = 0;
};

// The first byte at or after `from` that is `byte`, or `end` when there is none.
inline const char* FindByte(const char* from, const char* end, char byte) {
    if (from == end) return end;
    const void* found = std::memchr(from, byte, static_cast<std::size_t>(end - from));
    return found == nullptr ? end : static_cast<const char*>(found);
}

// Hands each command of `text` from byte `from` on (the start of a command) to
// `take(const GameCommand&, std::string_view command)` in order, cut as the game cuts them: at
// every LF, and at every ';' that stands outside double quotes (quotes count from the start of
// each command). A CR is a blank to the game, not a break. `take` returns false to stop; the
// result is where the next command begins, or the text's size when all were taken.
template <typename Take>
std::size_t ForEachGameCommand(std::string_view text, std::size_t from, Take&& take) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* p = begin + from;
    std::size_t line = 0;
    const auto give = [&](const char* stop) {
        const GameCommand command{static_cast<std::size_t>(p - begin),
                                  static_cast<std::size_t>(stop - begin), line};
        return take(command, std::string_view(p, static_cast<std::size_t>(stop - p)));
    };
    // The next ';' of the text, looked for once for all the lines up to it: most lines hold none.
    const char* semicolon = FindByte(p, end, ';');
    while (p != end) {
        const char* const lineEnd = FindByte(p, end, '\n');
        // The command from p ends at the first ';' of the line outside quotes: one with an even
        // number of quotes before it since the last place known to stand outside them.
        const char* scan = p;
        while (semicolon < lineEnd) {
            if (std::count(scan, semicolon, '"') % 2 != 0) {
                const char* const close = FindByte(semicolon + 1, lineEnd, '"');
                if (close == lineEnd) break;  // the rest of the line stands inside quotes
                scan = close + 1;
                if (semicolon < scan) semicolon = FindByte(scan, end, ';');
                continue;
            }
            const bool more = give(semicolon);
            p = scan = semicolon + 1;
            semicolon = FindByte(p, end, ';');
            if (!more) return static_cast<std::size_t>(p - begin);
        }
        const bool more = give(lineEnd);
        if (lineEnd == end) return text.size();
        p = lineEnd + 1;
        ++line;
        if (semicolon < p) semicolon = FindByte(p, end, ';');
        if (!more) return static_cast<std::size_t>(p - begin);
    }
    return text.size();
}

// The same for every command of `text`, with `take` returning nothing.
template <typename Take>
void ForEachGameCommand(std::string_view text, Take&& take) {
    ForEachGameCommand(text, 0, [&take](const GameCommand& command, std::string_view bytes) {
        take(command, bytes);
        return true;
    });
}

// The longest word the game's console takes: a word of more bytes ends its reading of the
// command, and the words before it are all the command has.
inline constexpr std::size_t kLongestGameWord = 514;

// Where the console looks for the next word it passes over every byte up to the space (CR and
// tab among them) and every byte above 127, which it compares as a negative number.
inline bool SkippedBeforeWord(char c) {
    return static_cast<unsigned char>(c) <= ' ' || static_cast<unsigned char>(c) > 127;
}

// The bytes that the console makes a word of their own wherever they stand outside quotes.
inline bool WordOfItsOwn(char c) {
    // Looked up by bit, since it is asked for every byte of every word.
    static constexpr std::uint64_t kBelow64 =
        (1ull << '\'') | (1ull << '(') | (1ull << ')') | (1ull << ',') | (1ull << ':');
    static constexpr std::uint64_t kFrom64 = (1ull << ('{' - 64)) | (1ull << ('}' - 64));
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 64) return (kBelow64 >> byte) & 1u;
    return byte < 128 && ((kFrom64 >> (byte - 64)) & 1u);
}

// The words of one command as the game's console takes them apart: the bytes that
// SkippedBeforeWord names separate words, a word in double quotes runs to the next double quote
// or the command's end and loses its quotes, each of { } ( ) ' , : is a word of its own, any
// other word runs to the next blank or such byte (a byte above 127 within it belongs to it), and
// // at the start of a word begins a comment that runs to the command's end. A word longer than
// kLongestGameWord ends the words.
class GameWords {
public:
    explicit GameWords(std::string_view command) : rest_(command) {}
    // The next word; false when there is none.
    bool Next(std::string_view& word) {
        if (!AtWord()) return false;
        const char* const p = rest_.data();
        const char* const end = p + rest_.size();
        const char* stop;
        if (*p == '"') {
            stop = FindByte(p + 1, end, '"');
            word = std::string_view(p + 1, static_cast<std::size_t>(stop - p - 1));
            if (stop != end) ++stop;
        } else if (WordOfItsOwn(*p)) {
            stop = p + 1;
            word = std::string_view(p, 1);
        } else {
            stop = p + 1;
            while (stop != end && static_cast<unsigned char>(*stop) > ' ' && !WordOfItsOwn(*stop))
                ++stop;
            word = std::string_view(p, static_cast<std::size_t>(stop - p));
        }
        if (word.size() > kLongestGameWord) {
            rest_ = {};
            return false;
        }
        rest_ = std::string_view(stop, static_cast<std::size_t>(end - stop));
        return true;
    }
    // What follows the last word taken, as the file holds it.
    std::string_view Rest() const { return rest_; }
    // True when another word may follow; Rest then begins with it. Only Next tells whether it is
    // short enough to count.
    bool AtWord() {
        const char* p = rest_.data();
        const char* const end = p + rest_.size();
        while (p != end && SkippedBeforeWord(*p)) ++p;
        rest_ = std::string_view(p, static_cast<std::size_t>(end - p));
        return p != end && !(*p == '/' && end - p >= 2 && p[1] == '/');
    }

private:
    std::string_view rest_;
};

// Where the first word of `command` begins, as an index into it; nothing when it has none.
inline std::optional<std::size_t> FirstWordAt(std::string_view command) {
    GameWords words(command);
    if (!words.AtWord()) return std::nullopt;
    const std::size_t at = static_cast<std::size_t>(words.Rest().data() - command.data());
    std::string_view word;
    if (!words.Next(word)) return std::nullopt;
    return at;
}

// The game writes the ';' key into config.cfg as SEMICOLON, since a bare ';' there would end the
// command, and takes either name for the key.
inline constexpr std::string_view kSemicolonKeyName = "SEMICOLON";

// The name under which the game knows a key: ";" for SEMICOLON in any case, else the name itself.
inline std::string_view CanonicalKeyName(std::string_view name) {
    return name.size() == kSemicolonKeyName.size() && SameIgnoringCase(name, kSemicolonKeyName)
               ? std::string_view(";")
               : name;
}

// Compares a key name as the game does: a name of more than one character without regard to
// case, a single character exactly, and SEMICOLON as the ';' key.
bool SameKeyName(std::string_view name, std::string_view key);

// The command's first word compared with `word` without regard to case.
bool IsCommand(std::string_view command, std::string_view word);

// What a command does to the binds of the keys.
enum class BindAction {
    None,       // anything else, also a bind that only shows a key's bind
    Bind,       // bind KEY COMMAND...: Key and Bound are set
    Unbind,     // unbind KEY: Key is set
    UnbindAll,  // unbindall
};

struct BindCommand {
    BindAction Action = BindAction::None;
    std::string_view Key;
    // The bound command: the words after the key as the game joins them, one blank between
    // two words. Held as the file holds them, from the first word on; BoundCommandText joins
    // them.
    std::string_view Words;
};

// Reads one command for what it does to the binds.
inline BindCommand ReadBindCommand(std::string_view command) {
    BindCommand result;
    // Most commands are none of the three, which their first byte tells.
    std::size_t at = 0;
    while (at < command.size() && SkippedBeforeWord(command[at])) ++at;
    if (at == command.size()) return result;
    const char first = static_cast<char>(command[at] | 0x20);
    if (first != 'b' && first != 'u' && command[at] != '"') return result;
    GameWords words(command.substr(at));
    bool bind;
    if (command.size() - at > 4 && SameIgnoringCase(command.substr(at, 4), "bind") &&
        static_cast<unsigned char>(command[at + 4]) <= ' ') {
        // The bind of almost every bind line, taken without looking at its bytes again.
        words = GameWords(command.substr(at + 4));
        bind = true;
    } else {
        std::string_view word;
        if (!words.Next(word)) return result;
        if (SameIgnoringCase(word, "unbindall")) {
            result.Action = BindAction::UnbindAll;
            return result;
        }
        bind = SameIgnoringCase(word, "bind");
        if (!bind && !SameIgnoringCase(word, "unbind")) return result;
    }
    if (!words.Next(result.Key)) return result;
    if (!bind) {
        result.Action = BindAction::Unbind;
        return result;
    }
    // Without a command, bind only shows what the key does; so it does when the command's first
    // word is too long for the console, which then ends the words after the key.
    if (!words.AtWord()) return result;
    if (std::string_view first;
        words.Rest().size() > kLongestGameWord && !GameWords(words.Rest()).Next(first))
        return result;
    result.Action = BindAction::Bind;
    result.Words = words.Rest();
    return result;
}

// The command a Bind gives its key, its words joined by single blanks.
std::string BoundCommandText(const BindCommand& bind);

}  // namespace tastenwerk
