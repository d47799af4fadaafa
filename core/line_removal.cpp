// Finds lines by text near their expected place and rebuilds the content without them.
#include "core/line_removal.h"

#include "core/line_rule.h"

namespace tastenwerk {
namespace {

struct LineSpan {
    std::size_t Start = 0;
    std::size_t Length = 0;  // without the break
    std::size_t Break = 0;   // bytes of the break after it: 0, 1 or 2
};

// The lines of `content` by the line rule, in one pass over it.
std::vector<LineSpan> LineSpans(std::string_view content) {
    std::vector<LineSpan> spans;
    std::size_t start = 0;
    while (start < content.size()) {
        const std::size_t end = content.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            spans.push_back({start, content.size() - start, 0});
            break;
        }
        const bool crLf =
            content[end] == '\r' && end + 1 < content.size() && content[end + 1] == '\n';
        spans.push_back({start, end - start, crLf ? 2u : 1u});
        start = end + (crLf ? 2 : 1);
    }
    return spans;
}

constexpr std::size_t kNowhere = static_cast<std::size_t>(-1);

// The line nearest to `place` of `count` lines that `matches`, looking outward from the place
// with the earlier side first; kNowhere when none does.
template <typename Matches>
std::size_t FindNear(std::size_t place, std::size_t count, Matches matches) {
    if (count == 0) return kNowhere;
    for (std::size_t distance = 0;; ++distance) {
        if (distance <= place && place - distance < count && matches(place - distance))
            return place - distance;
        if (distance > 0 && place + distance < count && matches(place + distance))
            return place + distance;
        if (distance >= place && place + distance + 1 >= count) return kNowhere;
    }
}

}  // namespace

LinesRemoved RemoveLines(std::string_view content, std::span<const LineToRemove> lines,
                         LineBreaks breaks) {
    const std::vector<LineSpan> spans = LineSpans(content);
    const auto text = [&](std::size_t n) {
        return content.substr(spans[n].Start, spans[n].Length);
    };
    std::vector<bool> removed(spans.size(), false);
    LinesRemoved result;
    result.Found.assign(lines.size(), false);
    std::size_t removedCount = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t hit = FindNear(lines[i].Place, spans.size(), [&](std::size_t n) {
            return !removed[n] && text(n) == lines[i].Text;
        });
        if (hit == kNowhere) continue;
        removed[hit] = true;
        result.Found[i] = true;
        ++removedCount;
    }
    result.Content.reserve(content.size() + (breaks == LineBreaks::CrLf ? spans.size() : 0));
    for (std::size_t n = 0; n < spans.size(); ++n) {
        if (removed[n]) continue;
        if (breaks == LineBreaks::CrLf) {
            result.Content += text(n);
            result.Content += kLineBreak;
        } else {
            result.Content += content.substr(spans[n].Start, spans[n].Length + spans[n].Break);
        }
    }
    result.LineCount = spans.size() - removedCount;
    return result;
}

}  // namespace tastenwerk
