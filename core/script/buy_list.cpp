// Takes a buy command apart into the catalogue rows and the options that give it.
#include "core/script/buy_list.h"

namespace tastenwerk {
namespace {

// The rows whose fragments make up `fragments`, with `catalogue`'s fragments; at each place the
// longest fragment that matches, so that a row of several items wins over its first item.
std::optional<std::vector<const CatalogueItem*>> RowsOf(
    std::string_view fragments, const std::array<CatalogueItem, kCatalogueSize>& catalogue,
    RowsOfSeveral several) {
    std::vector<const CatalogueItem*> rows;
    while (!fragments.empty()) {
        std::size_t best = catalogue.size();
        for (std::size_t row = 0; row < catalogue.size(); ++row) {
            const CatalogueItem& item = catalogue[row];
            if (item.Fragment.empty() || !fragments.starts_with(item.Fragment)) continue;
            if (several == RowsOfSeveral::AsTheirItems && BuysSeveralItems(item)) continue;
            if (best == catalogue.size() || item.Fragment.size() > catalogue[best].Fragment.size())
                best = row;
        }
        if (best == catalogue.size()) return std::nullopt;
        // Both catalogues hold the same labels in the same order.
        rows.push_back(&ItemCatalogue[best]);
        fragments.remove_prefix(catalogue[best].Fragment.size());
    }
    return rows;
}

}  // namespace

bool BuysSeveralItems(const CatalogueItem& row) {
    // The numbered rows are single items, their numbers their places in the buy menus.
    return row.Label.empty() || row.Label[0] < '0' || row.Label[0] > '9';
}

std::optional<BuyList> ReadBuyCommand(std::string_view command, RowsOfSeveral several) {
    BuyList list;
    for (std::string_view knife : {kPrimaryKnifePiece, kPistolKnifePiece, kEquipmentKnifePiece}) {
        if (command.ends_with(knife)) {
            command.remove_suffix(knife.size());
            list.KnifeSwitch = true;
            break;
        }
    }
    if (command.ends_with(kSilencerPiece)) {
        command.remove_suffix(kSilencerPiece.size());
        list.FitSilencer = true;
    }
    if (!command.ends_with(kTail)) return std::nullopt;
    command.remove_suffix(kTail.size());
    std::optional<std::vector<const CatalogueItem*>> rows = RowsOf(command, ItemCatalogue, several);
    if (!rows) rows = RowsOf(command, DirectBuyCatalogue, several);
    if (!rows) return std::nullopt;
    list.Items = std::move(*rows);
    return list;
}

}  // namespace tastenwerk
