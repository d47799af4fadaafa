// The bind lines of the chosen game folder's config.cfg: reading it, recognising a key's bind,
// taking a bind out and appending the new bind line.
#pragma once

#include "core/file_changes/config_file.h"
#include "core/file_changes/operation_result.h"
#include "core/pass/program_state.h"
#include "core/pass/user_choices.h"
#include "core/pass/window_side.h"
#include "core/system/file_system.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tastenwerk {

// Does the line begin with `bind "` + key + `"`; nothing is trimmed, case counts. The ';' key
// has two names, ";" and SEMICOLON: a line with either binds it.
bool LineHasBindFor(std::string_view line, std::string_view key);

// `bind "` + key + `" "` + command + `"`, without a line break.
std::string BindLine(std::string_view key, std::string_view command);

// Reads config.cfg into ConfigLines and ConfigLineCount; the file is never changed. A file that
// the game cannot read to its end fails, since a bind added to it would never count.
OperationResult LoadConfigLines(ProgramState& state, const UserChoices& choices, FileSystem& files);

// Whether the game begins a command at the start of loaded line `index` (counted from 0): a line
// that a lone CR joins to the one before it is part of that one's command, also of a comment,
// unless a ';' outside quotes or nothing but blanks come between.
bool LoadedLineBeginsCommand(const ProgramState& state, std::size_t index);

// The replacement of the bind on loaded line SkipLine, in one step under the folder's lock:
// config.cfg is read as it is now, and the bind command that begins that line (found by the
// line's text, nearest to its place) and the bind line this pass wrote before, if any, are taken
// out as the game reads them, each with the ';' that joined it to other commands; every other
// byte stays. The new bind line for BoundKey and Command (none for an empty Command) goes at the
// end as AppendBindLine puts it there, and the result replaces the file. A bind that has gone
// meanwhile leaves nothing to take out. As AppendBindLine, it makes sure of the alias block
// first and thanks the user last.
OperationResult ReplaceBindLine(ProgramState& state, ConfigEdits& edits, const UserChoices& choices,
                                FileSystem& files, WindowSide& windows);

// For a buy script makes sure the alias block is in autoexec.cfg, then appends the bind line for
// BoundKey and Command (when Command is not empty) to the existing config.cfg under the folder's
// lock, then thanks the user. The aliases go first, so that a failure in between leaves no bind
// that calls aliases which are not there.
OperationResult AppendBindLine(ProgramState& state, const UserChoices& choices, FileSystem& files,
                               WindowSide& windows);

// The same for another file of cstrike/, below it by `name`: the one whose unbindall would clear
// a bind in config.cfg. A file that the game cannot read to its end is not changed.
OperationResult AppendBindLineTo(ProgramState& state, const UserChoices& choices, FileSystem& files,
                                 WindowSide& windows, const std::string& name);

// The same, and the bind line at the end of config.cfg as well, with one thanks: for a config.cfg
// that does not run userconfig.cfg, where the bind after the unbindall of `name` counts only once
// the game has written config.cfg anew, and the one in config.cfg at the next start. Both files
// are checked before either is changed.
OperationResult AppendBindLineToBoth(ProgramState& state, const UserChoices& choices,
                                     FileSystem& files, WindowSide& windows,
                                     const std::string& name);

}  // namespace tastenwerk
