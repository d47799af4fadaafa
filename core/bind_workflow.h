// "Script eintragen lassen": binds the chosen key to the buy script or to a chat line.
#pragma once

#include "core/file_system.h"
#include "core/program_state.h"
#include "core/user_choices.h"
#include "core/window_side.h"

namespace tastenwerk {

void EnterScript(ProgramState& state, const UserChoices& choices, WindowSide& windows);
void EnterScript(ProgramState& state, const UserChoices& choices, WindowSide& windows,
                 FileSystem& files);

}  // namespace tastenwerk
