// Taking one command out of a game file on disk, also when another program changed the file
// since the command was found.
#pragma once

#include "core/file_changes/operation_result.h"
#include "core/game_text/game_commands.h"
#include "core/system/file_system.h"

#include <string>
#include <string_view>

namespace tastenwerk {

// Takes the command out of the file at `path` in one step under its folder's lock, from the file
// as it is now. `expected` is the content in which the command was found: when the file still
// holds it, the command goes from its place; otherwise from the line of the same text nearest
// to its line, as the same command of that line, and from nowhere when there is no such line.
// `now` gets the file's content afterwards. A file that has gone has nothing to take out; one that
// the game no longer reads to its end is not changed.
OperationResult RemoveCommand(FileSystem& files, const std::string& path, std::string_view expected,
                              const GameCommand& command, std::string& now);

}  // namespace tastenwerk
