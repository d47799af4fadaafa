#include "core/line_rule.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tastenwerk {
namespace {

using namespace std::string_literals;

TEST(LineRule, CutsAtEveryKindOfBreak) {
    struct Case {
        std::string content;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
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
    for (const Case& c : cases) EXPECT_EQ(SplitLines(c.content), c.lines) << c.content;
}

}  // namespace
}  // namespace tastenwerk
