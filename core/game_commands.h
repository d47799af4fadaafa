// How the game's console reads the text of its files: commands and their words.
#pragma once

#include <cstddef>
#include <cstring>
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
    while (p != end) {
        const char* lineEnd =
            static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        if (lineEnd == nullptr) lineEnd = end;
        // Most lines hold one command, with no ';' at all; a ';' inside quotes is passed over
        // by jumping from quote to quote.
        for (const char* from = p;;) {
            const auto* semicolon = static_cast<const char*>(
                std::memchr(from, ';', static_cast<std::size_t>(lineEnd - from)));
            if (semicolon == nullptr) break;
            const auto* quote = static_cast<const char*>(
                std::memchr(from, '"', static_cast<std::size_t>(semicolon - from)));
            if (quote != nullptr) {
                const auto* close = static_cast<const char*>(
                    std::memchr(quote + 1, '"', static_cast<std::size_t>(lineEnd - quote - 1)));
                if (close == nullptr) break;  // the quote runs to the line's end
                from = close + 1;
                continue;
            }
            const bool more = give(semicolon);
            p = from = semicolon + 1;
            if (!more) return static_cast<std::size_t>(p - begin);
        }
        const bool more = give(lineEnd);
        if (lineEnd == end) return text.size();
        p = lineEnd + 1;
        ++line;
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

// The words of one command as the game's console takes them apart: blanks (every byte up to
// the space, CR and tab among them) separate words, a word in double quotes runs to the next
// double quote or the command's end and loses its quotes, and // begins a comment that runs to
// the command's end.
class GameWords {
public:
    explicit GameWords(std::string_view command) : rest_(command) {}
    // The next word; false when there is none.
    bool Next(std::string_view& word) {
        std::size_t at = 0;
        while (at < rest_.size() && static_cast<unsigned char>(rest_[at]) <= ' ') ++at;
        if (at == rest_.size() || rest_.substr(at, 2) == "//") {
            rest_ = {};
            return false;
        }
        if (rest_[at] == '"') {
            const std::size_t close = rest_.find('"', at + 1);
            const std::size_t stop = close == std::string_view::npos ? rest_.size() : close;
            word = rest_.substr(at + 1, stop - at - 1);
            rest_ = rest_.substr(close == std::string_view::npos ? stop : close + 1);
            return true;
        }
        std::size_t stop = at;
        while (stop < rest_.size() && static_cast<unsigned char>(rest_[stop]) > ' ') ++stop;
        word = rest_.substr(at, stop - at);
        rest_ = rest_.substr(stop);
        return true;
    }
    // What follows the last word taken, as the file holds it.
    std::string_view Rest() const { return rest_; }

private:
    std::string_view rest_;
};

// Compares a key name as the game does: a name of more than one character without regard to
// case, a single character exactly.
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
    // two words. Only the first word is held here, with the rest of the command after it in
    // Rest; BoundCommandText joins them.
    std::string_view First;
    std::string_view Rest;
};

// Reads one command for what it does to the binds.
BindCommand ReadBindCommand(std::string_view command);

// The command a Bind gives its key, its words joined by single blanks.
std::string BoundCommandText(const BindCommand& bind);

}  // namespace tastenwerk
