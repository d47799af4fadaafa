// What each key of the key picker's keyboard does at the game's next start, as the chosen game
// folder binds it.
#pragma once

#include "core/game_reading/key_binds_at_start.h"
#include "core/language/key_bind_text.h"
#include "core/system/file_system.h"

#include <string>
#include <vector>

namespace tastenwerk {

struct Language;

// BindsAtStart for every key of the language's keyboard, in its order, each key under the name
// that the game in the folder gives it.
std::vector<KeyBindAtStart> KeyTableBinds(FileSystem& files, const std::string& gameFolder,
                                          const Language& language);

// DescribeKeyBind for every key of the language's keyboard (the German one when not given), in
// its order, each key under the name that the game in the folder gives it.
std::vector<std::string> KeyTableBindTexts(FileSystem& files, const std::string& gameFolder);
std::vector<std::string> KeyTableBindTexts(FileSystem& files, const std::string& gameFolder,
                                           const Language& language);

}  // namespace tastenwerk
