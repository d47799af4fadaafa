/*
 * Runs the alias block functions on autoexec.cfg in a test's game folder and compares the file,
 * the state and the recorded message boxes with what is expected. PrepareKeyPicker goes first
 * where a test depends on what opening the picker finds; WriteAliasBlock then adds lines at the
 * end of the file. AliasesPresent outlives a call, so whether a test passes a used or a fresh
 * ProgramState is part of its setup.
 */
#include "core/pass/alias_block.h"

#include "core/system/file_system.h"
#include "tests/core/fault_injecting_file_system.h"
#include "tests/core/fixed_choices.h"
#include "tests/core/game_folder.h"
#include "tests/core/recording_window_side.h"
#include "tests/core/whole_alias_block.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace tastenwerk {
namespace {

using testing::Box;
using testing::CrLfLines;

// googletest builds a new fixture for each test; within one test, folder, state and recorded boxes
// carry over from call to call, which the tests that write twice rely on.
class AliasBlockTest : public ::testing::Test {
protected:
    AliasBlockTest() { choices.Folder = game.Folder(); }

    testing::GameFolder game;
    testing::FixedChoices choices;
    testing::RecordingWindowSide windows;
    SystemFileSystem files;
    ProgramState state;
};

TEST_F(AliasBlockTest, AMissingFileGetsTheNineLines) {
    ASSERT_EQ(WriteAliasBlock(state, choices, files), std::nullopt);
    EXPECT_TRUE(state.AliasesPresent);
    const std::string written = game.Read("autoexec.cfg");
    EXPECT_EQ(written.size(), 309u);
    EXPECT_EQ(written,
              "alias zu \"wait;wait;wait;wait;wait;wait;wait;wait;wait;wait;wait;wait;slot10;"
              "slot10;slot10\"\r\n"
              "alias ms1 \"menuselect 1;\"\r\nalias ms2 \"menuselect 2;\"\r\n"
              "alias ms3 \"menuselect 3;\"\r\nalias ms4 \"menuselect 4;\"\r\n"
              "alias ms5 \"menuselect 5;\"\r\nalias ms6 \"menuselect 6;\"\r\n"
              "alias ms7 \"menuselect 7;\"\r\nalias ms8 \"menuselect 8;\"\r\n");
}

TEST_F(AliasBlockTest, TheBlockFollowsExistingLinesOnce) {
    // The last line has no line end: a CRLF must come before the block, or the first alias would
    // run on into "sensitivity 3". The second write finds the nine lines and adds nothing.
    game.Write("autoexec.cfg", "exec userconfig.cfg\r\nsensitivity 3");
    ASSERT_EQ(WriteAliasBlock(state, choices, files), std::nullopt);
    ASSERT_EQ(WriteAliasBlock(state, choices, files), std::nullopt);
    EXPECT_EQ(game.Read("autoexec.cfg"),
              "exec userconfig.cfg\r\nsensitivity 3\r\n" + testing::WholeAliasBlock());
}

TEST_F(AliasBlockTest, OnlyTheExactMarkerLineCounts) {
    const std::string marker(AliasBlock[0]);
    struct Case {
        std::string file;
        bool found;
    };
    // CRLF, LF, a lone CR or the end of the file may end the marker line; a space at either side,
    // other letter case or eleven waits in place of twelve make it a different line.
    const Case cases[] = {
        {marker + "\r\n", true},
        {"a\n" + marker, true},
        {"a\r" + marker + "\rb", true},
        {" " + marker + "\r\n", false},
        {marker + " \r\n", false},
        {"ALIAS" + marker.substr(5) + "\r\n", false},
        {"alias zu \"wait;wait;wait;wait;wait;wait;wait;wait;wait;wait;wait;slot10;slot10;slot10\"",
         false},
        {"", false},
    };
    for (const Case& c : cases) {
        game.Write("autoexec.cfg", c.file);
        // A new state per case, so that a marker found in one file cannot pass for one found in
        // the next.
        ProgramState fresh;
        ASSERT_EQ(DetectAliasBlock(fresh, choices, files), std::nullopt);
        EXPECT_EQ(fresh.AliasesPresent, c.found) << c.file;
    }
}

// An alias line is there where the game runs it as the command it is: one that a lone CR joins
// to a comment before it is missing, and so, in today's game only, is one behind a byte order
// mark. What is missing is added.
TEST_F(AliasBlockTest, AnAliasLineCountsWhereTheGameRunsIt) {
    const std::string block = testing::WholeAliasBlock();
    const std::string bom = "\xef\xbb\xbf";
    const std::string ms1 = std::string(AliasBlock[1]) + "\r\n";
    struct Case {
        const char* name;
        std::string autoexec;
        std::string addedOlder, addedToday;
    };
    // What is added goes to the end and the old text stays, so a line the game skips is then in
    // the file twice. In the second case only ms1 shares its line with the comment; ms2 to ms8
    // follow a CRLF and still count.
    const Case cases[] = {
        {"the whole block", block, "", ""},
        {"an alias line joined to a comment by a lone CR",
         std::string(AliasBlock[0]) + "\r\n// Kaufen\r" + block.substr(block.find(ms1)), ms1, ms1},
        // Without its marker line, the block counts as missing, and comes whole.
        {"a byte order mark before the block", bom + block, "", block},
    };
    for (const Case& c : cases) {
        for (const bool today : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (today ? " (today's game)" : " (the older game)"));
            testing::GameFolder folder;
            // An empty SDL2.dll makes the folder today's game; the temporary stream creates and
            // closes it within this statement, before PrepareKeyPicker runs.
            if (today) std::ofstream(std::filesystem::path(folder.Folder()) / "SDL2.dll");
            folder.Write("autoexec.cfg", c.autoexec);
            testing::FixedChoices chosen;
            chosen.Folder = folder.Folder();
            ProgramState fresh;
            PrepareKeyPicker(fresh, chosen, windows, files);
            ASSERT_EQ(WriteAliasBlock(fresh, chosen, files), std::nullopt);
            EXPECT_EQ(folder.Read("autoexec.cfg"),
                      c.autoexec + (today ? c.addedToday : c.addedOlder));
        }
    }
    // The six runs share one recorder, so a box from any of them fails here.
    EXPECT_TRUE(windows.boxes.empty());
}

TEST_F(AliasBlockTest, AMarkerOnlyFileEndsUpWithAllNineLinesOnce) {
    game.Write("autoexec.cfg", std::string(AliasBlock[0]) + "\r\n");
    PrepareKeyPicker(state, choices, windows, files);
    ASSERT_TRUE(state.AliasesPresent);
    // AliasesPresent is already true from the marker alone, yet the eight missing lines must still
    // be written.
    ASSERT_EQ(WriteAliasBlock(state, choices, files), std::nullopt);
    EXPECT_EQ(game.Read("autoexec.cfg"), testing::WholeAliasBlock());
    const std::string before = game.Read("autoexec.cfg");
    ASSERT_EQ(WriteAliasBlock(state, choices, files), std::nullopt);
    EXPECT_EQ(game.Read("autoexec.cfg"), before);
}

TEST_F(AliasBlockTest, ASecondGameFolderStillGetsTheLinesAndKeepsItsOwn) {
    ASSERT_EQ(WriteAliasBlock(state, choices, files), std::nullopt);
    testing::GameFolder second;
    choices.Folder = second.Folder();
    ASSERT_EQ(WriteAliasBlock(state, choices, files), std::nullopt);
    EXPECT_EQ(second.Read("autoexec.cfg"), testing::WholeAliasBlock());

    // The state still has AliasesPresent set from the earlier folders, and only the eight missing
    // lines are expected, though the marker is among them; the byte order mark case above, with
    // its fresh state, gets the whole block.
    testing::GameFolder third;
    third.Write("autoexec.cfg", "name x\nalias ms3 \"menuselect 3;\"");
    choices.Folder = third.Folder();
    ASSERT_EQ(WriteAliasBlock(state, choices, files), std::nullopt);
    std::string expected = "name x\nalias ms3 \"menuselect 3;\"\r\n";
    for (std::string_view line : AliasBlock)
        if (line != AliasBlock[3]) expected += std::string(line) + "\r\n";
    EXPECT_EQ(third.Read("autoexec.cfg"), expected);
}

TEST_F(AliasBlockTest, OpeningThePickerDeletesScriptDll) {
    game.Write("script.dll", "old");
    PrepareKeyPicker(state, choices, windows, files);
    EXPECT_FALSE(game.Has("script.dll"));
    PrepareKeyPicker(state, choices, windows, files);
    choices.Folder = game.Folder() + "/nowhere";
    PrepareKeyPicker(state, choices, windows, files);
    EXPECT_TRUE(windows.boxes.empty());
    EXPECT_FALSE(state.AliasesPresent);
}

TEST_F(AliasBlockTest, AScriptDllThatCannotBeDeletedStaysWithoutAMessage) {
    game.Write("script.dll", "old");
    game.Write("autoexec.cfg", testing::WholeAliasBlock());
    testing::FaultInjectingFileSystem faulty;
    // Only the first Remove fails; AliasesPresent below shows that the picker still went on to
    // autoexec.cfg.
    faulty.FailNth(testing::Call::Remove, 1, {FaultKind::AccessDenied, 5});
    PrepareKeyPicker(state, choices, windows, faulty);
    EXPECT_TRUE(game.Has("script.dll"));
    EXPECT_TRUE(windows.boxes.empty());
    EXPECT_TRUE(state.AliasesPresent);
}

TEST_F(AliasBlockTest, AnUnreadableAutoexecIsReportedWithItsPath) {
    game.Write("autoexec.cfg", testing::WholeAliasBlock());
    testing::FaultInjectingFileSystem faulty;
    // The first Open must be the one for autoexec.cfg: a file opened before it in PrepareKeyPicker
    // would take the fault instead.
    faulty.FailNth(testing::Call::Open, 1, {FaultKind::AccessDenied, 5});
    PrepareKeyPicker(state, choices, windows, faulty);
    EXPECT_FALSE(state.AliasesPresent);
    EXPECT_EQ(
        windows.boxes,
        (std::vector<Box>{{Box::Error, "Datei " + GameFilePath(game.Folder(), "autoexec.cfg") +
                                           " kann nicht ge\u00f6ffnet werden."}}));
}

TEST_F(AliasBlockTest, AWriteProtectedAutoexecIsRefusedButCountsAsTried) {
    game.Write("autoexec.cfg", "x\r\n");
    std::filesystem::permissions(game.File("autoexec.cfg"), std::filesystem::perms(0444));
    EXPECT_EQ(WriteAliasBlock(state, choices, files), (FailureOf({FaultKind::AccessDenied, 0})));
    // True although nothing was written: the flag alone does not prove that the lines are in the
    // file.
    EXPECT_TRUE(state.AliasesPresent);
    EXPECT_EQ(game.Read("autoexec.cfg"), "x\r\n");
}

}  // namespace
}  // namespace tastenwerk
