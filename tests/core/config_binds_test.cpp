#include "core/pass/config_binds.h"

#include "core/file_changes/file_operations.h"
#include "core/system/file_system.h"
#include "tests/core/fault_injecting_file_system.h"
#include "tests/core/fixed_choices.h"
#include "tests/core/game_folder.h"
#include "tests/core/recording_window_side.h"
#include "tests/core/whole_alias_block.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace tastenwerk {
namespace {

using namespace std::string_literals;
using testing::Box;
using testing::CrLfLines;

TEST(LineHasBindFor, MatchesTheExactPrefixOnly) {
    struct Case {
        const char* line;
        bool matches;
    };
    const Case cases[] = {
        {"bind \"F1\" \"buy; ms4; ms3; zu; zu; zu; zu;\"", true},
        {"bind \"F1\"", true},
        {"bind \"F1\"whatever", true},
        {"bind \"F10\" \"say hi\"", false},
        {"bind \"f1\" \"say hi\"", false},
        {"bind F1 \"say hi\"", false},
        {" bind \"F1\" \"say hi\"", false},
        {"\tbind \"F1\" \"say hi\"", false},
        {"unbind \"F1\"", false},
        {"bind \"KP_END\" \"say hi\"", false},
        {"bind \"F1", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(LineHasBindFor(c.line, "F1"), c.matches) << c.line;
    EXPECT_TRUE(LineHasBindFor("bind \";\" \"say x\"", ";"));
    // The game writes its binds of the ';' key under the key's other name.
    EXPECT_TRUE(LineHasBindFor("bind \"SEMICOLON\" \"say x\"", ";"));
    EXPECT_FALSE(LineHasBindFor("bind \"SEMICOLONS\" \"say x\"", ";"));
    EXPECT_FALSE(LineHasBindFor("bind \"SEMICOLON\" \"say x\"", "S"));
    EXPECT_FALSE(LineHasBindFor("bind \"[\" \"say x\"", ";"));
}

TEST(BindLine, PutsKeyAndCommandInUnchanged) {
    EXPECT_EQ(BindLine("F1", "say Hallo Leute"), "bind \"F1\" \"say Hallo Leute\"");
    EXPECT_EQ(BindLine("KP_END", "say \"x\""), "bind \"KP_END\" \"say \"x\"\"");
}

class ConfigFileTest : public ::testing::Test {
protected:
    ConfigFileTest() {
        choices.Folder = game.Folder();
        state.BoundKey = "F1";
    }

    // Loads config.cfg holding `content`, then replaces line `skip` without a new bind line.
    std::string LoadAndRewrite(const std::string& content, std::int32_t skip) {
        game.Write("config.cfg", content);
        EXPECT_EQ(LoadConfigLines(state, choices, files), std::nullopt);
        state.SkipLine = skip;
        ConfigEdits edits;
        EXPECT_EQ(ReplaceBindLine(state, edits, choices, files, windows), std::nullopt);
        return game.Read("config.cfg");
    }

    testing::GameFolder game;
    testing::FixedChoices choices;
    testing::RecordingWindowSide windows;
    SystemFileSystem files;
    ProgramState state;
};

// A yes takes out the bind command that begins the line as the game reads it, with the ';' that
// joined it, and keeps every other byte, CRs included.
TEST_F(ConfigFileTest, AYesTakesOutOnlyTheBindCommandAndKeepsEveryOtherByte) {
    const std::string bind = "bind \"F1\" \"x\"";
    struct Case {
        std::string file;
        std::int32_t skip;
        std::string expected;
    };
    const Case cases[] = {
        {"a\r\n" + bind + "\nc\rd", 2, "a\r\nc\rd"},
        {"a\r\n" + bind + "\nc\rd", 0, "a\r\n" + bind + "\nc\rd"},
        {"a\r\n" + bind + "\nc\rd", 5, "a\r\n" + bind + "\nc\rd"},
        {"a\n" + bind, 2, "a\n"},
        {bind + "; bind \"F2\" \"say zwei\"\r\nz", 1, " bind \"F2\" \"say zwei\"\r\nz"},
        {"echo a;\r" + bind + "\r\nz", 2, "echo a\r\nz"},
        // To the game this is one bind of F1 whose command holds the rest of the line.
        {bind + "\rbind \"F2\" \"y\"\nz", 1, "z"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadAndRewrite(c.file, c.skip), c.expected) << ::testing::PrintToString(c.file);
    EXPECT_EQ(game.Names(), (std::vector<std::string>{"autoexec.cfg", "config.cfg"}));
}

// Which loaded lines begin a command of the game's: a line that a lone CR joins to the one before
// is part of that one's command, a comment's too, unless a ';' or nothing but blanks come first.
TEST_F(ConfigFileTest, ALineJoinedByALoneCrBeginsNoCommandOfItsOwn) {
    struct Case {
        std::string file;
        std::vector<bool> begins;
    };
    const Case cases[] = {
        {"a\r\nb\nc", {true, true, true}},
        {"// alt:\rbind \"F3\" \"quit\"\r\n", {true, false}},
        {"echo x\rbind F1 y\n", {true, false}},
        {"echo x;\rbind F1 y\n", {true, true}},
        {"echo \"x;\rbind F1 y\n", {true, false}},  // the ';' stands inside quotes
        {"  \rbind F1 y\n", {true, true}},
        {"a\r\rb", {true, false, false}},
        {"a;\r\rb", {true, false, true}},  // an empty line holds no word
    };
    for (const Case& c : cases) {
        game.Write("config.cfg", c.file);
        ASSERT_EQ(LoadConfigLines(state, choices, files), std::nullopt);
        std::vector<bool> begins;
        for (std::int32_t n = 0; n < state.ConfigLineCount; ++n)
            begins.push_back(LoadedLineBeginsCommand(state, static_cast<std::size_t>(n)));
        EXPECT_EQ(begins, c.begins) << ::testing::PrintToString(c.file);
    }
}

TEST_F(ConfigFileTest, RewriteKeepsEveryByteOfTheLines) {
    const std::string lines = "name \"M\xfcller\"\r\n\r\nx\x01y\r\n// \xc3\xbc UTF-8\r\n"s;
    EXPECT_EQ(LoadAndRewrite(lines + "bind \"F1\" \"x\"\r\n", 5), lines);
}

// The replacement writes the rest of the file and the new bind line into one new file: one
// yes is one step, and a later yes of the same pass takes out the bind line of the earlier one.
TEST_F(ConfigFileTest, EachReplacementWritesTheNewBindLineInTheSameStep) {
    game.Write("config.cfg", CrLfLines({"1", "bind \"F1\" \"a\"", "3", "bind \"F1\" \"b\"", "5"}));
    ASSERT_EQ(LoadConfigLines(state, choices, files), std::nullopt);
    ConfigEdits edits;
    choices.Label = "F1";
    state.Command = "say eins";
    state.SkipLine = 2;
    ASSERT_EQ(ReplaceBindLine(state, edits, choices, files, windows), std::nullopt);
    EXPECT_EQ(game.Read("config.cfg"),
              CrLfLines({"1", "3", "bind \"F1\" \"b\"", "5", "bind \"F1\" \"say eins\""}));
    state.Command = "say zwei";
    state.SkipLine = 4;
    ASSERT_EQ(ReplaceBindLine(state, edits, choices, files, windows), std::nullopt);
    EXPECT_EQ(game.Read("config.cfg"), CrLfLines({"1", "3", "5", "bind \"F1\" \"say zwei\""}));
    EXPECT_EQ(windows.boxes,
              (std::vector<Box>{testing::ThanksBox("F1 sagt jetzt: eins (in config.cfg)"),
                                testing::ThanksBox("F1 sagt jetzt: zwei (in config.cfg)")}));
}

// Two binds of one line of the game's, joined by lone CRs: the second yes finds its bind in the
// file as the first one left it.
TEST_F(ConfigFileTest, TwoYesesToOneLineOfTheGamesTakeOutBothBinds) {
    game.Write("config.cfg", "echo a;\rbind \"F1\" \"x\";\rbind \"F1\" \"y\"\r\nz\n");
    ASSERT_EQ(LoadConfigLines(state, choices, files), std::nullopt);
    ConfigEdits edits;
    state.Command = "say eins";
    state.SkipLine = 2;
    ASSERT_EQ(ReplaceBindLine(state, edits, choices, files, windows), std::nullopt);
    EXPECT_EQ(game.Read("config.cfg"),
              "echo a;\rbind \"F1\" \"y\"\r\nz\n" + CrLfLines({"bind \"F1\" \"say eins\""}));
    state.Command = "say zwei";
    state.SkipLine = 3;
    ASSERT_EQ(ReplaceBindLine(state, edits, choices, files, windows), std::nullopt);
    EXPECT_EQ(game.Read("config.cfg"), "echo a\r\nz\n" + CrLfLines({"bind \"F1\" \"say zwei\""}));
}

// config.cfg as loaded, then as another program left it before the answer; line 3 of the loaded
// file is replaced by F1 "say neu".
TEST_F(ConfigFileTest, AReplacementKeepsWhatAnotherProgramWroteMeanwhile) {
    const std::string alt = "bind \"F1\" \"alt\"";
    const std::string neu = "bind \"F1\" \"say neu\"";
    const std::string loaded = CrLfLines({"a", "b", alt, "d"});
    struct Case {
        const char* name;
        std::string meanwhile;
        std::string expected;
    };
    const Case cases[] = {
        {"unchanged", loaded, CrLfLines({"a", "b", "d", neu})},
        {"a line appended", loaded + "sensitivity 7.5\n",
         CrLfLines({"a", "b", "d"}) + "sensitivity 7.5\n" + CrLfLines({neu})},
        {"a line put in above", "x\n" + loaded, "x\n" + CrLfLines({"a", "b", "d", neu})},
        {"the answered line gone", CrLfLines({"a", "b", "d"}), CrLfLines({"a", "b", "d", neu})},
        {"the line twice, one at its place", CrLfLines({alt, "b", alt, "d"}),
         CrLfLines({alt, "b", "d", neu})},
        {"rewritten with LF", "a\nb\n" + alt + "\n", "a\nb\n" + CrLfLines({neu})},
        {"the last line without a break", "a\r\nb", CrLfLines({"a", "b", neu})},
        {"the last line ending in a lone CR", "a\r\nb\r", CrLfLines({"a", "b", neu})},
        {"emptied", "", CrLfLines({neu})},
    };
    state.Command = "say neu";
    for (const Case& c : cases) {
        game.Write("config.cfg", loaded);
        ASSERT_EQ(LoadConfigLines(state, choices, files), std::nullopt);
        game.Write("config.cfg", c.meanwhile);
        state.SkipLine = 3;
        ConfigEdits edits;
        ASSERT_EQ(ReplaceBindLine(state, edits, choices, files, windows), std::nullopt) << c.name;
        EXPECT_EQ(game.Read("config.cfg"), c.expected) << c.name;
        // A new file begun for the unchanged case and given up is gone again.
        EXPECT_EQ(game.Names(), (std::vector<std::string>{"autoexec.cfg", "config.cfg"})) << c.name;
    }

    // Removed meanwhile: the pass says it cannot open the file and makes no new one.
    game.Write("config.cfg", loaded);
    ASSERT_EQ(LoadConfigLines(state, choices, files), std::nullopt);
    std::filesystem::remove(game.File("config.cfg"));
    ConfigEdits edits;
    EXPECT_EQ(ReplaceBindLine(state, edits, choices, files, windows),
              OperationResult(CannotOpen(GameFilePath(game.Folder(), "config.cfg"))));
    EXPECT_EQ(game.Names(), std::vector<std::string>{"autoexec.cfg"});
}

TEST_F(ConfigFileTest, LoadCountsLinesAndKeepsOlderEntriesAboveTheCount) {
    game.Write("config.cfg", CrLfLines({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    ASSERT_EQ(LoadConfigLines(state, choices, files), std::nullopt);
    game.Write("config.cfg", "x\ny\nz");
    ASSERT_EQ(LoadConfigLines(state, choices, files), std::nullopt);
    EXPECT_EQ(state.ConfigLineCount, 3);
    EXPECT_EQ(state.ConfigLines[0], "x");
    EXPECT_EQ(state.ConfigLines[2], "z");
    EXPECT_EQ(state.ConfigLines[3], "4");
    game.Write("config.cfg", "");
    ASSERT_EQ(LoadConfigLines(state, choices, files), std::nullopt);
    EXPECT_EQ(state.ConfigLineCount, 0);
}

TEST_F(ConfigFileTest, AFileOfAnyLengthLosesNoLine) {
    std::string content;
    for (int n = 1; n <= 5000; ++n) content += "bind \"x\" \"say " + std::to_string(n) + "\"\r\n";
    EXPECT_EQ(LoadAndRewrite(content, 0), content);
    EXPECT_EQ(state.ConfigLineCount, 5000);
}

// A file of several read pieces: each kind of break begins on the last byte of a piece, so that a
// CR LF is cut between its two bytes, and one line is longer than a piece.
TEST_F(ConfigFileTest, AFileOfManyPiecesLosesNoLineAtTheirEdges) {
    const std::string longLine(kPieceSize + 100, 'x');
    std::vector<std::string> lines;
    std::string content;
    const auto add = [&](const std::string& line, std::string_view lineBreak) {
        lines.push_back(line);
        content += line;
        content += lineBreak;
    };
    for (std::string_view lineBreak : {"\r\n", "\r\n", "\r", "\n"}) {
        const std::size_t edge = (content.size() / kPieceSize + 1) * kPieceSize;
        add(std::string(edge - content.size() - 1, 'a'), lineBreak);
        add("bind \"F1\" \"say " + std::to_string(lines.size()) + "\"", "\r\n");
    }
    add(longLine, "\n");
    add("", "\r\n");
    add("last", "");

    // Line 2 goes with its CR LF; every other byte stays.
    const std::size_t second = lines[0].size() + 2;
    const std::string expected =
        content.substr(0, second) + content.substr(second + lines[1].size() + 2);
    EXPECT_TRUE(LoadAndRewrite(content, 2) == expected);
    EXPECT_EQ(state.ConfigLineCount, static_cast<std::int32_t>(lines.size()));
    EXPECT_EQ(state.ConfigLines[lines.size() - 3], longLine);
    EXPECT_EQ(game.Names(), (std::vector<std::string>{"autoexec.cfg", "config.cfg"}));
}

// A write failing after earlier pieces went out leaves the old file whole and no new file; the
// aliases, written first, stay.
TEST_F(ConfigFileTest, AFailedPieceOfARewriteLeavesTheOldFile) {
    std::string content;
    for (int n = 0; content.size() < 3 * kPieceSize; ++n)
        content += "bind \"x\" \"say " + std::to_string(n) + "\"\r\n";
    game.Write("config.cfg", content);
    testing::FaultInjectingFileSystem faulty;
    ASSERT_EQ(LoadConfigLines(state, choices, faulty), std::nullopt);
    // Write 1 is the alias block, 2 the first piece of the new file.
    faulty.FailNth(testing::Call::Write, 3, {FaultKind::DiskFull, 101});
    state.SkipLine = 1;
    ConfigEdits edits;
    EXPECT_EQ(ReplaceBindLine(state, edits, choices, faulty, windows),
              (FailureOf({FaultKind::DiskFull, 0})));
    EXPECT_EQ(faulty.Count(testing::Call::Write), 3);
    EXPECT_EQ(game.Read("config.cfg"), content);
    EXPECT_EQ(game.Read("autoexec.cfg"), testing::WholeAliasBlock());
    EXPECT_EQ(game.Names(), (std::vector<std::string>{"autoexec.cfg", "config.cfg"}));
}

TEST_F(ConfigFileTest, RewriteThroughASymbolicLinkWritesItsTargetAndKeepsPermissions) {
    const std::filesystem::path real = game.Cstrike() / "real.cfg";
    game.Write("real.cfg", CrLfLines({"a", "b"}));
#ifdef _WIN32
    ASSERT_TRUE(SetFileAttributesW(real.wstring().c_str(), FILE_ATTRIBUTE_HIDDEN));
    const DWORD attributes = GetFileAttributesW(real.wstring().c_str());
#else
    std::filesystem::permissions(real, std::filesystem::perms(0640));
#endif
    game.Link("config.cfg", "real.cfg");
    ASSERT_EQ(LoadConfigLines(state, choices, files), std::nullopt);
    state.SkipLine = 1;
    ConfigEdits edits;
    ASSERT_EQ(ReplaceBindLine(state, edits, choices, files, windows), std::nullopt);
    EXPECT_TRUE(testing::SameFile(game.File("config.cfg"), real));
    EXPECT_EQ(game.Read("real.cfg"), CrLfLines({"b"}));
#ifdef _WIN32
    EXPECT_EQ(GetFileAttributesW(real.wstring().c_str()), attributes);
#else
    EXPECT_TRUE(std::filesystem::is_symlink(game.File("config.cfg")));
    EXPECT_EQ(std::filesystem::status(real).permissions(), std::filesystem::perms(0640));
#endif
    EXPECT_EQ(game.Names(), (std::vector<std::string>{"autoexec.cfg", "config.cfg", "real.cfg"}));
}

TEST_F(ConfigFileTest, WriteProtectedFileIsNeitherRewrittenNorAppended) {
    const std::string content = CrLfLines({"a", "bind \"F1\" \"x\""});
    game.Write("config.cfg", content);
    std::filesystem::permissions(game.File("config.cfg"), std::filesystem::perms(0444));
    ASSERT_EQ(LoadConfigLines(state, choices, files), std::nullopt);
    state.SkipLine = 2;
    ConfigEdits edits;
    EXPECT_EQ(ReplaceBindLine(state, edits, choices, files, windows),
              (FailureOf({FaultKind::AccessDenied, 0})));
    state.Command = "say x";
    state.BoundKey = "F2";
    EXPECT_EQ(AppendBindLine(state, choices, files, windows),
              (FailureOf({FaultKind::AccessDenied, 0})));
    EXPECT_EQ(game.Read("config.cfg"), content);
    EXPECT_EQ(game.Names(), std::vector<std::string>{"config.cfg"});
    EXPECT_TRUE(windows.boxes.empty());
}

TEST_F(ConfigFileTest, AppendStartsALineOfItsOwn) {
    state.BoundKey = "F1";
    state.Command = "say hi";
    const std::string bind = "bind \"F1\" \"say hi\"\r\n";
    struct Case {
        std::string before;
        std::string after;
    };
    const Case cases[] = {
        {"", bind},
        {"a\r\n", "a\r\n" + bind},
        {"a\n", "a\n" + bind},
        {"a\r", "a\r\n" + bind},  // the game takes a lone CR for a blank, not a line end
        {"a", "a\r\n" + bind},
    };
    for (const Case& c : cases) {
        game.Write("config.cfg", c.before);
        state.AliasesPresent = false;
        ASSERT_EQ(AppendBindLine(state, choices, files, windows), std::nullopt);
        EXPECT_EQ(game.Read("config.cfg"), c.after) << c.before;
    }
}

TEST_F(ConfigFileTest, AppendWithEmptyCommandWritesNoLineButStillTheAliasesAndThanks) {
    game.Write("config.cfg", "a");
    state.BoundKey = "F1";
    ASSERT_EQ(AppendBindLine(state, choices, files, windows), std::nullopt);
    EXPECT_EQ(game.Read("config.cfg"), "a");
    EXPECT_EQ(game.Read("autoexec.cfg").size(), 309u);
    EXPECT_EQ(windows.boxes, (std::vector<Box>{{Box::Information, testing::kThanks}}));
}

TEST_F(ConfigFileTest, AppendNeverCreatesConfig) {
    state.BoundKey = "F1";
    state.Command = "say hi";
    EXPECT_EQ(AppendBindLine(state, choices, files, windows),
              (FailureOf({FaultKind::FileNotFound, 0})));
    choices.Folder = game.Folder() + "/nowhere";
    EXPECT_EQ(AppendBindLine(state, choices, files, windows),
              (FailureOf({FaultKind::PathNotFound, 0})));
    EXPECT_TRUE(game.Names().empty());
    EXPECT_TRUE(windows.boxes.empty());
}

}  // namespace
}  // namespace tastenwerk
