// Conversion of UTF-8 text to the 8-bit Windows-1252 text that the game's files hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tastenwerk {

// The Windows-1252 bytes of a UTF-8 text, or nothing when the text is not valid UTF-8 or holds a
// character that Windows-1252 cannot represent.
std::optional<std::string> Utf8ToWindows1252(std::string_view utf8);

}  // namespace tastenwerk
