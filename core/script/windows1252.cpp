// UTF-8 and Windows-1252: Latin-1 apart from the 27 printable characters in 0x80 to 0x9F.
#include "core/script/windows1252.h"

#include <array>
#include <cstdint>

namespace tastenwerk {
namespace {

// The code points of the bytes 0x80 to 0x9F; 0 where Windows-1252 defines no character.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Inverse of the byte mapping in Windows1252ToUtf8, except that U+FFFD has no byte to return to.
std::optional<char> EncodeCodePoint(char32_t c) {
    // In these two ranges byte and code point have the same value.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    // The index is the distance from 0x80: U+20AC stands at index 0 and gives 0x80, U+0178 at
    // index 31 gives 0x9F.
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == c) return static_cast<char>(0x80 + i);
    return std::nullopt;
}

// Decodes one UTF-8 sequence at text[pos], advancing pos; nothing for a malformed sequence.
std::optional<char32_t> DecodeOne(std::string_view text, std::size_t& pos) {
    // The caller ensures pos < text.size(). The unsigned type keeps bytes from 0x80 up from
    // turning negative in the comparisons.
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int length;
    char32_t c;
    char32_t minimum;
    // `length` counts the bytes after the lead byte; `minimum` is the smallest code point that
    // needs a sequence this long.
    if ((lead & 0xE0) == 0xC0) {
        length = 1, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3, c = lead & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    for (int i = 0; i < length; ++i) {
        if (pos >= text.size()) return std::nullopt;
        const auto next = static_cast<unsigned char>(text[pos++]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        // For C3 BC, c starts as 3 and becomes (3 << 6) | 0x3C = 0xFC, the letter ü.
        c = (c << 6) | (next & 0x3F);
    }
    // Refuses overlong forms such as C0 80, values beyond Unicode, and surrogates.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    return c;
}

}  // namespace

std::optional<std::string> Utf8ToWindows1252(std::string_view utf8) {
    std::string result;
    result.reserve(utf8.size());
    // DecodeOne advances pos by at least one byte, so the loop ends.
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::optional<char32_t> c = DecodeOne(utf8, pos);
        // One bad sequence drops the whole result; no partial text is returned.
        if (!c) return std::nullopt;
        const std::optional<char> byte = EncodeCodePoint(*c);
        if (!byte) return std::nullopt;
        result += *byte;
    }
    return result;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string result;
    result.reserve(bytes.size());
    for (char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        char32_t c = b;
        if (b >= 0x80 && b < 0xA0)
            c = kHighControls[b - 0x80] != 0 ? kHighControls[b - 0x80] : 0xFFFD;
        // Three bytes are enough, since no value here exceeds 0xFFFD. Byte 0x80 becomes U+20AC and
        // is written as E2 82 AC.
        if (c < 0x80) {
            result += static_cast<char>(c);
        } else if (c < 0x800) {
            result += static_cast<char>(0xC0 | (c >> 6));
            result += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            result += static_cast<char>(0xE0 | (c >> 12));
            result += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            result += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return result;
}

}  // namespace tastenwerk
