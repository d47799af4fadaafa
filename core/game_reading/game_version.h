// Which version of the game a folder holds, as the version line of its cstrike/liblist.gam
// tells it. The version decides how a buy command buys.
#pragma once

#include "core/system/file_system.h"

#include <string>
#include <string_view>

namespace tastenwerk {

enum class GameVersion {
    V1_3,  // up to 1.5: the numbered buy menus, walked with "buy" and the ms aliases
    V1_6,  // 1.6 and later: one direct buy command per item
};

// The version a liblist.gam names. Its version line is the first line whose first word is
// "version" in any case; the value is the second word, with or without double quotes, and must
// be numbers joined by single dots ("1.6", "1.6.1", "1.10", "2"). Blanks and tabs around the
// words, a "//" comment after them and a leading byte order mark do not count. V1_6 for 1.6
// and every later version; V1_3 for earlier ones, for a value that is no version, and when no
// line names one.
GameVersion GameVersionOfLiblist(std::string_view content);

// The version of the game in `folder` (as typed), from folder/cstrike/liblist.gam. A missing
// file, or one that cannot be opened or read, gives V1_3: this never fails and never asks.
GameVersion ReadGameVersion(FileSystem& files, const std::string& folder);

// The value of the version line of a liblist.gam as it stands ("1.6", "1.5"), read as
// GameVersionOfLiblist reads it; empty when no line names a version or its value is no version.
std::string VersionNameOfLiblist(std::string_view content);

// The same from folder/cstrike/liblist.gam; empty also when it is missing or cannot be read.
std::string ReadVersionName(FileSystem& files, const std::string& folder);

}  // namespace tastenwerk
