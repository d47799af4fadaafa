#include "core/pass/bind_workflow.h"

#include "core/pass/alias_block.h"
#include "core/pass/key_choice.h"
#include "core/script/key_table.h"
#include "core/system/file_system.h"
#include "tests/core/fault_injecting_file_system.h"
#include "tests/core/fixed_choices.h"
#include "tests/core/game_folder.h"
#include "tests/core/recording_window_side.h"
#include "tests/core/running_copy.h"
#include "tests/core/whole_alias_block.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <optional>

#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace tastenwerk {
namespace {

using namespace std::string_literals;

using testing::Box;
using testing::Call;
using testing::CrLfLines;
using testing::kQuestion;
using testing::kThanks;

// The road's items as the boxes name them, after the key.
const std::string kRoadBuys =
    "F1 kauft jetzt: M4A1, Panzerung + Helm, Blendgranate, Blendgranate, Granate, Rauchgranate";
const Box kThanksBox = testing::ThanksBox(kRoadBuys + " (in config.cfg)");
// The question about a bind of F1 to `command` in the file `name`.
Box AskedAbout(const std::string& command, const std::string& name = "config.cfg") {
    return testing::QuestionBox("F1 f\u00fchrt jetzt aus: " + command + " (aus " + name + ")");
}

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
    EXPECT_EQ(windows.configReadFolders, std::vector<std::string>{game.Folder()});
}

TEST_F(BindWorkflowTest, RefusalsReadAndWriteNothing) {
    struct Case {
        const char* name;
        bool keyChosen;
        int mode;
        std::string chat;
        std::string message;
        bool team = false;
    };
    const std::string noKey =
        "Klicke bitte zuerst die Taste an, auf die du das Script legen willst! Danke.";
    const std::string breaksOut =
        "Der Spruch darf keine Anf\u00fchrungszeichen und keine Strichpunkte enthalten.";
    const std::string unknown = "Der Spruch enth\u00e4lt Zeichen, die das Spiel nicht kennt.";
    const std::string control = "Der Spruch darf keine Steuerzeichen enthalten.";
    const std::string comment = "Der Spruch darf nicht mit // anfangen.";
    const std::string tooLong = "Der Spruch ist zu lang f\u00fcr das Spiel.";
    const std::string special =
        "Der Spruch darf nicht mit einem Umlaut, \u00df oder einem anderen Sonderzeichen "
        "anfangen: das Spiel lie\u00dfe dieses Zeichen weg.";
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
        // The console passes over a byte above 127 where a word begins.
        {"an umlaut first", true, 1, "\u00c4rger los", special},
        {"an umlaut after blanks", true, 1, "  \u00fcber", special},
        {"the euro sign first", true, 1, "\u20ac 5", special},
        // The bound command is one word of the console, of 514 bytes at most.
        {"one byte over say's word", true, 1, std::string(511, 'x'), tooLong},
        {"over it in the game's bytes", true, 1, "x\u00fc" + std::string(509, 'x'), tooLong},
        {"one byte over say_team's word", true, 1, std::string(506, 'x'), tooLong, true},
    };
    for (const Case& c : cases) {
        ProgramState fresh;
        testing::RecordingWindowSide seen;
        choices.Label = c.keyChosen ? "F1" : "";
        fresh.BoundKey = c.keyChosen ? "F1" : "";
        choices.Mode = c.mode;
        choices.Chat = c.chat;
        choices.Team = c.team;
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
        {1, false, "gg \u00c4rger", "bind \"F2\" \"say gg \xc4rger\""},
        {1, false, std::string(104, 'x'), "bind \"F2\" \"say " + std::string(104, 'x') + "\""},
        {1, true, std::string(88, 'x'), "bind \"F2\" \"say_team " + std::string(88, 'x') + "\""},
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
        // The thanks says what the game says: the blanks before the first word it drops.
        const std::string says = c.team ? "F2 sagt jetzt dem Team: " : "F2 sagt jetzt: ";
        const std::string said = c.chat == "  gg" ? "gg" : c.chat;
        EXPECT_EQ(seen.boxes,
                  std::vector<Box>{testing::ThanksBox(says + said + " (in config.cfg)")});
        EXPECT_EQ(seen.returnedToMainWindow, 0);
        EXPECT_EQ(seen.silencerCleared, 1);
    }
    // A chat line calls no alias: autoexec.cfg is neither written nor needed.
    EXPECT_FALSE(game.Has("autoexec.cfg"));
}

// The game runs autoexec.cfg and the files it runs before config.cfg, and the files that
// config.cfg's exec lines run above the new bind, whose lines it drops when it writes config.cfg
// anew: a bind, an unbind or an unbindall there never wins over the new bind, so nothing is
// asked about them and the new bind lands.
TEST_F(BindWorkflowTest, WhatRunsBeforeConfigsEndIsNotAskedAbout) {
    struct Case {
        const char* name;
        std::string autoexec;
        std::string config;
        std::string other;  // a.cfg
    };
    const std::string a = "a.cfg";
    const Case cases[] = {
        {"a bind in autoexec.cfg", "bind F1 kill\n", "a\r\n", ""},
        {"an unbind in autoexec.cfg", "UNBIND F1\n", "a\r\n", ""},
        {"an unbindall in autoexec.cfg", "unbindall\n", "a\r\n", ""},
        {"a bind in a file autoexec.cfg runs", "exec a.cfg\n", "a\r\n", "bind F1 kill\n"},
        {"an unbind in a file autoexec.cfg runs", "exec a.cfg\n", "a\r\n", "unbind F1\n"},
        {"an unbindall in a file autoexec.cfg runs", "exec a.cfg\n", "a\r\n", "unbindall\n"},
        {"a bind in a file config.cfg runs", "", "exec a.cfg\r\n", "bind F1 kill\n"},
        {"an unbindall in a file config.cfg runs", "", "exec a.cfg\r\n", "UnBindAll\n"},
    };
    ChooseKey("Button2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Write("autoexec.cfg", c.autoexec);
        game.Write("config.cfg", c.config);
        game.Write(a, c.other);
        testing::RecordingWindowSide seen;  // any question fails the test
        ProgramState fresh = state;
        EnterScript(fresh, choices, seen, files);
        EXPECT_EQ(seen.boxes, std::vector<Box>{kThanksBox});
        EXPECT_EQ(game.Read("config.cfg"), c.config + kRoadLine + "\r\n");
        EXPECT_EQ(game.Read("autoexec.cfg"), c.autoexec + testing::WholeAliasBlock());
        EXPECT_EQ(game.Read(a), c.other);
        EXPECT_EQ(seen.returnedToMainWindow, 1);
    }
}

// An unbindall in userconfig.cfg or a file it runs clears every bind made before it, the new one
// in config.cfg too: the user is asked first whether the bind may go at the end of the file whose
// unbindall runs last. The binds of the key before it are neither asked about nor changed; one
// after it is a later bind, asked about after the first question.
TEST_F(BindWorkflowTest, AnUnbindallAfterConfigIsAskedAboutFirstAndTheBindGoesAfterIt) {
    const std::string config = CrLfLines({"bind \"F1\" \"old\"", "name x", "exec userconfig.cfg"});
    const auto question = [](const std::string& name) {
        return Box{Box::Question, name +
                                      " l\u00f6scht mit unbindall alle Tastenbelegungen, auch die "
                                      "neue. Soll der Bind am Ende von " +
                                      name + " eingetragen werden?"};
    };
    struct Case {
        const char* name;
        std::map<std::string, std::string> files;  // besides config.cfg
        std::deque<bool> answers;
        std::vector<Box> boxes;
        std::map<std::string, std::string> after;  // the files that change
    };
    const std::string user = "userconfig.cfg";
    const std::string binds = "cfg/Binds.cfg";
    const std::string road = kRoadLine + "\r\n";
    const Case cases[] = {
        {"yes",
         {{user, "unbindall\r\nbind F2 x\r\n"}},
         {true},
         {question(user), testing::ThanksBox(kRoadBuys + " (in userconfig.cfg)")},
         {{user, "unbindall\r\nbind F2 x\r\n" + road}}},
        {"no", {{user, "unbindall\r\nbind F2 x\r\n"}}, {false}, {question(user)}, {}},
        {"after a byte order mark, in a file userconfig.cfg runs, ending in a lone CR",
         {{user,
           "\xef\xbb\xbf"
           "EXEC cfg/binds.cfg\n"},
          {binds, "unbindall\r"}},
         {true},
         {question(binds), testing::ThanksBox(kRoadBuys + " (in cfg/Binds.cfg)")},
         {{binds, "unbindall\r\n" + road}}},
        {"the last of two",
         {{user, "unbindall\nexec cfg/Binds.cfg\n"}, {binds, "bind F1 x\nunbindall"}},
         {true},
         {question(binds), testing::ThanksBox(kRoadBuys + " (in cfg/Binds.cfg)")},
         {{binds, "bind F1 x\nunbindall\r\n" + road}}},
        // A bind between the unbindall and its file's end loses to the new bind at that end: it
        // is not asked about, nor one in a file run from there; one after that end is.
        {"a later bind after it in its file",
         {{user, "bind F1 vorher\nunbindall\nbind F1 danach\n"}},
         {true},
         {question(user), testing::ThanksBox(kRoadBuys + " (in userconfig.cfg)")},
         {{user, "bind F1 vorher\nunbindall\nbind F1 danach\n" + road}}},
        {"a later bind in a file that its file runs after it",
         {{user, "unbindall\nexec cfg/Binds.cfg\n"}, {binds, "bind F1 danach\n"}},
         {true},
         {question(user), testing::ThanksBox(kRoadBuys + " (in userconfig.cfg)")},
         {{user, "unbindall\nexec cfg/Binds.cfg\n" + road}}},
        {"a later bind after its file's end, yes",
         {{user, "exec cfg/Binds.cfg\nbind F1 danach\n"}, {binds, "unbindall\n"}},
         {true, true},
         {question(binds), AskedAbout("danach", user),
          testing::ThanksBox(kRoadBuys + " (in cfg/Binds.cfg)")},
         {{user, "exec cfg/Binds.cfg\n"}, {binds, "unbindall\n" + road}}},
        {"a later bind after its file's end, no",
         {{user, "exec cfg/Binds.cfg\nbind F1 danach\n"}, {binds, "unbindall\n"}},
         {true, false},
         {question(binds), AskedAbout("danach", user)},
         {}},
    };
    ChooseKey("Button2");
    std::filesystem::create_directory(game.Cstrike() / "cfg");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Write("config.cfg", config);
        std::filesystem::remove(game.File(binds));
        for (const auto& [name, content] : c.files) game.Write(name, content);
        game.Write("autoexec.cfg", testing::WholeAliasBlock());
        testing::RecordingWindowSide seen;
        seen.answers = c.answers;
        ProgramState fresh = state;
        EnterScript(fresh, choices, seen, files);
        EXPECT_EQ(seen.boxes, c.boxes);
        EXPECT_EQ(game.Read("config.cfg"), config);
        for (const auto& [name, content] : c.files) {
            const auto changed = c.after.find(name);
            EXPECT_EQ(game.Read(name), changed == c.after.end() ? content : changed->second)
                << name;
        }
        EXPECT_EQ(game.Read("autoexec.cfg"), testing::WholeAliasBlock());
        EXPECT_EQ(seen.returnedToMainWindow, 1);
        EXPECT_EQ(seen.silencerCleared, 1);
    }
}

// config.cfg's binds are asked about by the line rule, but not a line that a lone CR joins to a
// comment, which the game never runs; a yes takes out only that command and the ';' that joined
// it, every other byte kept.
TEST_F(BindWorkflowTest, ConfigBindsAreAskedAboutAsTheGameRunsThem) {
    const std::string config =
        "bind \"F1\" \"say alt\"; bind \"F2\" \"say zwei\"\r\n// alt:\rbind \"F1\" \"quit\"\r\n"
        "name x\n";
    ChooseKey("Button2");
    for (bool yes : {true, false}) {
        game.Write("config.cfg", config);
        testing::RecordingWindowSide seen;
        seen.answers = {yes};
        EnterScript(state, choices, seen, files);
        if (yes) {
            const Box asked = testing::QuestionBox("F1 sagt jetzt: alt (aus config.cfg)");
            EXPECT_EQ(seen.boxes, (std::vector<Box>{asked, kThanksBox}));
            EXPECT_EQ(game.Read("config.cfg"),
                      " bind \"F2\" \"say zwei\"\r\n// alt:\rbind \"F1\" \"quit\"\r\nname x\n" +
                          kRoadLine + "\r\n");
        } else {
            EXPECT_EQ(seen.boxes, std::vector<Box>{
                                      testing::QuestionBox("F1 sagt jetzt: alt (aus config.cfg)")});
            EXPECT_EQ(game.Read("config.cfg"), config);
        }
    }
}

// An exec line the game refuses runs no file: a bind behind it is not asked about and its file
// is left byte for byte.
TEST_F(BindWorkflowTest, AFileBehindARefusedExecNameIsLeftAlone) {
    const std::string user =
        "exec cfg\\a.cfg\nexec mein(2).cfg\nexec b.txt\nexec c.cfg c.cfg\nexec ~c.cfg\n";
    std::filesystem::create_directory(game.Cstrike() / "cfg");
    const std::string bind = "bind F1 kill\r\n";
    const std::vector<std::string> names = {"cfg/a.cfg", "mein(2).cfg", "b.txt", "c.cfg", "~c.cfg"};
    for (const std::string& name : names) game.Write(name, bind);
    game.Write("userconfig.cfg", user);
    game.Write("config.cfg", "");
    ChooseKey("Button2");
    Enter();
    EXPECT_EQ(windows.boxes, std::vector<Box>{kThanksBox});
    EXPECT_EQ(game.Read("config.cfg"), kRoadLine + "\r\n");
    EXPECT_EQ(game.Read("userconfig.cfg"), user);
    for (const std::string& name : names) EXPECT_EQ(game.Read(name), bind) << name;
}

#ifndef _WIN32
// A full disk in the middle of the bind line or of the alias lines, made real by the process's
// file size limit: the file is cut back to its old length and the failure shown. The aliases go
// first, so a failure in them leaves no bind line behind either.
TEST_F(BindWorkflowTest, AnAppendThatFailsPartWayLeavesNoHalfLine) {
    const std::string config = CrLfLines({"name \"x\""});
    struct Case {
        const char* name;
        rlim_t limit;
        std::string autoexec;
    };
    const Case cases[] = {
        {"in the bind line", 60, testing::WholeAliasBlock()},
        {"in the alias lines", 300, CrLfLines({std::string(150, 'e')})},
    };
    ChooseKey("Button2");
    for (const Case& c : cases) {
        const std::string& autoexec = c.autoexec;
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
        EXPECT_EQ(game.Read("config.cfg"), config) << c.name;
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
        std::vector<Box> expectedBoxes{AskedAbout("old three")};
        if (c.answers[0]) expectedBoxes.push_back(kThanksBox);
        expectedBoxes.push_back(AskedAbout("old seven"));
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
    const std::string keypadBuys =
        "1 (Keypad) kauft jetzt: M4A1, Panzerung + Helm, Blendgranate, Blendgranate, Granate, "
        "Rauchgranate (in config.cfg)";
    EXPECT_EQ(windows.boxes,
              (std::vector<Box>{kThanksBox, testing::QuestionBox(kRoadBuys + " (aus config.cfg)"),
                                kThanksBox, testing::ThanksBox(keypadBuys)}));
}

TEST_F(BindWorkflowTest, ThePairedKeysFindEachOthersBind) {
    game.Write("config.cfg", "bind \"SHIFT\" \"+speed\"\n");
    ChooseKey("Button66");
    windows.answers = {false};
    Enter();
    EXPECT_EQ(windows.boxes, std::vector<Box>{testing::QuestionBox(
                                 "Shift f\u00fchrt jetzt aus: +speed (aus config.cfg)")});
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
    EXPECT_TRUE(windows.configReadFolders.empty());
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
        // Open 2 reads config.cfg for its exec lines; a file the game could not read either only
        // runs no further files. After the question and the read again below (Open 3), Open 4
        // and 5 tell that config.cfg can be changed.
        {Call::Open,
         5,
         {FaultKind::TooManyOpenFiles, 4},
         "Zu viele ge\u00f6ffnete Dateien.",
         original,
         {}},
        // After the question, before the first change: config.cfg read again under the lock,
        // as another program may have changed it while the question was open.
        {Call::Lock, 3, {FaultKind::Other, 11}, cannotOpen, original, {}},
        {Call::Open, 3, {FaultKind::TooManyOpenFiles, 4}, cannotOpen, original, {}},
        // The alias block, before the bind line: lock, create autoexec.cfg, write, force it to
        // disk, close; a file it made goes again when that fails.
        {Call::Lock, 4, {FaultKind::Other, 11}, "E/A-Fehler 11.", original, {}},
        {Call::Open, 6, {FaultKind::AccessDenied, 5}, "Dateizugriff verweigert.", original, {}},
        {Call::Write, 1, {FaultKind::DiskFull, 101}, "Zu wenig Speicherplatz.", original, {}},
        {Call::Flush, 1, {FaultKind::Other, 5}, "E/A-Fehler 5.", original, {}},
        {Call::Close, 6, {FaultKind::Other, 5}, "E/A-Fehler 5.", original, {}},
        // The replacement: lock, open config.cfg to see that it can be written, create the new
        // file, read config.cfg again and compare it with what the pass expects, write the new
        // file, rename, flush the folder. The aliases stay: alone they do no harm.
        {Call::Lock, 5, {FaultKind::Other, 11}, "E/A-Fehler 11.", original, block},
        {Call::Open,
         7,
         {FaultKind::PathNotFound, 3},
         "Ung\u00fcltiger Dateiname.",
         original,
         block},
        {Call::Open,
         8,
         {FaultKind::TooManyOpenFiles, 4},
         "Zu viele ge\u00f6ffnete Dateien.",
         original,
         block},
        {Call::Open, 9, {FaultKind::TooManyOpenFiles, 4}, cannotOpen, original, block},
        {Call::Write, 2, {FaultKind::DiskFull, 101}, "Zu wenig Speicherplatz.", original, block},
        {Call::Flush, 2, {FaultKind::Other, 5}, "E/A-Fehler 5.", original, block},
        {Call::Close, 9, {FaultKind::Other, 5}, "E/A-Fehler 5.", original, block},
        {Call::Rename, 1, {FaultKind::Other, 18}, "E/A-Fehler 18.", original, block},
        {Call::FlushFolder, 1, {FaultKind::Other, 5}, "E/A-Fehler 5.", rewritten, block},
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
        if (c.asked) expected.insert(expected.begin(), AskedAbout("old"));
        EXPECT_EQ(seen.boxes, expected);
        // Only a load that went through tells the windows that the folder is a game's.
        EXPECT_EQ(seen.configReadFolders.size(), c.asked ? 1u : 0u);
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

// The append when no bind was found is forced to the disk before the thank-you; flush 1 is the
// alias block's, written before it.
TEST_F(BindWorkflowTest, AnAppendThatCannotBeForcedToTheDiskIsNoSuccess) {
    game.Write("config.cfg", CrLfLines({"a"}));
    ChooseKey("Button2");
    testing::FaultInjectingFileSystem faulty;
    faulty.FailNth(Call::Flush, 2, {FaultKind::Other, 5});
    EnterScript(state, choices, windows, faulty);
    EXPECT_EQ(windows.boxes, (std::vector<Box>{{Box::Error, "E/A-Fehler 5."}}));
    EXPECT_EQ(game.Read("autoexec.cfg"), testing::WholeAliasBlock());
}

// A yes is one step with the new bind it makes room for, also a yes to a bind in userconfig.cfg:
// when config.cfg cannot take the new bind, the old one stays, and nothing is written.
TEST_F(BindWorkflowTest, AWriteProtectedConfigIsRefusedBeforeAnythingIsWritten) {
    struct Case {
        std::string config;
        std::string userconfig;  // empty: none
    };
    const Case cases[] = {
        {CrLfLines({"bind \"F1\" \"old\""}), ""},
        {CrLfLines({"a"}), "bind \"F1\" \"kill\"\n"},
    };
    ChooseKey("Button2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userconfig);
        game.Write("config.cfg", c.config);
        if (!c.userconfig.empty()) game.Write("userconfig.cfg", c.userconfig);
        std::filesystem::permissions(game.File("config.cfg"), std::filesystem::perms(0444));
        testing::RecordingWindowSide seen;
        seen.answers = {true};
        EnterScript(state, choices, seen, files);
        const Box asked =
            c.userconfig.empty() ? AskedAbout("old") : AskedAbout("kill", "userconfig.cfg");
        EXPECT_EQ(seen.boxes, (std::vector<Box>{asked, {Box::Error, "Dateizugriff verweigert."}}));
        EXPECT_EQ(game.Read("config.cfg"), c.config);
        if (c.userconfig.empty())
            EXPECT_EQ(game.Names(), std::vector<std::string>{"config.cfg"});
        else
            EXPECT_EQ(game.Read("userconfig.cfg"), c.userconfig);
        EXPECT_EQ(seen.silencerCleared, 0);
        std::filesystem::permissions(game.File("config.cfg"), std::filesystem::perms(0644));
    }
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
    const Box thanks = testing::ThanksBox(
        "F1 kauft jetzt: M4A1, Panzerung + Helm, Blendgranate, Blendgranate, Granate, Rauchgranate "
        "(in config.cfg)");
    EXPECT_EQ(windows.boxes,
              (std::vector<Box>{AskedAbout("old"), thanks, AskedAbout("x"), thanks}));
    EXPECT_EQ(windows.returnedToMainWindow, 1);
}

// The binds of the key that run after config.cfg's end, in the order the game runs them:
// userconfig.cfg, whose first line runs c.cfg and whose last runs d.cfg. a.cfg, which config.cfg's
// exec line runs, and a file outside cstrike/ are never asked about. The answers show the order:
// after a no nothing more is asked or written.
TEST_F(BindWorkflowTest, LaterBindsAreAskedInTheGamesOrderAndTakenOutCommandByCommand) {
    const std::string config = CrLfLines({"exec a.cfg", "bind \"F2\" \"x\""});
    const std::string a = "bind F1 a\nbind F2 b\n";
    const std::string user =
        "exec c.cfg\nbind \"F1\" \"say hi\"; bind \"F3\" \"kill\"; echo geladen\n"
        "exec ../outside.cfg\nEXEC d.cfg\n";
    const std::string c = "echo hi; BIND F1 kill\n";
    const std::string d = "UnBind F1\r\n";
    const std::string outside = "bind F1 outside\n";
    const std::string userAfter =
        "exec c.cfg\n bind \"F3\" \"kill\"; echo geladen\nexec ../outside.cfg\nEXEC d.cfg\n";
    struct Case {
        std::deque<bool> answers;
        std::string user, c, d;
    };
    const Case cases[] = {
        {{true, true, true}, userAfter, "echo hi\n", ""},
        {{true, true, false}, userAfter, "echo hi\n", d},
        {{true, false}, user, "echo hi\n", d},
        {{false}, user, c, d},
    };
    ChooseKey("Button2");
    std::ofstream(std::filesystem::path(game.Folder()) / "outside.cfg", std::ios::binary)
        << outside;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.answers.size());
        game.Write("config.cfg", config);
        game.Write("a.cfg", a);
        game.Write("userconfig.cfg", user);
        game.Write("autoexec.cfg", testing::WholeAliasBlock());
        game.Write("c.cfg", c);
        game.Write("d.cfg", d);
        testing::RecordingWindowSide seen;
        seen.answers = k.answers;
        EnterScript(state, choices, seen, files);
        const bool allYes = std::find(k.answers.begin(), k.answers.end(), false) == k.answers.end();
        // In the game's order: userconfig.cfg's first line runs c.cfg, its last d.cfg.
        const std::vector<Box> questions = {
            AskedAbout("kill", "c.cfg"),
            testing::QuestionBox("F1 sagt jetzt: hi (aus userconfig.cfg)"),
            testing::QuestionBox("F1 ist jetzt nicht belegt")};
        std::vector<Box> expected(questions.begin(), questions.begin() + k.answers.size());
        if (allYes) expected.push_back(kThanksBox);
        EXPECT_EQ(seen.boxes, expected);
        EXPECT_EQ(game.Read("config.cfg"), allYes ? config + kRoadLine + "\r\n" : config);
        EXPECT_EQ(game.Read("a.cfg"), a);
        EXPECT_EQ(game.Read("userconfig.cfg"), k.user);
        EXPECT_EQ(game.Read("c.cfg"), k.c);
        EXPECT_EQ(game.Read("d.cfg"), k.d);
        EXPECT_EQ(game.Read("autoexec.cfg"), testing::WholeAliasBlock());
        EXPECT_EQ(seen.returnedToMainWindow, 1);
        EXPECT_EQ(seen.silencerCleared, 1);
    }
    std::ifstream in(std::filesystem::path(game.Folder()) / "outside.cfg", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), outside);
}

// A file that config.cfg's exec line and userconfig.cfg both run is a later file: once the game
// has written config.cfg anew without that exec line, it still runs from userconfig.cfg, after
// the new bind.
TEST_F(BindWorkflowTest, AFileThatConfigAndUserconfigBothRunIsALaterFile) {
    const std::string config = CrLfLines({"exec x.cfg", "exec userconfig.cfg"});
    const std::string x = "bind F1 +jump\n";
    ChooseKey("Button2");
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        game.Write("config.cfg", config);
        game.Write("userconfig.cfg", "exec x.cfg\n");
        game.Write("x.cfg", x);
        game.Write("autoexec.cfg", testing::WholeAliasBlock());
        testing::RecordingWindowSide seen;
        seen.answers = {yes};
        EnterScript(state, choices, seen, files);
        std::vector<Box> expected{AskedAbout("+jump", "x.cfg")};
        if (yes) expected.push_back(kThanksBox);
        EXPECT_EQ(seen.boxes, expected);
        EXPECT_EQ(game.Read("x.cfg"), yes ? "" : x);
        EXPECT_EQ(game.Read("config.cfg"), yes ? config + kRoadLine + "\r\n" : config);
        EXPECT_EQ(game.Read("userconfig.cfg"), "exec x.cfg\n");
    }
}

// An exec'd file that is missing or cannot be read is skipped, as the game skips it; one that
// cannot be changed ends the pass before anything is changed.
TEST_F(BindWorkflowTest, AnExecdFileThatCannotBeChangedEndsThePassWithNothingChanged) {
    const std::string config = CrLfLines({"a"});
    const std::string user = CrLfLines({"exec missing.cfg", "exec folder.cfg", "exec locked.cfg"});
    std::filesystem::create_directory(game.File("folder.cfg"));
    game.Write("config.cfg", config);
    game.Write("userconfig.cfg", user);
    game.Write("locked.cfg", "bind F1 kill\n");
    std::filesystem::permissions(game.File("locked.cfg"), std::filesystem::perms(0444));
    ChooseKey("Button2");
    windows.answers = {true};
    Enter();
    EXPECT_EQ(windows.boxes, (std::vector<Box>{AskedAbout("kill", "locked.cfg"),
                                               {Box::Error, "Dateizugriff verweigert."}}));
    EXPECT_EQ(game.Read("config.cfg"), config);
    EXPECT_EQ(game.Read("userconfig.cfg"), user);
    EXPECT_EQ(game.Read("locked.cfg"), "bind F1 kill\n");
    EXPECT_EQ(game.Names(), (std::vector<std::string>{"config.cfg", "folder.cfg", "locked.cfg",
                                                      "userconfig.cfg"}));
}

// An autoexec.cfg that cannot take the alias block keeps the bind line out of config.cfg, and a
// pass that changes nothing leaves no new file.
TEST_F(BindWorkflowTest, NoBindIsWrittenWhenItsAliasesCannotBe) {
    const std::string config = CrLfLines({"a"});
    struct Case {
        const char* name;
        std::function<void()> make;
        std::string text;
        std::vector<std::string> names;
    };
    std::vector<Case> cases = {
        {"write-protected",
         [&] {
             game.Write("autoexec.cfg", "echo x\r\n");
             std::filesystem::permissions(game.File("autoexec.cfg"), std::filesystem::perms(0444));
         },
         "Dateizugriff verweigert.",
         {"autoexec.cfg", "config.cfg"}},
        {"a folder",
         [&] { std::filesystem::create_directory(game.File("autoexec.cfg")); },
         "Dateizugriff verweigert.",
         {"autoexec.cfg", "config.cfg"}},
    };
#ifndef _WIN32
    cases.push_back({"a dangling link",
                     [&] { game.Link("autoexec.cfg", "gone/autoexec.cfg"); },
                     "Datei nicht gefunden.",
                     {"autoexec.cfg", "config.cfg"}});
#endif
    ChooseKey("Button2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Write("config.cfg", config);
        c.make();
        testing::RecordingWindowSide seen;
        ProgramState fresh = state;
        EnterScript(fresh, choices, seen, files);
        EXPECT_EQ(seen.boxes, (std::vector<Box>{{Box::Error, c.text}}));
        EXPECT_EQ(game.Read("config.cfg"), config);
        EXPECT_EQ(game.Names(), c.names);
        std::error_code ignored;
        std::filesystem::permissions(game.File("autoexec.cfg"), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(game.File("autoexec.cfg"));
    }
}

// A chat line calls no alias: a write-protected autoexec.cfg neither blocks it nor is touched.
TEST_F(BindWorkflowTest, AChatLineNeedsNoAutoexec) {
    game.Write("config.cfg", CrLfLines({"bind \"F1\" \"alt\""}));
    game.Write("autoexec.cfg", "echo x\r\n");
    std::filesystem::permissions(game.File("autoexec.cfg"), std::filesystem::perms(0444));
    ChooseKey("Button2");
    choices.Mode = 1;
    windows.answers = {true};
    Enter();
    EXPECT_EQ(windows.boxes.size(), 2u);
    EXPECT_EQ(windows.boxes.back().kind, Box::Information);
    EXPECT_EQ(game.Read("config.cfg"), CrLfLines({"bind \"F1\" \"say Hallo Leute\""}));
    EXPECT_EQ(game.Read("autoexec.cfg"), "echo x\r\n");
    std::filesystem::permissions(game.File("autoexec.cfg"), std::filesystem::perms(0644));
}

struct EnglishSlots : testing::FixedChoices {
    const Language& WindowLanguage() const override { return English(); }
};

// A buy script of slots that hold no item, or a text that is no item, would buy nothing of what
// the user meant: refused, naming the text, before a question or a file; the initial text and "-"
// stand for an empty slot.
TEST_F(BindWorkflowTest, SlotsThatHoldNoItemAreRefused) {
    struct Case {
        const char* name;
        bool english;
        std::vector<std::string> slots;  // the first ones; the rest keep the initial text
        std::string refusal;             // empty: bound
    };
    const std::string none =
        "W\u00e4hle zuerst wenigstens einen Gegenstand f\u00fcr das Kaufscript.";
    const auto noItem = [](const std::string& text) {
        return "\u201e" + text +
               "\u201c ist kein Gegenstand. W\u00e4hle ihn aus der Liste oder "
               "l\u00f6sche den Text.";
    };
    const Case cases[] = {
        {"all at the start", false, {"w\u00e4hle Gegenstand"}, none},
        {"emptied", false, {"-", "-", "-", "-", "-", "-", "-"}, none},
        {"a typed digit", false, {"43 M4A1", "3"}, noItem("3")},
        {"lower case", false, {"43 m4a1"}, noItem("43 m4a1")},
        {"trailing blank", false, {"-", "43 M4A1 ", "11 USP"}, noItem("43 M4A1 ")},
        {"blanks", false, {" "}, noItem(" ")},
        {"empty slots around an item", false, {"-", "43 M4A1", "w\u00e4hle Gegenstand"}, ""},
        {"English, German label",
         true,
         {"41 AK"},
         "\u201c41 AK\u201d is no item. Choose it from "
         "the list or delete the text."},
        {"English, nothing",
         true,
         {"choose item", "-"},
         "Choose at least one item for the buy script first."},
        {"English, an item", true, {"choose item", "41 AK-47"}, ""},
    };
    ChooseKey("Button2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnglishSlots english;
        testing::FixedChoices german;
        testing::FixedChoices& chosen = c.english ? english : german;
        chosen.Folder = game.Folder();
        chosen.Label = choices.Label;
        if (c.english) chosen.Slots.fill("choose item");
        std::copy(c.slots.begin(), c.slots.end(), chosen.Slots.begin());
        // A bind of the key that would be asked about: a refusal asks nothing.
        game.Write("config.cfg", CrLfLines({"bind \"F1\" \"alt\""}));
        std::filesystem::remove(game.File("autoexec.cfg"));
        testing::RecordingWindowSide seen;
        if (c.refusal.empty()) seen.answers = {true};
        ProgramState fresh = state;
        EnterScript(fresh, chosen, seen, files);
        if (c.refusal.empty()) {
            EXPECT_TRUE(game.Read("config.cfg").starts_with("bind \"F1\" \"buy;"));
            EXPECT_TRUE(game.Has("autoexec.cfg"));
            continue;
        }
        EXPECT_EQ(seen.boxes, (std::vector<Box>{{Box::Information, c.refusal}}));
        EXPECT_EQ(seen.returnedToMainWindow, 0);
        EXPECT_EQ(seen.silencerCleared, 1);
        EXPECT_EQ(game.Read("config.cfg"), CrLfLines({"bind \"F1\" \"alt\""}));
        EXPECT_FALSE(game.Has("autoexec.cfg"));
    }
}

std::string Utf16(std::string_view text) {
    std::string wide = "\xff\xfe";
    for (char c : text) {
        wide += c;
        wide += '\0';
    }
    return wide;
}

// The game reads 8-bit text up to its first NUL: what would be added to a UTF-16 file or after a
// NUL would never count, so such a file is not changed and the pass says why.
TEST_F(BindWorkflowTest, AFileTheGameCannotReadToItsEndIsNotChanged) {
    const std::string plain = CrLfLines({"a"});
    struct Case {
        const char* name;
        std::string config;
        std::string autoexec;    // empty: none
        std::string userconfig;  // empty: none
        const char* failing;
        bool asked;
    };
    const Case cases[] = {
        {"config.cfg in UTF-16", Utf16("bind \"F1\" \"alt\"\r\n"), "", "", "config.cfg", false},
        {"config.cfg with NULs", "bind \"F2\" \"x\"\r\n\0\0\0\0bind \"F1\" \"alt\"\r\n"s, "", "",
         "config.cfg", false},
        {"autoexec.cfg in UTF-16", plain, Utf16("echo x\r\n"), "", "autoexec.cfg", false},
        {"autoexec.cfg with a NUL", plain, "bind F1 kill\n\0"s, "", "autoexec.cfg", false},
        {"autoexec.cfg with its whole alias block before a NUL", plain,
         testing::WholeAliasBlock() + "\0"s, "", "autoexec.cfg", false},
        {"userconfig.cfg with a NUL after a bind", plain, "", "bind F1 kill\n\0"s, "userconfig.cfg",
         true},
        {"userconfig.cfg with a NUL after its unbindall", plain, "", "unbindall\n\0"s,
         "userconfig.cfg", true},
    };
    ChooseKey("Button2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(game.File("autoexec.cfg"));
        std::filesystem::remove(game.File("userconfig.cfg"));
        game.Write("config.cfg", c.config);
        if (!c.autoexec.empty()) game.Write("autoexec.cfg", c.autoexec);
        if (!c.userconfig.empty()) game.Write("userconfig.cfg", c.userconfig);
        testing::RecordingWindowSide seen;
        seen.answers = {true};
        ProgramState fresh = state;
        EnterScript(fresh, choices, seen, files);
        std::vector<Box> expected{{Box::Error, "Datei " + GameFilePath(game.Folder(), c.failing) +
                                                   " kann das Spiel nicht bis zum Ende lesen."}};
        if (c.asked) expected.insert(expected.begin(), Box{Box::Question, seen.boxes[0].text});
        EXPECT_EQ(seen.boxes, expected);
        EXPECT_EQ(game.Read("config.cfg"), c.config);
        if (!c.userconfig.empty()) {
            EXPECT_EQ(game.Read("userconfig.cfg"), c.userconfig);
        }
        if (c.autoexec.empty())
            EXPECT_FALSE(game.Has("autoexec.cfg"));
        else
            EXPECT_EQ(game.Read("autoexec.cfg"), c.autoexec);
    }
}

// A config.cfg without `exec userconfig.cfg` (made by hand: the game writes the line into every
// config.cfg it writes) does not run userconfig.cfg at the next start, only once the game has
// written it anew: after an unbindall there the bind goes at the end of both files, so that the
// key does the new thing at both starts; "Nein" writes nothing.
TEST_F(BindWorkflowTest, AnUnbindallInAUserconfigThatConfigDoesNotRunTakesTheBindInBoth) {
    const std::string config = CrLfLines({"bind \"F1\" \"old\"", "name x"});
    const std::string user = "bind F1 vorher\r\nunbindall\r\n";
    ChooseKey("Button2");
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        game.Write("config.cfg", config);
        game.Write("userconfig.cfg", user);
        game.Write("autoexec.cfg", testing::WholeAliasBlock());
        testing::RecordingWindowSide seen;
        seen.answers = {yes};
        ProgramState fresh = state;
        EnterScript(fresh, choices, seen, files);
        ASSERT_EQ(seen.boxes.size(), yes ? 2u : 1u);
        EXPECT_EQ(seen.boxes[0].kind, Box::Question);
        if (yes) {
            EXPECT_EQ(seen.boxes[1], kThanksBox);
        }
        EXPECT_EQ(game.Read("config.cfg"), yes ? config + kRoadLine + "\r\n" : config);
        EXPECT_EQ(game.Read("userconfig.cfg"), yes ? user + kRoadLine + "\r\n" : user);
    }
}

// In today's game a byte order mark makes the first command of userconfig.cfg none, so its bind
// of the key is not asked about and stays; the older game passes over the mark and runs it, so
// it is asked about and taken out.
TEST_F(BindWorkflowTest, ALaterBindBehindAByteOrderMarkIsAskedAboutInTheOlderGameOnly) {
    const std::string config = CrLfLines({"name x", "exec userconfig.cfg"});
    const std::string user = "\xef\xbb\xbf" + CrLfLines({"bind \"F1\" \"alt\"", "echo x"});
    ChooseKey("Button2");
    for (const bool today : {false, true}) {
        SCOPED_TRACE(today ? "today's game" : "the older game");
        if (today) std::ofstream(std::filesystem::path(game.Folder()) / "SDL2.dll");
        game.Write("config.cfg", config);
        game.Write("userconfig.cfg", user);
        game.Write("autoexec.cfg", testing::WholeAliasBlock());
        testing::RecordingWindowSide seen;
        seen.answers = {true};
        ProgramState fresh = state;
        EnterScript(fresh, choices, seen, files);
        const std::vector<Box> boxes =
            today ? std::vector<Box>{kThanksBox}
                  : std::vector<Box>{AskedAbout("alt", "userconfig.cfg"), kThanksBox};
        EXPECT_EQ(seen.boxes, boxes);
        EXPECT_EQ(game.Read("config.cfg"), config + kRoadLine + "\r\n");
        // The older game passes over the mark as over the blanks before a command: it goes
        // with the command.
        EXPECT_EQ(game.Read("userconfig.cfg"), today ? user : CrLfLines({"echo x"}));
    }
}

// A bind line of config.cfg with more words than today's game takes binds nothing there: it is
// asked about in the older game only, and stays in today's, where the new bind follows it.
TEST_F(BindWorkflowTest, AConfigBindWithFourWordsIsAskedAboutInTheOlderGameOnly) {
    const std::string config = CrLfLines({"bind \"F1\" say hallo", "name x"});
    ChooseKey("Button2");
    for (const bool today : {false, true}) {
        SCOPED_TRACE(today ? "today's game" : "the older game");
        if (today) std::ofstream(std::filesystem::path(game.Folder()) / "libSDL2-2.0.so.0");
        game.Write("config.cfg", config);
        game.Write("autoexec.cfg", testing::WholeAliasBlock());
        testing::RecordingWindowSide seen;
        seen.answers = {true};
        ProgramState fresh = state;
        EnterScript(fresh, choices, seen, files);
        const std::vector<Box> boxes =
            today ? std::vector<Box>{kThanksBox}
                  : std::vector<Box>{testing::QuestionBox("F1 sagt jetzt: hallo (aus config.cfg)"),
                                     kThanksBox};
        EXPECT_EQ(seen.boxes, boxes);
        EXPECT_EQ(game.Read("config.cfg"),
                  today ? config + kRoadLine + "\r\n" : CrLfLines({"name x", kRoadLine}));
    }
}

// Galil, Famas and the shield are sold from 1.6 on: in any other folder a buy script with one
// of them is refused before anything is read, asked or written; a chat line does not mind them.
TEST_F(BindWorkflowTest, ItemsOfVersion16AreRefusedInAnOlderFolder) {
    const std::string refusal = "Galil, Famas und Schild gibt es erst ab Version 1.6 des Spiels.";
    const std::string config = CrLfLines({"bind \"F1\" \"old\""});
    struct Case {
        const char* name;
        std::optional<std::string> liblist;
        std::string item;
        std::size_t slot;
    };
    const Case cases[] = {
        {"no liblist.gam, Galil", std::nullopt, "41 Galil (ab 1.6)", 0},
        {"version 1.5, Famas", "version \"1.5\"\r\n", "41 Famas (ab 1.6)", 3},
        {"no version line, shield in the last slot", "game \"cs\"\r\n", "88 Schild (ab 1.6)", 6},
    };
    ChooseKey("Button2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(game.File("liblist.gam"));
        if (c.liblist) game.Write("liblist.gam", *c.liblist);
        game.Write("config.cfg", config);
        testing::FixedChoices chosen = choices;
        chosen.Slots[c.slot] = c.item;
        chosen.Silencer = true;
        ProgramState fresh = state;
        testing::RecordingWindowSide seen;
        EnterScript(fresh, chosen, seen, files);
        EXPECT_EQ(seen.boxes, (std::vector<Box>{{Box::Information, refusal}}));
        EXPECT_EQ(seen.silencerCleared, 1);
        EXPECT_EQ(seen.returnedToMainWindow, 0);
        EXPECT_TRUE(seen.configReadFolders.empty());
        EXPECT_TRUE(fresh.Command.empty());
        EXPECT_EQ(game.Read("config.cfg"), config);
        EXPECT_FALSE(game.Has("autoexec.cfg"));
    }

    // Typed otherwise, the text is no item of the list: refused, naming it, as any other such
    // text.
    choices.Slots[3] = "41 galil (ab 1.6)";
    game.Write("config.cfg", "");
    testing::RecordingWindowSide typed;
    EnterScript(state, choices, typed, files);
    EXPECT_EQ(typed.boxes, (std::vector<Box>{{Box::Information,
                                              "\u201e41 galil (ab 1.6)\u201c ist kein Gegenstand. "
                                              "W\u00e4hle ihn aus der Liste oder l\u00f6sche den "
                                              "Text."}}));
    EXPECT_EQ(game.Read("config.cfg"), "");

    choices.Slots[3] = "88 Schild (ab 1.6)";
    choices.Mode = 1;
    game.Write("config.cfg", "");
    testing::RecordingWindowSide chat;
    EnterScript(state, choices, chat, files);
    EXPECT_EQ(game.Read("config.cfg"), CrLfLines({"bind \"F1\" \"say Hallo Leute\""}));
    EXPECT_EQ(chat.boxes,
              std::vector<Box>{testing::ThanksBox("F1 sagt jetzt: Hallo Leute (in config.cfg)")});
}

// In a 1.6 folder they are bought with the game's direct commands.
TEST_F(BindWorkflowTest, ItemsOfVersion16AreBoughtInAVersion16Folder) {
    game.Write("liblist.gam", "version \"1.6\"\r\n");
    game.Write("config.cfg", "");
    choices.Slots = {
        "41 Galil (ab 1.6)", "88 Schild (ab 1.6)", "41 Famas (ab 1.6)", "-", "-", "-", "-"};
    ChooseKey("Button2");
    Enter();
    EXPECT_EQ(game.Read("config.cfg"),
              CrLfLines({"bind \"F1\" \"galil; shield; famas; zu; zu; zu; zu;\""}));
    EXPECT_EQ(windows.boxes, std::vector<Box>{testing::ThanksBox(
                                 "F1 kauft jetzt: Galil, Schild, Famas (in config.cfg)")});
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
                EXPECT_EQ(seen.boxes, std::vector<Box>{AskedAbout("old")}) << c.name;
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
