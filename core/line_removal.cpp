// Finds lines by text near their expected place and rebuilds the content without them.
#include "core/line_removal.h"

#include "core/line_rule.h"

#include <algorithm>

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

}  // namespace

LinesChosen ChooseLinesToRemove(std::string_view content, std::span<const LineToRemove> lines) {
    // One scan notes where each line to take out occurs; then each, in order, takes the
    // occurrence nearest to its place that no earlier one took, the earlier of two as near.
    std::vector<std::vector<std::size_t>> occurrences(lines.size());
    LinesChosen chosen;
    LineSplitter splitter;
    const auto note = [&](std::string_view line) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (line == lines[i].Text) occurrences[i].push_back(chosen.LineCount);
        }
        ++chosen.LineCount;
    };
    splitter.Feed(content, note);
    splitter.Finish(note);
    chosen.Found.assign(lines.size(), false);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t place = lines[i].Place;
        bool any = false;
        std::size_t best = 0, bestDistance = 0;
        for (std::size_t n : occurrences[i]) {
            if (std::find(chosen.Removed.begin(), chosen.Removed.end(), n) != chosen.Removed.end())
                continue;
            const std::size_t distance = n < place ? place - n : n - place;
            if (!any || distance < bestDistance) {
                any = true;
                best = n;
                bestDistance = distance;
            }
        }
        if (!any) continue;
        chosen.Removed.push_back(best);
        chosen.Found[i] = true;
    }
    std::sort(chosen.Removed.begin(), chosen.Removed.end());
    return chosen;
}

LinesRemoved RemoveLines(std::string_view content, std::span<const LineToRemove> lines,
                         LineBreaks breaks) {
    const std::vector<LineSpan> spans = LineSpans(content);
    const auto text = [&](std::size_t n) {
        return content.substr(spans[n].Start, spans[n].Length);
    };
    LinesChosen chosen = ChooseLinesToRemove(content, lines);
    std::vector<bool> removed(spans.size(), false);
    for (std::size_t n : chosen.Removed) removed[n] = true;
    LinesRemoved result;
    result.Found = std::move(chosen.Found);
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
    result.LineCount = spans.size() - chosen.Removed.size();
    return result;
}

}  // namespace tastenwerk
