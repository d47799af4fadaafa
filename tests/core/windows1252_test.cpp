#include "core/script/windows1252.h"

#include <gtest/gtest.h>

namespace tastenwerk {
namespace {

TEST(Windows1252, ConvertsWhatTheCodePageHolds) {
    EXPECT_EQ(Utf8ToWindows1252("Gr\u00fc\u00dfe"), "\x47\x72\xfc\xdf\x65");
    EXPECT_EQ(Utf8ToWindows1252("\u20ac \u201eja\u201c \u0178 \u00ff"),
              "\x80 \x84ja\x93 \x9f \xff");
    EXPECT_EQ(Utf8ToWindows1252(""), "");
    EXPECT_EQ(Utf8ToWindows1252("Hallo Leute\t!"), "Hallo Leute\t!");
}

TEST(Windows1252, RefusesWhatItCannotHold) {
    for (const char* text : {"\u0081",         // a C1 control that the code page leaves out
                             "\u0416",         // Cyrillic
                             "gg \U0001F600",  // outside the basic plane
                             "\xfc",           // a Latin-1 byte, not UTF-8
                             "\xc3",           // cut short
                             "\xc0\xaf",       // overlong
                             "\xed\xa0\x80"})  // a surrogate
        EXPECT_EQ(Utf8ToWindows1252(text), std::nullopt) << text;
}

}  // namespace
}  // namespace tastenwerk
