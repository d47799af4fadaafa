/*
 * Checks two steps of clearing a key's bind from autoexec.cfg: telling whether a line binds the
 * key when the game's console reads it, and taking such a line out of the file. The first works on
 * text alone, the second on a file in a test's game folder.
 */
#include "core/autoexec_binds.h"

#include "tests/core/fixed_choices.h"
#include "tests/core/game_folder.h"

#include <gtest/gtest.h>

namespace tastenwerk {
namespace {

TEST(LineBindsKeyForGame, ReadsTheLineAsTheGamesConsoleDoes) {
    struct Case {
        const char* line;
        const char* key;
        bool binds;
    };
    // Only the first command of a line counts, and a semicolon ends it unless quoted: "bind
    // F1;kill" leaves bind without a command, while "bind \";\" \"kill\"" binds the semicolon key.
    // Names are compared whole, so F10 is not F1, and longer names ignore case.
    const Case cases[] = {
        {"bind \"F1\" \"kill\"", "F1", true},
        {"BIND F1 kill", "F1", true},
        {"Bind f1 \"kill\"", "F1", true},
        {"  \tbind   \"f1\"   kill", "F1", true},
        {"bind \"KP_END\" \"say x\"", "kp_end", true},
        {"bind \"F1", "F1", false},  // no command: the line only shows the bind
        {"bind F1", "F1", false},
        {"bind F1 ;kill", "F1", false},
        {"bind F1;kill", "F1", false},
        {"bind \"F10\" \"kill\"", "F1", false},
        {"bind F10 kill", "F1", false},
        {"bindF1 kill", "F1", false},
        {"unbind F1", "F1", false},
        {"echo x; bind F1 kill", "F1", false},
        {"// bind F1 kill", "F1", false},
        {"bind a \"+attack\"", "a", true},
        {"bind A \"+attack\"", "a", false},  // single characters exactly
        {"bind \";\" \"kill\"", ";", true},
        {"", "F1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LineBindsKeyForGame(c.line, c.key), c.binds) << c.line << " / " << c.key;
}

TEST(RemoveAutoexecLine, TakesOutTheLineAsItIsNowOrNothingWhenItHasGone) {
    testing::GameFolder game;
    testing::FixedChoices choices;
    choices.Folder = game.Folder();
    SystemFileSystem files;
    struct Case {
        const char* name;
        std::string now;
        std::string after;
        bool removed;
    };
    const Case cases[] = {
        {"at its place", "a\nbind F1 kill\nc", "a\nc", true},
        {"moved down", "x\r\ny\r\na\r\nbind F1 kill\r\n", "x\r\ny\r\na\r\n", true},
        {"gone", "a\nc\n", "a\nc\n", false},
    };
    for (const Case& c : cases) {
        game.Write("autoexec.cfg", c.now);
        bool removed = false;
        // The 1 is where the line was last seen, counted from zero. In the second case it now
        // stands at 3 and must be found by its text; the other lines keep their own line ends.
        EXPECT_EQ(RemoveAutoexecLine(choices, files, "bind F1 kill", 1, removed), std::nullopt);
        EXPECT_EQ(removed, c.removed) << c.name;
        EXPECT_EQ(game.Read("autoexec.cfg"), c.after) << c.name;
    }
    std::filesystem::remove(game.File("autoexec.cfg"));
    // Starts as true, so that the false below must come from the call.
    bool removed = true;
    EXPECT_EQ(RemoveAutoexecLine(choices, files, "bind F1 kill", 1, removed), std::nullopt);
    EXPECT_FALSE(removed);
    // A missing file is no failure, and the call must not create one.
    EXPECT_TRUE(game.Names().empty());
}

}  // namespace
}  // namespace tastenwerk
