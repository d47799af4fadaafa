// The item catalogue and the buy command built from the seven slots and the two options.
#pragma once

#include "core/program_state.h"
#include "core/user_choices.h"

#include <array>
#include <string_view>

namespace tastenwerk {

// One item of the slots' drop-down lists: its label (UTF-8) and the buy fragment it adds.
struct CatalogueItem {
    std::string_view Label;
    std::string_view Fragment;
};

extern const std::array<CatalogueItem, 32> ItemCatalogue;

// Appends the buy command for the current slots and options to state.Command.
void BuildBuyCommand(ProgramState& state, const UserChoices& choices);

}  // namespace tastenwerk
