// The start files of a folder of today's game (SDL2 beside the game's program) read as today's
// engine reads them, and those of the older game as before, from real files in both kinds of
// folder.
#include "core/game_reading/key_binds_at_start.h"
#include "core/system/file_system.h"
#include "tests/core/game_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace tastenwerk {
namespace {

using namespace std::string_literals;

// Lines of comment that bring `text` to at least `size` bytes.
std::string PaddedTo(std::string text, std::size_t size) {
    while (text.size() < size) text += "// " + std::string(60, '-') + "\r\n";
    // Each added line is 65 bytes, so the result overshoots `size` by at most 64. A text already
    // long enough comes back unchanged.
    return text;
}

// What a key does at the next start, in a few words: the command and its file, or "-".
std::string Bound(const KeyBindAtStart& bind) {
    // For instance "+attack @autoexec.cfg". The file is part of the answer, so a test also notices
    // when the right command comes from the wrong file.
    return bind.Bound ? bind.Command + " @" + bind.File : "-";
}

TEST(TodaysReading, EachGameReadsTheStartFilesByItsOwnRules) {
    // One set of start files and one key, with the answer expected from each kind of game folder.
    struct Case {
        const char* name;
        // The map writes the files in name order, which has no bearing on the order in which the
        // game runs them.
        std::map<std::string, std::string> files;  // below cstrike/
        std::string key;
        // Both in the form that Bound() gives, so "-" stands for a key that ends up without a
        // bind.
        std::string older, today;
    };
    // The three binds take 49 bytes and 261 comment lines follow, which makes 17014 bytes. The
    // binds stand at the top, so they run whether or not the padding is reached.
    const std::string bigWithBinds =
        PaddedTo("bind F1 +jump\r\nbind F2\t+use\r\nbind F3 \"say gr\xfc\xdf\"\r\n", 17000);
    // The two mid.cfg cases differ only in what is left of autoexec.cfg after its exec line. In
    // the first, 6060 bytes remain beside the 8010 of mid.cfg, 14070 together, and the file runs
    // in place. In the second it is 9050 and 8010, 17060 together, and mid.cfg runs last, so its
    // bind wins. Some literals are split after a \x escape because the escape would otherwise
    // swallow the "b" of "bind" as another hex digit.
    const Case cases[] = {
        {"a byte order mark makes the first command none",
         {{"autoexec.cfg",
           "\xef\xbb\xbf"
           "bind F1 +attack\r\n"}},
         "F1",
         "+attack @autoexec.cfg",
         "-"},
        {"a byte above 127 begins a word",
         {{"config.cfg",
           "bind F1 \xa0+duck\r\n\xa0"
           "bind F2 +jump\r\n"}},
         "F1",
         "+duck @config.cfg",
         "\xa0+duck @config.cfg"},
        {"... also before a command's first word",
         {{"config.cfg",
           "\xa0"
           "bind F2 +jump\r\n"}},
         "F2",
         "+jump @config.cfg",
         "-"},
        {"exec runs cfg only as spelt",
         {{"config.cfg", "exec Kauf.CFG\r\n"}, {"Kauf.CFG", "bind F1 +duck\r\n"}},
         "F1",
         "+duck @Kauf.CFG",
         "-"},
        {"bind with four words binds nothing",
         {{"config.cfg", "bind F1 +duck\r\nbind F1 say hallo\r\n"}},
         "F1",
         "say hallo @config.cfg",
         "+duck @config.cfg"},
        {"unbind with two keys unbinds nothing",
         {{"config.cfg", "bind F1 +duck\r\nunbind F1 F2\r\n"}},
         "F1",
         "-",
         "+duck @config.cfg"},
        {"a key of one character in capitals is no key",
         {{"config.cfg", "bind \"Q\" \"kill\"\r\n"}},
         "q",
         "-",
         "-"},
        {"a command of more than 1023 bytes runs its first 1023",
         {{"config.cfg", "bind F1 \"+duck\"" + std::string(1100, ' ') + "+use;bind F2 +jump\r\n"}},
         "F1",
         "+duck +use @config.cfg",
         "+duck @config.cfg"},
        {"... and the commands after it on its line still run",
         {{"config.cfg", "bind F1 \"+duck\"" + std::string(1100, ' ') + "+use;bind F2 +jump\r\n"}},
         "F2",
         "+jump @config.cfg",
         "+jump @config.cfg"},
        {"a file too big for the buffer runs after the rest of the file that runs it",
         {{"autoexec.cfg", "exec big.cfg\r\nbind F1 +duck\r\n"}, {"big.cfg", bigWithBinds}},
         "F1",
         "+duck @autoexec.cfg",
         "+jump @big.cfg"},
        {"... line by line, where a TAB ends a line",
         {{"autoexec.cfg", "exec big.cfg\r\n"}, {"big.cfg", bigWithBinds}},
         "F2",
         "+use @big.cfg",
         "-"},
        {"... and a byte above 127 ends one",
         {{"autoexec.cfg", "exec big.cfg\r\n"}, {"big.cfg", bigWithBinds}},
         "F3",
         "say gr\xfc\xdf @big.cfg",
         "say gr @big.cfg"},
        {"... and a big file that a line of it runs follows the rest of that line only",
         {{"autoexec.cfg", "exec big.cfg\r\n"},
          {"big.cfg", PaddedTo("exec big2.cfg; bind F5 +duck\r\nbind F5 +use\r\n", 17000)},
          {"big2.cfg", PaddedTo("bind F5 +jump\r\n", 17000)}},
         "F5",
         "+use @big.cfg",
         "+use @big.cfg"},
        {"... so that what it binds wins over that rest",
         {{"autoexec.cfg", "exec big.cfg\r\n"},
          {"big.cfg", PaddedTo("exec big2.cfg; bind F5 +duck\r\n", 17000)},
          {"big2.cfg", PaddedTo("bind F5 +jump\r\n", 17000)}},
         "F5",
         "+duck @big.cfg",
         "+jump @big2.cfg"},
        {"a file fits beside a short rest of the file that runs it",
         {{"autoexec.cfg", PaddedTo("exec mid.cfg\r\n", 6000) + "bind F1 +duck\r\n"},
          {"mid.cfg", PaddedTo("bind F1 +jump\r\n", 8000)}},
         "F1",
         "+duck @autoexec.cfg",
         "+duck @autoexec.cfg"},
        {"... but not beside a long one",
         {{"autoexec.cfg", PaddedTo("exec mid.cfg\r\n", 9000) + "bind F1 +duck\r\n"},
          {"mid.cfg", PaddedTo("bind F1 +jump\r\n", 8000)}},
         "F1",
         "+duck @autoexec.cfg",
         "+jump @mid.cfg"},
        {"the rest of config.cfg runs before a big file it runs",
         {{"config.cfg", "exec big.cfg\r\nbind F1 +duck\r\n"}, {"big.cfg", bigWithBinds}},
         "F1",
         "+duck @config.cfg",
         "+jump @big.cfg"},
        {"a big config.cfg runs line by line",
         {{"config.cfg", bigWithBinds + "bind F4 +reload\r\n"}},
         "F2",
         "+use @config.cfg",
         "-"},
        {"... to its end",
         {{"config.cfg", bigWithBinds + "bind F4 +reload\r\n"}},
         "F4",
         "+reload @config.cfg",
         "+reload @config.cfg"},
    };
    for (const Case& c : cases) {
        // Both readings use the same bytes, so a difference in the answer can come only from the
        // library file below.
        for (const bool today : {false, true}) {
            // A fresh folder for each reading keeps the library and the files of one case out of
            // the next.
            testing::GameFolder game;
            // The stream is a temporary that closes at the end of the statement and leaves an
            // empty file. Its name beside the cstrike folder is enough to make the folder one of
            // today's game.
            if (today) std::ofstream(std::filesystem::path(game.Folder()) / "libSDL2-2.0.so.0");
            for (const auto& [name, bytes] : c.files) game.Write(name, bytes);
            SystemFileSystem files;
            // The view points into c.key, which outlives the call.
            const std::string_view keys[] = {c.key};
            // Only one key is asked for, so the front entry is its bind. EXPECT rather than ASSERT
            // lets the remaining cases run after a failure, and the label tells which case and
            // which game failed.
            EXPECT_EQ(Bound(BindsAtStart(files, game.Folder(), keys).front()),
                      today ? c.today : c.older)
                << c.name << (today ? " (today's game)" : " (the older game)");
        }
    }
}

}  // namespace
}  // namespace tastenwerk
