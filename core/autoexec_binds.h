// Binds in the game's autoexec.cfg. The game runs autoexec.cfg after config.cfg, so a bind of a
// key there wins over the one in config.cfg.
#pragma once

#include "core/operation_result.h"
#include "core/system/file_system.h"
#include "core/user_choices.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tastenwerk {

// Does the line bind `key` as the game's console reads it: after any blanks the word "bind" in
// any case, then the key name, quoted or not, then a command. Key names of more than one
// character compare without regard to case, a single character exactly. Only a line that
// begins with the bind counts.
bool LineBindsKeyForGame(std::string_view line, std::string_view key);

// The lines of autoexec.cfg in the game folder; none when the file does not exist.
OperationResult LoadAutoexecLines(const UserChoices& choices, FileSystem& files,
                                  std::vector<std::string>& lines);

// Takes `line` out of autoexec.cfg in one step under the folder's lock, from the file as it is
// now: the one at `place` (counted from 0) if it is there, else the nearest equal line. Every
// other byte of the file stays. `removed` tells whether the line was still there.
OperationResult RemoveAutoexecLine(const UserChoices& choices, FileSystem& files,
                                   std::string_view line, std::size_t place, bool& removed);

}  // namespace tastenwerk
