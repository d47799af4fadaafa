// "Script eintragen lassen": binds the chosen key to the buy script or to a chat line.
#pragma once

#include "core/game_reading/game_commands.h"
#include "core/pass/program_state.h"
#include "core/pass/user_choices.h"
#include "core/pass/window_side.h"
#include "core/system/file_system.h"

#include <cstddef>
#include <string_view>

namespace tastenwerk {

// The longest chat texts that the game binds: the bound command is one word of its console, which
// takes no longer word, and holds "say " or "say_team " before the text. The pass refuses more.
inline constexpr std::size_t kLongestChatText = kLongestGameWord - std::string_view("say ").size();
inline constexpr std::size_t kLongestTeamChatText =
    kLongestGameWord - std::string_view("say_team ").size();

void EnterScript(ProgramState& state, const UserChoices& choices, WindowSide& windows);
void EnterScript(ProgramState& state, const UserChoices& choices, WindowSide& windows,
                 FileSystem& files);

}  // namespace tastenwerk
