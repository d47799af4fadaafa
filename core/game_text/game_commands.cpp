// Reads the game's bind commands.
#include "core/game_text/game_commands.h"

#include "core/game_text/ascii_case.h"

#include <algorithm>

namespace tastenwerk {
bool SameKeyName(std::string_view name, std::string_view key) {
    name = CanonicalKeyName(name);
    key = CanonicalKeyName(key);
    return key.size() > 1 ? SameIgnoringCase(name, key) : name == key;
}

bool IsCommand(std::string_view command, std::string_view word, GameKind kind) {
    GameWords words(command, kind);
    std::string_view first;
    return words.Next(first) && SameIgnoringCase(first, word);
}

namespace {

// A byte that ends a line of a file run line by line: below the space or above 127.
bool EndsLineRunAlone(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < ' ' || byte > 127;
}

}  // namespace

void LineByLineText::Add(std::string_view piece, std::string& lines) {
    std::size_t at = 0;
    while (at < piece.size()) {
        if (first_ || between_) {
            if (between_) {
                while (at < piece.size() && EndsLineRunAlone(piece[at])) ++at;
                if (at == piece.size()) return;
            }
            // The first byte of a line is taken as it stands.
            first_ = between_ = false;
            lines += piece[at++];
            length_ = 1;
            continue;
        }
        // The bytes that go on with the open line, taken at once.
        const std::size_t limit = std::min(piece.size(), at + (kLongestGameCommand - length_));
        std::size_t stop = at;
        while (stop < limit && !EndsLineRunAlone(piece[stop])) ++stop;
        lines.append(piece.substr(at, stop - at));
        length_ += stop - at;
        at = stop;
        if (at == piece.size()) return;
        lines += '\n';
        if (EndsLineRunAlone(piece[at])) {
            between_ = true;
            ++at;
        } else {
            // A line of the longest length ends; the next begins with this byte.
            lines += piece[at++];
            length_ = 1;
        }
    }
}

void LineByLineText::End(std::string& lines) {
    if (!first_ && !between_) lines += '\n';
    between_ = true;
}

std::string TextRunLineByLine(std::string_view content) {
    std::string lines;
    LineByLineText reader;
    const std::string_view text = TextTheGameReads(content);
    lines.reserve(text.size() + 1);
    reader.Add(text, lines);
    reader.End(lines);
    return lines;
}

std::string BoundCommandText(const BindCommand& bind) {
    std::string text;
    GameWords words(bind.Words, bind.Kind);
    bool first = true;
    for (std::string_view word; words.Next(word); first = false) {
        if (!first) text += ' ';
        text += word;
    }
    return text;
}

}  // namespace tastenwerk
