// Remembers the chosen key for the next pass.
#include "core/pass/key_choice.h"

namespace tastenwerk {

std::string_view SelectKey(ProgramState& state, const KeyEntry& key) {
    state.ChosenKey = &key;
    state.BoundKey = key.KeyName;
    return key.DisplayLabel;
}

}  // namespace tastenwerk
