// How the game's console cuts a file into commands and a command into words, and what a
// command does to the binds: the fast readers against plain byte-by-byte readings of the same
// rules, on many texts made of the bytes and words that matter.
#include "core/game_text/game_commands.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace tastenwerk {
namespace {

using Cut = std::pair<std::size_t, std::size_t>;  // a command's start and end

// The commands as the rule says, one byte at a time: the text's lines end at each LF (nothing
// after a final one), and a line's commands at each ';' outside quotes, the quotes counting from
// the start of each command.
std::vector<Cut> CutByTheRule(std::string_view text) {
    std::vector<Cut> cuts;
    for (std::size_t line = 0; line < text.size();) {
        std::size_t lineEnd = text.find('\n', line);
        if (lineEnd == std::string_view::npos) lineEnd = text.size();
        std::size_t start = line;
        bool quoted = false;
        for (std::size_t i = line; i < lineEnd; ++i) {
            if (text[i] == '"') quoted = !quoted;
            if (text[i] == ';' && !quoted) {
                cuts.emplace_back(start, i);
                start = i + 1;
                quoted = false;
            }
        }
        cuts.emplace_back(start, lineEnd);
        line = lineEnd + 1;
    }
    return cuts;
}

// The words as the rule says: before a word every byte up to the space and every byte above 127
// is passed over, a quoted word runs to the next quote or the end, each of { } ( ) ' , : is a
// word of its own, // begins a comment, and a word of more than 514 bytes ends the words.
std::vector<std::string> WordsByTheRule(std::string_view command) {
    const auto own = [](char c) {
        return std::string_view("{}()',:").find(c) != std::string_view::npos;
    };
    std::vector<std::string> words;
    std::size_t i = 0;
    for (;;) {
        while (i < command.size() && (static_cast<unsigned char>(command[i]) <= ' ' ||
                                      static_cast<unsigned char>(command[i]) > 127))
            ++i;
        if (i == command.size() || command.substr(i, 2) == "//") return words;
        std::string word;
        if (command[i] == '"') {
            for (++i; i < command.size() && command[i] != '"'; ++i) word += command[i];
            if (i < command.size()) ++i;
        } else if (own(command[i])) {
            word = command[i++];
        } else {
            for (; i < command.size() && static_cast<unsigned char>(command[i]) > ' ' &&
                   !own(command[i]);
                 ++i)
                word += command[i];
        }
        if (word.size() > 514) return words;
        words.push_back(word);
    }
}

std::string Lowered(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Texts made of the pieces that the readers treat apart.
std::vector<std::string> MadeUpTexts() {
    const char* const pieces[] = {
        "bind", "BiNd", "unbind", "UNBINDALL", "unbindall",  "bindx", "exec",    " ",
        "  ",   "\t",   "\r",     "\n",        ";",          "\"",    "//",      "/",
        "F1",   "a",    "say hi", "\"F1\"",    "\"say gg\"", "\"\"",  "zu; zu;", "\x01",
        "\xfc", "(",    ")",      ",",         "'",          ":",     "{}",      "\xef\xbb\xbf"};
    std::mt19937 random(20261222);
    std::vector<std::string> texts{"", "\n", ";", "\"", "bind", "bind F1", "bind F1 \"\""};
    // Words at the console's longest and one byte longer, quoted and not.
    for (std::size_t size : {514, 515}) {
        const std::string word(size, 'x');
        for (std::string text : {"bind F1 " + word, "bind F1 \"" + word + "\" x",
                                 "bind F1 a " + word, "bind " + word + " x", "unbind " + word})
            texts.push_back(text);
    }
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        const int count = static_cast<int>(random() % 14);
        for (int i = 0; i < count; ++i) text += pieces[random() % std::size(pieces)];
        texts.push_back(text);
    }
    return texts;
}

TEST(GameCommands, CutAsTheRuleSaysAlsoWhenResumed) {
    for (const std::string& text : MadeUpTexts()) {
        SCOPED_TRACE(::testing::PrintToString(text));
        std::vector<Cut> whole;
        ForEachGameCommand(text, [&](const GameCommand& command, std::string_view bytes) {
            EXPECT_EQ(bytes,
                      std::string_view(text).substr(command.Start, command.End - command.Start));
            whole.emplace_back(command.Start, command.End);
        });
        EXPECT_EQ(whole, CutByTheRule(text));
        // One command at a time, each call going on where the last one stopped; an empty
        // command at the very end, after a final ';', is not reached so.
        std::vector<Cut> resumed;
        for (std::size_t from = 0; from < text.size();) {
            from =
                ForEachGameCommand(text, from, [&](const GameCommand& command, std::string_view) {
                    resumed.emplace_back(command.Start, command.End);
                    return false;
                });
        }
        if (!whole.empty() && whole.back().first == text.size()) whole.pop_back();
        EXPECT_EQ(resumed, whole);
    }
}

TEST(GameCommands, WordsAndBindsAsTheRuleSays) {
    for (const std::string& text : MadeUpTexts()) {
        ForEachGameCommand(text, [&](const GameCommand&, std::string_view command) {
            SCOPED_TRACE(::testing::PrintToString(std::string(command)));
            const std::vector<std::string> expected = WordsByTheRule(command);
            std::vector<std::string> words;
            GameWords reader(command);
            for (std::string_view word; reader.Next(word);) words.emplace_back(word);
            EXPECT_EQ(words, expected);

            BindAction action = BindAction::None;
            std::string key, bound;
            if (!expected.empty()) {
                const std::string first = Lowered(expected[0]);
                if (first == "unbindall") {
                    action = BindAction::UnbindAll;
                } else if ((first == "unbind" && expected.size() >= 2) ||
                           (first == "bind" && expected.size() >= 3)) {
                    action = first == "bind" ? BindAction::Bind : BindAction::Unbind;
                    key = expected[1];
                    for (std::size_t i = 2; i < expected.size(); ++i)
                        bound += (i > 2 ? " " : "") + expected[i];
                }
            }
            const BindCommand bind = ReadBindCommand(command);
            EXPECT_EQ(bind.Action, action);
            if (action == BindAction::Bind || action == BindAction::Unbind) {
                EXPECT_EQ(bind.Key, key);
            }
            if (action == BindAction::Bind) {
                EXPECT_EQ(BoundCommandText(bind), bound);
            }
        });
    }
}

}  // namespace
}  // namespace tastenwerk
