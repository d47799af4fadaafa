// Which name a key has in the game installed in a Half-Life folder. The key table holds the names
// of the games from before the 2013 update. Today's game, the builds that ship SDL2, takes every
// key by its place on the keyboard and names it as a US keyboard names that place: letters,
// digits of the keypad, named keys and the mouse keys keep their names, seven keys of the German
// keyboard get others, so that their table names would bind another key or none.
#pragma once

#include "core/system/file_system.h"

#include <string>

namespace tastenwerk {

enum class KeyNaming {
    Table,    // the table's names, for the games before the 2013 update
    ByPlace,  // the names by place, for today's game
};

// The naming of the game in `halfLifeFolder` (as typed): ByPlace when the folder holds SDL2
// beside the game's program, SDL2.dll or libSDL2-2.0.so.0 (on Windows in any letter case, as the
// system finds files), else Table. Asks only whether the files exist: never fails, never asks
// the user.
KeyNaming ReadKeyNaming(FileSystem& files, const std::string& halfLifeFolder);

}  // namespace tastenwerk
