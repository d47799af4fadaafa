// Which kind of game a Half-Life folder holds, and so which name a key has in it. The key table
// holds the names of the games from before the 2013 update. Today's game, the builds that ship
// SDL2, takes every key by its place on the keyboard and names it as a US keyboard names that
// place: letters, digits of the keypad, named keys and the mouse keys keep their names, seven keys
// of the German keyboard get others, so that their table names would bind another key or none.
#pragma once

#include "core/game_text/game_kind.h"
#include "core/system/file_system.h"

#include <string>

namespace tastenwerk {

enum class KeyNaming {
    Table,    // the table's names, for the games before the 2013 update
    ByPlace,  // the names by place, for today's game
};

// The kind of the game in `halfLifeFolder` (as typed): Today when the folder holds SDL2 beside
// the game's program, SDL2.dll or libSDL2-2.0.so.0 (on Windows in any letter case, as the system
// finds files), else Older. Asks only whether the files exist: never fails, never asks the user.
GameKind ReadGameKind(FileSystem& files, const std::string& halfLifeFolder);

// The naming of a game of this kind: ByPlace for today's game, else Table.
inline KeyNaming NamingOf(GameKind kind) {
    return kind == GameKind::Today ? KeyNaming::ByPlace : KeyNaming::Table;
}

// The naming of the game in `halfLifeFolder`.
KeyNaming ReadKeyNaming(FileSystem& files, const std::string& halfLifeFolder);

}  // namespace tastenwerk
