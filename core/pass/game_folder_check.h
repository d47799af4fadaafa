// What the main window says about the game folder as it is typed, chosen or remembered.
#pragma once

#include "core/system/file_system.h"

#include <string>

namespace tastenwerk {

struct Language;

// The folder that a typed folder stands for: "~" (alone or before a separator) is `home`, the
// separators at its end go (but for a root: "/", "d:\"), and the game's cstrike folder itself
// stands for the folder above it.
std::string UnderstoodGameFolder(const std::string& typed, const std::string& home);

// What the folder (as understood) holds, in the language's words: "kein Ordner angegeben",
// "Ordner nicht gefunden", "kein cstrike-Ordner", "config.cfg fehlt: das Spiel einmal starten",
// or the game: "Counter-Strike 1.6, Steam-Ausgabe seit 2013", "Counter-Strike 1.5". Only reads;
// never fails.
std::string DescribeGameFolder(FileSystem& files, const std::string& folder,
                               const Language& language);
std::string DescribeGameFolder(const std::string& folder, const Language& language);

}  // namespace tastenwerk
