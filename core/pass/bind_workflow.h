// "Script eintragen lassen": binds the chosen key to the buy script or to a chat line.
#pragma once

#include "core/pass/program_state.h"
#include "core/pass/user_choices.h"
#include "core/pass/window_side.h"
#include "core/system/file_system.h"

namespace tastenwerk {

void EnterScript(ProgramState& state, const UserChoices& choices, WindowSide& windows);
void EnterScript(ProgramState& state, const UserChoices& choices, WindowSide& windows,
                 FileSystem& files);

}  // namespace tastenwerk
