// Cuts file content into lines at CR LF, lone CR and lone LF.
#include "core/file_changes/line_rule.h"

namespace tastenwerk {

std::vector<std::string> SplitLines(std::string_view content) {
    std::vector<std::string> lines;
    lines.reserve(CountLines(content));
    LineSplitter splitter;
    const auto take = [&lines](std::string_view line) { lines.emplace_back(line); };
    splitter.Feed(content, take);
    splitter.Finish(take);
    return lines;
}

std::size_t CountLines(std::string_view content) {
    std::size_t count = 0;
    const std::size_t size = content.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char c = content[i];
        if (c == '\n' || (c == '\r' && (i + 1 == size || content[i + 1] != '\n'))) ++count;
    }
    // A last line without a break counts too.
    if (size != 0 && content[size - 1] != '\n' && content[size - 1] != '\r') ++count;
    return count;
}

}  // namespace tastenwerk
