#include "core/file_fault.h"
#include "core/file_operations.h"
#include "core/file_system.h"
#include "tests/core/game_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#ifdef _WIN32
#include <chrono>
#include <thread>
#include <vector>
// clang-format off
#include <windows.h>
#include <sddl.h>
// clang-format on
#else
#include <sys/resource.h>
#endif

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
#ifdef _WIN32
    EXPECT_EQ(GameFilePath("d:\\half-life", "config.cfg"), "d:\\half-life\\cstrike\\config.cfg");
    EXPECT_EQ(GameFilePath("d:/games/hl\\", "script.dll"), "d:/games/hl\\\\cstrike\\script.dll");
    EXPECT_EQ(GameFilePath(" hl ", "autoexec.cfg"), " hl \\cstrike\\autoexec.cfg");
#else
    EXPECT_EQ(GameFilePath("d:\\half-life", "config.cfg"), "d:\\half-life/cstrike/config.cfg");
    EXPECT_EQ(GameFilePath("/games/hl/", "script.dll"), "/games/hl//cstrike/script.dll");
    EXPECT_EQ(GameFilePath(" hl ", "autoexec.cfg"), " hl /cstrike/autoexec.cfg");
#endif
}

TEST(GameFolder, LeavesNothingBehindEvenWhenWriteProtected) {
    std::filesystem::path root;
    {
        testing::GameFolder game;
        game.Write("config.cfg", "x");
        std::filesystem::permissions(game.File("config.cfg"), std::filesystem::perms(0444));
        std::filesystem::permissions(game.Cstrike(), std::filesystem::perms(0555));
        root = game.Cstrike().parent_path();
    }
    EXPECT_FALSE(std::filesystem::exists(root)) << root;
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
    // Joined with the system's own separator, as the program joins them.
    const auto path = [&](std::filesystem::path name) {
        return (game.Cstrike() / name.make_preferred()).string();
    };
    struct Case {
        std::string path;
        OpenMode mode;
        FileStatus fault;
    };
    std::vector<Case> cases = {
        {path("missing.cfg"), OpenMode::Read, FileFault{FaultKind::FileNotFound, 2}},
        {path("missing.cfg"), OpenMode::Append, FileFault{FaultKind::FileNotFound, 2}},
        {path("no/missing.cfg"), OpenMode::Read, FileFault{FaultKind::PathNotFound, 3}},
        {path("no/missing.cfg"), OpenMode::AppendOrCreate, FileFault{FaultKind::PathNotFound, 3}},
        {path("config.cfg/x"), OpenMode::Read, FileFault{FaultKind::PathNotFound, 3}},
        {path("folder.cfg"), OpenMode::Read, FileFault{FaultKind::AccessDenied, 5}},
        {path("folder.cfg"), OpenMode::Append, FileFault{FaultKind::AccessDenied, 5}},
        {path("locked.cfg"), OpenMode::Append, FileFault{FaultKind::AccessDenied, 5}},
        {path("locked.cfg"), OpenMode::AppendOrCreate, FileFault{FaultKind::AccessDenied, 5}},
        {path("locked.cfg"), OpenMode::Read, std::nullopt},
#ifdef _WIN32
        {path("config.cfg"), OpenMode::CreateNew, FileFault{FaultKind::Other, ERROR_FILE_EXISTS}},
#else
        {path("config.cfg"), OpenMode::CreateNew, FileFault{FaultKind::Other, EEXIST}},
        {path(std::string(300, 'x')), OpenMode::Read, FileFault{FaultKind::Other, ENAMETOOLONG}},
#endif
    };
    for (const Case& c : cases) EXPECT_EQ(OpenAndClose(c.path, c.mode), c.fault) << c.path;
    EXPECT_FALSE(files.Exists(path("folder.cfg")));
    EXPECT_TRUE(files.Exists(path("locked.cfg")));
}

TEST_F(SystemFileSystemTest, AFullDiskIsReportedAsSuch) {
#ifdef _WIN32
    // Wine shows the host's devices on its Z: drive; Windows itself has no always-full file.
    const std::string full = "Z:\\dev\\full";
    if (testing::HostPath(full).empty()) GTEST_SKIP() << "no always-full device outside wine";
#else
    const std::string full = "/dev/full";
#endif
    FileHandle handle;
    ASSERT_EQ(files.Open(full, OpenMode::Append, handle), std::nullopt);
    EXPECT_EQ(files.Write(handle, "bind", 4), (FileFault{FaultKind::DiskFull, 101}));
    EXPECT_EQ(files.Close(handle), std::nullopt);
}

#ifndef _WIN32
// Windows sets no per-process limit on open handles that a test could lower.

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

#endif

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

#ifdef _WIN32

// The access list of a file in the system's own notation.
std::wstring AccessList(const std::filesystem::path& path) {
    DWORD size = 0;
    GetFileSecurityW(path.wstring().c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
    std::vector<unsigned char> descriptor(size);
    if (!GetFileSecurityW(path.wstring().c_str(), DACL_SECURITY_INFORMATION, descriptor.data(),
                          size, &size))
        return L"(unreadable)";
    LPWSTR text = nullptr;
    if (!ConvertSecurityDescriptorToStringSecurityDescriptorW(
            descriptor.data(), SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &text, nullptr))
        return L"(no text)";
    std::wstring list = text;
    LocalFree(text);
    return list;
}

TEST_F(SystemFileSystemTest, ReplacingKeepsTheFilesAttributesAndAccessList) {
    game.Write("config.cfg", "alt\r\n");
    const std::wstring config = game.File("config.cfg").wstring();
    ASSERT_TRUE(SetFileAttributesW(config.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
    PSECURITY_DESCRIPTOR everyoneMayWrite = nullptr;
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(
        L"D:P(A;;FA;;;SY)(A;;FA;;;BA)(A;;FA;;;WD)", SDDL_REVISION_1, &everyoneMayWrite, nullptr));
    const BOOL listSet =
        SetFileSecurityW(config.c_str(), DACL_SECURITY_INFORMATION, everyoneMayWrite);
    LocalFree(everyoneMayWrite);
    ASSERT_TRUE(listSet);
    const DWORD attributes = GetFileAttributesW(config.c_str());
    const std::wstring list = AccessList(game.File("config.cfg"));
    game.Write("other.cfg", "");
    ASSERT_NE(AccessList(game.File("other.cfg")), list) << "a new file would look the same";

    ASSERT_EQ(ReplaceFileContent(files, game.File("config.cfg").string(), "neu\r\n"), std::nullopt);
    EXPECT_EQ(game.Read("config.cfg"), "neu\r\n");
    EXPECT_EQ(GetFileAttributesW(config.c_str()), attributes);
    EXPECT_EQ(AccessList(game.File("config.cfg")), list);
}

// Holds config.cfg open as another program would, with these rights, sharing read and write.
class OtherProgram {
public:
    OtherProgram(const std::filesystem::path& path, DWORD access)
        : file_(CreateFileW(path.wstring().c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {
        EXPECT_NE(file_, INVALID_HANDLE_VALUE) << path;
    }
    ~OtherProgram() { Release(); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    void Release() {
        if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
        file_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE file_;
};

TEST_F(SystemFileSystemTest, AFileInUseIsToldFromAWriteProtectedOne) {
    const std::string config = game.File("config.cfg").string();
    game.Write("config.cfg", "alt\r\n");
    {
        // Reading along: appending works, replacing finds the file in use.
        OtherProgram reader(game.File("config.cfg"), GENERIC_READ);
        EXPECT_EQ(AppendToFile(files, config, "a\r\n", OpenMode::Append), std::nullopt);
        EXPECT_EQ(ReplaceFileContent(files, config, "neu\r\n"),
                  (FileFault{FaultKind::Other, ERROR_SHARING_VIOLATION}));
    }
    {
        OtherProgram writer(game.File("config.cfg"), GENERIC_READ | GENERIC_WRITE);
        EXPECT_EQ(AppendToFile(files, config, "b\r\n", OpenMode::Append),
                  (FileFault{FaultKind::Other, ERROR_SHARING_VIOLATION}));
    }
    EXPECT_EQ(FaultText(FileFault{FaultKind::Other, ERROR_SHARING_VIOLATION}), "E/A-Fehler 32");
    EXPECT_EQ(game.Read("config.cfg"), "alt\r\na\r\n");
    EXPECT_EQ(game.Names(), std::vector<std::string>{"config.cfg"});
}

TEST_F(SystemFileSystemTest, AFileInUseForAMomentIsWaitedFor) {
    const std::string config = game.File("config.cfg").string();
    game.Write("config.cfg", "alt\r\n");
    OtherProgram reader(game.File("config.cfg"), GENERIC_READ);
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        reader.Release();
    });
    const FileStatus replaced = ReplaceFileContent(files, config, "neu\r\n");
    release.join();
    EXPECT_EQ(replaced, std::nullopt);
    EXPECT_EQ(game.Read("config.cfg"), "neu\r\n");
}

#endif

}  // namespace
}  // namespace tastenwerk
