// The item catalogue and the buy command built from the seven slots and the two options.
#pragma once

#include "core/game_version.h"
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

// The slots' items with the fragments that walk the numbered buy menus (up to version 1.5).
extern const std::array<CatalogueItem, 32> ItemCatalogue;
// The same labels in the same order, each with the direct buy commands of version 1.6 and later.
extern const std::array<CatalogueItem, 32> DirectBuyCatalogue;

// The fixed pieces of a buy command: the tail after the items, then the silencer piece and one
// of the knife pieces when they are asked for.
inline constexpr std::string_view kTail = "zu; zu; zu; zu;";
inline constexpr std::string_view kSilencerPiece = " +attack2; wait; -attack2; wait;";
inline constexpr std::string_view kPrimaryKnifePiece =
    " slot3; wait; +attack; wait; -attack; wait; slot1;";
inline constexpr std::string_view kPistolKnifePiece =
    " slot3; wait; +attack; wait; -attack; wait; slot2;";
inline constexpr std::string_view kEquipmentKnifePiece =
    " slot3; wait; +attack; wait; -attack; wait; slot4;";

// Appends the buy command for the current slots and options to state.Command, with the
// fragments for the game version; only the fragments differ between the versions.
void BuildBuyCommand(ProgramState& state, const UserChoices& choices,
                     GameVersion version = GameVersion::V1_3);

}  // namespace tastenwerk
