// The buy list that a buy command holds: its items in buy order and the two options, read back
// from a command as the program writes it, in either game version's form.
#pragma once

#include "core/script/buy_command.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tastenwerk {

struct BuyList {
    std::vector<const CatalogueItem*> Items;  // rows of ItemCatalogue, in buy order
    bool FitSilencer = false;
    bool KnifeSwitch = false;  // the command ends with one of the knife pieces
};

// How the items of a row that buys several at once ("alle Granaten") come back: as that row,
// wherever the command holds what the row writes, or each as the row of its own.
enum class RowsOfSeveral { AsTheRow, AsTheirItems };

// True for a row that buys several items at once.
bool BuysSeveralItems(const CatalogueItem& row);

// The buy list of `command` when it is fragments of one game version's catalogue, the tail, then
// the silencer piece and a knife piece where it has them; nothing for any other command.
// Fragments are matched exactly, case and blanks included, as the game compares its commands.
std::optional<BuyList> ReadBuyCommand(std::string_view command,
                                      RowsOfSeveral several = RowsOfSeveral::AsTheRow);

}  // namespace tastenwerk
