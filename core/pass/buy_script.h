// The buy script of the main window's slots and options.
#pragma once

#include "core/game_reading/game_version.h"
#include "core/pass/program_state.h"
#include "core/pass/user_choices.h"
#include "core/script/buy_command.h"

#include <optional>
#include <string>
#include <string_view>

namespace tastenwerk {

// True when a slot holds, exactly, the label of an item that the game sells from 1.6 on only,
// in the windows' language.
bool ChoosesItemFromVersion16(const UserChoices& choices);

// Does a slot holding `text` count as empty: nothing, the "-" of an emptied slot, or the text a
// slot holds at the start (in any of the program's languages, so that one left from a change of
// language counts too).
bool IsEmptySlot(std::string_view text);

// What a buy script of the slots would do nothing with: the first slot text, in buy order, that
// is neither empty nor an item's label in the windows' language, typed by hand; none when every
// slot is empty or holds an item.
std::optional<std::string> SlotTextThatIsNoItem(const UserChoices& choices);

// Does any slot hold an item's label, in the windows' language.
bool ChoosesAnyItem(const UserChoices& choices);

// Appends the buy command for the current slots and options to state.Command, with the
// fragments for the game version; only the fragments differ between the versions. A slot adds
// the fragment of the item whose label, in the windows' language, it holds exactly.
void BuildBuyCommand(ProgramState& state, const UserChoices& choices,
                     GameVersion version = GameVersion::V1_3);

}  // namespace tastenwerk
