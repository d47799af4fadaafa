// What each key does when the game next starts, as the files it runs at its start bind it.
#pragma once

#include "core/system/file_system.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tastenwerk {

struct KeyBindAtStart {
    // A bind that is the same at the next start and after the rewrite.
    KeyBindAtStart(bool bound = false, std::string command = {}, std::string file = {})
        : Bound(bound), Command(std::move(command)), File(std::move(file)) {}

    bool Bound = false;   // false: never bound, or unbound again
    std::string Command;  // the bound command, 8-bit text as the file holds it
    std::string File;     // the file of the bind that counts, below cstrike/
    // What the key does once the game has written config.cfg anew (it then ends with exec
    // userconfig.cfg, after every bind), set only where that differs from the next start: a bind
    // after config.cfg's exec line of userconfig.cfg, or userconfig.cfg that config.cfg does not
    // run yet.
    bool Differs = false;
    bool BoundAfterRewrite = false;
    std::string CommandAfterRewrite;
    std::string FileAfterRewrite;
};

// The bind of each of `keys` (the game's key names) after the game has run its start files at
// the next start, and where it differs, once the game has written config.cfg anew: bind sets a
// key, unbind clears it, unbindall clears every key, and the last of them counts.
// Key names compare as the game compares them. Files that cannot be read count as empty; no
// file is written and nothing is shown.
std::vector<KeyBindAtStart> BindsAtStart(FileSystem& files, const std::string& gameFolder,
                                         std::span<const std::string_view> keys);

// A key that does something at the game's start: bound, to a command that is not empty (the game
// neither runs nor writes back an empty one).
bool BoundAtStart(const KeyBindAtStart& bind);

// The bind once the game has written config.cfg anew, as a bind of its own.
KeyBindAtStart AfterRewrite(const KeyBindAtStart& bind);

}  // namespace tastenwerk
