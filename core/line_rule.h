// How the game's text files are cut into lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tastenwerk {

// Every line the program writes ends with this.
inline constexpr std::string_view kLineBreak = "\r\n";

// The lines of a file's content: a line ends at CR LF, a lone CR or a lone LF; a break at the
// very end begins no further line. The breaks are not part of the lines; all other bytes are.
std::vector<std::string> SplitLines(std::string_view content);

}  // namespace tastenwerk
