// Reads Steam's key-value text: quoted or bare tokens, nested blocks in braces, // comments.
#include "core/game_text/steam_library_folders.h"

#include "core/game_text/ascii_case.h"

#include <algorithm>
#include <cstddef>

namespace tastenwerk {

namespace {

enum class TokenKind { Text, Open, Close, End, Broken };

struct Token {
    TokenKind Kind;
    std::string Text;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

class Tokens {
public:
    explicit Tokens(std::string_view text) : text_(text) {}

    Token Next() {
        SkipBlanksAndComments();
        if (at_ == text_.size()) return {TokenKind::End, {}};
        const char c = text_[at_];
        if (c == '"') return Quoted();
        if (c != '{' && c != '}') return Bare();
        ++at_;
        return {c == '{' ? TokenKind::Open : TokenKind::Close, {}};
    }

private:
    void SkipBlanksAndComments() {
        while (at_ < text_.size()) {
            if (IsBlank(text_[at_])) {
                ++at_;
            } else if (text_.substr(at_, 2) == "//") {
                const std::size_t end = text_.find('\n', at_);
                at_ = end == std::string_view::npos ? text_.size() : end + 1;
            } else {
                return;
            }
        }
    }

    // A quoted token; a backslash escapes the next character, as Steam writes "\\" and "\"".
    Token Quoted() {
        std::string text;
        for (++at_; at_ < text_.size(); ++at_) {
            char c = text_[at_];
            if (c == '"') {
                ++at_;
                return {TokenKind::Text, std::move(text)};
            }
            if (c == '\\') {
                if (++at_ == text_.size()) break;
                c = text_[at_];
                if (c == 'n') c = '\n';
                if (c == 't') c = '\t';
            }
            text += c;
        }
        return {TokenKind::Broken, {}};  // the closing quote is missing
    }

    // A bare token runs to the next blank, brace or quote.
    Token Bare() {
        const std::size_t start = at_;
        while (at_ < text_.size() && !IsBlank(text_[at_]) && text_[at_] != '{' &&
               text_[at_] != '}' && text_[at_] != '"')
            ++at_;
        return {TokenKind::Text, std::string(text_.substr(start, at_ - start))};
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

bool IsNumber(std::string_view key) {
    return !key.empty() &&
           std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A platform condition such as [$LINUX] after a value; it does not take part in the pairs.
bool IsCondition(const Token& token) {
    return token.Kind == TokenKind::Text && !token.Text.empty() && token.Text.front() == '[';
}

}  // namespace

std::vector<std::string> SteamLibraryFolders(std::string_view vdfText) {
    std::vector<std::string> folders;
    // The keys of the blocks that enclose the current place, outermost first.
    std::vector<std::string> blocks;
    Tokens tokens(vdfText);
    for (;;) {
        Token key = tokens.Next();
        while (IsCondition(key)) key = tokens.Next();
        if (key.Kind == TokenKind::End && blocks.empty()) return folders;
        if (key.Kind == TokenKind::Close && !blocks.empty()) {
            blocks.pop_back();
            continue;
        }
        if (key.Kind != TokenKind::Text) return folders;  // a break in the syntax

        Token value = tokens.Next();
        if (value.Kind == TokenKind::Open) {
            blocks.push_back(std::move(key.Text));
            continue;
        }
        if (value.Kind != TokenKind::Text || IsCondition(value)) return folders;
        // "libraryfolders" { "1" "<path>" } in the older layout,
        // "libraryfolders" { "0" { "path" "<path>" ... } } in the current one.
        const bool inList = !blocks.empty() && SameIgnoringCase(blocks[0], "libraryfolders");
        const bool older = blocks.size() == 1 && IsNumber(key.Text);
        const bool current =
            blocks.size() == 2 && IsNumber(blocks[1]) && SameIgnoringCase(key.Text, "path");
        if (inList && (older || current)) {
            if (!value.Text.empty()) folders.push_back(std::move(value.Text));
        }
    }
}

}  // namespace tastenwerk
