// The bind lines of the game's config.cfg: reading it, recognising a key's bind, rewriting it
// without the replaced lines and appending the new bind line.
#pragma once

#include "core/file_system.h"
#include "core/operation_result.h"
#include "core/program_state.h"
#include "core/user_choices.h"
#include "core/window_side.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tastenwerk {

// Does the line begin with `bind "` + key + `"`; nothing is trimmed, case counts.
bool LineHasBindFor(std::string_view line, std::string_view key);

// `bind "` + key + `" "` + command + `"`, without a line break.
std::string BindLine(std::string_view key, std::string_view command);

// Reads config.cfg into ConfigLines and ConfigLineCount; the file is never changed.
OperationResult LoadConfigLines(ProgramState& state, const UserChoices& choices, FileSystem& files);

// Writes config.cfg anew from the loaded lines, each ending with CR LF, leaving out line SkipLine
// and the lines in `replacedBefore` (numbers counted from 1, earlier replacements of this pass).
OperationResult RewriteConfigWithoutLine(const ProgramState& state,
                                         std::span<const std::int32_t> replacedBefore,
                                         const UserChoices& choices, FileSystem& files);

// Appends the bind line for BoundKey and Command (when Command is not empty) to the existing
// config.cfg, makes sure the alias block is in autoexec.cfg, then thanks the user.
OperationResult AppendBindLine(ProgramState& state, const UserChoices& choices, FileSystem& files,
                               WindowSide& windows);

}  // namespace tastenwerk
