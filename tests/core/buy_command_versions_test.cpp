// The buy fragments of every item for both game versions, and what stays the same between them.
#include "core/pass/buy_script.h"
#include "core/script/buy_command.h"
#include "tests/core/fixed_choices.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tastenwerk {
namespace {

using testing::FixedChoices;

// Each fragment ends in a blank, so the next fragment or the tail can follow it directly: "usp; "
// and "zu; zu; zu; zu;" give "usp; zu; zu; zu; zu;".
struct ItemCase {
    std::string label;
    // Empty for an item that only 1.6 sells; the command for 1.3 is then expected to be the bare
    // tail.
    std::string menus;   // up to version 1.5
    std::string direct;  // 1.6 and later
};

// The rows stand in the order of both catalogues, because the test below compares them by index; a
// new item has to be put in here at the same place.
const ItemCase kItems[] = {
    {"11 USP", "buy; ms1; ms1; ", "usp; "},
    {"12 Glock 18", "buy; ms1; ms2; ", "glock; "},
    {"13 Desert", "buy; ms1; ms3; ", "deagle; "},
    {"14 Sig p228", "buy; ms1; ms4; ", "p228; "},
    {"15 Doppel Baretta", "buy; ms1; ms5; ", "elites; "},
    {"16 Fiveseven", "buy; ms1; ms6; ", "fn57; "},
    {"21 Gammel Shotgun", "buy; ms2; ms1; ", "m3; "},
    {"22 Shotgun", "buy; ms2; ms2; ", "xm1014; "},
    {"31 Mp5", "buy; ms3; ms1; ", "mp5; "},
    {"32 TMP", "buy; ms3; ms2; ", "tmp; "},
    {"33 P90", "buy; ms3; ms3; ", "p90; "},
    {"34 Mac10", "buy; ms3; ms4; ", "mac10; "},
    {"35 Uzi (UMP)", "buy; ms3; ms5; ", "ump45; "},
    {"41 AK", "buy; ms4; ms1; ", "ak47; "},
    {"42 SIG Commando", "buy; ms4; ms2; ", "sg552; "},
    {"43 M4A1", "buy; ms4; ms3; ", "m4a1; "},
    {"44 Steyr Aug", "buy; ms4; ms4; ", "aug; "},
    {"45 Steyr Scout", "buy; ms4; ms5; ", "scout; "},
    {"46 AWM", "buy; ms4; ms6; ", "awp; "},
    {"47 H&K G3", "buy; ms4; ms7; ", "g3sg1; "},
    {"48 Sig SG 550", "buy; ms4; ms8; ", "sg550; "},
    {"51 P\u00fcster", "buy; ms5; ms1; ", "m249; "},
    {"6 primary Ammo", "buy; ms6; ", "primammo; "},
    {"7 secondary Ammo", "buy; ms7; ", "secammo; "},
    {"81 Panzerung", "buy; ms8; ms1; ", "vest; "},
    {"82 Panzerung + Helm", "buy; ms8; ms2; ", "vesthelm; "},
    {"83 Blendgranate", "buy; ms8; ms3; ", "flash; "},
    {"84 Granate", "buy; ms8; ms4; ", "hegren; "},
    {"85 Rauchgranate", "buy; ms8; ms5; ", "sgren; "},
    {"86 Defuse Kit", "buy; ms8; ms6; ", "defuser; "},
    {"87 Nachtsichtger\u00e4t", "buy; ms8; ms7; ", "nvgs; "},
    {"alle Granaten", "buy; ms8; ms3; buy; ms8; ms3; buy; ms8; ms4; buy; ms8; ms5; ",
     "flash; flash; hegren; sgren; "},
    // Their numbers are their places in 1.6's menus; the older menus hold other items there.
    {"41 Galil (ab 1.6)", "", "galil; "},
    {"41 Famas (ab 1.6)", "", "famas; "},
    {"88 Schild (ab 1.6)", "", "shield; "},
};

// Starts from a fresh ProgramState on each call, so nothing of a command built earlier can reach
// the one compared.
std::string Build(const FixedChoices& choices, GameVersion version) {
    ProgramState state;
    BuildBuyCommand(state, choices, version);
    return state.Command;
}

// Each item alone in a slot, once for each version; the call without a version is 1.3's.
TEST(BuyCommandVersions, EveryItemBuysWithTheFragmentOfItsVersion) {
    // Stops the build when the catalogue and this table differ in length, as the loop uses the
    // same n for both.
    static_assert(std::size(kItems) == ItemCatalogue.size());
    for (std::size_t n = 0; n < std::size(kItems); ++n) {
        const ItemCase& item = kItems[n];
        SCOPED_TRACE(item.label);
        EXPECT_EQ(ItemCatalogue[n].Label, item.label);
        EXPECT_EQ(DirectBuyCatalogue[n].Label, item.label);
        FixedChoices choices;
        // Only the first slot is set; the others keep what FixedChoices gives them, which must add
        // nothing for the expected strings to hold.
        choices.Slots[0] = item.label;
        EXPECT_EQ(Build(choices, GameVersion::V1_3), item.menus + "zu; zu; zu; zu;");
        EXPECT_EQ(Build(choices, GameVersion::V1_6), item.direct + "zu; zu; zu; zu;");
        ProgramState seeded;
        BuildBuyCommand(seeded, choices);
        EXPECT_EQ(seeded.Command, item.menus + "zu; zu; zu; zu;");
    }
}

// Slot order, exact labels, the tail and the two options work as for 1.3; only the fragments
// change.
TEST(BuyCommandVersions, DirectCommandsKeepOrderTailAndPieces) {
    FixedChoices choices;
    // Seven texts give five fragments: "43 m4a1" differs in case and "84 Granate " ends in a
    // blank, so neither names an item and both drop out without a gap.
    choices.Slots = {"12 Glock 18",  "43 M4A1",    "43 m4a1",    "7 secondary Ammo",
                     "81 Panzerung", "84 Granate", "84 Granate "};
    choices.Knife = choices.Silencer = true;
    // The silencer piece follows the tail and the knife piece comes last. It ends in slot1 because
    // of the rifle, though a pistol stands before it and equipment after it.
    EXPECT_EQ(Build(choices, GameVersion::V1_6),
              "glock; m4a1; secammo; vest; hegren; zu; zu; zu; zu; +attack2; wait; -attack2; "
              "wait; slot3; wait; +attack; wait; -attack; wait; slot1;");

    FixedChoices road;
    road.Slots[0] = "43 M4A1";
    road.Slots[1] = "82 Panzerung + Helm";
    // One slot may give several commands: this one adds four. With both options unset the command
    // ends at the tail.
    road.Slots[2] = "alle Granaten";
    EXPECT_EQ(Build(road, GameVersion::V1_6),
              "m4a1; vesthelm; flash; flash; hegren; sgren; zu; zu; zu; zu;");
}

// The knife goes to the piece the first character of the label selects: the rifles are primary
// weapons, the shield is equipment.
TEST(BuyCommandVersions, ItemsOfVersion16TakeTheKnifePieceOfTheirMenu) {
    // Stops before the number, so that each case adds the slot it expects, and starts with the
    // blank that parts it from the tail.
    const std::string knife = " slot3; wait; +attack; wait; -attack; wait; slot";
    struct Case {
        std::vector<std::string> slots;
        std::string expected;
    };
    // The shield alone ends in slot4; with the USP after it the piece is slot2, with the Famas
    // slot1. In these cases equipment decides only when no weapon is chosen.
    const Case cases[] = {
        {{"41 Galil (ab 1.6)"}, "galil; zu; zu; zu; zu;" + knife + "1;"},
        {{"41 Famas (ab 1.6)"}, "famas; zu; zu; zu; zu;" + knife + "1;"},
        {{"88 Schild (ab 1.6)"}, "shield; zu; zu; zu; zu;" + knife + "4;"},
        {{"88 Schild (ab 1.6)", "11 USP"}, "shield; usp; zu; zu; zu; zu;" + knife + "2;"},
        {{"88 Schild (ab 1.6)", "41 Famas (ab 1.6)"},
         "shield; famas; zu; zu; zu; zu;" + knife + "1;"},
    };
    for (const Case& c : cases) {
        FixedChoices choices;
        std::copy(c.slots.begin(), c.slots.end(), choices.Slots.begin());
        choices.Knife = true;
        EXPECT_EQ(Build(choices, GameVersion::V1_6), c.expected);
    }
}

// Only the exact labels of the three count, in any slot.
TEST(BuyCommandVersions, TheItemsOfVersion16AreToldByTheirExactLabel) {
    struct Case {
        std::string text;
        std::size_t slot;
        bool from16;
    };
    // "41 AK" shares its number with the Galil and the Famas, so the number can't tell them apart.
    // Slots 3 and 6 show that the search goes on past the first slot, up to the last.
    const Case cases[] = {
        {"41 Galil (ab 1.6)", 0, true},
        {"41 Famas (ab 1.6)", 3, true},
        {"88 Schild (ab 1.6)", 6, true},
        {"88 schild (ab 1.6)", 0, false},
        {"41 Galil (ab 1.6) ", 0, false},
        {"41 Galil", 0, false},
        {"41 AK", 0, false},
        {"alle Granaten", 6, false},
    };
    for (const Case& c : cases) {
        FixedChoices choices;
        choices.Slots[c.slot] = c.text;
        EXPECT_EQ(ChoosesItemFromVersion16(choices), c.from16) << c.text;
    }
}

}  // namespace
}  // namespace tastenwerk
