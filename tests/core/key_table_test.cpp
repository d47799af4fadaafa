/*
 * Holds the German key table to its rows by going the way a click goes: KeyForButton finds the row
 * of a picker button, SelectKey stores that row in ProgramState and returns the label to show. The
 * first test checks the stored name and row, the others check buttons without a row, shared names
 * over the whole table, and a second choice on the same state.
 */
#include "core/script/key_table.h"

#include "core/pass/key_choice.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace tastenwerk {
namespace {

struct KeyCase {
    const char* button;
    const char* label;
    const char* name;
};

TEST(KeyTable, RowsWhoseNamesDifferFromTheirCaptions) {
    const KeyCase cases[] = {
        {"Button34", "z", "y"},
        {"Button56", "y", "z"},
        {"Button39", "\u00fc", ";"},
        {"Button25", "?", "["},
        {"Button26", "`", "]"},
        {"Button40", "+", "="},
        {"Button53", "#", "/"},
        {"Button65", "-", "-"},
        {"Button54", "Shift", "SHIFT"},
        {"Button66", "Shift", "SHIFT"},
        {"Button67", "Strg", "CTRL"},
        {"Button74", "Strg", "CTRL"},
        {"Button91", "* (Keypad)", "*"},
        {"Button105", "0 (Keypad)", "KP_INS"},
        {"Button106", ", (Keypad)", "KP_DEL"},
        {"Button98", "5 (Keypad)", "KP_5"},
        {"Button90", "/ (Keypad)", "KP_SLASH"},
        {"Button92", "- (Keypad)", "KP_MINUS"},
        {"Button96", "+ (Keypad)", "KP_PLUS"},
        {"Button75", "Enter", "ENTER"},
        {"Button103", "Enter (Keypad)", "KP_ENTER"},
        {"Button81", "Bild auf", "PGUP"},
        {"Button85", "Pfeil rauf", "UPARROW"},
        {"Button86", "Pfeil links", "LEFTARROW"},
        {"Button87", "Pfeil runter", "DOWNARROW"},
        {"Button88", "Pfeil rechts", "RIGHTARROW"},
        {"Button107", "Maus 3", "MOUSE3"},
        {"Button108", "Maus 4", "MOUSE4"},
        {"Button109", "Maus 5", "MOUSE5"},
        {"Button110", "Rad hoch", "MWHEELUP"},
        {"Button111", "Rad runter", "MWHEELDOWN"},
    };
    // The state is new for each row, so a BoundKey left over from the row before cannot make a
    // case pass.
    for (const KeyCase& c : cases) {
        const KeyEntry* key = KeyForButton(c.button);
        ASSERT_NE(key, nullptr) << c.button;
        ProgramState state;
        EXPECT_EQ(SelectKey(state, *key), c.label) << c.button;
        EXPECT_EQ(state.BoundKey, c.name) << c.button;
        EXPECT_EQ(state.ChosenKey, key) << c.button;
    }
}

TEST(KeyTable, BlankKeysHaveNoRow) {
    for (const char* button : {"Button1", "Button14", "Button24", "Button51", "Button52",
                               "Button55", "Button68", "Button71", "Button72", "Button73",
                               "Button76", "Button77", "Button89", "Button104", "Button112", ""})
        EXPECT_EQ(KeyForButton(button), nullptr) << button;
}

// The table has 88 rows but 86 names and 86 labels, because Button54 and Button66 are both SHIFT,
// and Button67 and Button74 are both CTRL. A new row changes these totals.
TEST(KeyTable, NamesAndLabelsAreDistinctButForThePairs) {
    std::set<std::string_view> names, labels, buttons;
    for (const KeyEntry& key : KeyTable) {
        names.insert(key.KeyName);
        labels.insert(key.DisplayLabel);
        buttons.insert(key.Button);
        EXPECT_FALSE(key.KeyName.empty());
        // The name is written between double quotes in a bind line, so a quote inside it would end
        // it early.
        EXPECT_EQ(key.KeyName.find_first_of(" \""), std::string_view::npos) << key.KeyName;
    }
    EXPECT_EQ(names.size(), 86u);
    EXPECT_EQ(labels.size(), 86u);
    EXPECT_EQ(buttons.size(), 88u);
}

TEST(KeyTable, ChoosingAgainReplacesTheKey) {
    ProgramState state;
    SelectKey(state, *KeyForButton("Button2"));
    SelectKey(state, *KeyForButton("Button100"));
    EXPECT_EQ(state.BoundKey, "KP_END");
}

}  // namespace
}  // namespace tastenwerk
