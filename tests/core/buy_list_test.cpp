// Buy commands read back into the buy list that gives them, and what the key picker's menu can
// take back of a key's bind.
#include "core/script/buy_list.h"

#include "core/pass/bind_take_back.h"
#include "core/pass/bind_workflow.h"
#include "core/pass/buy_script.h"
#include "core/script/buy_command.h"
#include "tests/core/fixed_choices.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace tastenwerk {
namespace {

// Copied into std::string so that the case tables can join them to literals and to each other with
// +.
const std::string kKnife(kPrimaryKnifePiece);
const std::string kSilencer(kSilencerPiece);

// The items are pointers to catalogue rows; comparing their labels keeps the expected lists
// readable and prints text when a case fails.
std::vector<std::string> Labels(const BuyList& list) {
    std::vector<std::string> labels;
    for (const CatalogueItem* item : list.Items) labels.emplace_back(item->Label);
    return labels;
}

TEST(ReadBuyCommand, GivesTheItemsAndOptionsOfEitherVersionsForm) {
    struct Case {
        const char* name;
        std::string command;
        std::vector<std::string> labels;
        bool silencer, knife;
    };
    // Only the run flash, flash, hegren, sgren is gathered into "alle Granaten". With three flash
    // bangs in front, the four commands from the first one on are not that run, so it stays single
    // and the next four become the group. "nothing bought" gives an empty list, which is not the
    // same as a refusal.
    const Case cases[] = {
        {"the menus, all grenades as one item",
         "buy; ms4; ms3; buy; ms8; ms2; buy; ms8; ms3; buy; ms8; ms3; buy; ms8; ms4; buy; ms8; "
         "ms5; "
         "zu; zu; zu; zu;",
         {"43 M4A1", "82 Panzerung + Helm", "alle Granaten"},
         false,
         false},
        {"the menus, both options",
         "buy; ms1; ms2; buy; ms4; ms3; buy; ms7; buy; ms8; ms1; zu; zu; zu; zu;" + kSilencer +
             kKnife,
         {"12 Glock 18", "43 M4A1", "7 secondary Ammo", "81 Panzerung"},
         true,
         true},
        {"1.6, a flash bang before all grenades",
         "flash; flash; flash; hegren; sgren; zu; zu; zu; zu;" + std::string(kEquipmentKnifePiece),
         {"83 Blendgranate", "alle Granaten"},
         false,
         true},
        {"1.6, grenades in another order stay single",
         "flash; hegren; flash; sgren; zu; zu; zu; zu;",
         {"83 Blendgranate", "84 Granate", "83 Blendgranate", "85 Rauchgranate"},
         false,
         false},
        {"1.6, the items only 1.6 sells",
         "galil; famas; shield; zu; zu; zu; zu;" + kSilencer,
         {"41 Galil (ab 1.6)", "41 Famas (ab 1.6)", "88 Schild (ab 1.6)"},
         true,
         false},
        {"nothing bought", "zu; zu; zu; zu;", {}, false, false},
    };
    for (const Case& c : cases) {
        const std::optional<BuyList> list = ReadBuyCommand(c.command);
        // Ends the test here on a refusal, because the checks below dereference the optional.
        ASSERT_TRUE(list) << c.name;
        EXPECT_EQ(Labels(*list), c.labels) << c.name;
        EXPECT_EQ(list->FitSilencer, c.silencer) << c.name;
        EXPECT_EQ(list->KnifeSwitch, c.knife) << c.name;
    }
    // Each of "alle Granaten"'s items on its own, as the tool tips name them.
    const std::optional<BuyList> single =
        ReadBuyCommand("flash; flash; hegren; sgren; zu; zu; zu; zu;", RowsOfSeveral::AsTheirItems);
    ASSERT_TRUE(single);
    // The commands that the default mode gives back as one row come back as four here, the flash
    // bang twice.
    EXPECT_EQ(Labels(*single), (std::vector<std::string>{"83 Blendgranate", "83 Blendgranate",
                                                         "84 Granate", "85 Rauchgranate"}));
}

TEST(ReadBuyCommand, RefusesWhatTheProgramDoesNotWrite) {
    // A command is taken whole or not at all: a good beginning such as "m4a1; zu; zu; zu; zu;"
    // doesn't help when "say hi" follows the tail.
    const char* const commands[] = {
        "+jump",
        "m4a1; vesthelm;",                       // no tail
        "buy; ms4; ms3; m4a1; zu; zu; zu; zu;",  // the two forms mixed
        "M4A1; zu; zu; zu; zu;",                 // the game's commands are lower case
        "buy;ms4;ms3; zu; zu; zu; zu;",          // blanks as the program never writes them
        "buy; ms9; ms1; zu; zu; zu; zu;",        // no such menu entry
        "zu; zu; zu; zu; slot3; wait; +attack; wait; -attack; wait; slot1; +attack2; wait; "
        "-attack2; wait;",  // the knife before the silencer
        "m4a1; zu; zu; zu; zu; say hi",
    };
    for (const char* command : commands) EXPECT_FALSE(ReadBuyCommand(command)) << command;
}

// What BuildBuyCommand writes, ReadBuyCommand reads back into slots that build it again: every
// item alone and all seven slots full, in both versions, with each option.
TEST(ReadBuyCommand, GivesBackSlotsThatBuildTheSameCommand) {
    std::vector<std::array<std::string, 7>> slotSets;
    for (const CatalogueItem& item : ItemCatalogue) {
        std::array<std::string, 7> slots;
        // This text is no item's label, so the six slots that keep it add nothing to the command.
        slots.fill("w\u00e4hle Gegenstand");
        slots[3] = std::string(item.Label);
        slotSets.push_back(slots);
    }
    // Seven slots that write thirteen purchases: each "alle Granaten" gives four, the other five
    // slots one each. They fit the slots again only if both groups are recognised, the second one
    // right behind a single flash bang that must stay apart.
    slotSets.push_back({"alle Granaten", "11 USP", "83 Blendgranate", "alle Granaten", "43 M4A1",
                        "6 primary Ammo", "87 Nachtsichtger\u00e4t"});
    for (const GameVersion version : {GameVersion::V1_3, GameVersion::V1_6}) {
        for (const std::array<std::string, 7>& slots : slotSets) {
            // The older versions refuse the items that only 1.6 sells.
            testing::FixedChoices only16;
            only16.Slots = slots;
            // For 1.3 such an item has an empty fragment, so the command would read back without
            // it and the round trip would show nothing about the item.
            if (version != GameVersion::V1_6 && ChoosesItemFromVersion16(only16)) continue;
            // Counts through the four combinations: bit 0 is the silencer and bit 1 the knife, so
            // 2 gives the knife alone.
            for (int options = 0; options < 4; ++options) {
                testing::FixedChoices choices;
                choices.Slots = slots;
                choices.Silencer = (options & 1) != 0;
                choices.Knife = (options & 2) != 0;
                ProgramState state;
                BuildBuyCommand(state, choices, version);
                const std::optional<BuyList> list = ReadBuyCommand(state.Command);
                ASSERT_TRUE(list) << state.Command;
                testing::FixedChoices back;
                // Fills the slots from the first one on, wherever the items stood before. The list
                // must hold at most seven items to stay within the slots.
                for (std::size_t i = 0; i < list->Items.size(); ++i)
                    back.Slots[i] = std::string(list->Items[i]->Label);
                back.Silencer = list->FitSilencer;
                back.Knife = list->KnifeSwitch;
                ProgramState again;
                BuildBuyCommand(again, back, version);
                // Commands are compared, not slots: an item chosen in slots[3] comes back in the
                // first slot, as slots without an item leave no trace in the command.
                EXPECT_EQ(again.Command, state.Command) << slots[3];
            }
        }
    }
}

TEST(TakeBack, OffersWhatTheBindGivesTheWindows) {
    // One purchase more than the seven slots, and with no hegren or sgren among them nothing can
    // be gathered into "alle Granaten" to make them fit.
    const std::string eight =
        "flash; flash; flash; flash; flash; flash; flash; flash; zu; zu; zu; zu;";
    const std::string longest(kLongestChatText, 'x');
    struct Case {
        const char* name;
        KeyBindAtStart bind;
        // The first two tell whether the windows can take the text back, bound whether the key has
        // a command at all. For "+jump" only bound is true.
        bool buy, chat, bound;
    };
    // A bind whose flag is set but whose command is empty counts as unbound. The length cases come
    // in pairs, exactly at the limit and one character over it; team chat has a limit of its own.
    const Case cases[] = {
        {"unbound", {}, false, false, false},
        {"bound to nothing", {true, "", "config.cfg"}, false, false, false},
        {"a buy script", {true, "usp; zu; zu; zu; zu;", "userconfig.cfg"}, true, false, true},
        {"eight items, more than the slots hold", {true, eight, "config.cfg"}, false, false, true},
        {"a chat line", {true, "say hallo", "config.cfg"}, false, true, true},
        {"say without a text", {true, "say ", "config.cfg"}, false, false, true},
        {"the longest chat line the field takes",
         {true, "say " + longest, "config.cfg"},
         false,
         true,
         true},
        {"the longest team chat line the field takes",
         {true, "say_team " + std::string(kLongestTeamChatText, 'x'), "config.cfg"},
         false,
         true,
         true},
        {"a team chat line too long for the field",
         {true, "say_team " + std::string(kLongestTeamChatText + 1, 'x'), "config.cfg"},
         false,
         false,
         true},
        {"a chat line that the game runs as two commands",
         {true, "say hallo;kill", "config.cfg"},
         false,
         false,
         true},
        {"a chat line too long for the field",
         {true, "say " + longest + "x", "config.cfg"},
         false,
         false,
         true},
        {"any other command", {true, "+jump", "config.cfg"}, false, false, true},
    };
    for (const Case& c : cases) {
        const BindTakeBack back = TakeBack(c.bind);
        EXPECT_EQ(back.Buy.has_value(), c.buy) << c.name;
        EXPECT_EQ(back.Chat.has_value(), c.chat) << c.name;
        EXPECT_EQ(back.Bound, c.bound) << c.name;
    }
    // The chat text as the game says it, decoded from its 8-bit text: from the second word on,
    // the blanks and bytes above 127 before it passed over, as the game's console passes them.
    const BindTakeBack team = TakeBack({true, "Say_Team hinten \xc4rger \x80", "config.cfg"});
    ASSERT_TRUE(team.Chat);
    EXPECT_EQ(team.Chat->Text, "hinten \u00c4rger \u20ac");
    EXPECT_TRUE(team.Chat->TeamOnly);
    // Two blanks and the byte 0xc4 stand before the first plain character, so the text starts at
    // "rger"; the two blanks before "los" are inside it and stay.
    const BindTakeBack all = TakeBack({true, "say  \xc4rger  los", "config.cfg"});
    ASSERT_TRUE(all.Chat);
    EXPECT_EQ(all.Chat->Text, "rger  los");
    EXPECT_FALSE(all.Chat->TeamOnly);
}

// The kind each key's picture shows, from the same reading as its tool tip.
TEST(KindOfBind, AsTheToolTipReadsTheBind) {
    struct Case {
        const char* name;
        KeyBindAtStart bind;
        BindKind kind;
    };
    // With the flag false the key is free, even though "say alt" is still in the command. Eight
    // flash bangs show as a buy script although TakeBack offers none for them: the kind rests on
    // the form, not on what the slots can hold. "buy; ms4; ms3;" has no tail and so counts as
    // another command.
    const Case cases[] = {
        {"unbound", {}, BindKind::Free},
        {"bound to nothing", {true, "", "config.cfg"}, BindKind::Free},
        {"unbound again", {false, "say alt", "config.cfg"}, BindKind::Free},
        {"the menus' form",
         {true, "buy; ms4; ms3; zu; zu; zu; zu;", "config.cfg"},
         BindKind::BuyScript},
        {"the direct form",
         {true, "m4a1; vesthelm; zu; zu; zu; zu;", "config.cfg"},
         BindKind::BuyScript},
        {"buying nothing", {true, "zu; zu; zu; zu;", "config.cfg"}, BindKind::BuyScript},
        {"more items than the slots hold",
         {true, "flash; flash; flash; flash; flash; flash; flash; flash; zu; zu; zu; zu;",
          "config.cfg"},
         BindKind::BuyScript},
        {"a chat line", {true, "say hallo", "userconfig.cfg"}, BindKind::ChatLine},
        {"to the team", {true, "say_team hinten", "config.cfg"}, BindKind::ChatLine},
        {"say without a text", {true, "say ", "config.cfg"}, BindKind::OtherCommand},
        {"a command of the game", {true, "+jump", "config.cfg"}, BindKind::OtherCommand},
        {"a buy command not as the program writes it",
         {true, "buy; ms4; ms3;", "config.cfg"},
         BindKind::OtherCommand},
    };
    for (const Case& c : cases) EXPECT_EQ(KindOfBind(c.bind), c.kind) << c.name;
}

}  // namespace
}  // namespace tastenwerk
