// The choice of a key on the key picker.
#pragma once

#include "core/pass/program_state.h"
#include "core/script/key_table.h"

#include <string_view>

namespace tastenwerk {

// Makes the key the chosen one, sets BoundKey to its name in the table and returns the display
// label, which becomes KeyLabel.
std::string_view SelectKey(ProgramState& state, const KeyEntry& key);

}  // namespace tastenwerk
