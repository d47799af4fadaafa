/*
 * Checks the text that BuildBuyCommand writes into ProgramState::Command for given slot labels and
 * the knife and silencer options. Table rows flow through one parameterized test, which copies a
 * row into a FixedChoices, builds into a fresh ProgramState and compares the whole string.
 * Separate tests cover the longest command and repeated calls on one state. The last test checks
 * the catalogue's fragments, from which the expected commands are made up.
 */
#include "core/script/buy_command.h"

#include "core/pass/buy_script.h"
#include "tests/core/fixed_choices.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace tastenwerk {
namespace {

using testing::FixedChoices;

struct BuyCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // characters that GoogleTest accepts there, hence no blanks.
    const char* name;
    std::vector<std::string> slots;  // from slot 1; the others keep their initial text
    // On is a request, not a promise: with nothing chosen, or only ammunition, the command gets no
    // knife part.
    bool knife;
    bool silencer;
    std::string expected;
};

// A failing case reads as what it chose, not as a dump of its bytes.
void PrintTo(const BuyCase& c, std::ostream* out) {
    *out << c.name << ": slots {";
    // The quotes make a trailing blank visible, as in "43 M4A1 ", which matches no label.
    for (std::size_t i = 0; i < c.slots.size(); ++i)
        *out << (i ? ", \"" : "\"") << c.slots[i] << '"';
    *out << "}, knife " << (c.knife ? "on" : "off") << ", silencer " << (c.silencer ? "on" : "off");
}

class BuyCommandTest : public ::testing::TestWithParam<BuyCase> {};

TEST_P(BuyCommandTest, BuildsTheExactCommand) {
    const BuyCase& c = GetParam();
    FixedChoices choices;
    // A row may list at most as many labels as there are slots, seven, since nothing here checks
    // the index.
    for (std::size_t i = 0; i < c.slots.size(); ++i) choices.Slots[i] = c.slots[i];
    choices.Knife = c.knife;
    choices.Silencer = c.silencer;
    ProgramState state;
    BuildBuyCommand(state, choices);
    // Compares every character, so blanks count too: the command ends in ";" without a blank after
    // it.
    EXPECT_EQ(state.Command, c.expected);
}

// Stops before the digit of the weapon to return to; a row adds "1;" for a primary weapon, "2;"
// for a pistol or "4;" for equipment. The leading blank separates it from the preceding "zu;" or
// "wait;".
const std::string kKnife = " slot3; wait; +attack; wait; -attack; wait; slot";

// Purchases come in slot order, then four "zu;", then the silencer part, then the knife part. The
// final digit goes by rank, not by slot: a USP in slot 1 and an M4A1 in slot 7 give "slot1;", and
// a USP with grenades gives "slot2;".
INSTANTIATE_TEST_SUITE_P(
    Examples, BuyCommandTest,
    ::testing::Values(
        BuyCase{"RifleArmourGrenades",
                {"43 M4A1", "82 Panzerung + Helm", "alle Granaten"},
                false,
                false,
                "buy; ms4; ms3; buy; ms8; ms2; buy; ms8; ms3; buy; ms8; ms3; buy; ms8; ms4; buy; "
                "ms8; ms5; zu; zu; zu; zu;"},
        BuyCase{"BothOptions",
                {"12 Glock 18", "43 M4A1", "7 secondary Ammo", "81 Panzerung"},
                true,
                true,
                "buy; ms1; ms2; buy; ms4; ms3; buy; ms7; buy; ms8; ms1; zu; zu; zu; zu; +attack2; "
                "wait; -attack2; wait;" +
                    kKnife + "1;"},
        BuyCase{"PistolKnifeAfterDash",
                {"11 USP", "alle Granaten", "-"},
                true,
                false,
                "buy; ms1; ms1; buy; ms8; ms3; buy; ms8; ms3; buy; ms8; ms4; buy; ms8; ms5; zu; "
                "zu; zu; zu;" +
                    kKnife + "2;"},
        BuyCase{"NothingChosen", {}, false, false, "zu; zu; zu; zu;"},
        BuyCase{"NothingChosenKnifeOn", {}, true, false, "zu; zu; zu; zu;"},
        BuyCase{"AmmoSelectsNoKnife", {"6 primary Ammo"}, true, false, "buy; ms6; zu; zu; zu; zu;"},
        BuyCase{"SameLabelTwice",
                {"84 Granate", "84 Granate"},
                false,
                false,
                "buy; ms8; ms4; buy; ms8; ms4; zu; zu; zu; zu;"},
        BuyCase{"LowerCaseOrTrailingBlankIsNoLabel",
                {"43 m4a1", "43 M4A1 "},
                false,
                false,
                "zu; zu; zu; zu;"},
        BuyCase{
            "TypedDigitSelectsPrimaryKnife", {"3"}, true, false, "zu; zu; zu; zu;" + kKnife + "1;"},
        BuyCase{"PrimaryWinsWhateverTheOrder",
                {"11 USP", "-", "-", "-", "-", "-", "43 M4A1"},
                true,
                false,
                "buy; ms1; ms1; buy; ms4; ms3; zu; zu; zu; zu;" + kKnife + "1;"},
        BuyCase{"EquipmentKnife",
                {"86 Defuse Kit", "87 Nachtsichtger\u00e4t"},
                true,
                false,
                "buy; ms8; ms6; buy; ms8; ms7; zu; zu; zu; zu;" + kKnife + "4;"},
        BuyCase{"SilencerWithoutRifle",
                {"51 P\u00fcster"},
                false,
                true,
                "buy; ms5; ms1; zu; zu; zu; zu; +attack2; wait; -attack2; wait;"},
        BuyCase{"EmptySlotTakesNoPart",
                {"", "7 secondary Ammo"},
                true,
                false,
                "buy; ms7; zu; zu; zu; zu;"}),
    [](const ::testing::TestParamInfo<BuyCase>& info) { return std::string(info.param.name); });

TEST(BuyCommand, LongestCommandIs517Characters) {
    FixedChoices choices;
    choices.Slots.fill("alle Granaten");
    choices.Knife = choices.Silencer = true;
    ProgramState state;
    BuildBuyCommand(state, choices);
    // Seven slots of 60 characters make 420; the closing "zu;" run adds 15, the silencer part 32
    // and the knife part 50, together 517.
    EXPECT_EQ(state.Command.size(), 517u);
    EXPECT_TRUE(state.Command.ends_with(kKnife + "4;"));
}

TEST(BuyCommand, AppendsWithoutEmptyingFirst) {
    FixedChoices choices;
    choices.Slots[0] = "41 AK";
    ProgramState state;
    BuildBuyCommand(state, choices);
    BuildBuyCommand(state, choices);
    // The second command follows the first "zu;" without a blank, so a caller that wants a single
    // command must start with an empty Command.
    EXPECT_EQ(state.Command, "buy; ms4; ms1; zu; zu; zu; zu;buy; ms4; ms1; zu; zu; zu; zu;");
}

// Every numbered label's fragment walks the buy menu digit by digit; the items of 1.6 alone
// have no place in these menus.
TEST(ItemCatalogue, NumberedFragmentsFollowTheLabelDigits) {
    for (const CatalogueItem& item : ItemCatalogue) {
        if (item.Label == "alle Granaten" || item.Label.ends_with(" (ab 1.6)")) continue;
        std::string expected = "buy; ";
        // One menu step per digit before the first blank: "43 M4A1" gives "buy; ms4; ms3; ", with
        // the trailing blank that lets fragments be joined directly.
        for (char c : item.Label.substr(0, item.Label.find(' ')))
            expected += "ms" + std::string(1, c) + "; ";
        EXPECT_EQ(item.Fragment, expected) << item.Label;
    }
    EXPECT_EQ(ItemCatalogue[31].Label, "alle Granaten");
    // The bundle repeats entry 26, then takes 27 and 28. These are fixed positions, so inserting
    // or moving an item ahead of them breaks the check.
    EXPECT_EQ(ItemCatalogue[31].Fragment, std::string(ItemCatalogue[26].Fragment) +
                                              std::string(ItemCatalogue[26].Fragment) +
                                              std::string(ItemCatalogue[27].Fragment) +
                                              std::string(ItemCatalogue[28].Fragment));
}

}  // namespace
}  // namespace tastenwerk
