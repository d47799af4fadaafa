// The choosable keys of the on-screen German keyboard.
#pragma once

#include "core/game_reading/key_names.h"

#include <array>
#include <span>
#include <string_view>

namespace tastenwerk {

// Button: the key picker's button name ("Button2"); Caption: its face; DisplayLabel: what the
// current-key display shows; KeyName: the game's bind name, as the games before their 2013 update
// name the key; PlaceName: where today's game names it otherwise, the name it gives that place of
// the keyboard, else empty (KeyNameInGame chooses between the two). Texts are
// UTF-8.
struct KeyEntry {
    std::string_view Button, Caption, DisplayLabel, KeyName;
    std::string_view PlaceName = {};
};

// The keys of the on-screen German keyboard, Button2 to Button106, then the mouse keys,
// Button107 to Button111.
extern const std::array<KeyEntry, 88> KeyTable;

// The keys of the German keyboard that only today's game binds, ö and ä on the blank Button51 and
// Button52: it names them by their place, as the US keyboard names it (; and '). The older game
// has no name for them (KeyName is empty), so they stay blank there.
extern const std::array<KeyEntry, 2> TodaysGameKeyTable;

// The row of a key picker button, or nullptr for a blank key: on the German keyboard, or on
// `keys`.
const KeyEntry* KeyForButton(std::string_view button);
const KeyEntry* KeyForButton(std::span<const KeyEntry> keys, std::string_view button);

// The name that a game of this naming gives the key.
inline std::string_view KeyNameInGame(const KeyEntry& key, KeyNaming naming) {
    return naming == KeyNaming::ByPlace && !key.PlaceName.empty() ? key.PlaceName : key.KeyName;
}

}  // namespace tastenwerk
