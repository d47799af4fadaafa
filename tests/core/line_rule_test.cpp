#include "core/line_rule.h"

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

}  // namespace
}  // namespace tastenwerk
