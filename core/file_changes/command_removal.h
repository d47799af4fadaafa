// Taking one command out of the text of a game file as the game reads it, every other byte kept.
#pragma once

#include "core/game_text/game_commands.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tastenwerk {

// The bytes from Start up to End.
struct ByteRange {
    std::size_t Start = 0;
    std::size_t End = 0;
};

// The line of `content` around byte `at` as the game reads lines: from the byte after the LF
// before it up to its own LF (not included), or the content's end.
ByteRange GameLineAround(std::string_view content, std::size_t at);

// The bytes of `content` that taking the command out removes: the command and the ';' that joined
// it to the other commands of its line (the one after it, or for the line's last command the one
// before it), or the whole line with its LF when nothing but blanks would be left of it. A CR
// before the LF stays with the break.
ByteRange CommandCut(std::string_view content, const GameCommand& command);

// `content` without the bytes that CommandCut names.
std::string WithoutCommand(std::string_view content, const GameCommand& command);

}  // namespace tastenwerk
