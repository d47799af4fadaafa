// The choosable keys of the on-screen German keyboard.
#pragma once

#include "core/pass/program_state.h"

#include <array>
#include <string_view>

namespace tastenwerk {

// Button: the key picker's button name ("Button2"); Caption: its face; DisplayLabel: what the
// current-key display shows; KeyName: the game's bind name. Texts are UTF-8.
struct KeyEntry {
    std::string_view Button, Caption, DisplayLabel, KeyName;
};

extern const std::array<KeyEntry, 83> KeyTable;

// The row of a key picker button, or nullptr for a blank key.
const KeyEntry* KeyForButton(std::string_view button);

// Sets BoundKey to the key's name and returns the display label, which becomes KeyLabel.
std::string_view SelectKey(ProgramState& state, const KeyEntry& key);

}  // namespace tastenwerk
