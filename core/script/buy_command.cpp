// Builds the buy command: one fragment per recognised slot, the tail, then the optional pieces.
#include "core/script/buy_command.h"

#include <algorithm>
#include <string>

namespace tastenwerk {

// Turns the texts of the seven slots into one console command, and tells whether a slot asks for
// an item of 1.6. The link between all parts is the row number: a slot's text is looked up in the
// caller's labels, and the row found there picks the fragment from one of two tables. A row that
// moves must therefore move in both tables and in each language's labels. The tables are constant
// and the functions keep no state. ReadBuyCommand takes the result apart from its end, so it
// relies on the order in which BuyCommand joins the pieces.
const std::array<CatalogueItem, kCatalogueSize> ItemCatalogue = {{
    {"11 USP", "buy; ms1; ms1; "},
    {"12 Glock 18", "buy; ms1; ms2; "},
    {"13 Desert", "buy; ms1; ms3; "},
    {"14 Sig p228", "buy; ms1; ms4; "},
    {"15 Doppel Baretta", "buy; ms1; ms5; "},
    {"16 Fiveseven", "buy; ms1; ms6; "},
    {"21 Gammel Shotgun", "buy; ms2; ms1; "},
    {"22 Shotgun", "buy; ms2; ms2; "},
    {"31 Mp5", "buy; ms3; ms1; "},
    {"32 TMP", "buy; ms3; ms2; "},
    {"33 P90", "buy; ms3; ms3; "},
    {"34 Mac10", "buy; ms3; ms4; "},
    {"35 Uzi (UMP)", "buy; ms3; ms5; "},
    {"41 AK", "buy; ms4; ms1; "},
    {"42 SIG Commando", "buy; ms4; ms2; "},
    {"43 M4A1", "buy; ms4; ms3; "},
    {"44 Steyr Aug", "buy; ms4; ms4; "},
    {"45 Steyr Scout", "buy; ms4; ms5; "},
    {"46 AWM", "buy; ms4; ms6; "},
    {"47 H&K G3", "buy; ms4; ms7; "},
    {"48 Sig SG 550", "buy; ms4; ms8; "},
    {"51 P\u00fcster", "buy; ms5; ms1; "},
    {"6 primary Ammo", "buy; ms6; "},
    {"7 secondary Ammo", "buy; ms7; "},
    {"81 Panzerung", "buy; ms8; ms1; "},
    {"82 Panzerung + Helm", "buy; ms8; ms2; "},
    {"83 Blendgranate", "buy; ms8; ms3; "},
    {"84 Granate", "buy; ms8; ms4; "},
    {"85 Rauchgranate", "buy; ms8; ms5; "},
    {"86 Defuse Kit", "buy; ms8; ms6; "},
    {"87 Nachtsichtger\u00e4t", "buy; ms8; ms7; "},
    {"alle Granaten", "buy; ms8; ms3; buy; ms8; ms3; buy; ms8; ms4; buy; ms8; ms5; "},
    // Sold from 1.6 on only; the older menus hold other items at these places.
    {"41 Galil (ab 1.6)", ""},
    {"41 Famas (ab 1.6)", ""},
    {"88 Schild (ab 1.6)", ""},
}};

// The direct commands compare case-sensitively in the game; they are all lower case.
const std::array<CatalogueItem, kCatalogueSize> DirectBuyCatalogue = {{
    {"11 USP", "usp; "},
    {"12 Glock 18", "glock; "},
    {"13 Desert", "deagle; "},
    {"14 Sig p228", "p228; "},
    {"15 Doppel Baretta", "elites; "},
    {"16 Fiveseven", "fn57; "},
    {"21 Gammel Shotgun", "m3; "},
    {"22 Shotgun", "xm1014; "},
    {"31 Mp5", "mp5; "},
    {"32 TMP", "tmp; "},
    {"33 P90", "p90; "},
    {"34 Mac10", "mac10; "},
    {"35 Uzi (UMP)", "ump45; "},
    {"41 AK", "ak47; "},
    {"42 SIG Commando", "sg552; "},
    {"43 M4A1", "m4a1; "},
    {"44 Steyr Aug", "aug; "},
    {"45 Steyr Scout", "scout; "},
    {"46 AWM", "awp; "},
    {"47 H&K G3", "g3sg1; "},
    {"48 Sig SG 550", "sg550; "},
    {"51 P\u00fcster", "m249; "},
    {"6 primary Ammo", "primammo; "},
    {"7 secondary Ammo", "secammo; "},
    {"81 Panzerung", "vest; "},
    {"82 Panzerung + Helm", "vesthelm; "},
    {"83 Blendgranate", "flash; "},
    {"84 Granate", "hegren; "},
    {"85 Rauchgranate", "sgren; "},
    {"86 Defuse Kit", "defuser; "},
    {"87 Nachtsichtger\u00e4t", "nvgs; "},
    {"alle Granaten", "flash; flash; hegren; sgren; "},
    {"41 Galil (ab 1.6)", "galil; "},
    {"41 Famas (ab 1.6)", "famas; "},
    {"88 Schild (ab 1.6)", "shield; "},
}};

namespace {

// The knife piece for the highest case that any slot's first character selects: primary
// weapons beat pistols, pistols beat equipment.
std::string_view KnifePiece(const std::array<std::string, 7>& slots) {
    // Looks at the first byte of each slot only. The test for an empty text has to come first,
    // since front() of an empty string is undefined.
    const auto anySlotStartsWith = [&slots](std::string_view firsts) {
        return std::any_of(slots.begin(), slots.end(), [firsts](const std::string& text) {
            return !text.empty() && firsts.find(text.front()) != std::string_view::npos;
        });
    };
    // With "11 USP" and "43 M4A1" chosen, the '4' decides here and the command ends on slot1;
    // asking for "1" first would end it on slot2.
    if (anySlotStartsWith("2345")) return kPrimaryKnifePiece;
    if (anySlotStartsWith("1")) return kPistolKnifePiece;
    // The 'a' stands for "alle Granaten", the one German label without a number.
    if (anySlotStartsWith("8a")) return kEquipmentKnifePiece;
    // Slots with ammunition alone ("6 primary Ammo") get here, so the knife option then adds
    // nothing.
    return {};
}

}  // namespace

bool ChoosesItemFromVersion16(const std::array<std::string, 7>& slots,
                              const ItemLabelList& labels) {
    for (std::size_t row = 0; row < kCatalogueSize; ++row) {
        // The empty fragment is what marks a row as new in 1.6; a text put there would make this
        // function pass over the item.
        if (ItemCatalogue[row].Fragment.empty() &&
            std::find(slots.begin(), slots.end(), labels[row]) != slots.end())
            return true;
    }
    return false;
}

std::string BuyCommand(const std::array<std::string, 7>& slots, const ItemLabelList& labels,
                       bool fitSilencer, bool knifeSwitch, GameVersion version) {
    // Every version other than V1_6 gets the menu fragments.
    const std::array<CatalogueItem, kCatalogueSize>& catalogue =
        version == GameVersion::V1_6 ? DirectBuyCatalogue : ItemCatalogue;
    std::string command;
    // Slot order is buy order, and an item chosen in two slots is bought twice. "43 M4A1" then "81
    // Panzerung" gives "m4a1; vest; " for 1.6 and "buy; ms4; ms3; buy; ms8; ms1; " otherwise.
    for (const std::string& text : slots) {
        const auto label = std::find(labels.begin(), labels.end(), text);
        // A text that is no label adds nothing and stops nothing.
        if (label != labels.end())
            command += catalogue[static_cast<std::size_t>(label - labels.begin())].Fragment;
    }
    // Added even when no slot gave a fragment. ReadBuyCommand strips knife piece, silencer piece
    // and tail in that order, so these three lines must keep theirs.
    command += kTail;
    if (fitSilencer) command += kSilencerPiece;
    if (knifeSwitch) command += KnifePiece(slots);
    return command;
}

}  // namespace tastenwerk
