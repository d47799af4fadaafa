#include "core/file_fault.h"
#include "core/file_operations.h"
#include "core/file_system.h"
#include "tests/core/game_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>

namespace tastenwerk {

void PrintTo(const FileFault& fault, std::ostream* out) { *out << FaultText(fault); }

namespace {

TEST(FaultText, NamesEveryFailureAndEndsWithAPeriodWhereDue) {
    struct Case {
        FileFault fault;
        const char* text;
    };
    const Case cases[] = {
        {{FaultKind::FileNotFound, 2}, "Datei nicht gefunden."},
        {{FaultKind::PathNotFound, 3}, "Ung\u00fcltiger Dateiname."},
        {{FaultKind::TooManyOpenFiles, 4}, "Zu viele ge\u00f6ffnete Dateien."},
        {{FaultKind::AccessDenied, 5}, "Dateizugriff verweigert."},
        {{FaultKind::ReadPastEnd, 100}, "Versuch hinter dem Dateiende zu lesen."},
        {{FaultKind::DiskFull, 101}, "Zu wenig Speicherplatz."},
        {{FaultKind::Other, 5}, "E/A-Fehler 5."},
        {{FaultKind::Other, 36}, "E/A-Fehler 36."},
    };
    for (const Case& c : cases) EXPECT_EQ(WithClosingPeriod(FaultText(c.fault)), c.text);
    EXPECT_EQ(WithClosingPeriod("fertig."), "fertig.");
    EXPECT_EQ(WithClosingPeriod("Pfad c:\\-"), "Pfad c:\\-");
    EXPECT_EQ(WithClosingPeriod("Frage?"), "Frage?.");
    EXPECT_EQ(WithClosingPeriod(""), "");
}

TEST(GameFilePath, KeepsTheFolderAsTyped) {
    EXPECT_EQ(GameFilePath("d:\\half-life", "config.cfg"), "d:\\half-life/cstrike/config.cfg");
    EXPECT_EQ(GameFilePath("/games/hl/", "script.dll"), "/games/hl//cstrike/script.dll");
    EXPECT_EQ(GameFilePath(" hl ", "autoexec.cfg"), " hl /cstrike/autoexec.cfg");
}

class SystemFileSystemTest : public ::testing::Test {
protected:
    FileStatus OpenAndClose(const std::string& path, OpenMode mode) {
        FileHandle handle;
        FileStatus fault = files.Open(path, mode, handle);
        if (!fault) {
            EXPECT_EQ(files.Close(handle), std::nullopt);
        }
        return fault;
    }

    testing::GameFolder game;
    SystemFileSystem files;
};

TEST_F(SystemFileSystemTest, MapsTheSystemsRefusalsToTheirFaults) {
    game.Write("config.cfg", "x");
    game.Write("locked.cfg", "x");
    std::filesystem::permissions(game.File("locked.cfg"), std::filesystem::perms(0444));
    std::filesystem::create_directory(game.File("folder.cfg"));
    const std::string cstrike = game.Cstrike().string();
    struct Case {
        std::string path;
        OpenMode mode;
        FileStatus fault;
    };
    const Case cases[] = {
        {cstrike + "/missing.cfg", OpenMode::Read, FileFault{FaultKind::FileNotFound, 2}},
        {cstrike + "/missing.cfg", OpenMode::Append, FileFault{FaultKind::FileNotFound, 2}},
        {cstrike + "/no/missing.cfg", OpenMode::Read, FileFault{FaultKind::PathNotFound, 3}},
        {cstrike + "/no/missing.cfg", OpenMode::AppendOrCreate,
         FileFault{FaultKind::PathNotFound, 3}},
        {cstrike + "/config.cfg/x", OpenMode::Read, FileFault{FaultKind::PathNotFound, 3}},
        {cstrike + "/folder.cfg", OpenMode::Read, FileFault{FaultKind::AccessDenied, 5}},
        {cstrike + "/folder.cfg", OpenMode::Append, FileFault{FaultKind::AccessDenied, 5}},
        {cstrike + "/locked.cfg", OpenMode::Append, FileFault{FaultKind::AccessDenied, 5}},
        {cstrike + "/locked.cfg", OpenMode::Read, std::nullopt},
        {cstrike + "/config.cfg", OpenMode::CreateNew, FileFault{FaultKind::Other, EEXIST}},
        {cstrike + "/" + std::string(300, 'x'), OpenMode::Read,
         FileFault{FaultKind::Other, ENAMETOOLONG}},
    };
    for (const Case& c : cases) EXPECT_EQ(OpenAndClose(c.path, c.mode), c.fault) << c.path;
    EXPECT_FALSE(files.Exists(cstrike + "/folder.cfg"));
    EXPECT_TRUE(files.Exists(cstrike + "/locked.cfg"));
}

TEST_F(SystemFileSystemTest, AFullDiskIsReportedAsSuch) {
    FileHandle handle;
    ASSERT_EQ(files.Open("/dev/full", OpenMode::Append, handle), std::nullopt);
    EXPECT_EQ(files.Write(handle, "bind", 4), (FileFault{FaultKind::DiskFull, 101}));
    EXPECT_EQ(files.Close(handle), std::nullopt);
}

// Opens `path` while the process may hold no further descriptor. Nothing but the open itself
// runs under the lowered limit, and the object was used before it, since the sanitizers' first
// check of an object needs descriptors too.
FileStatus OpenWithoutDescriptorsLeft(const std::string& path) {
    rlimit saved{};
    if (getrlimit(RLIMIT_NOFILE, &saved) != 0) return FileFault{FaultKind::Other, errno};
    rlimit tight = saved;
    tight.rlim_cur = 0;
    SystemFileSystem files;
    FileHandle handle;
    if (!files.Exists(path)) return FileFault{FaultKind::FileNotFound, 2};
    if (setrlimit(RLIMIT_NOFILE, &tight) != 0) return FileFault{FaultKind::Other, errno};
    FileStatus fault = files.Open(path, OpenMode::Read, handle);
    setrlimit(RLIMIT_NOFILE, &saved);
    if (!fault) files.Close(handle);
    return fault;
}

TEST_F(SystemFileSystemTest, RunningOutOfDescriptorsIsReportedAsSuch) {
    game.Write("config.cfg", "x");
    EXPECT_EQ(OpenWithoutDescriptorsLeft(game.File("config.cfg").string()),
              (FileFault{FaultKind::TooManyOpenFiles, 4}));
}

TEST_F(SystemFileSystemTest, ReplacingAMissingFileCreatesIt) {
    const std::string path = game.File("config.cfg").string();
    ASSERT_EQ(ReplaceFileContent(files, path, "neu\r\n"), std::nullopt);
    EXPECT_EQ(game.Read("config.cfg"), "neu\r\n");
    EXPECT_EQ(game.Names(), std::vector<std::string>{"config.cfg"});
}

TEST_F(SystemFileSystemTest, ReplacingSkipsALeftoverNewFile) {
    game.Write("config.cfg", "alt\r\n");
    game.Write("config.cfg.neu", "leftover");
    ASSERT_EQ(ReplaceFileContent(files, game.File("config.cfg").string(), "neu\r\n"), std::nullopt);
    EXPECT_EQ(game.Read("config.cfg"), "neu\r\n");
    EXPECT_EQ(game.Read("config.cfg.neu"), "leftover");
    EXPECT_EQ(game.Names(), (std::vector<std::string>{"config.cfg", "config.cfg.neu"}));
}

}  // namespace
}  // namespace tastenwerk
