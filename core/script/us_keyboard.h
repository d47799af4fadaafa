// The choosable keys of the on-screen US keyboard.
#pragma once

#include "core/script/key_table.h"

#include <array>

namespace tastenwerk {

// The US keyboard at the German keyboard's places, Button2 to Button106, then the mouse keys,
// Button107 to Button111: each key's name is its caption, letters in lower case, named keys, the
// keypad and the mouse keys named as on the German one, in both games but for the keypad's "*"
// (KeyNameInGame). The US keyboard has keys at the places of the German Ö and Ä, and none at the
// place of the German <> key.
extern const std::array<KeyEntry, 90> UsKeyTable;

}  // namespace tastenwerk
