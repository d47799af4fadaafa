// Tells the two kinds of the game, and so the two namings of the keys, apart by the SDL2
// library beside the game's program.
#include "core/game_reading/key_names.h"

namespace tastenwerk {

GameKind ReadGameKind(FileSystem& files, const std::string& halfLifeFolder) {
    // The Windows game loads SDL2.dll beside hl.exe, the Linux game libSDL2-2.0.so.0 beside
    // hl_linux; a folder may hold the Windows game on Linux, under a compatibility layer.
    for (const char* library : {"SDL2.dll", "libSDL2-2.0.so.0"}) {
        if (files.Exists(HalfLifeFilePath(halfLifeFolder, library))) return GameKind::Today;
    }
    return GameKind::Older;
}

KeyNaming ReadKeyNaming(FileSystem& files, const std::string& halfLifeFolder) {
    return NamingOf(ReadGameKind(files, halfLifeFolder));
}

}  // namespace tastenwerk
