// Finds lines by text near their expected place and rebuilds the content without them.
#include "core/file_changes/line_removal.h"

#include "core/file_changes/line_rule.h"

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
    const char* const begin = content.data();
    const char* const end = begin + content.size();
    const char* p = begin;
    while (p != end) {
        const char* const stop = LineSplitter::FindBreak(p, end);
        const auto start = static_cast<std::size_t>(p - begin);
        const auto length = static_cast<std::size_t>(stop - p);
        if (stop == end) {
            spans.push_back({start, length, 0});
            break;
        }
        const bool crLf = *stop == '\r' && stop + 1 != end && stop[1] == '\n';
        spans.push_back({start, length, crLf ? 2u : 1u});
        p = stop + (crLf ? 2 : 1);
    }
    return spans;
}

// Chooses which of `lines` to take out of the lines that `forEachLine(note)` hands to `note`
// one by one, in order: one scan notes where each line to take out occurs; then each, in order,
// takes the occurrence nearest to its place that no earlier one took, the earlier of two as
// near.
template <typename ForEachLine>
LinesChosen Choose(ForEachLine&& forEachLine, std::span<const LineToRemove> lines) {
    std::vector<std::vector<std::size_t>> occurrences(lines.size());
    LinesChosen chosen;
    forEachLine([&](std::string_view line) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (line == lines[i].Text) occurrences[i].push_back(chosen.LineCount);
        }
        ++chosen.LineCount;
    });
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

}  // namespace

LinesChosen ChooseLinesToRemove(std::string_view content, std::span<const LineToRemove> lines) {
    return Choose(
        [content](auto&& note) {
            LineSplitter splitter;
            splitter.Feed(content, note);
            splitter.Finish(note);
        },
        lines);
}

LinesRemoved RemoveLines(std::string_view content, std::span<const LineToRemove> lines) {
    const std::vector<LineSpan> spans = LineSpans(content);
    const auto text = [&](std::size_t n) {
        return content.substr(spans[n].Start, spans[n].Length);
    };
    LinesChosen chosen = Choose(
        [&](auto&& note) {
            for (std::size_t n = 0; n < spans.size(); ++n) note(text(n));
        },
        lines);
    std::vector<bool> removed(spans.size(), false);
    for (std::size_t n : chosen.Removed) removed[n] = true;
    LinesRemoved result;
    result.Found = std::move(chosen.Found);
    result.Content.reserve(content.size());
    for (std::size_t n = 0; n < spans.size(); ++n) {
        if (!removed[n])
            result.Content += content.substr(spans[n].Start, spans[n].Length + spans[n].Break);
    }
    return result;
}

}  // namespace tastenwerk
