// "Script eintragen lassen": binds the chosen key to the buy script or to a chat line.
#pragma once

#include "core/pass/program_state.h"
#include "core/pass/user_choices.h"
#include "core/pass/window_side.h"
#include "core/system/file_system.h"

#include <cstddef>
#include <string_view>

namespace tastenwerk {

// The game reads at most this many bytes of a line of its files, the line's CR included.
inline constexpr std::size_t kGameLineLimit = 1023;

// The longest chat text that fits the game's line on any key: a bind line with a one-character
// key name and "say ". Longer keys and "say_team " leave less; the pass refuses what does not fit.
inline constexpr std::size_t kLongestChatText =
    kGameLineLimit - 1 - std::string_view("bind \"x\" \"say \"").size();

void EnterScript(ProgramState& state, const UserChoices& choices, WindowSide& windows);
void EnterScript(ProgramState& state, const UserChoices& choices, WindowSide& windows,
                 FileSystem& files);

}  // namespace tastenwerk
