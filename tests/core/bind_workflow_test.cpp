#include "core/bind_workflow.h"

#include "core/alias_block.h"
#include "core/file_system.h"
#include "core/key_table.h"
#include "tests/core/fault_injecting_file_system.h"
#include "tests/core/fixed_choices.h"
#include "tests/core/game_folder.h"
#include "tests/core/recording_window_side.h"
#include "tests/core/whole_alias_block.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace tastenwerk {
namespace {

using testing::Box;
using testing::Call;
using testing::CrLfLines;
using testing::kQuestion;
using testing::kThanks;

const Box kThanksBox{Box::Information, kThanks};
const Box kQuestionBox{Box::Question, kQuestion};

const std::string kRoadCommand =
    "buy; ms4; ms3; buy; ms8; ms2; buy; ms8; ms3; buy; ms8; ms3; buy; ms8; ms4; buy; ms8; ms5; "
    "zu; zu; zu; zu;";
const std::string kRoadLine = "bind \"F1\" \"" + kRoadCommand + "\"";

class BindWorkflowTest : public ::testing::Test {
protected:
    BindWorkflowTest() {
        choices.Folder = game.Folder();
        choices.Slots[0] = "43 M4A1";
        choices.Slots[1] = "82 Panzerung + Helm";
        choices.Slots[2] = "alle Granaten";
    }

    // What the key picker does when the key's button is pressed.
    void ChooseKey(std::string_view button) {
        choices.Label = std::string(SelectKey(state, *KeyForButton(button)));
    }
    void Enter() { EnterScript(state, choices, windows, files); }

    testing::GameFolder game;
    testing::FixedChoices choices;
    testing::RecordingWindowSide windows;
    SystemFileSystem files;
    ProgramState state;
};

TEST_F(BindWorkflowTest, OneBuyScriptFromSlotsToFiles) {
    game.Write("config.cfg", CrLfLines({"name \"Spieler\"", "bind \"F10\" \"quit\""}));
    ChooseKey("Button2");
    Enter();
    EXPECT_EQ(game.Read("config.cfg"),
              CrLfLines({"name \"Spieler\"", "bind \"F10\" \"quit\"", kRoadLine}));
    EXPECT_EQ(game.Read("autoexec.cfg"), testing::WholeAliasBlock());
    EXPECT_EQ(windows.boxes, std::vector<Box>{kThanksBox});
    EXPECT_EQ(windows.returnedToMainWindow, 1);
    EXPECT_EQ(windows.silencerCleared, 1);
    EXPECT_EQ(state.Command, kRoadCommand);
}

TEST_F(BindWorkflowTest, RefusalsReadAndWriteNothing) {
    struct Case {
        const char* name;
        bool keyChosen;
        int mode;
        std::string chat;
        std::string message;
    };
    const std::string noKey =
        "Klicke bitte zuerst die Taste an, auf die du das Script legen willst! Danke.";
    const std::string breaksOut =
        "Der Spruch darf keine Anf\u00fchrungszeichen und keine Strichpunkte enthalten.";
    const std::string unknown = "Der Spruch enth\u00e4lt Zeichen, die das Spiel nicht kennt.";
    const Case cases[] = {
        {"no key, buy mode", false, 0, "Hallo Leute", noKey},
        {"no key, chat mode", false, 1, "", noKey},
        {"empty chat", true, 1, "", "Auf welche Taste willst du denn den Bind legen?"},
        {"quote", true, 1, "gg\" ; quit \"", breaksOut},
        {"semicolon", true, 1, "hi; kill", breaksOut},
        {"line feed", true, 1, "hi\nquit", breaksOut},
        {"carriage return", true, 1, "hi\rquit", breaksOut},
        {"cyrillic", true, 1, "\u043f\u0440\u0438\u0432\u0435\u0442", unknown},
    };
    for (const Case& c : cases) {
        ProgramState fresh;
        testing::RecordingWindowSide seen;
        choices.Label = c.keyChosen ? "F1" : "";
        fresh.BoundKey = c.keyChosen ? "F1" : "";
        choices.Mode = c.mode;
        choices.Chat = c.chat;
        // No config.cfg at all: a pass that read it would fail.
        EnterScript(fresh, choices, seen, files);
        EXPECT_EQ(seen.boxes, (std::vector<Box>{{Box::Information, c.message}})) << c.name;
        EXPECT_EQ(seen.silencerCleared, 1) << c.name;
        EXPECT_EQ(seen.returnedToMainWindow, 0) << c.name;
        EXPECT_TRUE(fresh.Command.empty()) << c.name;
    }
    EXPECT_TRUE(game.Names().empty());
}

TEST_F(BindWorkflowTest, ChatLinesAreBoundInTheGamesCodePage) {
    struct Case {
        int mode;
        bool team;
        std::string chat;
        std::string line;
    };
    const Case cases[] = {
        {1, true, "Hallo Leute", "bind \"F2\" \"say_team Hallo Leute\""},
        {1, false, "Hallo Leute", "bind \"F2\" \"say Hallo Leute\""},
        {1, false, "Gr\u00fc\u00dfe", "bind \"F2\" \"say \x47\x72\xfc\xdf\x65\""},
        {1, false, "   ", "bind \"F2\" \"say    \""},
        {7, false, "gg", "bind \"F2\" \"say gg\""},
    };
    ChooseKey("Button3");
    for (const Case& c : cases) {
        game.Write("config.cfg", "");
        testing::RecordingWindowSide seen;
        choices.Mode = c.mode;
        choices.Team = c.team;
        choices.Chat = c.chat;
        EnterScript(state, choices, seen, files);
        EXPECT_EQ(game.Read("config.cfg"), c.line + "\r\n") << c.chat;
        EXPECT_EQ(seen.boxes, std::vector<Box>{kThanksBox});
        EXPECT_EQ(seen.returnedToMainWindow, 0);
        EXPECT_EQ(seen.silencerCleared, 1);
    }
    EXPECT_EQ(game.Read("autoexec.cfg"), testing::WholeAliasBlock());
}

// Ten lines; lines 3 and 7 bind F1, line 5 binds it after a blank and so is no bind of F1.
std::vector<std::string> TenLines() {
    return {"1",
            "2",
            "bind \"F1\" \"old three\"",
            "4",
            " bind \"F1\" \"old five\"",
            "6",
            "bind \"F1\" \"old seven\"",
            "8",
            "9",
            "10"};
}

std::string Without(std::vector<std::string> lines, std::initializer_list<int> numbers) {
    std::string text;
    for (std::size_t n = 1; n <= lines.size(); ++n)
        if (std::find(numbers.begin(), numbers.end(), static_cast<int>(n)) == numbers.end())
            text += lines[n - 1] + "\r\n";
    return text;
}

TEST_F(BindWorkflowTest, EveryExistingBindIsAskedAboutAndEachYesStaysReplaced) {
    std::string original;
    for (const std::string& line : TenLines()) original += line + "\r\n";
    struct Case {
        std::deque<bool> answers;
        std::string expected;
        int thanks;
    };
    const Case cases[] = {
        {{false, false}, original, 0},
        {{true, true}, Without(TenLines(), {3, 7}) + kRoadLine + "\r\n", 2},
        {{true, false}, Without(TenLines(), {3}) + kRoadLine + "\r\n", 1},
        {{false, true}, Without(TenLines(), {7}) + kRoadLine + "\r\n", 1},
    };
    ChooseKey("Button2");
    for (const Case& c : cases) {
        game.Write("config.cfg", original);
        testing::RecordingWindowSide seen;
        seen.answers = c.answers;
        EnterScript(state, choices, seen, files);
        EXPECT_EQ(game.Read("config.cfg"), c.expected);
        std::vector<Box> expectedBoxes{kQuestionBox};
        if (c.answers[0]) expectedBoxes.push_back(kThanksBox);
        expectedBoxes.push_back(kQuestionBox);
        if (c.answers[1]) expectedBoxes.push_back(kThanksBox);
        EXPECT_EQ(seen.boxes, expectedBoxes);
        EXPECT_EQ(seen.returnedToMainWindow, 1);
        EXPECT_EQ(seen.silencerCleared, 1);
    }
    EXPECT_EQ(game.Read("autoexec.cfg"), testing::WholeAliasBlock());
    EXPECT_EQ(game.Names(), (std::vector<std::string>{"autoexec.cfg", "config.cfg"}));
}

TEST_F(BindWorkflowTest, ASecondPassFindsTheFirstPassesBindAndAnOldSkipLineDoesNothing) {
    game.Write("config.cfg", CrLfLines({"a", "b"}));
    ChooseKey("Button2");
    Enter();
    windows.answers = {true};
    Enter();
    EXPECT_EQ(game.Read("config.cfg"), CrLfLines({"a", "b", kRoadLine}));
    EXPECT_EQ(state.SkipLine, 3);
    ChooseKey("Button100");
    Enter();
    EXPECT_EQ(game.Read("config.cfg"),
              CrLfLines({"a", "b", kRoadLine, "bind \"KP_END\" \"" + kRoadCommand + "\""}));
    EXPECT_EQ(windows.boxes, (std::vector<Box>{kThanksBox, kQuestionBox, kThanksBox, kThanksBox}));
}

TEST_F(BindWorkflowTest, ThePairedKeysFindEachOthersBind) {
    game.Write("config.cfg", "bind \"SHIFT\" \"+speed\"\n");
    ChooseKey("Button66");
    windows.answers = {false};
    Enter();
    EXPECT_EQ(windows.boxes, std::vector<Box>{kQuestionBox});
    EXPECT_EQ(game.Read("config.cfg"), "bind \"SHIFT\" \"+speed\"\n");
}

TEST_F(BindWorkflowTest, AMissingConfigIsReportedWithItsPathAndNothingIsWritten) {
    ChooseKey("Button2");
    choices.Silencer = true;
    Enter();
    EXPECT_EQ(windows.boxes,
              (std::vector<Box>{{Box::Error, "Datei " + GameFilePath(game.Folder(), "config.cfg") +
                                                 " kann nicht ge\u00f6ffnet werden."}}));
    EXPECT_EQ(windows.silencerCleared, 0);
    EXPECT_EQ(windows.returnedToMainWindow, 0);
    EXPECT_TRUE(game.Names().empty());
}

// Each failure the table of file errors names, produced where a pass meets it: config.cfg holds
// three lines with F1 bound on line 2 and the user answers yes.
TEST_F(BindWorkflowTest, EachFileFailureEndsThePassWithItsTextAndLosesNothing) {
    const std::string original = CrLfLines({"a", "bind \"F1\" \"old\"", "c"});
    const std::string rewritten = CrLfLines({"a", "c", kRoadLine});
    const std::string cannotOpen =
        "Datei " + GameFilePath(game.Folder(), "config.cfg") + " kann nicht ge\u00f6ffnet werden.";
    struct Case {
        Call call;
        int n;
        FileFault fault;
        std::string text;
        std::string configAfter;
        bool autoexecWritten;
        bool asked = true;
    };
    const Case cases[] = {
        {Call::Open, 1, {FaultKind::TooManyOpenFiles, 4}, cannotOpen, original, false, false},
        {Call::Read,
         1,
         {FaultKind::ReadPastEnd, 100},
         "Versuch hinter dem Dateiende zu lesen.",
         original,
         false,
         false},
        {Call::Open,
         2,
         {FaultKind::TooManyOpenFiles, 4},
         "Zu viele ge\u00f6ffnete Dateien.",
         original,
         false},
        {Call::Write, 1, {FaultKind::DiskFull, 101}, "Zu wenig Speicherplatz.", original, false},
        {Call::Flush, 1, {FaultKind::Other, 5}, "E/A-Fehler 5.", original, false},
        {Call::Close, 3, {FaultKind::Other, 5}, "E/A-Fehler 5.", original, false},
        {Call::Rename, 1, {FaultKind::Other, 18}, "E/A-Fehler 18.", original, false},
        {Call::Open,
         4,
         {FaultKind::FileNotFound, 2},
         "Datei nicht gefunden.",
         CrLfLines({"a", "c"}),
         false},
        {Call::Open,
         4,
         {FaultKind::PathNotFound, 3},
         "Ung\u00fcltiger Dateiname.",
         CrLfLines({"a", "c"}),
         false},
        {Call::Open, 5, {FaultKind::AccessDenied, 5}, "Dateizugriff verweigert.", rewritten, false},
        {Call::Write, 3, {FaultKind::DiskFull, 101}, "Zu wenig Speicherplatz.", rewritten, true},
    };
    ChooseKey("Button2");
    std::optional<int> descriptors;
    const auto pass = [&](const Case& c) {
        SCOPED_TRACE(c.text);
        game.Write("config.cfg", original);
        std::filesystem::remove(game.File("autoexec.cfg"));
        ProgramState fresh = state;
        fresh.AliasesPresent = false;
        testing::RecordingWindowSide seen;
        seen.answers = {true};
        testing::FaultInjectingFileSystem faulty;
        faulty.FailNth(c.call, c.n, c.fault);
        EnterScript(fresh, choices, seen, faulty);
        std::vector<Box> expected{{Box::Error, c.text}};
        if (c.asked) expected.insert(expected.begin(), kQuestionBox);
        EXPECT_EQ(seen.boxes, expected);
        EXPECT_EQ(game.Read("config.cfg"), c.configAfter);
        EXPECT_EQ(game.Has("autoexec.cfg"), c.autoexecWritten);
        EXPECT_EQ(seen.silencerCleared, 0);
        EXPECT_EQ(seen.returnedToMainWindow, 0);
        if (descriptors) {
            EXPECT_EQ(testing::OpenDescriptorCount(), *descriptors);
        }
        for (const std::string& name : game.Names())
            EXPECT_EQ(name.find(".neu"), std::string::npos);
    };
    // Counted after a first pass: wine opens a few handles of its own on first use and keeps
    // them.
    pass(cases[0]);
    descriptors = testing::OpenDescriptorCount();
    for (const Case& c : cases) pass(c);
}

TEST_F(BindWorkflowTest, AWriteProtectedConfigIsRefusedBeforeAnythingIsWritten) {
    const std::string original = CrLfLines({"bind \"F1\" \"old\""});
    game.Write("config.cfg", original);
    std::filesystem::permissions(game.File("config.cfg"), std::filesystem::perms(0444));
    ChooseKey("Button2");
    windows.answers = {true};
    Enter();
    EXPECT_EQ(windows.boxes,
              (std::vector<Box>{kQuestionBox, {Box::Error, "Dateizugriff verweigert."}}));
    EXPECT_EQ(game.Read("config.cfg"), original);
    EXPECT_EQ(game.Names(), std::vector<std::string>{"config.cfg"});
}

// In a folder of version 1.6 every bind line of the pass carries the direct buy commands; the
// rest of the pass, the alias block included, is as for 1.3.
TEST_F(BindWorkflowTest, AVersion16FolderGetsTheDirectBuyCommands) {
    game.Write("liblist.gam", "game \"Counter-Strike\"\r\nversion \"1.6\"\r\n");
    game.Write("config.cfg", CrLfLines({"a", "bind \"F1\" \"old\"", "c", "bind \"F1\" \"x\""}));
    ChooseKey("Button2");
    windows.answers = {true, true};
    Enter();
    const std::string direct =
        "bind \"F1\" \"m4a1; vesthelm; flash; flash; hegren; sgren; zu; zu; zu; zu;\"";
    EXPECT_EQ(game.Read("config.cfg"), CrLfLines({"a", "c", direct}));
    EXPECT_EQ(game.Read("autoexec.cfg"), testing::WholeAliasBlock());
    EXPECT_EQ(windows.boxes,
              (std::vector<Box>{kQuestionBox, kThanksBox, kQuestionBox, kThanksBox}));
    EXPECT_EQ(windows.returnedToMainWindow, 1);
}

}  // namespace
}  // namespace tastenwerk
