// What each key of the key picker's keyboard does at the game's next start, as the chosen game
// folder binds it.
#pragma once

#include "core/game_reading/key_binds_at_start.h"
#include "core/game_text/game_kind.h"
#include "core/language/key_bind_text.h"
#include "core/system/file_system.h"

#include <string>
#include <vector>

namespace tastenwerk {

struct Language;

// The kind of the game in the Half-Life folder, which decides the key picker's keys and how the
// binds' texts read.
GameKind GameOfFolder(FileSystem& files, const std::string& gameFolder);

// BindsAtStart for every key of the language's keyboard, in its order, each key under the name
// that the game in the folder gives it; for today's game the language's TodaysGameKeys follow.
std::vector<KeyBindAtStart> KeyTableBinds(FileSystem& files, const std::string& gameFolder,
                                          const Language& language);

// DescribeKeyBind for every key of KeyTableBinds (the German keyboard when not given), in its
// order, each read as the game in the folder reads it.
std::vector<std::string> KeyTableBindTexts(FileSystem& files, const std::string& gameFolder);
std::vector<std::string> KeyTableBindTexts(FileSystem& files, const std::string& gameFolder,
                                           const Language& language);

}  // namespace tastenwerk
