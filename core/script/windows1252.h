// Conversion between UTF-8 text and the 8-bit Windows-1252 text that the game's files hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tastenwerk {

// The Windows-1252 bytes of a UTF-8 text, or nothing when the text is not valid UTF-8 or holds a
// character that Windows-1252 cannot represent.
std::optional<std::string> Utf8ToWindows1252(std::string_view utf8);

// The UTF-8 text of 8-bit Windows-1252 bytes; a byte that Windows-1252 leaves undefined becomes
// U+FFFD.
std::string Windows1252ToUtf8(std::string_view bytes);

}  // namespace tastenwerk
