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

// Tells whether content that arrives in pieces holds exactly the given lines by the same rule:
// the lines that `next(std::string_view&)` gives in order until it returns false, none of them
// holding a CR or LF, as the lines of a cut never do. The content is compared with the lines as
// it comes, byte for byte, without cutting it into lines first. Each line found whole, with its
// break or at the very end, goes to `matched(std::string_view)`, the view being the one `next`
// gave; the lines so far are matched even when a later byte differs.
template <typename Next, typename Matched>
class LinesMatch {
public:
    LinesMatch(Next next, Matched matched) : next_(std::move(next)), matched_(std::move(matched)) {}

    void Feed(std::string_view piece) {
        // The state is worked on in locals, which stay in registers.
        const char* p = piece.data();
        const char* const end = p + piece.size();
        std::string_view line = line_;
        std::string_view rest = rest_;
        bool inLine = inLine_;
        bool afterCr = afterCr_;
        bool failed = failed_;
        while (p != end && !failed) {
            if (!inLine) {
                // The LF of a CR LF, not an empty line of its own.
                if (afterCr && *p == '\n') {
                    afterCr = false;
                    ++p;
                    continue;
                }
                afterCr = false;
                if (!next_(line)) {
                    failed = true;  // more content than lines
                    break;
                }
                inLine = true;
                rest = line;
            }
            if (!rest.empty()) {
                const std::size_t size = std::min(rest.size(), static_cast<std::size_t>(end - p));
                failed = std::memcmp(p, rest.data(), size) != 0;
                rest.remove_prefix(size);
                p += size;
                continue;
            }
            // The whole line has been seen; a break must follow it.
            if (*p == '\r')
                afterCr = true;
            else if (*p != '\n')
                failed = true;
            if (failed) break;
            inLine = false;
            matched_(line);
            ++p;
        }
        line_ = line;
        rest_ = rest;
        inLine_ = inLine;
        afterCr_ = afterCr;
        failed_ = failed;
    }

    // Whether the content, now at its end, held the lines and nothing else. A last line
    // without a break counts when it is not empty; there is no line after a break at the end.
    bool Finish() {
        if (failed_) return false;
        if (inLine_) {
            if (!rest_.empty() || line_.empty()) return false;
            inLine_ = false;
            matched_(line_);
        }
        std::string_view more;
        return !next_(more);
    }

private:
    Next next_;
    Matched matched_;
    std::string_view line_;  // the line being compared
    std::string_view rest_;  // what is still to come of it
    bool inLine_ = false;    // a line has begun and its break has not been seen yet
    bool afterCr_ = false;   // the last break was a CR
    bool failed_ = false;
};

}  // namespace tastenwerk
