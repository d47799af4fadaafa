// What a key's bind at the game's next start does, in words for the user.
#pragma once

#include "core/game_reading/key_binds_at_start.h"

#include <string>

namespace tastenwerk {

struct Language;

// What a key's bind does, in words for the user (UTF-8), in `language` (German when not given):
// "nicht belegt", "kauft ..." for a buy command as the program writes it, "sagt: ...", "sagt dem
// Team: ..." or "führt aus: ...", and " (aus NAME)" when the bind comes from a file other than
// config.cfg.
std::string DescribeKeyBind(const KeyBindAtStart& bind);
std::string DescribeKeyBind(const KeyBindAtStart& bind, const Language& language);

}  // namespace tastenwerk
