// Letters compared without regard to case, as the game and Steam compare names: only A to Z
// have a second case, since the names are ASCII and the game's text is 8-bit.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace tastenwerk {

inline char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string AsciiLowered(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), AsciiLower);
    return lower;
}

inline bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace tastenwerk
