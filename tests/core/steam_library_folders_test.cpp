/*
 * Feeds Valve-style key-value text to SteamLibraryFolders and compares the returned paths, in
 * order, with the expected list. One test reads a fixture file from disk; the other two walk
 * tables of inline texts, first well-formed layouts, then texts whose syntax breaks. No state
 * passes between the tests, so a new case is just another table row.
 */
#include "core/game_text/steam_library_folders.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace tastenwerk {
namespace {

using Folders = std::vector<std::string>;

// A libraryfolders.vdf as Steam writes it today: three libraries, with app lists and sizes.
TEST(SteamLibraryFolders, ReadsTheFileAsSteamWritesIt) {
    std::ifstream in(TASTENWERK_TEST_FIXTURES "/libraryfolders.vdf", std::ios::binary);
    // Stops here if the fixture cannot be opened; otherwise the text would be empty and the
    // failure would look like a parsing error.
    ASSERT_TRUE(in.good());
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(SteamLibraryFolders(text),
              (Folders{"/home/spieler/.local/share/Steam", "/mnt/Spiele und Mehr/SteamLibrary",
                       "/media/spieler/Platte \"B\""}));
}

TEST(SteamLibraryFolders, Layouts) {
    struct Case {
        const char* what;
        std::string text;
        Folders expected;
    };
    // Depth decides what counts. In the row with three paths, "/x" lies one block too deep under
    // "apps" and "/y" stands outside a numbered entry, so only "/c" is expected.
    const Case cases[] = {
        {"older layout: numbered entries are the paths",
         "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1650000000\"\n"
         "\t\"ContentStatsID\"\t\t\"-1\"\n\t\"1\"\t\t\"/mnt/games/SteamLibrary\"\n"
         "\t\"2\"\t\t\"/srv/steam\"\n}\n",
         {"/mnt/games/SteamLibrary", "/srv/steam"}},
        {"keys in any case", "\"LIBRARYFOLDERS\" { \"0\" { \"Path\" \"/a\" } }", {"/a"}},
        {"escaped backslash and quote",
         R"("libraryfolders" { "0" { "path" "D:\\Steam \"Neu\"" } })",
         {"D:\\Steam \"Neu\""}},
        {"bare tokens, comments and platform conditions",
         "// written by hand\nlibraryfolders {\n 0 { path /b [$LINUX] // the one\n }\n}",
         {"/b"}},
        {"a path elsewhere is no library",
         R"("libraryfolders" { "0" { "apps" { "path" "/x" } "path" "/c" } "path" "/y" })",
         {"/c"}},
        {"a numbered entry outside the library list is none",
         R"("config" { "1" "/x" "0" { "path" "/y" } })",
         {}},
        {"an empty path is skipped",
         R"("libraryfolders" { "0" { "path" "" } "1" { "path" "/d" } })",
         {"/d"}},
        {"two roots", R"("other" { } "libraryfolders" { "0" { "path" "/e" } })", {"/e"}},
        {"empty text", "", {}},
    };
    // The row's name is printed on a mismatch, and the remaining rows still run.
    for (const Case& c : cases) EXPECT_EQ(SteamLibraryFolders(c.text), c.expected) << c.what;
}

// A break in the syntax keeps the folders named before it and reads nothing after it.
TEST(SteamLibraryFolders, BrokenTextKeepsWhatCameBefore) {
    struct Case {
        const char* what;
        std::string text;
        Folders expected;
    };
    // Leaves the outer block open on purpose, so each row that appends to it decides how the list
    // goes on or breaks.
    const std::string first = R"("libraryfolders" { "0" { "path" "/first" } )";
    // "/second" counts once its closing quote is read, even with both braces missing. Without that
    // quote the string swallows the braces up to the end of the text, and only "/first" remains.
    const Case cases[] = {
        {"cut off inside a block", first + R"("1" { "path" "/second")", {"/first", "/second"}},
        {"closing quote missing", first + R"("1" { "path" "/second } })", {"/first"}},
        {"escape at the very end", first + "\"1\" { \"path\" \"/second\\", {"/first"}},
        {"a key without a value",
         first + R"("1" { "path" } } "2" { "path" "/third" } })",
         {"/first"}},
        {"one brace too many",
         first + R"(} } "libraryfolders" { "0" { "path" "/x" } })",
         {"/first"}},
        {"a brace where a key belongs", R"({ "libraryfolders" { "0" { "path" "/x" } } })", {}},
        {"a condition where a value belongs", first + R"("1" [$WIN32] "/x" })", {"/first"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SteamLibraryFolders(c.text), c.expected) << c.what;
}

}  // namespace
}  // namespace tastenwerk
