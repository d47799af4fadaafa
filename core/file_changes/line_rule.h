// How the game's text files are cut into lines.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace tastenwerk {

// Every line the program writes ends with this.
inline constexpr std::string_view kLineBreak = "\r\n";

// The lines of a file's content: a line ends at CR LF, a lone CR or a lone LF; a break at the
// very end begins no further line. The breaks are not part of the lines; all other bytes are.
std::vector<std::string> SplitLines(std::string_view content);

// How many lines SplitLines would make of `content`.
std::size_t CountLines(std::string_view content);

// Cuts content that arrives in pieces into lines by the same rule, also where a piece ends in
// the middle of a line or between the CR and the LF of one break. Each line goes to
// `take(std::string_view)` once it is complete; a view into a piece is valid only during the
// call.
class LineSplitter {
public:
    template <typename Take>
    void Feed(std::string_view piece, Take&& take) {
        const char* p = piece.data();
        const char* const end = p + piece.size();
        if (p == end) return;
        if (afterCr_ && *p == '\n') ++p;  // the LF of a CR LF that the pieces cut apart
        afterCr_ = false;
        while (p != end) {
            const char* stop = FindBreak(p, end);
            if (stop == end) {
                partial_.append(p, static_cast<std::size_t>(end - p));
                return;
            }
            const std::string_view rest(p, static_cast<std::size_t>(stop - p));
            if (partial_.empty()) {
                take(rest);
            } else {
                partial_ += rest;
                take(std::string_view(partial_));
                partial_.clear();
            }
            if (*stop == '\r') {
                if (stop + 1 == end) {
                    afterCr_ = true;
                    return;
                }
                if (stop[1] == '\n') ++stop;
            }
            p = stop + 1;
        }
    }

    // The last line, when the content did not end with a break.
    template <typename Take>
    void Finish(Take&& take) {
        if (!partial_.empty()) take(std::string_view(partial_));
        partial_.clear();
        afterCr_ = false;
    }

    // The first CR or LF in [p, end), or end. Sixteen or eight bytes are looked at in one step:
    // a line is a few dozen bytes, and this scan is most of the work of splitting a file.
    static const char* FindBreak(const char* p, const char* end) {
#if defined(__SSE2__) || defined(_M_X64)
        const __m128i cr = _mm_set1_epi8('\r');
        const __m128i lf = _mm_set1_epi8('\n');
        while (end - p >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const int found = _mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)));
            if (found != 0) return p + std::countr_zero(static_cast<unsigned>(found));
            p += 16;
        }
#else
        if constexpr (std::endian::native == std::endian::little) {
            constexpr std::uint64_t kOnes = 0x0101010101010101u;
            constexpr std::uint64_t kHigh = 0x8080808080808080u;
            while (end - p >= 8) {
                std::uint64_t word;
                std::memcpy(&word, p, 8);
                const std::uint64_t cr = word ^ (kOnes * '\r');
                const std::uint64_t lf = word ^ (kOnes * '\n');
                // The high bit of each byte that is zero in cr or lf; the lowest one is exact.
                const std::uint64_t found =
                    ((cr - kOnes) & ~cr & kHigh) | ((lf - kOnes) & ~lf & kHigh);
                if (found != 0) return p + std::countr_zero(found) / 8;
                p += 8;
            }
        }
#endif
        while (p != end && *p != '\r' && *p != '\n') ++p;
        return p;
    }

private:
    std::string partial_;   // the beginning of a line that a piece cut off
    bool afterCr_ = false;  // the last piece ended with a CR
};

}  // namespace tastenwerk
