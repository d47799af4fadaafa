// The nine alias lines in autoexec.cfg that the buy commands call, and the stale script.dll.
#pragma once

#include "core/file_system.h"
#include "core/program_state.h"
#include "core/user_choices.h"
#include "core/window_side.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tastenwerk {

extern const std::array<std::string_view, 9> AliasBlock;  // AliasBlock[0] is the marker line

// The text of a failed operation, without the closing period.
struct Failure {
    std::string Text;
};
using OperationResult = std::optional<Failure>;  // empty on success

// Sets AliasesPresent when autoexec.cfg in `folder` holds the marker line.
OperationResult DetectAliasBlock(ProgramState& state, const std::string& folder, FileSystem& files);

// Makes sure autoexec.cfg in `folder` holds the nine alias lines, adding only what is missing.
OperationResult WriteAliasBlock(ProgramState& state, const std::string& folder, FileSystem& files);

// Runs when the key picker opens: deletes a stale script.dll and looks for the alias block.
void PrepareKeyPicker(ProgramState& state, const UserChoices& choices, WindowSide& windows);
void PrepareKeyPicker(ProgramState& state, const UserChoices& choices, WindowSide& windows,
                      FileSystem& files);

}  // namespace tastenwerk
