// How the game's console cuts a file into commands and a command into words, and what a
// command does to the binds: the fast readers against plain byte-by-byte readings of the same
// rules, on many texts made of the bytes and words that matter.
#include "core/game_text/game_commands.h"

#include <gtest/gtest.h>
#include <optional>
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

// The words as the rule says: before a word every byte up to the space is passed over, and in
// the older game every byte above 127 too, a quoted word runs to the next quote or the end, each
// of { } ( ) ' , : is a word of its own, // begins a comment, and a word of more than 514 bytes
// ends the words.
std::vector<std::string> WordsByTheRule(std::string_view command, GameKind kind) {
    const auto own = [](char c) {
        return std::string_view("{}()',:").find(c) != std::string_view::npos;
    };
    std::vector<std::string> words;
    std::size_t i = 0;
    for (;;) {
        while (i < command.size() &&
               (static_cast<unsigned char>(command[i]) <= ' ' ||
                (kind == GameKind::Older && static_cast<unsigned char>(command[i]) > 127)))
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
    // Commands at today's longest and one byte longer, alone and before another.
    for (std::size_t size : {1023, 1024, 1030}) {
        const std::string command = "bind F1 \"" + std::string(size - 10, 'y') + "\"";
        for (std::string text : {command, command + ";bind F2 x", command + "\nbind F3 x"})
            texts.push_back(text);
    }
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
        // Today's game runs the first 1023 bytes of a longer command and none of the rest of
        // it; the commands keep their places.
        std::vector<Cut> today;
        ForEachGameCommand(
            text, GameKind::Today, [&](const GameCommand& command, std::string_view bytes) {
                const std::size_t size = command.End - command.Start;
                EXPECT_EQ(bytes,
                          std::string_view(text).substr(command.Start, size > 1023 ? 1023 : size));
                today.emplace_back(command.Start, command.End);
            });
        EXPECT_EQ(today, whole);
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

// The bind that a command makes by the rule, from its words: the older game binds the words
// after the key joined, with three words or more, and unbinds with two or more; today's game
// binds with exactly three and unbinds with exactly two.
struct BindByTheRule {
    BindAction Action = BindAction::None;
    std::string Key, Bound;
};
BindByTheRule BindFromWords(const std::vector<std::string>& words, GameKind kind) {
    BindByTheRule rule;
    if (words.empty()) return rule;
    const std::string first = Lowered(words[0]);
    const bool older = kind == GameKind::Older;
    if (first == "unbindall") {
        rule.Action = BindAction::UnbindAll;
    } else if ((first == "unbind" && (older ? words.size() >= 2 : words.size() == 2)) ||
               (first == "bind" && (older ? words.size() >= 3 : words.size() == 3))) {
        rule.Action = first == "bind" ? BindAction::Bind : BindAction::Unbind;
        rule.Key = words[1];
        for (std::size_t i = 2; i < words.size(); ++i) rule.Bound += (i > 2 ? " " : "") + words[i];
    }
    return rule;
}

TEST(GameCommands, WordsAndBindsAsTheRuleSaysInBothGames) {
    for (const GameKind kind : {GameKind::Older, GameKind::Today}) {
        SCOPED_TRACE(kind == GameKind::Today ? "today's game" : "the older game");
        for (const std::string& text : MadeUpTexts()) {
            ForEachGameCommand(text, kind, [&](const GameCommand&, std::string_view command) {
                SCOPED_TRACE(::testing::PrintToString(std::string(command)));
                const std::vector<std::string> expected = WordsByTheRule(command, kind);
                std::vector<std::string> words;
                GameWords reader(command, kind);
                for (std::string_view word; reader.Next(word);) words.emplace_back(word);
                EXPECT_EQ(words, expected);

                const BindByTheRule rule = BindFromWords(expected, kind);
                const BindCommand bind = ReadBindCommand(command, kind);
                EXPECT_EQ(bind.Action, rule.Action);
                if (rule.Action == BindAction::Bind || rule.Action == BindAction::Unbind) {
                    EXPECT_EQ(bind.Key, rule.Key);
                }
                if (rule.Action == BindAction::Bind) {
                    EXPECT_EQ(BoundCommandText(bind), rule.Bound);
                }
                const std::optional<std::size_t> first = FirstWordAt(command, kind);
                EXPECT_EQ(first.has_value(), !expected.empty());
            });
        }
    }
}

// A file too big for the command buffer, as today's game runs it line by line: every byte below
// the space and above 127 ends a line and is dropped, the first byte always begins one, nothing
// after a NUL counts, and a line ends after 1023 bytes.
TEST(GameCommands, TheLinesOfAFileRunLineByLine) {
    struct Case {
        const char* name;
        std::string content, lines;
    };
    const Case cases[] = {
        {"empty", "", ""},
        {"CR LF and LF", "bind a x\r\nbind b y\n", "bind a x\nbind b y\n"},
        {"a lone CR ends a line", "// c\rbind a x", "// c\nbind a x\n"},
        {"a TAB ends a line", "bind\ta x", "bind\na x\n"},
        {"bytes above 127 end a line and go", "say Gr\xc3\xbc\xc3\x9f e\nx", "say Gr\n e\nx\n"},
        {"a byte order mark is a line of its own",
         "\xef\xbb\xbf"
         "bind a x",
         "\xef\nbind a x\n"},
        {"the first byte begins a line", "\n\nbind a x", "\n\nbind a x\n"},
        {"nothing after a NUL", std::string("bind a x\0bind b y", 17), "bind a x\n"},
        {"a long line ends after 1023 bytes", std::string(1030, 'z'),
         std::string(1023, 'z') + "\n" + std::string(7, 'z') + "\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextRunLineByLine(c.content), c.lines) << c.name;
        // The same when the text comes in two pieces, cut anywhere.
        const std::string_view text = TextTheGameReads(c.content);
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            LineByLineText reader;
            std::string lines;
            reader.Add(text.substr(0, cut), lines);
            reader.Add(text.substr(cut), lines);
            reader.End(lines);
            EXPECT_EQ(lines, c.lines) << c.name << ", cut at " << cut;
        }
    }
}

}  // namespace
}  // namespace tastenwerk
