// The choosable keys of the on-screen US keyboard.
#pragma once

#include "core/script/key_table.h"

#include <array>

namespace tastenwerk {

// The US keyboard at the German keyboard's places: each key's name is its caption, letters in
// lower case, named keys and the keypad named as on the German one. The US keyboard has keys
// at the places of the German Ö and Ä, and none at the place of the German <> key.
extern const std::array<KeyEntry, 85> UsKeyTable;

}  // namespace tastenwerk
