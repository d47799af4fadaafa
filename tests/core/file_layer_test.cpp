#include "core/file_changes/file_operations.h"
#include "core/language/failure_text.h"
#include "core/system/file_fault.h"
#include "core/system/file_system.h"
#include "tests/core/fault_injecting_file_system.h"
#include "tests/core/game_folder.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>

#ifdef _WIN32
#include <vector>
// clang-format off
#include <windows.h>
#include <sddl.h>
// clang-format on
#else
#include "tests/core/bounded_child.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tastenwerk {

// Google Test finds this by argument-dependent lookup, which does not look into an unnamed
// namespace. Moved into the one below, it would no longer be used and failures would show raw
// bytes.
void PrintTo(const FileFault& fault, std::ostream* out) { *out << FaultText(fault); }

namespace {

TEST(FaultText, NamesEveryFailureAndEndsWithAPeriodWhereDue) {
    struct Case {
        FileFault fault;
        const char* text;
    };
    // The kind picks the text, not the number: 5 reads as a refused access under AccessDenied but
    // as a plain numbered error under Other. Only Other shows its number.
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
    // Texts ending in a period or a hyphen stay as they are, and so does an empty one. A question
    // mark does not count as an end, so it gets a period after it.
    EXPECT_EQ(WithClosingPeriod("fertig."), "fertig.");
    EXPECT_EQ(WithClosingPeriod("Pfad c:\\-"), "Pfad c:\\-");
    EXPECT_EQ(WithClosingPeriod("Frage?"), "Frage?.");
    EXPECT_EQ(WithClosingPeriod(""), "");
}

// The separator and "cstrike" are added without looking at how the folder ends. A folder typed
// with a final separator therefore gets two in a row, and blanks around the name survive.
TEST(GameFilePath, KeepsTheFolderAsTyped) {
#ifdef _WIN32
    EXPECT_EQ(GameFilePath("d:\\half-life", "config.cfg"), "d:\\half-life\\cstrike\\config.cfg");
    EXPECT_EQ(GameFilePath("d:/games/hl\\", "script.dll"), "d:/games/hl\\\\cstrike\\script.dll");
    EXPECT_EQ(GameFilePath(" hl ", "autoexec.cfg"), " hl \\cstrike\\autoexec.cfg");
#else
    // Here a backslash is an ordinary character of a file name, so the one in the folder is left
    // alone and only the added separators are slashes.
    EXPECT_EQ(GameFilePath("d:\\half-life", "config.cfg"), "d:\\half-life/cstrike/config.cfg");
    EXPECT_EQ(GameFilePath("/games/hl/", "script.dll"), "/games/hl//cstrike/script.dll");
    EXPECT_EQ(GameFilePath(" hl ", "autoexec.cfg"), " hl /cstrike/autoexec.cfg");
#endif
}

// The folder's destructor is what is being tested, so the object lives in an inner scope and the
// check comes after it.
TEST(GameFolder, LeavesNothingBehindEvenWhenWriteProtected) {
    std::filesystem::path root;
    {
        testing::GameFolder game;
        game.Write("config.cfg", "x");
        // Both protections matter: Windows refuses to delete a read-only file, while elsewhere it
        // is the folder's missing write permission that keeps its entries from being removed.
        std::filesystem::permissions(game.File("config.cfg"), std::filesystem::perms(0444));
        std::filesystem::permissions(game.Cstrike(), std::filesystem::perms(0555));
        // Copied out while the object still exists. The parent of cstrike is taken so that the
        // check covers the folder above it as well.
        root = game.Cstrike().parent_path();
    }
    EXPECT_FALSE(std::filesystem::exists(root)) << root;
}

class SystemFileSystemTest : public ::testing::Test {
protected:
    // Returns only the outcome of the open. A close that fails makes the test fail by itself and
    // is not mixed into the result, and a failed open leaves nothing to close.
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
#ifndef _WIN32
    // The link's target does not exist, yet the name is taken: creating a new file there must
    // report AlreadyExists and not create the target through the link.
    std::filesystem::create_symlink("nowhere.cfg", game.File("dangling.cfg"));
#endif
    // Joined with the system's own separator, as the program joins them.
    const auto path = [&](std::filesystem::path name) {
        // make_preferred changes the path in place, which is why the lambda takes it by value. On
        // Windows no/missing.cfg becomes no\missing.cfg; elsewhere it stays the same.
        return (game.Cstrike() / name.make_preferred()).string();
    };
    struct Case {
        std::string path;
        OpenMode mode;
        FileStatus fault;
    };
    // A missing last part gives FileNotFound, while a missing folder, or a file where a folder
    // should be as in config.cfg/x, gives PathNotFound. A folder in place of the file counts as a
    // refused access. AppendOrCreate makes a file but no folders, so no/missing.cfg fails in that
    // mode too. Errors without a kind of their own, such as a name of 300 bytes, arrive as Other
    // with the system's number.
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
        {path("config.cfg"), OpenMode::CreateNew,
         FileFault{FaultKind::AlreadyExists, ERROR_FILE_EXISTS}},
        {path("folder.cfg"), OpenMode::CreateNew,
         FileFault{FaultKind::AlreadyExists, ERROR_FILE_EXISTS}},
#else
        {path("config.cfg"), OpenMode::CreateNew, FileFault{FaultKind::AlreadyExists, EEXIST}},
        {path("folder.cfg"), OpenMode::CreateNew, FileFault{FaultKind::AlreadyExists, EEXIST}},
        {path("dangling.cfg"), OpenMode::CreateNew, FileFault{FaultKind::AlreadyExists, EEXIST}},
        {path(std::string(300, 'x')), OpenMode::Read, FileFault{FaultKind::Other, ENAMETOOLONG}},
#endif
    };
    for (const Case& c : cases) EXPECT_EQ(OpenAndClose(c.path, c.mode), c.fault) << c.path;
    // Exists answers for files only: a folder of that name counts as absent, whereas CreateNew
    // above finds the name taken.
    EXPECT_FALSE(files.Exists(path("folder.cfg")));
    EXPECT_TRUE(files.Exists(path("locked.cfg")));
}

#ifdef _WIN32
// Windows has no file size limit per process to fill a disk on demand: the write that fails
// after half of its bytes is injected.
TEST_F(SystemFileSystemTest, AnAppendThatFailsPartWayLeavesTheFileAsItWas) {
    game.Write("config.cfg", "name \"x\"");
    testing::FaultInjectingFileSystem faulty;
    // The second write is the one that fails, so the append already has a complete write behind
    // it. Those bytes and the half of the failing write must both be gone afterwards.
    faulty.FailNth(testing::Call::Write, 2, {FaultKind::DiskFull, 112});
    EXPECT_EQ(AppendToFile(faulty, game.File("config.cfg").string(), std::string(100, 'y'),
                           OpenMode::Append),
              (FileFault{FaultKind::DiskFull, 112}));
    EXPECT_EQ(game.Read("config.cfg"), "name \"x\"");
}
#else
// A write beyond the process's file size limit fails part-way, as on a full disk: the append
// is cut back to the file's old length and reported as a full disk.
TEST_F(SystemFileSystemTest, AnAppendThatFailsPartWayLeavesTheFileAsItWas) {
    struct Case {
        std::string before;
        std::string text;
    };
    // The first file ends with a line break and the second does not, so the cut back to the old
    // length is tested for both kinds of ending.
    const Case cases[] = {
        {"name \"x\"\r\n", "bind \"F1\" \"say " + std::string(100, 'x') + "\"\r\n"},
        {"no line break at the end", std::string(100, 'y') + "\r\n"},
    };
    for (const Case& c : cases) {
        game.Write("config.cfg", c.before);
        // Exactly 20 more bytes fit. The first file has 10 bytes, so the limit is 30, and of the
        // 118 bytes to append 98 find no room. Only the soft limit is tight, because a process
        // without privileges can raise that one again.
        const rlimit tight{c.before.size() + 20, RLIM_INFINITY};
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write return an error that the append can handle.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
        const FileStatus fault =
            AppendToFile(files, game.File("config.cfg").string(), c.text, OpenMode::Append);
        // Restored before any check and before the next case writes its file, which would
        // otherwise run into the same limit.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        EXPECT_EQ(fault, (FileFault{FaultKind::DiskFull, 101})) << c.before;
        EXPECT_EQ(game.Read("config.cfg"), c.before);
    }
}

#endif

#ifndef _WIN32
// Windows sets no per-process limit on open handles that a test could lower.

// Opens `path` while the process may hold no further descriptor. Nothing but the open itself
// runs under the lowered limit, and the object was used before it, since the sanitizers' first
// check of an object needs descriptors too.
FileStatus OpenWithoutDescriptorsLeft(const std::string& path) {
    rlimit saved{};
    if (getrlimit(RLIMIT_NOFILE, &saved) != 0) return FileFault{FaultKind::Other, errno};
    // The copy keeps the hard limit, so the soft one can be raised again without privileges.
    rlimit tight = saved;
    // The limit applies to new descriptors only. Those already open keep working, but the next
    // open fails even at 0.
    tight.rlim_cur = 0;
    SystemFileSystem files;
    FileHandle handle;
    // Besides being the first use of the object, this tells a wrong path apart from the failure
    // under test.
    if (!files.Exists(path)) return FileFault{FaultKind::FileNotFound, 2};
    if (setrlimit(RLIMIT_NOFILE, &tight) != 0) return FileFault{FaultKind::Other, errno};
    // The fault is held in a variable so that the limit can be lifted before anything else runs,
    // the close included.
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
    // The folder holds nothing but the new file, so no intermediate file was left behind.
    EXPECT_EQ(game.Names(), std::vector<std::string>{"config.cfg"});
}

// Whatever holds the first name for the new file only moves it on to the next free one.
TEST_F(SystemFileSystemTest, ReplacingPassesOverWhateverHoldsTheNewFilesName) {
    // `names` is what the folder must hold afterwards, in the order Names() gives: whatever stood
    // in the way stays, and the new file's own temporary name is gone.
    struct Case {
        const char* name;
        std::function<void()> make;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {"a leftover file",
         [&] { game.Write("config.cfg.neu", "leftover"); },
         {"config.cfg", "config.cfg.neu"}},
#ifndef _WIN32
        {"a dangling link",
         [&] { std::filesystem::create_symlink("nowhere", game.File("config.cfg.neu")); },
         {"config.cfg", "config.cfg.neu"}},
#endif
        {"a folder and the next name's file",
         [&] {
             // Two names are taken here, so stopping after one step would fail: config.cfg.neu is
             // a folder and config.cfg.neu1 is a file.
             std::filesystem::create_directory(game.File("config.cfg.neu"));
             game.Write("config.cfg.neu1", "leftover");
         },
         {"config.cfg", "config.cfg.neu", "config.cfg.neu1"}},
    };
    for (const Case& c : cases) {
        // Clears away what the previous case made. remove deletes an empty folder and takes a link
        // itself, not its target, so it copes with each of the obstacles.
        for (const std::string& name : game.Names()) std::filesystem::remove(game.File(name));
        game.Write("config.cfg", "alt\r\n");
        c.make();
        EXPECT_EQ(ReplaceFileContent(files, game.File("config.cfg").string(), "neu\r\n"),
                  std::nullopt)
            << c.name;
        EXPECT_EQ(game.Read("config.cfg"), "neu\r\n") << c.name;
        EXPECT_EQ(game.Names(), c.names) << c.name;
    }
}

#ifndef _WIN32
// A game folder of another user, edited by root, stays that user's.
TEST_F(SystemFileSystemTest, ReplacingKeepsOwnerGroupAndPermissions) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    const std::string path = game.File("config.cfg").string();
    game.Write("config.cfg", "alt\r\n");
    // User and group get different numbers, so that mixing them up would show.
    ASSERT_EQ(chown(path.c_str(), 1000, 1001), 0);
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_EQ(ReplaceFileContent(files, path, "neu\r\n"), std::nullopt);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 1000u);
    EXPECT_EQ(info.st_gid, 1001u);
    // The mask drops the file type bits from st_mode and keeps the permissions together with the
    // set-user, set-group and sticky bits. Any of these appearing on the new file would fail the
    // check.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(game.Read("config.cfg"), "neu\r\n");
}

#endif

TEST_F(SystemFileSystemTest, ListsEveryEntryOfAFolderAndFailsOnAMissingOne) {
    game.Write("config.cfg", "x");
    std::ofstream(game.Cstrike() / std::filesystem::path(u8"\u00fcber.cfg")).put('x');
    std::filesystem::create_directory(game.File("leer"));
    // The old entry must be gone after the call: the list is replaced, not added to.
    std::vector<std::string> names{"stale"};
    ASSERT_EQ(files.ListFolder(game.Cstrike().string(), names), std::nullopt);
    // The system promises no order for a folder's entries. Strings compare by unsigned bytes, so
    // the name beginning with 0xc3 sorts last.
    std::sort(names.begin(), names.end());
    // Names come back as UTF-8. The literal is split because a hex escape takes in every hex digit
    // that follows, and the "be" of "ber" would become part of \xbc.
    EXPECT_EQ(names, (std::vector<std::string>{"config.cfg", "leer",
                                               "\xc3\xbc"
                                               "ber.cfg"}));
    // `names` still holds the three entries from before, so this also shows that an empty folder
    // empties the list.
    ASSERT_EQ(files.ListFolder(game.File("leer").string(), names), std::nullopt);
    EXPECT_TRUE(names.empty());

    struct Case {
        std::string folder;
        FileStatus fault;
    };
    // A missing folder is reported differently by the two systems, and a slash at its end changes
    // nothing. A missing parent, or a file in the folder's place, gives PathNotFound on both.
    const Case cases[] = {
#ifdef _WIN32
        {game.File("missing").string(), FileFault{FaultKind::PathNotFound, 3}},
#else
        {game.File("missing").string(), FileFault{FaultKind::FileNotFound, 2}},
        {game.File("missing").string() + "/", FileFault{FaultKind::FileNotFound, 2}},
#endif
        {(game.File("missing") / "deeper").string(), FileFault{FaultKind::PathNotFound, 3}},
        {game.File("config.cfg").string(), FileFault{FaultKind::PathNotFound, 3}},
    };
    for (const Case& c : cases) {
        // Filled again for each case, since a failing call has to empty the list as well.
        names = {"stale"};
        EXPECT_EQ(files.ListFolder(c.folder, names), c.fault) << c.folder;
        EXPECT_TRUE(names.empty()) << c.folder;
    }
}

// The folder lock holds off a second holder until it is released.
TEST_F(SystemFileSystemTest, TheFolderLockHoldsOffASecondHolder) {
    const std::string path = game.File("config.cfg").string();
    FileHandle first;
    ASSERT_EQ(files.LockFolderOf(path, first), std::nullopt);
    std::atomic<bool> taken = false;
    std::thread second([&] {
        // The thread uses an object of its own, so the lock has to work between independent
        // objects and not just within one.
        SystemFileSystem others;
        FileHandle lock;
        EXPECT_EQ(others.LockFolderOf(path, lock), std::nullopt);
        // Set after the lock is obtained and before it is released, so it turns true only once the
        // second holder really has it.
        taken = true;
        EXPECT_EQ(others.Unlock(lock), std::nullopt);
    });
    // Gives the second thread time to reach the lock. Without the pause `taken` could be false
    // merely because the thread had not started.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(taken);
    ASSERT_EQ(files.Unlock(first), std::nullopt);
    // The thread refers to local variables and has to end before they do. Joining also makes sure
    // that `taken` has its final value.
    second.join();
    EXPECT_TRUE(taken);
}

#ifndef _WIN32
// A holder that dies releases the lock: a crashed copy of the program leaves none behind.
TEST_F(SystemFileSystemTest, TheFolderLockDiesWithItsHolder) {
    const std::string path = game.File("config.cfg").string();
    // The child sends one byte once it holds the lock, and the parent waits for it. Without this
    // the kill could come before the lock was taken and the test would prove nothing.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        FileHandle lock;
        if (SystemFileSystem().LockFolderOf(path, lock)) _exit(1);
        static_cast<void>(write(ready[1], "x", 1));
        pause();
        // _exit leaves without unwinding or exit handlers, so the child never runs the cleanup of
        // the game folder, which belongs to the parent.
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    // SIGKILL can't be caught, so no code in the child gets to release the lock; only the end of
    // the process does.
    kill(holder, SIGKILL);
    // The signal alone does not mean that the process is gone. Waiting for its end makes sure that
    // its descriptors are closed before the lock is tried again.
    waitpid(holder, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    // A lock that was still held would make the call wait, so the attempt runs in a child and not
    // in the test process itself.
    EXPECT_EQ(testing::InBoundedChild([&] {
                  FileHandle lock;
                  SystemFileSystem again;
                  return again.LockFolderOf(path, lock) ? "locked out" : "taken";
              }),
              "taken");
}
#endif

#ifdef _WIN32

// The access list of a file in the system's own notation.
std::wstring AccessList(const std::filesystem::path& path) {
    DWORD size = 0;
    // Called without a buffer, it fails and only reports the size needed; the second call fills a
    // buffer of that size.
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
    // The system allocated the text, so it has to be freed with LocalFree, after the copy into
    // `list`.
    LocalFree(text);
    return list;
}

TEST_F(SystemFileSystemTest, ReplacingKeepsTheFilesAttributesAndAccessList) {
    game.Write("config.cfg", "alt\r\n");
    const std::wstring config = game.File("config.cfg").wstring();
    ASSERT_TRUE(SetFileAttributesW(config.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
    PSECURITY_DESCRIPTOR everyoneMayWrite = nullptr;
    // The list grants full access to the system, the administrators and everyone, and P keeps the
    // folder's inherited entries out. A newly created file would normally inherit its list
    // instead.
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(
        L"D:P(A;;FA;;;SY)(A;;FA;;;BA)(A;;FA;;;WD)", SDDL_REVISION_1, &everyoneMayWrite, nullptr));
    const BOOL listSet =
        SetFileSecurityW(config.c_str(), DACL_SECURITY_INFORMATION, everyoneMayWrite);
    // Freed before the result is asserted, because a failing ASSERT leaves the test at once.
    LocalFree(everyoneMayWrite);
    ASSERT_TRUE(listSet);
    // Attributes and list are read back rather than taken from what was set, so the comparison
    // rests on the system's own report before and after.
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
    // Deleting is not shared, so while this handle is open the file can be read and written by
    // others but not replaced.
    OtherProgram(const std::filesystem::path& path, DWORD access)
        : file_(CreateFileW(path.wstring().c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {
        EXPECT_NE(file_, INVALID_HANDLE_VALUE) << path;
    }
    ~OtherProgram() { Release(); }
    // Two copies would close the same handle twice.
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    void Release() {
        if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
        // Marks the handle as closed, so the destructor does nothing after an early release.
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
        // This program shares writing, and the append worked beside a mere reader, so the refusal
        // comes from the append's own open: it does not admit another writer.
        OtherProgram writer(game.File("config.cfg"), GENERIC_READ | GENERIC_WRITE);
        EXPECT_EQ(AppendToFile(files, config, "b\r\n", OpenMode::Append),
                  (FileFault{FaultKind::Other, ERROR_SHARING_VIOLATION}));
    }
    EXPECT_EQ(FaultText(FileFault{FaultKind::Other, ERROR_SHARING_VIOLATION}), "E/A-Fehler 32");
    EXPECT_EQ(game.Read("config.cfg"), "alt\r\na\r\n");
    // The failed replacement removed the file it had prepared.
    EXPECT_EQ(game.Names(), std::vector<std::string>{"config.cfg"});
}

// The counterpart to the test above, where the holder stayed and the replacement gave up: here the
// file is freed after 200 milliseconds, and the replacement has to keep trying at least that long.
TEST_F(SystemFileSystemTest, AFileInUseForAMomentIsWaitedFor) {
    const std::string config = game.File("config.cfg").string();
    game.Write("config.cfg", "alt\r\n");
    OtherProgram reader(game.File("config.cfg"), GENERIC_READ);
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        reader.Release();
    });
    const FileStatus replaced = ReplaceFileContent(files, config, "neu\r\n");
    // Joined before the checks, because the thread uses `reader` and must be finished when that
    // goes out of scope.
    release.join();
    EXPECT_EQ(replaced, std::nullopt);
    EXPECT_EQ(game.Read("config.cfg"), "neu\r\n");
}

#endif

}  // namespace
}  // namespace tastenwerk
