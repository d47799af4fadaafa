// The two kinds of the game, which read their files and take chat text differently.
#pragma once

namespace tastenwerk {

enum class GameKind {
    Older,  // the builds before the 2013 update
    Today,  // the builds since the 2013 update, which ship SDL2 beside the game's program
};

}  // namespace tastenwerk
