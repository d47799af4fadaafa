/*
 * Pins down how a typed game folder is understood, how a version name is taken from the text of
 * liblist.gam, and which words describe a folder to the user. The first two tests only pass
 * strings. The third works on one real temporary folder and adds files to it step by step, so each
 * expectation there rests on everything written before it.
 */
#include "core/pass/game_folder_check.h"

#include "core/game_reading/game_version.h"
#include "core/language/language.h"
#include "core/system/file_system.h"
#include "tests/core/game_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace tastenwerk {
namespace {

// Trailing separators go first, then a last part named cstrike in any case. A root keeps its
// separator: "d:\cstrike" becomes "d:\" and not "d:", which Windows would take as the current
// folder of that drive.
TEST(UnderstoodGameFolder, HomeTrailingSeparatorsAndTheCstrikeFolder) {
    struct Case {
        std::string typed, understood;
    };
    const Case cases[] = {
        {"d:\\half-life", "d:\\half-life"},
        {"d:\\half-life\\", "d:\\half-life"},
        {"/games/Half-Life//", "/games/Half-Life"},
        {"/games/Half-Life/cstrike", "/games/Half-Life"},
        {"/games/Half-Life/CStrike/", "/games/Half-Life"},
        {"d:\\Half-Life\\cstrike\\", "d:\\Half-Life"},
        {"d:\\cstrike", "d:\\"},
        {"/cstrike", "/"},
        {"/", "/"},
        {"d:\\", "d:\\"},
        {"~", "/home/spieler"},
        {"~/Half-Life/", "/home/spieler/Half-Life"},
        {"~/Half-Life/cstrike", "/home/spieler/Half-Life"},
        // Only a folder named exactly so, and only "~" as a whole word, are understood.
        {"~spieler/Half-Life", "~spieler/Half-Life"},
        {"/games/cstrike2", "/games/cstrike2"},
        {"cstrike", "cstrike"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnderstoodGameFolder(c.typed, "/home/spieler"), c.understood) << c.typed;
}

TEST(VersionNameOfLiblist, TheValueOfTheFirstVersionLine) {
    EXPECT_EQ(VersionNameOfLiblist("game \"Counter-Strike\"\r\nversion \"1.6\"\r\n"), "1.6");
    EXPECT_EQ(VersionNameOfLiblist("\xEF\xBB\xBFVERSION 1.5 // Beta\n"), "1.5");
    // The first version line decides even when its value is malformed: "1..5" gives an empty name,
    // and the valid 1.6 below it is not used instead.
    EXPECT_EQ(VersionNameOfLiblist("version \"1..5\"\nversion \"1.6\"\n"), "");
    EXPECT_EQ(VersionNameOfLiblist("version \"neu\"\n"), "");
    EXPECT_EQ(VersionNameOfLiblist("game \"cs\"\n"), "");
}

// What the main window says of a folder, in both languages: each fault, and the game with its
// version and edition.
TEST(DescribeGameFolder, EachFindingInBothLanguages) {
    SystemFileSystem files;
    testing::GameFolder game;
    const std::filesystem::path root(game.Folder());
    // Joins both languages, so that one comparison checks the German and the English words for the
    // same state of the folder.
    const auto say = [&](const std::string& folder) {
        return DescribeGameFolder(files, folder, German()) + " | " +
               DescribeGameFolder(files, folder, English());
    };
    EXPECT_EQ(say(""), "kein Ordner angegeben | no folder given");
    EXPECT_EQ(say((root / "gone").string()), "Ordner nicht gefunden | folder not found");
    EXPECT_EQ(say(game.Cstrike().string()), "kein cstrike-Ordner | no cstrike folder");
    EXPECT_EQ(
        say(game.Folder()),
        "config.cfg fehlt: das Spiel einmal starten | config.cfg missing: start the game once");
    // An empty config.cfg is enough to count as present; the version stays unknown until
    // liblist.gam exists.
    game.Write("config.cfg", "");
    EXPECT_EQ(say(game.Folder()),
              "Counter-Strike, Version unbekannt | Counter-Strike, version "
              "unknown");
    game.Write("liblist.gam", "game \"Counter-Strike\"\r\nversion \"1.5\"\r\n");
    EXPECT_EQ(say(game.Folder()), "Counter-Strike 1.5 | Counter-Strike 1.5");
    game.Write("liblist.gam", "version \"1.6\"\r\n");
    EXPECT_EQ(say(game.Folder()), "Counter-Strike 1.6 | Counter-Strike 1.6");
#ifdef _WIN32
    const char* const sdl2 = "SDL2.dll";
#else
    const char* const sdl2 = "libSDL2-2.0.so.0";
#endif
    // The temporary stream leaves an empty file behind, so the name alone marks the edition.
    std::ofstream(root / sdl2, std::ios::binary) << "";
    EXPECT_EQ(say(game.Folder()),
              "Counter-Strike 1.6, Steam-Ausgabe seit 2013 | Counter-Strike 1.6, Steam edition "
              "since 2013");
    // A folder where config.cfg should be is no config.cfg.
    std::filesystem::remove(game.File("config.cfg"));
    // The file had to be removed first, as a folder cannot take a name in use.
    std::filesystem::create_directory(game.File("config.cfg"));
    EXPECT_EQ(DescribeGameFolder(files, game.Folder(), German()),
              "config.cfg fehlt: das Spiel einmal starten");
}

}  // namespace
}  // namespace tastenwerk
