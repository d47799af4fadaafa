// "Taste freigeben" on real files in a temporary game folder: every bind and unbind of the key
// goes from every start file, command by command, and nothing else changes.
#include "core/pass/key_freeing.h"

#include "core/game_reading/key_binds_at_start.h"
#include "core/language/key_bind_text.h"
#include "core/script/key_table.h"
#include "tests/core/fault_injecting_file_system.h"
#include "tests/core/fixed_choices.h"
#include "tests/core/game_folder.h"
#include "tests/core/recording_window_side.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace tastenwerk {
namespace {

using namespace std::string_literals;

using testing::Box;

const KeyEntry& kF1 = *KeyForButton("Button2");
const Box kFreed{Box::Information, "Die Taste F1 ist jetzt frei."};

// A window side whose question lets `meanwhile` run before it is answered, as if another
// program changed the files while the box was open.
struct MeanwhileWindowSide : testing::RecordingWindowSide {
    std::function<void()> meanwhile;
    bool AskReplace(const std::string& question) override {
        const bool yes = RecordingWindowSide::AskReplace(question);
        if (meanwhile) meanwhile();
        return yes;
    }
};

class KeyFreeingTest : public ::testing::Test {
protected:
    KeyFreeingTest() { choices.Folder = game.Folder(); }
    void Free() { FreeKey(kF1, choices, windows, files); }
    std::string TipOfF1() {
        const std::string_view names[] = {"F1"};
        return DescribeKeyBind(BindsAtStart(files, game.Folder(), names).front());
    }

    testing::GameFolder game;
    testing::FixedChoices choices;
    MeanwhileWindowSide windows;
    SystemFileSystem files;
};

// config.cfg with the files its exec lines run, userconfig.cfg, autoexec.cfg with its own: each
// bind and unbind of the key goes, in any case of its name, with the ';' that joined it; a
// comment that a lone CR joins to a bind, another key's bind and a file the game does not run
// stay as they are.
TEST_F(KeyFreeingTest, EveryCommandOfTheKeyGoesFromEveryStartFile) {
    game.Write("config.cfg",
               "unbindall\r\n"
               "bind \"w\" \"+forward\"\r\n"
               "bind \"F1\" \"say eins\"; bind \"F2\" \"say zwei\"\r\n"
               "// alt:\rbind \"F1\" \"quit\"\r\n"
               "exec mine.cfg\r\n"
               "exec ../outside.cfg\r\n"
               "  bind f1 \"say klein\"\r\n"
               "exec userconfig.cfg\r\n");
    game.Write("mine.cfg", "echo mine; unbind F1; echo noch\nbind F1 kill\n");
    game.Write("userconfig.cfg", "bind F1 \"say neu\"\r\nsensitivity 3\r\n");
    game.Write("autoexec.cfg", "exec auto.cfg\r\nbind F1 \"say auto\"\r\n");
    game.Write("auto.cfg", "bind F1 +jump\r\n");
    const std::string outside = "bind F1 draussen\r\n";
    {
        std::ofstream out(std::filesystem::path(game.Folder()) / "outside.cfg", std::ios::binary);
        out << outside;
    }
    const std::string question = "Soll die Taste F1 frei werden? Sie " + TipOfF1() +
                                 ".\nF1 sagt jetzt: neu (aus userconfig.cfg)";
    windows.answers = {true};
    Free();
    EXPECT_EQ(windows.boxes, (std::vector<Box>{{Box::Question, question}, kFreed}));
    EXPECT_EQ(game.Read("config.cfg"),
              "unbindall\r\n"
              "bind \"w\" \"+forward\"\r\n"
              " bind \"F2\" \"say zwei\"\r\n"
              "// alt:\rbind \"F1\" \"quit\"\r\n"
              "exec mine.cfg\r\n"
              "exec ../outside.cfg\r\n"
              "exec userconfig.cfg\r\n");
    EXPECT_EQ(game.Read("mine.cfg"), "echo mine; echo noch\n");
    EXPECT_EQ(game.Read("userconfig.cfg"), "sensitivity 3\r\n");
    EXPECT_EQ(game.Read("autoexec.cfg"), "exec auto.cfg\r\n");
    EXPECT_EQ(game.Read("auto.cfg"), "");
    std::ifstream in(std::filesystem::path(game.Folder()) / "outside.cfg", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), outside);
    EXPECT_EQ(TipOfF1(), "nicht belegt");
    EXPECT_EQ(game.Names(), (std::vector<std::string>{"auto.cfg", "autoexec.cfg", "config.cfg",
                                                      "mine.cfg", "userconfig.cfg"}));
}

// The key goes under the name that the game in the folder gives it: by its place where the folder
// holds SDL2, else by the table, where the game also writes the ';' key as SEMICOLON.
TEST_F(KeyFreeingTest, TheKeyGoesUnderItsNameInTheInstalledGame) {
    const KeyEntry& ue = *KeyForButton("Button39");  // "ü": ';' in the table, '[' by its place
    const std::string config =
        "bind \"[\" \"say eins\"\r\nbind \";\" \"say zwei\"\r\nbind SEMICOLON \"say drei\"\r\n";
    struct Case {
        const char* name;
        bool sdl2;
        std::string question, after;
    };
    const Case cases[] = {
        {"today's game", true,
         "Soll die Taste \u00fc frei werden? Sie sagt: eins.\n\u00fc sagt jetzt: eins (aus "
         "config.cfg)",
         "bind \";\" \"say zwei\"\r\nbind SEMICOLON \"say drei\"\r\n"},
        {"a game from before SDL2", false,
         "Soll die Taste \u00fc frei werden? Sie sagt: drei.\n\u00fc sagt jetzt: drei (aus "
         "config.cfg)",
         "bind \"[\" \"say eins\"\r\n"},
    };
    for (const Case& c : cases) {
        game.Write("config.cfg", config);
        const std::filesystem::path sdl2 = std::filesystem::path(game.Folder()) / "SDL2.dll";
        if (c.sdl2)
            std::ofstream(sdl2, std::ios::binary) << "";
        else
            std::filesystem::remove(sdl2);
        windows.boxes.clear();
        windows.answers = {true};
        FreeKey(ue, choices, windows, files);
        EXPECT_EQ(windows.boxes,
                  (std::vector<Box>{{Box::Question, c.question},
                                    {Box::Information, "Die Taste \u00fc ist jetzt frei."}}))
            << c.name;
        EXPECT_EQ(game.Read("config.cfg"), c.after) << c.name;
    }
}

// "Nein" changes nothing; a key that is free by the time the menu's entry is chosen is said to
// be free without a question.
TEST_F(KeyFreeingTest, NoAndAKeyAlreadyFreeChangeNothing) {
    const std::string config = "bind \"F1\" \"say eins\"\r\n";
    game.Write("config.cfg", config);
    windows.answers = {false};
    Free();
    EXPECT_EQ(
        windows.boxes,
        (std::vector<Box>{{Box::Question,
                           "Soll die Taste F1 frei werden? Sie sagt: eins.\nF1 sagt jetzt: eins "
                           "(aus config.cfg)"}}));
    EXPECT_EQ(game.Read("config.cfg"), config);

    const std::string unbound = config + "unbind F1\r\n";
    game.Write("config.cfg", unbound);
    windows.boxes.clear();
    Free();
    EXPECT_EQ(windows.boxes, std::vector<Box>{kFreed});
    EXPECT_EQ(game.Read("config.cfg"), unbound);
}

// The files are read again once the question is answered: what another program wrote while the
// box was open is freed too, and every other line it wrote stays.
TEST_F(KeyFreeingTest, WhatChangedWhileTheQuestionWasOpenCounts) {
    game.Write("config.cfg", "bind \"F1\" \"say eins\"\r\n");
    windows.answers = {true};
    windows.meanwhile = [&] {
        game.Write("config.cfg", "bind \"F1\" \"say eins\"\r\nbind F1 x\r\nname Neu\r\n");
        game.Write("userconfig.cfg", "bind F1 y\r\n");
    };
    Free();
    EXPECT_EQ(windows.boxes.back(), kFreed);
    EXPECT_EQ(game.Read("config.cfg"), "name Neu\r\n");
    EXPECT_EQ(game.Read("userconfig.cfg"), "");
}

// Every file to change is checked before any is changed: one that the game cannot read to its
// end, or that cannot be written, ends the pass with its failure and every file as it was. A
// file the game cannot read to its end that holds no command of the key is no hindrance.
TEST_F(KeyFreeingTest, AFileThatCannotBeChangedEndsThePassWithNothingChanged) {
    struct Case {
        const char* name;
        std::string userconfig;
        std::function<void()> make;
        std::string failure;
    };
    const std::string userconfigPath = game.File("userconfig.cfg").string();
    const Case cases[] = {
        {"a NUL byte", "bind F1 y\r\n\0echo\r\n"s, [] {},
         "Datei " + userconfigPath + " kann das Spiel nicht bis zum Ende lesen."},
        {"write-protected", "bind F1 y\r\n",
         [&] {
             std::filesystem::permissions(game.File("userconfig.cfg"),
                                          std::filesystem::perms(0444));
         },
         "Dateizugriff verweigert."},
    };
    const std::string config = "bind \"F1\" \"say eins\"\r\n";
    for (const Case& c : cases) {
        game.Write("config.cfg", config);
        if (game.Has("userconfig.cfg"))
            std::filesystem::permissions(game.File("userconfig.cfg"), std::filesystem::perms(0644));
        game.Write("userconfig.cfg", c.userconfig);
        c.make();
        windows.boxes.clear();
        windows.answers = {true};
        Free();
        ASSERT_EQ(windows.boxes.size(), 2u) << c.name;
        EXPECT_EQ(windows.boxes[1], (Box{Box::Error, c.failure})) << c.name;
        EXPECT_EQ(game.Read("config.cfg"), config) << c.name;
        EXPECT_EQ(game.Read("userconfig.cfg"), c.userconfig) << c.name;
    }
    std::filesystem::permissions(game.File("userconfig.cfg"), std::filesystem::perms(0644));
    const std::string utf16 =
        "\xff\xfe"
        "b\0i\0n\0d\0 \0F\0001\0"s;
    game.Write("userconfig.cfg", utf16);
    windows.boxes.clear();
    windows.answers = {true};
    Free();
    EXPECT_EQ(windows.boxes.back(), kFreed);
    EXPECT_EQ(game.Read("config.cfg"), "");
    EXPECT_EQ(game.Read("userconfig.cfg"), utf16);
}

// A failure that no check foresees ends the pass with its text; what was changed before stays.
TEST_F(KeyFreeingTest, AFailedReplacementIsReported) {
    game.Write("config.cfg", "bind \"F1\" \"say eins\"\r\n");
    game.Write("userconfig.cfg", "bind F1 y\r\n");
    testing::FaultInjectingFileSystem failing;
    failing.FailNth(testing::Call::Rename, 2, FileFault{FaultKind::AccessDenied});
    windows.answers = {true};
    FreeKey(kF1, choices, windows, failing);
    EXPECT_EQ(windows.boxes.back(), (Box{Box::Error, "Dateizugriff verweigert."}));
    EXPECT_EQ(game.Read("config.cfg"), "");
    EXPECT_EQ(game.Read("userconfig.cfg"), "bind F1 y\r\n");
    EXPECT_EQ(game.Names(), (std::vector<std::string>{"config.cfg", "userconfig.cfg"}));
}

}  // namespace
}  // namespace tastenwerk
