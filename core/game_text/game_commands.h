// How the game's console reads the text of its files: commands and their words.
#pragma once

#include "core/game_text/ascii_case.h"
#include "core/game_text/game_kind.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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

// The size of the game's command buffer. Today's game puts the text of a file that `exec` runs
// into it as LF, the text, LF; a file that does not fit beside what is queued there takes the
// game's other road: what is queued runs first, then the file line by line.
inline constexpr std::size_t kGameCommandBuffer = 16384;

// Whether a file of `size` bytes fits into the command buffer beside `queued` bytes.
inline bool FitsCommandBuffer(std::size_t size, std::size_t queued) {
    return size + 2 + queued < kGameCommandBuffer;
}

// The text of a file that today's game runs line by line, as the lines it runs joined by LF: it
// reads up to the first NUL, a line ends before every byte below the space (CR and TAB among
// them) and every byte above 127, which it compares as negative numbers, those bytes are
// dropped, and a line of kLongestGameCommand bytes ends there. Only the file's first byte
// always begins a line, whatever it is.
std::string TextRunLineByLine(std::string_view content);

// The same a piece at a time, for a file that is never whole in memory: Add appends the lines of
// each piece of the text the game reads (up to the first NUL) to `lines`, End what the last
// piece left open.
class LineByLineText {
public:
    void Add(std::string_view piece, std::string& lines);
    void End(std::string& lines);

private:
    bool first_ = true;       // before the file's first byte
    bool between_ = false;    // after the end of a line, among the bytes that end it
    std::size_t length_ = 0;  // of the open line
};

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

// The most bytes of one command that today's game runs: of a longer command it runs the first
// ones and drops the rest, up to the ';' or LF that ends the command. The older game ran the
// rest as a command of its own, which is not followed here.
inline constexpr std::size_t kLongestGameCommand = 1023;

// Hands each command of `text` from byte `from` on (the start of a command) to
// `take(const GameCommand&, std::string_view command)` in order, cut as the game cuts them: at
// every LF, and at every ';' that stands outside double quotes (quotes count from the start of
// each command). A CR is a blank to the game, not a break. `take` returns false to stop; the
// result is where the next command begins, or the text's size when all were taken. For today's
// game the bytes handed on are at most the first kLongestGameCommand of the command; the
// GameCommand keeps the whole command's place.
template <typename Take>
std::size_t ForEachGameCommand(std::string_view text, std::size_t from, GameKind kind,
                               Take&& take) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* p = begin + from;
    std::size_t line = 0;
    const auto give = [&](const char* stop) {
        const GameCommand command{static_cast<std::size_t>(p - begin),
                                  static_cast<std::size_t>(stop - begin), line};
        std::size_t size = static_cast<std::size_t>(stop - p);
        if (kind == GameKind::Today) size = std::min(size, kLongestGameCommand);
        return take(command, std::string_view(p, size));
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

// The same as the older game cuts them, which runs every command whole.
template <typename Take>
std::size_t ForEachGameCommand(std::string_view text, std::size_t from, Take&& take) {
    return ForEachGameCommand(text, from, GameKind::Older, std::forward<Take>(take));
}

// The same for every command of `text`, with `take` returning nothing.
template <typename Take>
void ForEachGameCommand(std::string_view text, GameKind kind, Take&& take) {
    ForEachGameCommand(text, 0, kind, [&take](const GameCommand& command, std::string_view bytes) {
        take(command, bytes);
        return true;
    });
}

template <typename Take>
void ForEachGameCommand(std::string_view text, Take&& take) {
    ForEachGameCommand(text, GameKind::Older, std::forward<Take>(take));
}

// The longest word the game's console takes: a word of more bytes ends its reading of the
// command, and the words before it are all the command has.
inline constexpr std::size_t kLongestGameWord = 514;

// Where the console looks for the next word it passes over every byte up to the space (CR and
// tab among them); the older game also every byte above 127, which it compared as a negative
// number, while today's game takes such a byte as a letter.
inline bool SkippedBeforeWord(char c, GameKind kind = GameKind::Older) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || (kind == GameKind::Older && byte > 127);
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

// The words of one command as the game's console of `kind` takes them apart: the bytes that
// SkippedBeforeWord names separate words, a word in double quotes runs to the next double quote
// or the command's end and loses its quotes, each of { } ( ) ' , : is a word of its own, any
// other word runs to the next blank or such byte (a byte above 127 within it belongs to it), and
// // at the start of a word begins a comment that runs to the command's end. A word longer than
// kLongestGameWord ends the words.
class GameWords {
public:
    explicit GameWords(std::string_view command, GameKind kind = GameKind::Older)
        : rest_(command), kind_(kind) {}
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
        while (p != end && SkippedBeforeWord(*p, kind_)) ++p;
        rest_ = std::string_view(p, static_cast<std::size_t>(end - p));
        return p != end && !(*p == '/' && end - p >= 2 && p[1] == '/');
    }

private:
    std::string_view rest_;
    GameKind kind_;
};

// Where the first word of `command` begins, as an index into it; nothing when it has none.
inline std::optional<std::size_t> FirstWordAt(std::string_view command,
                                              GameKind kind = GameKind::Older) {
    GameWords words(command, kind);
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
bool IsCommand(std::string_view command, std::string_view word, GameKind kind = GameKind::Older);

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
    // The game that took the words apart, and so takes them apart again.
    GameKind Kind = GameKind::Older;
};

// Reads one command for what it does to the binds, as the game of `kind` runs it. The older
// game binds the words after the key joined, today's game takes bind with exactly a key and a
// command and unbind with exactly a key, and does nothing for more words.
inline BindCommand ReadBindCommand(std::string_view command, GameKind kind = GameKind::Older) {
    BindCommand result;
    result.Kind = kind;
    // Most commands are none of the three, which their first byte tells.
    std::size_t at = 0;
    while (at < command.size() && SkippedBeforeWord(command[at], kind)) ++at;
    if (at == command.size()) return result;
    const char first = static_cast<char>(command[at] | 0x20);
    if (first != 'b' && first != 'u' && command[at] != '"') return result;
    GameWords words(command.substr(at), kind);
    bool bind;
    if (command.size() - at > 4 && SameIgnoringCase(command.substr(at, 4), "bind") &&
        static_cast<unsigned char>(command[at + 4]) <= ' ') {
        // The bind of almost every bind line, taken without looking at its bytes again.
        words = GameWords(command.substr(at + 4), kind);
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
    // Today's game counts the words: one more than it takes, and the command does nothing.
    std::string_view word;
    if (!bind) {
        if (kind == GameKind::Older || !words.Next(word)) result.Action = BindAction::Unbind;
        return result;
    }
    // Without a command, bind only shows what the key does; so it does when the command's first
    // word is too long for the console, which then ends the words after the key.
    if (!words.AtWord()) return result;
    const std::string_view bound = words.Rest();
    if (kind == GameKind::Older) {
        if (bound.size() > kLongestGameWord && !GameWords(bound, kind).Next(word)) return result;
    } else if (!words.Next(word) || words.Next(word)) {
        return result;
    }
    result.Action = BindAction::Bind;
    result.Words = bound;
    return result;
}

// The command a Bind gives its key, its words joined by single blanks.
std::string BoundCommandText(const BindCommand& bind);

}  // namespace tastenwerk
