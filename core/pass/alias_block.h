// The alias block in autoexec.cfg of the chosen game folder, and the key picker's preparation.
#pragma once

#include "core/file_changes/alias_lines.h"
#include "core/file_changes/operation_result.h"
#include "core/pass/program_state.h"
#include "core/pass/user_choices.h"
#include "core/pass/window_side.h"
#include "core/system/file_system.h"

namespace tastenwerk {

// Does a bind of this pass call the aliases: a buy script does, a chat line does not, so a chat
// pass neither writes nor needs autoexec.cfg.
bool NeedsAliasBlock(const UserChoices& choices);

// Sets AliasesPresent when autoexec.cfg in the game folder holds the marker line.
OperationResult DetectAliasBlock(ProgramState& state, const UserChoices& choices,
                                 FileSystem& files);

// Makes sure autoexec.cfg in the game folder holds the nine alias lines, adding only what is
// missing; sets AliasesPresent, whatever happens to the file.
OperationResult WriteAliasBlock(ProgramState& state, const UserChoices& choices, FileSystem& files);

// Tells, changing nothing, whether WriteAliasBlock could do its part now: when it would add
// lines, autoexec.cfg can be changed (or made) and the game reads it to its end. The failure is
// the one that the writing would meet.
OperationResult CheckAliasBlockCanBeWritten(const ProgramState& state, const UserChoices& choices,
                                            FileSystem& files);

// Runs when the key picker opens: deletes a stale script.dll and looks for the alias block.
void PrepareKeyPicker(ProgramState& state, const UserChoices& choices, WindowSide& windows);
void PrepareKeyPicker(ProgramState& state, const UserChoices& choices, WindowSide& windows,
                      FileSystem& files);

}  // namespace tastenwerk
