/*
 * Starts copies of the sleeper program under chosen names and asks GameRunsFromFolder whether the
 * game counts as running from the fixture's game folder. The first test walks a table that varies
 * the program's folder and name, its working folder and the first word of its command line; the
 * second keeps one process running and varies the folder asked about. Both rely on the RunningCopy
 * constructor returning once the system shows the process, so the question can follow at once, and
 * on its destructor ending the process before the fixture removes its folders.
 */
#include "core/system/running_game.h"

#include "tests/core/game_folder.h"
#include "tests/core/running_copy.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace tastenwerk {
namespace {

using testing::RunningCopy;

enum class Place { GameFolder, Elsewhere };

class RunningGameTest : public ::testing::Test {
protected:
    // Turns a table entry into a real path. The folders belong to the fixture object, so the table
    // can name them only by Place.
    std::filesystem::path In(Place place) const {
        return place == Place::GameFolder ? std::filesystem::path(game.Folder())
                                          : std::filesystem::path(elsewhere.Folder());
    }

    // The folder that the table test asks about; the other one supplies places that must not be
    // taken for it.
    testing::GameFolder game;
    testing::GameFolder elsewhere;
};

TEST_F(RunningGameTest, CountsOnlyTheGamesProgramRunningFromTheFolder) {
    struct Case {
        const char* name;
        Place program;
        std::string file;
        Place working;
        // RunningCopy ignores this word on Windows, so the rows there leave it empty.
        std::string firstWord;  // empty: the copy's path
        bool counts;
    };
    const Case cases[] = {
#ifdef _WIN32
        {"hl.exe in the folder", Place::GameFolder, "hl.exe", Place::Elsewhere, "", true},
        {"HL.EXE in the folder", Place::GameFolder, "HL.EXE", Place::Elsewhere, "", true},
        {"hl.exe in another folder", Place::Elsewhere, "hl.exe", Place::GameFolder, "", false},
        {"another program in the folder", Place::GameFolder, "hl2.exe", Place::GameFolder, "",
         false},
#else
        // The native game: its program counts, wherever it works.
        {"hl_linux in the folder", Place::GameFolder, "hl_linux", Place::Elsewhere, "", true},
        {"hl_linux in another folder", Place::Elsewhere, "hl_linux", Place::GameFolder, "", false},
        {"another program in the folder", Place::GameFolder, "hl_linux2", Place::GameFolder, "",
         false},
        {"HL_LINUX in the folder", Place::GameFolder, "HL_LINUX", Place::GameFolder, "", false},
        // The Windows game under a compatibility layer, which runs as a program of its own and
        // gives hl.exe as the first word: the working folder counts.
        {"hl.exe working in the folder", Place::Elsewhere, "hl.exe", Place::GameFolder,
         "C:\\Spiele\\Half-Life\\HL.EXE", true},
        {"hl.exe by a Unix path working in the folder", Place::Elsewhere, "wine-preloader",
         Place::GameFolder, "/home/spieler/Half-Life/hl.exe", true},
        // What wine 8 shows of a Windows program started from its folder: its loader as the
        // program, the path as typed as the first word, the folder as the working folder.
        {"wine64 with hl.exe working in the folder", Place::Elsewhere, "wine64", Place::GameFolder,
         "Z:\\Spiele\\Half-Life\\HL.EXE", true},
        {"a program of no compatibility layer naming hl.exe", Place::Elsewhere, "hl_starter",
         Place::GameFolder, "C:\\Spiele\\Half-Life\\hl.exe", false},
        {"hl.exe in the folder working elsewhere", Place::GameFolder, "hl.exe", Place::Elsewhere,
         "", false},
        {"another .exe working in the folder", Place::Elsewhere, "hl.exe", Place::GameFolder,
         "C:\\Spiele\\Half-Life\\xhl.exe", false},
#endif
    };
    for (const Case& c : cases) {
        const std::filesystem::path program = In(c.program) / c.file;
        {
            // The inner scope ends the process before the file is removed: Windows does not delete
            // a program that is still running.
            RunningCopy copy(program, In(c.working), c.firstWord);
            EXPECT_EQ(GameRunsFromFolder(game.Folder()), c.counts) << c.name;
        }
        // Several rows use the same folder and file name, and copy_file in RunningCopy fails when
        // its target exists, so each round has to clear its copy away.
        std::filesystem::remove(program);
    }
}

TEST_F(RunningGameTest, TheFolderMayBeSpeltOtherwise) {
#ifdef _WIN32
    RunningCopy copy(In(Place::GameFolder) / "hl.exe", In(Place::GameFolder));
    std::string upper = game.Folder();
    // toupper is undefined for negative values, which a plain char can hold for letters outside
    // ASCII; hence the cast to unsigned char.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string forward = game.Folder();
    for (char& c : forward)
        if (c == '\\') c = '/';
    const std::string spellings[] = {game.Folder(), game.Folder() + "\\", upper, forward,
                                     game.Folder() + "\\cstrike\\.."};
#else
    RunningCopy copy(In(Place::GameFolder) / "hl_linux", In(Place::GameFolder));
    // The link lies outside the game folder, so its text shares nothing with the real path's last
    // part and only resolving it leads to the same folder.
    const std::filesystem::path link = In(Place::Elsewhere) / "Half-Life";
    std::filesystem::create_directory_symlink(game.Folder(), link);
    const std::string spellings[] = {game.Folder(), game.Folder() + "/", link.string(),
                                     game.Folder() + "/cstrike/.."};
#endif
    for (const std::string& folder : spellings) EXPECT_TRUE(GameRunsFromFolder(folder)) << folder;
    // The process is still running here, so a "no" comes from the folder alone: a subfolder of the
    // game's, an unrelated folder, one that does not exist and an empty name.
    EXPECT_FALSE(GameRunsFromFolder(game.Cstrike().string()));
    EXPECT_FALSE(GameRunsFromFolder(elsewhere.Folder()));
    EXPECT_FALSE(GameRunsFromFolder((In(Place::Elsewhere) / "missing").string()));
    EXPECT_FALSE(GameRunsFromFolder(""));
}

}  // namespace
}  // namespace tastenwerk
