// What a key's bind at the game's next start does, in words for the user.
#pragma once

#include "core/game_reading/key_binds_at_start.h"
#include "core/game_text/game_kind.h"

#include <string>
#include <string_view>

namespace tastenwerk {

struct Language;

// What a key's bind does, in words for the user (UTF-8), in `language` (German when not given):
// "nicht belegt", "kauft ..." for a buy command as the program writes it, "sagt: ...", "sagt dem
// Team: ..." or "führt aus: ...", and " (aus NAME)" when the bind comes from a file other than
// config.cfg; where the key does another thing once the game has written config.cfg anew, both,
// "...; nachdem das Spiel config.cfg neu geschrieben hat: ...". The bound text is read as `game`
// reads it (the older game when not given): a chat text that today's server does not take as
// UTF-8 "sagt niemandem: ...".
std::string DescribeKeyBind(const KeyBindAtStart& bind);
std::string DescribeKeyBind(const KeyBindAtStart& bind, const Language& language,
                            GameKind game = GameKind::Older);

// Where the file of a bind stands in the line of DescribeKeyBindNow: the file a bind comes from
// (" (aus NAME)", for a question) or the one it was just written in (" (in NAME)", the thanks).
enum class BindFilePlace { From, In };

// What a key, by its display label, does now, as the second line of a box, in the words of its
// tool tip: "F1 führt jetzt aus: autobuy (aus config.cfg)", "F4 kauft jetzt: AK, Panzerung + Helm
// (in config.cfg)", "F2 ist jetzt nicht belegt"; the file is named for every bind.
// The bound text is read as `game` reads it, as for DescribeKeyBind.
std::string DescribeKeyBindNow(std::string_view keyLabel, const KeyBindAtStart& bind,
                               const Language& language, BindFilePlace place,
                               GameKind game = GameKind::Older);

}  // namespace tastenwerk
