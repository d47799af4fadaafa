// The bind lines of the game's config.cfg: reading it, recognising a key's bind, rewriting it
// without the replaced lines and appending the new bind line.
#pragma once

#include "core/file_changes/operation_result.h"
#include "core/pass/program_state.h"
#include "core/pass/user_choices.h"
#include "core/pass/window_side.h"
#include "core/system/file_system.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tastenwerk {

// Does the line begin with `bind "` + key + `"`; nothing is trimmed, case counts.
bool LineHasBindFor(std::string_view line, std::string_view key);

// `bind "` + key + `" "` + command + `"`, without a line break.
std::string BindLine(std::string_view key, std::string_view command);

// Reads config.cfg into ConfigLines and ConfigLineCount; the file is never changed. A file that
// the game cannot read to its end fails, since a bind added to it would never count.
OperationResult LoadConfigLines(ProgramState& state, const UserChoices& choices, FileSystem& files);

// What one pass has changed in config.cfg so far, to find lines at their place afterwards.
struct ConfigEdits {
    std::int32_t Taken = 0;               // loaded lines that this pass took out of the file
    std::vector<std::size_t> TakenLines;  // which ones: indices into ConfigLines, ascending
    std::string OwnBindLine;              // the bind line this pass wrote last; empty for none
    std::size_t OwnBindPlace = 0;         // its line number in the file it wrote, counted from 0
};

// The replacement of loaded line SkipLine, in one step under the folder's lock: config.cfg is
// read as it is now, and the line (found by its text, at its place if it is still there), the
// bind line this pass wrote before, if any, and nothing else are taken out; the new bind line
// for BoundKey and Command (none for an empty Command) goes at the end, every line ends with
// CR LF, and the result replaces the file. A line that has gone meanwhile leaves nothing to
// take out. As AppendBindLine, it makes sure of the alias block first and thanks the user last.
OperationResult ReplaceBindLine(ProgramState& state, ConfigEdits& edits, const UserChoices& choices,
                                FileSystem& files, WindowSide& windows);

// Makes sure the alias block is in autoexec.cfg, then appends the bind line for BoundKey and
// Command (when Command is not empty) to the existing config.cfg under the folder's lock, then
// thanks the user. The aliases go first, so that a failure in between leaves no bind that
// calls aliases which are not there.
OperationResult AppendBindLine(ProgramState& state, const UserChoices& choices, FileSystem& files,
                               WindowSide& windows);

}  // namespace tastenwerk
