// Takes given lines out of a file's content by their exact text, for a file that another
// program may have changed since it was read.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tastenwerk {

// A line to take out: its text, without the line break, and the line number (counted from 0)
// where it is expected.
struct LineToRemove {
    std::string_view Text;
    std::size_t Place = 0;
};

struct LinesRemoved {
    std::string Content;
    std::vector<bool> Found;  // per line to take out: false when it was nowhere in the content
};

// Which lines of `content` RemoveLines takes out, found without building the content anew.
struct LinesChosen {
    std::vector<std::size_t> Removed;  // line numbers counted from 0, ascending
    std::vector<bool> Found;           // per line to take out, as in LinesRemoved
    std::size_t LineCount = 0;         // lines in `content`, the removed ones included
};
LinesChosen ChooseLinesToRemove(std::string_view content, std::span<const LineToRemove> lines);

// Takes each of `lines` out of `content` once, with the line rule's line ends: the line at its
// place when it is there, otherwise the one nearest to its place (the earlier of two as near).
// Of several equal lines only as many go as were asked for; a line that is nowhere is skipped.
// Every line that stays keeps its own break, or none; all other bytes are untouched.
LinesRemoved RemoveLines(std::string_view content, std::span<const LineToRemove> lines);

}  // namespace tastenwerk
