// Finds a line again by its text, nearest to where it was.
#include "core/file_changes/nearest_line.h"

#include "core/file_changes/line_rule.h"

#include <cstring>

namespace tastenwerk {

// Walks the content once from its first byte, counting lines and comparing each one's bytes in
// place, and remembers the best start offset so far.
std::optional<std::size_t> NearestLine(std::string_view content, std::string_view text,
                                       std::size_t place, LineBreaks breaks,
                                       std::optional<std::size_t> except) {
    std::optional<std::size_t> best;
    std::size_t bestDistance = 0;
    const char* const begin = content.data();
    const char* const end = begin + content.size();
    const char* p = begin;
    for (std::size_t line = 0; p != end; ++line) {
        const char* const stop =
            breaks == LineBreaks::LineRule
                ? LineSplitter::FindBreak(p, end)
                : static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        // memchr gives null when no LF is left, FindBreak gives end; both become end here.
        const char* const lineEnd = stop == nullptr ? end : stop;
        const auto start = static_cast<std::size_t>(p - begin);
        // An empty `except` equals no offset, so it rules out nothing.
        if (static_cast<std::size_t>(lineEnd - p) == text.size() &&
            std::memcmp(p, text.data(), text.size()) == 0 && start != except) {
            const std::size_t distance = line < place ? place - line : line - place;
            if (!best || distance < bestDistance) {
                best = start;
                bestDistance = distance;
            }
            if (line >= place) break;  // later ones are farther
        }
        if (lineEnd == end) break;
        p = lineEnd + 1;
        // CR LF is one break; its LF taken alone would count as an empty line.
        if (breaks == LineBreaks::LineRule && *lineEnd == '\r' && p != end && *p == '\n') ++p;
    }
    return best;
}

}  // namespace tastenwerk
