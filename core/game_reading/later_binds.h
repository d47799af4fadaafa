// Binds of a key in the files that the game runs after the binds of config.cfg: userconfig.cfg,
// autoexec.cfg and every file that an exec line runs. Such a bind wins over the one that the
// program writes into config.cfg, now or once the game has rewritten config.cfg.
#pragma once

#include "core/file_changes/operation_result.h"
#include "core/game_reading/game_commands.h"
#include "core/game_reading/game_start_files.h"
#include "core/system/file_system.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tastenwerk {

// The binds of a key in the start files other than config.cfg: bind and unbind alike.
struct LaterBinds {
    std::deque<StartFile> Files;    // every start file, in the order the game begins them
    std::vector<StartFile*> Order;  // the file of each bind, in the order the game runs them
};
LaterBinds FindLaterBinds(FileSystem& files, const std::string& gameFolder, std::string_view key);

// Does the command bind or unbind `key`.
bool CommandBindsKey(std::string_view command, std::string_view key);

// The first command in the part of `content` that the game reads that binds or unbinds `key`.
std::optional<GameCommand> FirstBindOfKey(std::string_view content, std::string_view key);

// `content` without the command, and without the ';' that joined it to the line's other
// commands, each of which keeps its bytes. A line left with nothing but blanks goes, with its
// line break.
std::string WithoutCommand(std::string_view content, const GameCommand& command);

// Takes the command out of the file at `path` in one step under its folder's lock, from the file
// as it is now. `expected` is the content in which the command was found: when the file still
// holds it, the command goes from its place; otherwise from the line of the same text nearest
// to its line, as the same command of that line, and from nowhere when there is no such line.
// `now` gets the file's content afterwards. A file that has gone has nothing to take out.
OperationResult RemoveCommand(FileSystem& files, const std::string& path, std::string_view expected,
                              const GameCommand& command, std::string& now);

}  // namespace tastenwerk
