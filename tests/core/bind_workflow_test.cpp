#include "core/bind_workflow.h"

#include "core/alias_block.h"
#include "core/key_table.h"
#include "core/system/file_system.h"
#include "tests/core/fault_injecting_file_system.h"
#include "tests/core/fixed_choices.h"
#include "tests/core/game_folder.h"
#include "tests/core/recording_window_side.h"
#include "tests/core/running_copy.h"
#include "tests/core/whole_alias_block.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

#ifndef _WIN32
#include <sys/resource.h>
#endif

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
    const std::string control = "Der Spruch darf keine Steuerzeichen enthalten.";
    const std::string comment = "Der Spruch darf nicht mit // anfangen.";
    const std::string tooLong = "Der Spruch ist zu lang f\u00fcr das Spiel.";
    const Case cases[] = {
        {"no key, buy mode", false, 0, "Hallo Leute", noKey},
        {"no key, chat mode", false, 1, "", noKey},
        {"empty chat", true, 1, "", "Auf welche Taste willst du denn den Bind legen?"},
        {"quote", true, 1, "gg\" ; quit \"", breaksOut},
        {"semicolon", true, 1, "hi; kill", breaksOut},
        {"line feed", true, 1, "hi\nquit", breaksOut},
        {"carriage return", true, 1, "hi\rquit", breaksOut},
        {"cyrillic", true, 1, "\u043f\u0440\u0438\u0432\u0435\u0442", unknown},
        {"blanks only", true, 1, "   ", "Auf welche Taste willst du denn den Bind legen?"},
        {"NUL", true, 1, std::string("gg\0wp", 5), control},
        {"tab", true, 1, "gg\twp", control},
        {"unit separator", true, 1, "gg\x1f", control},
        {"delete", true, 1, "gg\x7f", control},
        {"comment", true, 1, "// gg", comment},
        {"comment after blanks", true, 1, "  //gg", comment},
        // F1 and "say ": the bind line and its CR take 17 bytes besides the text.
        {"one byte over the game's line", true, 1, std::string(1007, 'x'), tooLong},
        {"over it in the game's bytes", true, 1, "\u00fc" + std::string(1006, 'x'), tooLong},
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
        {7, false, "gg", "bind \"F2\" \"say gg\""},
        {1, false, "gg // wp", "bind \"F2\" \"say gg // wp\""},
        {1, false, "  gg", "bind \"F2\" \"say   gg\""},
        {1, false, std::string(1006, 'x'), "bind \"F2\" \"say " + std::string(1006, 'x') + "\""},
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

// The game runs autoexec.cfg after config.cfg: a bind of the key there would override the new
// one, so each is asked about first, and one answered yes is taken out with every other byte of
// the file kept.
TEST_F(BindWorkflowTest, BindsOfTheKeyInAutoexecAreAskedAboutFirst) {
    const std::string autoexec = "echo start\nBIND f1 kill\r  bind \"F1\" \"+jump\"\r\nexec x.cfg";
    struct Case {
        std::deque<bool> answers;
        std::string autoexecAfter;
    };
    const Case cases[] = {
        {{true, true}, "echo start\nexec x.cfg"},
        {{false, true}, "echo start\nBIND f1 kill\rexec x.cfg"},
        {{false, false}, autoexec},
    };
    ChooseKey("Button2");
    for (const Case& c : cases) {
        game.Write("config.cfg", CrLfLines({"a"}));
        game.Write("autoexec.cfg", autoexec);
        testing::RecordingWindowSide seen;
        seen.answers = c.answers;
        state.AliasesPresent = true;
        EnterScript(state, choices, seen, files);
        EXPECT_EQ(seen.boxes, (std::vector<Box>{kQuestionBox, kQuestionBox, kThanksBox}));
        EXPECT_EQ(game.Read("config.cfg"), CrLfLines({"a", kRoadLine}));
        EXPECT_EQ(game.Read("autoexec.cfg"), c.autoexecAfter + "\r\n" + testing::WholeAliasBlock());
    }
}

#ifndef _WIN32
// A full disk in the middle of the bind line or of the alias lines, made real by the process's
// file size limit: the file is cut back to its old length and the failure shown.
TEST_F(BindWorkflowTest, AnAppendThatFailsPartWayLeavesNoHalfLine) {
    const std::string config = CrLfLines({"name \"x\""});
    const std::string autoexec = CrLfLines({std::string(150, 'e')});
    struct Case {
        const char* name;
        rlim_t limit;
        std::string configAfter;
    };
    const Case cases[] = {
        {"in the bind line", 60, config},
        {"in the alias lines", 300, config + kRoadLine + "\r\n"},
    };
    ChooseKey("Button2");
    for (const Case& c : cases) {
        game.Write("config.cfg", config);
        game.Write("autoexec.cfg", autoexec);
        testing::RecordingWindowSide seen;
        ProgramState fresh = state;
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit tight{c.limit, saved.rlim_max};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
        EnterScript(fresh, choices, seen, files);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        EXPECT_EQ(seen.boxes, (std::vector<Box>{{Box::Error, "Zu wenig Speicherplatz."}}))
            << c.name;
        EXPECT_EQ(game.Read("config.cfg"), c.configAfter) << c.name;
        EXPECT_EQ(game.Read("autoexec.cfg"), autoexec) << c.name;
    }
}
#endif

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
// three lines with F1 bound on line 2 and the user answers yes. Whatever fails, config.cfg holds
// either the old bind or the new one, never neither, and no half line stays anywhere.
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
        std::optional<std::string> autoexecAfter;
        bool asked = true;
    };
    const std::string block = testing::WholeAliasBlock();
    const Case cases[] = {
        // The load, under the folder lock too.
        {Call::Open, 1, {FaultKind::TooManyOpenFiles, 4}, cannotOpen, original, {}, false},
        {Call::Lock, 1, {FaultKind::Other, 11}, cannotOpen, original, {}, false},
        {Call::Read,
         1,
         {FaultKind::ReadPastEnd, 100},
         "Versuch hinter dem Dateiende zu lesen.",
         original,
         {},
         false},
        // The replacement: lock, open config.cfg to see that it can be written, create the new
        // file, read config.cfg again while the new file is written, rename, flush the folder.
        {Call::Lock, 2, {FaultKind::Other, 11}, "E/A-Fehler 11.", original, {}},
        {Call::Open,
         2,
         {FaultKind::TooManyOpenFiles, 4},
         "Zu viele ge\u00f6ffnete Dateien.",
         original,
         {}},
        {Call::Open, 3, {FaultKind::PathNotFound, 3}, "Ung\u00fcltiger Dateiname.", original, {}},
        {Call::Open, 4, {FaultKind::TooManyOpenFiles, 4}, cannotOpen, original, {}},
        {Call::Write, 1, {FaultKind::DiskFull, 101}, "Zu wenig Speicherplatz.", original, {}},
        {Call::Flush, 1, {FaultKind::Other, 5}, "E/A-Fehler 5.", original, {}},
        {Call::Close, 4, {FaultKind::Other, 5}, "E/A-Fehler 5.", original, {}},
        {Call::Rename, 1, {FaultKind::Other, 18}, "E/A-Fehler 18.", original, {}},
        {Call::FlushFolder, 1, {FaultKind::Other, 5}, "E/A-Fehler 5.", rewritten, {}},
        // The alias block.
        {Call::Open, 5, {FaultKind::AccessDenied, 5}, "Dateizugriff verweigert.", rewritten, {}},
        {Call::Write, 2, {FaultKind::DiskFull, 101}, "Zu wenig Speicherplatz.", rewritten, ""},
        {Call::Flush, 2, {FaultKind::Other, 5}, "E/A-Fehler 5.", rewritten, block},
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
        EXPECT_EQ(game.Has("autoexec.cfg"), c.autoexecAfter.has_value());
        if (c.autoexecAfter) {
            EXPECT_EQ(game.Read("autoexec.cfg"), *c.autoexecAfter);
        }
        EXPECT_EQ(seen.silencerCleared, 0);
        EXPECT_EQ(seen.returnedToMainWindow, 0);
        if (descriptors) {
            EXPECT_EQ(testing::OpenDescriptorCount(), *descriptors);
        }
        for (const std::string& name : game.Names())
            EXPECT_EQ(name.find(".neu"), std::string::npos);
    };
    // Counted after a first pass, which takes the folder lock: wine opens a few handles of its
    // own on first use, the table of named objects among them, and keeps them.
    pass(cases[0]);
    descriptors = testing::OpenDescriptorCount();
    for (const Case& c : cases) pass(c);
}

// The append when no bind was found is forced to the disk before the thank-you.
TEST_F(BindWorkflowTest, AnAppendThatCannotBeForcedToTheDiskIsNoSuccess) {
    game.Write("config.cfg", CrLfLines({"a"}));
    ChooseKey("Button2");
    testing::FaultInjectingFileSystem faulty;
    faulty.FailNth(Call::Flush, 1, {FaultKind::Other, 5});
    EnterScript(state, choices, windows, faulty);
    EXPECT_EQ(windows.boxes, (std::vector<Box>{{Box::Error, "E/A-Fehler 5."}}));
    EXPECT_FALSE(game.Has("autoexec.cfg"));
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

// The game writes config.cfg anew when it ends, so a bind written while it runs from the folder
// would be lost: the pass is refused before it reads anything, liblist.gam included. The game
// running from another folder, or another program in this one, does not hold the pass up.
TEST_F(BindWorkflowTest, APassWhileTheGameRunsFromTheFolderIsRefused) {
#ifdef _WIN32
    const std::string gameProgram = "hl.exe";
    const std::string otherProgram = "hlds.exe";
#else
    const std::string gameProgram = "hl_linux";
    const std::string otherProgram = "hlds_linux";
#endif
    const std::string runs =
        "Half-Life l\u00e4uft gerade aus diesem Ordner. Beende zuerst das Spiel: es schreibt "
        "config.cfg beim Beenden neu, und der neue Bind ginge dabei verloren.";
    const std::string config = CrLfLines({"name \"Spieler\"", "bind \"F1\" \"old\""});
    const std::string autoexec = CrLfLines({"echo hallo"});
    const std::string liblist = "game \"Counter-Strike\"\r\nversion \"1.6\"\r\n";
    testing::GameFolder other;
    struct Case {
        const char* name;
        std::string folder;
        std::string program;
        int mode;
        bool refused;
    };
    const Case cases[] = {
        {"the game in the folder", game.Folder(), gameProgram, 0, true},
        {"the game in the folder, chat line", game.Folder(), gameProgram, 1, true},
        {"the game in another folder", other.Folder(), gameProgram, 0, false},
        {"another program in the folder", game.Folder(), otherProgram, 0, false},
    };
    ChooseKey("Button2");
    for (const Case& c : cases) {
        game.Write("config.cfg", config);
        game.Write("autoexec.cfg", autoexec);
        game.Write("liblist.gam", liblist);
        const std::filesystem::path program = std::filesystem::path(c.folder) / c.program;
        {
            testing::RunningCopy running(program, c.folder);
            ProgramState fresh = state;
            testing::RecordingWindowSide seen;
            seen.answers = {false};
            testing::FaultInjectingFileSystem counted;
            choices.Mode = c.mode;
            EnterScript(fresh, choices, seen, counted);
            if (c.refused) {
                EXPECT_EQ(seen.boxes, (std::vector<Box>{{Box::Information, runs}})) << c.name;
                EXPECT_EQ(counted.Count(Call::Open), 0) << c.name;
                EXPECT_EQ(counted.Count(Call::Lock), 0) << c.name;
                EXPECT_EQ(seen.returnedToMainWindow, 0) << c.name;
            } else {
                EXPECT_EQ(seen.boxes, std::vector<Box>{kQuestionBox}) << c.name;
                EXPECT_GT(counted.Count(Call::Open), 0) << c.name;
                EXPECT_EQ(seen.returnedToMainWindow, 1) << c.name;
            }
            EXPECT_EQ(seen.silencerCleared, 1) << c.name;
        }
        std::filesystem::remove(program);
        // Refused or answered no: every file as it was.
        EXPECT_EQ(game.Read("config.cfg"), config) << c.name;
        EXPECT_EQ(game.Read("autoexec.cfg"), autoexec) << c.name;
        EXPECT_EQ(game.Read("liblist.gam"), liblist) << c.name;
        EXPECT_EQ(game.Names(),
                  (std::vector<std::string>{"autoexec.cfg", "config.cfg", "liblist.gam"}))
            << c.name;
    }
}

}  // namespace
}  // namespace tastenwerk
