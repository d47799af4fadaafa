// The item catalogue and the buy command built from the seven slots and the two options.
#pragma once

#include "core/game_reading/game_version.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tastenwerk {

// One item of the slots' drop-down lists: its German label (UTF-8) and the buy fragment it
// adds. Each language names the rows in its own words (Language::ItemLabels).
struct CatalogueItem {
    std::string_view Label;
    std::string_view Fragment;
};

// How many items the slots offer: those of every version, then those that 1.6 added.
inline constexpr std::size_t kCatalogueSize = 35;

// The slots' items with the fragments that walk the numbered buy menus (up to version 1.5).
// The items that only 1.6 sells have an empty fragment here: their numbers are their places in
// 1.6's menus, which in the older menus hold other items.
extern const std::array<CatalogueItem, kCatalogueSize> ItemCatalogue;
// The same labels in the same order, each with the direct buy commands of version 1.6 and later.
extern const std::array<CatalogueItem, kCatalogueSize> DirectBuyCatalogue;

// The labels of the catalogue's rows in one language, in the catalogue's order.
using ItemLabelList = std::array<std::string_view, kCatalogueSize>;

// True when a slot holds, exactly, one of `labels` of an item that the game sells from 1.6 on
// only.
bool ChoosesItemFromVersion16(const std::array<std::string, 7>& slots, const ItemLabelList& labels);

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

// The buy command for the slots (slot 1 first) and the two options, with the fragments for the
// game version; only the fragments differ between the versions. A slot adds the fragment of the
// item whose label among `labels` it holds exactly.
std::string BuyCommand(const std::array<std::string, 7>& slots, const ItemLabelList& labels,
                       bool fitSilencer, bool knifeSwitch, GameVersion version);

}  // namespace tastenwerk
