// Finding a line again by its text in a file that another program may have changed meanwhile.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace tastenwerk {

// Where the lines of a file end: at every LF, as the game cuts its commands, or by the line
// rule of the files the program writes (CR LF, a lone CR or a lone LF).
enum class LineBreaks { Lf, LineRule };

// The line of `content` whose text is `text`, nearest to line `place` (counted from 0; the earlier
// of two as near), by the byte where it begins; never the one that begins at `except`.
std::optional<std::size_t> NearestLine(std::string_view content, std::string_view text,
                                       std::size_t place, LineBreaks breaks,
                                       std::optional<std::size_t> except = std::nullopt);

}  // namespace tastenwerk
