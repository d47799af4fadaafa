// The buy script of the main window's slots and options.
#pragma once

#include "core/game_reading/game_version.h"
#include "core/pass/program_state.h"
#include "core/pass/user_choices.h"
#include "core/script/buy_command.h"

namespace tastenwerk {

// True when a slot holds, exactly, the label of an item that the game sells from 1.6 on only,
// in the windows' language.
bool ChoosesItemFromVersion16(const UserChoices& choices);

// Appends the buy command for the current slots and options to state.Command, with the
// fragments for the game version; only the fragments differ between the versions. A slot adds
// the fragment of the item whose label, in the windows' language, it holds exactly.
void BuildBuyCommand(ProgramState& state, const UserChoices& choices,
                     GameVersion version = GameVersion::V1_3);

}  // namespace tastenwerk
