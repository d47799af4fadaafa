// The name a key has in the installed game: the table's names in a folder of a game from before
// the 2013 update, the names by place where the folder holds SDL2; and the ';' key's second name.
// Real files in temporary game folders, through the whole pass.
#include "core/game_reading/key_names.h"

#include "core/game_reading/key_binds_at_start.h"
#include "core/pass/bind_workflow.h"
#include "core/pass/key_choice.h"
#include "core/pass/key_picker_binds.h"
#include "core/script/key_table.h"
#include "tests/core/fixed_choices.h"
#include "tests/core/game_folder.h"
#include "tests/core/recording_window_side.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace tastenwerk {
namespace {

using testing::Box;
using testing::CrLfLines;

// Puts an empty file of this name into the Half-Life folder itself, beside the game's program.
void PutBesideTheGame(const testing::GameFolder& game, const std::string& name) {
    std::ofstream file(std::filesystem::path(game.Folder()) / name, std::ios::binary);
    ASSERT_TRUE(file.good()) << name;
}

std::string TextOf(const std::vector<std::string>& texts, std::string_view button) {
    return texts.at(static_cast<std::size_t>(KeyForButton(button) - KeyTable.data()));
}

TEST(KeyNaming, SdlBesideTheGameMeansTodaysGame) {
    struct Case {
        const char* name;
        std::vector<std::string> beside;  // files in the Half-Life folder
        std::vector<std::string> below;   // files in cstrike/
        KeyNaming naming;
    };
    const Case cases[] = {
        {"nothing", {}, {}, KeyNaming::Table},
        {"the Windows game", {"hl.exe", "SDL2.dll"}, {}, KeyNaming::ByPlace},
        {"the Linux game", {"hl_linux", "libSDL2-2.0.so.0"}, {}, KeyNaming::ByPlace},
        {"only the game's programs", {"hl.exe", "hl_linux"}, {}, KeyNaming::Table},
        {"SDL2 in cstrike only", {}, {"SDL2.dll", "libSDL2-2.0.so.0"}, KeyNaming::Table},
        {"another SDL", {"SDL.dll", "libSDL2.so", "SDL3.dll"}, {}, KeyNaming::Table},
#ifdef _WIN32
        {"another case on Windows", {"sdl2.DLL"}, {}, KeyNaming::ByPlace},
#else
        {"another case on Linux", {"sdl2.dll", "libsdl2-2.0.so.0"}, {}, KeyNaming::Table},
#endif
    };
    for (const Case& c : cases) {
        testing::GameFolder game;
        for (const std::string& name : c.beside) PutBesideTheGame(game, name);
        for (const std::string& name : c.below) game.Write(name, "");
        SystemFileSystem files;
        EXPECT_EQ(ReadKeyNaming(files, game.Folder()), c.naming) << c.name;
    }
    // A folder of that name is no library, and a missing Half-Life folder holds none.
    testing::GameFolder game;
    std::filesystem::create_directory(std::filesystem::path(game.Folder()) / "SDL2.dll");
    SystemFileSystem files;
    EXPECT_EQ(ReadKeyNaming(files, game.Folder()), KeyNaming::Table);
    EXPECT_EQ(ReadKeyNaming(files, game.Folder() + "/nowhere"), KeyNaming::Table);
}

TEST(KeyNaming, SevenRowsDifferAndTheNamesStayDistinct) {
    std::set<std::string_view> byPlace;
    int differing = 0;
    for (const KeyEntry& key : KeyTable) {
        EXPECT_EQ(KeyNameInGame(key, KeyNaming::Table), key.KeyName) << key.Button;
        byPlace.insert(KeyNameInGame(key, KeyNaming::ByPlace));
        if (KeyNameInGame(key, KeyNaming::ByPlace) != key.KeyName) ++differing;
    }
    EXPECT_EQ(differing, 7);
    // As in the table, only the two Shift and the two Strg keys share a name.
    EXPECT_EQ(byPlace.size(), 86u);
}

// One of the seven keys whose names differ: the table's name and the name by place.
struct DifferingKey {
    const char* button;
    const char* table;
    const char* byPlace;
};
const DifferingKey kDifferingKeys[] = {
    {"Button25", "[", "-"},       // "?", the ß key
    {"Button26", "]", "="},       // the grave accent
    {"Button39", ";", "["},       // "ü"
    {"Button40", "=", "]"},       // "+"
    {"Button53", "/", "\\"},      // "#"
    {"Button65", "-", "/"},       // "-"
    {"Button91", "*", "KP_MUL"},  // keypad "*"
};

class KeyNamesPassTest : public ::testing::Test {
protected:
    KeyNamesPassTest() {
        choices.Folder = game.Folder();
        choices.Mode = 1;
        choices.Chat = "gg";
    }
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

// Each of the seven keys, in a folder without SDL2 and with either library: the bind line, the
// replace questions of config.cfg, the later binds and the tool tips all use the name the game in
// the folder gives the key, and a bind under the other naming's name is another key's.
TEST(KeyNamesPass, TheSevenKeysGoByTheNameOfTheInstalledGame) {
    const char* const folders[] = {"", "SDL2.dll", "libSDL2-2.0.so.0"};
    for (const char* library : folders) {
        for (const DifferingKey& key : kDifferingKeys) {
            const bool today = *library != '\0';
            const std::string name = today ? key.byPlace : key.table;
            const std::string other = today ? key.table : key.byPlace;
            SCOPED_TRACE(std::string(key.button) + (today ? " beside " : " without SDL2") +
                         library);
            testing::GameFolder game;
            if (today) PutBesideTheGame(game, library);
            const std::string otherLine = "bind \"" + other + "\" \"say anders\"";
            game.Write("config.cfg", CrLfLines({otherLine}));
            game.Write("userconfig.cfg",
                       CrLfLines({"bind \"" + name + "\" \"say spaeter\"", otherLine}));
            testing::FixedChoices choices;
            choices.Folder = game.Folder();
            choices.Mode = 1;
            choices.Chat = "gg";
            ProgramState state;
            choices.Label = std::string(SelectKey(state, *KeyForButton(key.button)));
            testing::RecordingWindowSide windows;
            windows.answers = {true};
            SystemFileSystem files;
            EnterScript(state, choices, windows, files);

            EXPECT_EQ(state.BoundKey, name);
            // The bind of userconfig.cfg is asked about; the other name's binds are not.
            const std::string label = choices.Label;
            EXPECT_EQ(windows.boxes,
                      (std::vector<Box>{
                          testing::QuestionBox(label + " sagt jetzt: spaeter (aus userconfig.cfg)"),
                          testing::ThanksBox(label + " sagt jetzt: gg (in config.cfg)")}));
            EXPECT_EQ(game.Read("userconfig.cfg"), CrLfLines({otherLine}));
            EXPECT_EQ(game.Read("config.cfg"),
                      CrLfLines({otherLine, "bind \"" + name + "\" \"say gg\""}));
            const std::vector<std::string> texts = KeyTableBindTexts(files, game.Folder());
            EXPECT_EQ(TextOf(texts, key.button), "sagt: gg");
        }
    }
}

// The game writes config.cfg with SEMICOLON for the ';' key, which is "ü" in a game from before
// the 2013 update: the bind is that key's, in the tool tip, in the questions and in the later
// files; in today's game "ü" is "[", and SEMICOLON is the key right of "l", which the picker has
// not.
TEST_F(KeyNamesPassTest, TheGamesSemicolonIsTheKeyOfSemicolon) {
    const std::string gameWrote =
        CrLfLines({"bind \"w\" \"+forward\"", "bind \"SEMICOLON\" \"say alt\"", "name \"x\"",
                   "exec userconfig.cfg"});
    game.Write("config.cfg", gameWrote);
    game.Write("userconfig.cfg", CrLfLines({"bind semicolon +duck"}));
    EXPECT_EQ(TextOf(KeyTableBindTexts(files, game.Folder()), "Button39"),
              "f\u00fchrt aus: +duck (aus userconfig.cfg)");
    ChooseKey("Button39");
    windows.answers = {true, true};
    Enter();
    EXPECT_EQ(windows.boxes,
              (std::vector<Box>{
                  testing::QuestionBox("\u00fc f\u00fchrt jetzt aus: +duck (aus userconfig.cfg)"),
                  testing::QuestionBox("\u00fc sagt jetzt: alt (aus config.cfg)"),
                  testing::ThanksBox("\u00fc sagt jetzt: gg (in config.cfg)")}));
    EXPECT_EQ(game.Read("config.cfg"), CrLfLines({"bind \"w\" \"+forward\"", "name \"x\"",
                                                  "exec userconfig.cfg", "bind \";\" \"say gg\""}));
    EXPECT_EQ(game.Read("userconfig.cfg"), "");
    EXPECT_EQ(TextOf(KeyTableBindTexts(files, game.Folder()), "Button39"), "sagt: gg");

    // Today's game: "ü" is another key, and the game's SEMICOLON stays as it is.
    PutBesideTheGame(game, "SDL2.dll");
    game.Write("config.cfg", gameWrote);
    EXPECT_EQ(TextOf(KeyTableBindTexts(files, game.Folder()), "Button39"), "nicht belegt");
    windows.boxes.clear();
    Enter();
    EXPECT_EQ(windows.boxes,
              (std::vector<Box>{testing::ThanksBox("\u00fc sagt jetzt: gg (in config.cfg)")}));
    EXPECT_EQ(game.Read("config.cfg"), gameWrote + CrLfLines({"bind \"[\" \"say gg\""}));
}

// The name is decided at each pass from the folder as it is then: another folder typed after the
// key was chosen, and a folder that gains or loses SDL2 between two passes.
TEST_F(KeyNamesPassTest, TheFolderIsReadAtThePass) {
    ChooseKey("Button53");  // "#", while the folder field names the folder without SDL2
    EXPECT_EQ(state.BoundKey, "/");
    testing::GameFolder today;
    PutBesideTheGame(today, "libSDL2-2.0.so.0");
    today.Write("config.cfg", "");
    choices.Folder = today.Folder();
    Enter();
    EXPECT_EQ(today.Read("config.cfg"), CrLfLines({"bind \"\\\" \"say gg\""}));

    std::filesystem::remove(std::filesystem::path(today.Folder()) / "libSDL2-2.0.so.0");
    Enter();
    EXPECT_EQ(today.Read("config.cfg"),
              CrLfLines({"bind \"\\\" \"say gg\"", "bind \"/\" \"say gg\""}));

    PutBesideTheGame(today, "SDL2.dll");
    windows.answers = {true};
    Enter();
    EXPECT_EQ(today.Read("config.cfg"),
              CrLfLines({"bind \"/\" \"say gg\"", "bind \"\\\" \"say gg\""}));
    const Box thanks = testing::ThanksBox("# sagt jetzt: gg (in config.cfg)");
    EXPECT_EQ(
        windows.boxes,
        (std::vector<Box>{thanks, thanks, testing::QuestionBox("# sagt jetzt: gg (aus config.cfg)"),
                          thanks}));
}

}  // namespace
}  // namespace tastenwerk
