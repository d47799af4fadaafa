// "Taste freigeben": takes every bind and unbind of a key out of the files that the game runs at
// its start, so that the key is not bound at the next start, nor after the game has written
// config.cfg anew.
#pragma once

#include "core/pass/user_choices.h"
#include "core/pass/window_side.h"
#include "core/script/key_table.h"
#include "core/system/file_system.h"

namespace tastenwerk {

// Asks first; "Ja" runs a pass below the chosen game folder: refused while the game runs from
// it, every file to change checked before any is changed, each changed under its folder's lock.
// Neither the chosen key nor anything else in the windows changes.
void FreeKey(const KeyEntry& key, const UserChoices& choices, WindowSide& windows);
void FreeKey(const KeyEntry& key, const UserChoices& choices, WindowSide& windows,
             FileSystem& files);

}  // namespace tastenwerk
