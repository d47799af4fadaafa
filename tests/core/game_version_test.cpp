// The game version as liblist.gam in a real game folder tells it.
#include "core/game_reading/game_version.h"

#include "tests/core/fault_injecting_file_system.h"
#include "tests/core/game_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace tastenwerk {
namespace {

using testing::Call;
using testing::GameFolder;

// Checks ReadGameVersion against real files: each row of a table gets a temporary folder of its
// own, with the row's text as liblist.gam, and the answer must be kOld or kNew. kOld is also the
// expected answer when no version can be told, be the file missing, malformed or unreadable, so
// callers cannot tell a failed read from an old game. The second test provokes such failures with
// a folder in the file's place and with injected faults.
constexpr GameVersion kOld = GameVersion::V1_3;
constexpr GameVersion kNew = GameVersion::V1_6;

// A liblist.gam as an installation has it, with the given version line in the middle.
std::string Liblist(const std::string& versionLine, const std::string& lineBreak = "\r\n") {
    // With "\r" as the line break the text holds no LF at all. Its first line is a comment, so a
    // reader that did not end lines at a lone CR would take the whole text for that comment and
    // miss the version.
    return "// Counter-Strike" + lineBreak + "game \"Counter-Strike\"" + lineBreak + versionLine +
           lineBreak + "type \"multiplayer_only\"" + lineBreak + "gamedll \"dlls\\mp.dll\"" +
           lineBreak;
}

struct LiblistCase {
    const char* name;
    // An empty string is a different case: the file then exists without a byte in it.
    std::optional<std::string> content;  // nothing: no liblist.gam at all
    GameVersion expected;
};

// Versions compare number by number: 1.10 is new because 10 is above 6, 0.16 is old because 0 is
// below 1. 4294967296 would wrap to 0 in 32 bits and pass for an old version. A malformed value
// does not fall back to its readable start, so 1.6b gives kOld. In the last row the blanks and the
// line break fill 70002 bytes, which puts the version line beyond byte 65536.
const LiblistCase kCases[] = {
    {"missing", std::nullopt, kOld},
    {"empty", "", kOld},
    {"only other lines", "game \"Counter-Strike\"\r\ntype \"multiplayer_only\"\r\n", kOld},
    {"1.3", Liblist("version \"1.3\""), kOld},
    {"1.5", Liblist("version \"1.5\""), kOld},
    {"1.6 CR LF", Liblist("version \"1.6\""), kNew},
    {"1.6 LF", Liblist("version \"1.6\"", "\n"), kNew},
    {"1.6 lone CR", Liblist("version \"1.6\"", "\r"), kNew},
    {"1.6 as the last line without a break", "game \"cstrike\"\nversion \"1.6\"", kNew},
    {"1.6 with blanks and tabs", Liblist(" \t version \t  \"1.6\"  \t"), kNew},
    {"1.6 without quotes", Liblist("version 1.6"), kNew},
    {"1.6 with the key in capitals", Liblist("VERSION \"1.6\""), kNew},
    {"1.6 with a comment after it", Liblist("version \"1.6\" // the Steam release"), kNew},
    {"1.6 with the key in quotes", Liblist("\"version\" \"1.6\""), kNew},
    {"1.6 with a quote left open", Liblist("version \"1.6"), kNew},
    {"1.6 after a byte order mark", "\xEF\xBB\xBFversion \"1.6\"\r\n", kNew},
    {"1.6.1", Liblist("version \"1.6.1\""), kNew},
    {"1.10", Liblist("version \"1.10\""), kNew},
    {"2", Liblist("version \"2\""), kNew},
    {"1 alone is 1.0", Liblist("version \"1\""), kOld},
    {"1.5.9", Liblist("version \"1.5.9\""), kOld},
    {"0.16", Liblist("version \"0.16\""), kOld},
    {"2 to the 32nd, too long for 32 bits", Liblist("version \"4294967296.0\""), kNew},
    {"no version: text after the number", Liblist("version \"1.6b\""), kOld},
    {"no version: a blank inside", Liblist("version \"1.6 beta\""), kOld},
    {"no version: empty", Liblist("version \"\""), kOld},
    {"no version: a doubled dot", Liblist("version \"1..6\""), kOld},
    {"no version: a trailing dot", Liblist("version \"1.6.\""), kOld},
    {"no version: a third word", Liblist("version \"1.6\" \"2\""), kOld},
    {"another key", Liblist("game_version \"1.6\""), kOld},
    {"a longer key", Liblist("versions \"1.6\""), kOld},
    {"a commented-out line", Liblist("//version \"1.6\""), kOld},
    {"the first version line decides", "version \"1.3\"\r\nversion \"1.6\"\r\n", kOld},
    {"the first version line decides, also when no version",
     "version \"neu\"\r\nversion \"1.6\"\r\n", kOld},
    {"only the first 64 KiB are read", std::string(70000, ' ') + "\r\nversion \"1.6\"\r\n", kOld},
};

TEST(GameVersion, ReadFromLiblistInTheGameFolder) {
    for (const LiblistCase& c : kCases) {
        SCOPED_TRACE(c.name);
        GameFolder game;
        if (c.content) game.Write("liblist.gam", *c.content);
        SystemFileSystem files;
        EXPECT_EQ(ReadGameVersion(files, game.Folder()), c.expected);
        // Reading must leave the file's bytes alone. The row without a file is skipped, since Read
        // reports a missing file as a failure.
        if (c.content) {
            EXPECT_EQ(game.Read("liblist.gam"), *c.content);
        }
    }
}

// A liblist.gam that cannot be read tells no version and is no failure; the file is closed.
TEST(GameVersion, AnUnreadableLiblistMeansTheMenus) {
    GameFolder game;
    std::filesystem::create_directory(game.File("liblist.gam"));
    SystemFileSystem files;
    EXPECT_EQ(ReadGameVersion(files, game.Folder()), kOld);

    GameFolder broken;
    // A readable 1.6 would give kNew, so kOld below shows that the fault took effect.
    broken.Write("liblist.gam", Liblist("version \"1.6\""));
    const int descriptors = testing::OpenDescriptorCount();
    testing::FaultInjectingFileSystem faulty;
    faulty.FailNth(Call::Read, 1, {FaultKind::Other, 5});
    EXPECT_EQ(ReadGameVersion(faulty, broken.Folder()), kOld);
    // One open means that the file was not tried a second time after the failed read.
    EXPECT_EQ(faulty.Count(Call::Open), 1);
    EXPECT_EQ(testing::OpenDescriptorCount(), descriptors);

    testing::FaultInjectingFileSystem failingOpen;
    failingOpen.FailNth(Call::Open, 1, {FaultKind::TooManyOpenFiles, 4});
    EXPECT_EQ(ReadGameVersion(failingOpen, broken.Folder()), kOld);
}

}  // namespace
}  // namespace tastenwerk
