// What each key does when the game next starts, as the files it runs at its start bind it.
#pragma once

#include "core/system/file_system.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tastenwerk {

struct KeyBindAtStart {
    bool Bound = false;   // false: never bound, or unbound again
    std::string Command;  // the bound command, 8-bit text as the file holds it
    std::string File;     // the file of the bind that counts, below cstrike/
};

// The bind of each of `keys` (the game's key names) after the game has run its start files:
// bind sets a key, unbind clears it, unbindall clears every key, and the last of them counts.
// Key names compare as the game compares them. Files that cannot be read count as empty; no
// file is written and nothing is shown.
std::vector<KeyBindAtStart> BindsAtStart(FileSystem& files, const std::string& gameFolder,
                                         std::span<const std::string_view> keys);

// A key that does something at the game's start: bound, to a command that is not empty (the game
// neither runs nor writes back an empty one).
bool BoundAtStart(const KeyBindAtStart& bind);

}  // namespace tastenwerk
