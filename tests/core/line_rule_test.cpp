#include "core/file_changes/line_rule.h"

#include "core/file_changes/config_line_store.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tastenwerk {
namespace {

using namespace std::string_literals;

struct Case {
    std::string content;
    std::vector<std::string> lines;
};

const Case kCases[] = {
    {"", {}},
    {"a\r\nb\r\n", {"a", "b"}},
    {"a\r\nb", {"a", "b"}},
    {"a\rb\r", {"a", "b"}},
    {"a\nb\n", {"a", "b"}},
    {"a\n\r\nb", {"a", "", "b"}},
    {"a\r\r\nb", {"a", "", "b"}},
    {"\n\n", {"", ""}},
    {"\r\n", {""}},
    {"a\n\rb", {"a", "", "b"}},
    {"x\0y\r\n\xfc\xdf\r\n\xc3\xbc"s, {"x\0y"s, "\xfc\xdf", "\xc3\xbc"}},
};

// The lines `content` gives when fed in pieces of `size` bytes.
std::vector<std::string> SplitInPieces(const std::string& content, std::size_t size) {
    std::vector<std::string> lines;
    LineSplitter splitter;
    const auto take = [&lines](std::string_view line) { lines.emplace_back(line); };
    for (std::size_t at = 0; at < content.size(); at += size)
        splitter.Feed(std::string_view(content).substr(at, size), take);
    splitter.Finish(take);
    return lines;
}

TEST(LineRule, CutsAtEveryKindOfBreak) {
    for (const Case& c : kCases) {
        EXPECT_EQ(SplitLines(c.content), c.lines) << c.content;
        EXPECT_EQ(CountLines(c.content), c.lines.size()) << c.content;
    }
}

// A piece may end anywhere: inside a line, after the CR of a CR LF, right after a break.
TEST(LineRule, PiecesCutAnywhereGiveTheSameLines) {
    for (const Case& c : kCases) {
        for (std::size_t size = 1; size <= c.content.size(); ++size)
            EXPECT_EQ(SplitInPieces(c.content, size), c.lines) << c.content << " in " << size;
    }
    // An empty piece between the CR and the LF of one break.
    std::vector<std::string> lines;
    LineSplitter splitter;
    const auto take = [&lines](std::string_view line) { lines.emplace_back(line); };
    for (std::string_view piece : {"ab\r", "", "\ncd\r", "\r\n"}) splitter.Feed(piece, take);
    splitter.Finish(take);
    EXPECT_EQ(lines, (std::vector<std::string>{"ab", "cd", ""}));
}

// The first `count` entries of `store`.
std::vector<std::string> Entries(const ConfigLineStore& store, std::size_t count) {
    std::vector<std::string> lines;
    for (std::size_t n = 0; n < count; ++n) lines.emplace_back(store[n]);
    return lines;
}

// The line store cuts by the same rule, wherever the pieces of a load end.
TEST(LineRule, TheLineStoreCutsPiecesAsTheSplitterDoes) {
    for (const Case& c : kCases) {
        for (std::size_t size = 1; size <= c.content.size() + 1; ++size) {
            ConfigLineStore store;
            ConfigLineStore::Filler filler;
            for (std::size_t at = 0; at < c.content.size(); at += size)
                filler.Feed(std::string_view(c.content).substr(at, size));
            ASSERT_EQ(filler.LineCount(), c.lines.size()) << c.content << " in " << size;
            filler.FinishInto(store);
            EXPECT_EQ(Entries(store, store.size()), c.lines) << c.content << " in " << size;
        }
    }
}

// A shorter load replaces the first entries; those above its lines keep their text.
TEST(LineRule, TheLineStoreKeepsEntriesAboveAShorterLoad) {
    ConfigLineStore store;
    for (std::string_view content : {"1\r\n2\r\n3\r\n4\r\n5", "x\ry", "", "neu\n"}) {
        ConfigLineStore::Filler filler;
        filler.Feed(content);
        filler.FinishInto(store);
    }
    EXPECT_EQ(Entries(store, store.size()), (std::vector<std::string>{"neu", "y", "3", "4", "5"}));
}

// The breaks that are a lone CR, which the game takes for a blank, are told apart from CR LF also
// where the pieces of a load cut a break in two.
TEST(LineRule, TheLineStoreKnowsTheLoneCarriageReturns) {
    struct Case {
        std::string content;
        std::vector<bool> lone;  // for each line that another follows
    };
    const Case cases[] = {
        {"a\r\nb\nc", {false, false}},
        {"a\rb\r\nc\rd", {true, false, true}},
        {"\r\r\n\r", {true, false}},
    };
    for (const Case& c : cases) {
        for (std::size_t size = 1; size <= c.content.size() + 1; ++size) {
            ConfigLineStore store;
            ConfigLineStore::Filler filler;
            for (std::size_t at = 0; at < c.content.size(); at += size)
                filler.Feed(std::string_view(c.content).substr(at, size));
            filler.FinishInto(store);
            std::vector<bool> lone;
            for (std::size_t n = 0; n + 1 < store.size(); ++n) lone.push_back(store.LoneCrAfter(n));
            EXPECT_EQ(lone, c.lone) << ::testing::PrintToString(c.content) << " in " << size;
        }
    }
}

}  // namespace
}  // namespace tastenwerk
