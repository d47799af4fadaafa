// A fresh temporary game folder with its cstrike folder, removed again after the test.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace tastenwerk::testing {

#ifdef _WIN32
// True under wine, which makes no symbolic links of its own but follows the host's.
inline bool UnderWine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll"), "wine_get_version") != nullptr;
}

// The folder in which scripts/wine_run.sh made the host's symbolic links that the tests use,
// before the test program started: a program under wine has no way of its own to make one.
inline std::filesystem::path ReadyLinks() {
    const char* const folder = std::getenv("TASTENWERK_WINE_LINKS");
    if (folder == nullptr || *folder == '\0')
        throw std::runtime_error(
            "TASTENWERK_WINE_LINKS is not set: under wine the tests run through "
            "scripts/wine_run.sh, which makes the symbolic links they use");
    return folder;
}
#endif

// True when both paths lead to one and the same file, through links or not.
inline bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
#ifdef _WIN32
    const auto identity = [](const std::filesystem::path& path) {
        BY_HANDLE_FILE_INFORMATION info{};
        const HANDLE file = CreateFileW(
            path.wstring().c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open " + path.string());
        const BOOL known = GetFileInformationByHandle(file, &info);
        CloseHandle(file);
        if (!known) throw std::runtime_error("no identity for " + path.string());
        return std::tuple(info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow);
    };
    return identity(a) == identity(b);
#else
    return std::filesystem::equivalent(a, b);
#endif
}

class GameFolder {
public:
    GameFolder() {
        // A folder that did not exist before: create_directory says whether it made it.
        std::random_device seed;
        std::mt19937_64 names(seed());
        const std::filesystem::path temp = std::filesystem::temp_directory_path();
        for (int attempt = 0; root_.empty(); ++attempt) {
            if (attempt == 100) throw std::runtime_error("no fresh temporary folder");
            const std::filesystem::path candidate =
                temp / ("tastenwerk-" + std::to_string(names()));
            if (std::filesystem::create_directory(candidate)) root_ = candidate;
        }
        std::filesystem::create_directory(root_ / "cstrike");
    }
    ~GameFolder() {
#ifdef _WIN32
        // cstrike/ goes back into the folder of the ready link, with all in it, before anything
        // below lists the folder: wine cannot remove a link, and scripts/wine_run.sh removes
        // that folder once the program has ended.
        if (!movedLinks_.empty() &&
            !MoveFileExW(Cstrike().wstring().c_str(), movedLinks_.wstring().c_str(), 0))
            ADD_FAILURE() << "cannot move " << Cstrike() << " back to " << movedLinks_ << ": error "
                          << GetLastError();
#endif
        // Write-protected folders and files (the read-only attribute on Windows) would stay.
        std::error_code ignored;
        MakeWritable(root_, ignored);
        std::filesystem::recursive_directory_iterator entry(root_, ignored), end;
        while (!ignored && entry != end) {
            if (!entry->is_symlink(ignored)) MakeWritable(entry->path(), ignored);
            entry.increment(ignored);
        }
        std::filesystem::remove_all(root_, ignored);
    }
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    std::string Folder() const { return root_.string(); }
    std::filesystem::path Cstrike() const { return root_ / "cstrike"; }
    std::filesystem::path File(const std::string& name) const { return Cstrike() / name; }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
        out << bytes;
        ASSERT_TRUE(out.good()) << name;
    }
    // Makes cstrike/`name` a symbolic link to `target`, taken relative to cstrike/.
    void Link(const std::string& name, const std::string& target) {
#ifdef _WIN32
        if (UnderWine()) {
            // A rename under wine moves the file that a link leads to, not the link, while a
            // folder moves with the links in it: so the files of cstrike/ go into the folder
            // that scripts/wine_run.sh made with the link, and that folder becomes cstrike/.
            if (!movedLinks_.empty())
                throw std::runtime_error("under wine a game folder takes one ready link");
            const std::filesystem::path ready = ReadyLinks() / name;
            const auto move = [](const std::filesystem::path& from,
                                 const std::filesystem::path& to) {
                if (!MoveFileExW(from.wstring().c_str(), to.wstring().c_str(), 0))
                    throw std::runtime_error("cannot move " + from.string() + " to " + to.string() +
                                             ": error " + std::to_string(GetLastError()));
            };
            std::vector<std::filesystem::path> entries;
            for (const auto& entry : std::filesystem::directory_iterator(Cstrike()))
                entries.push_back(entry.path());
            for (const std::filesystem::path& entry : entries)
                move(entry, ready / entry.filename());
            if (!RemoveDirectoryW(Cstrike().wstring().c_str()))
                throw std::runtime_error("cannot remove the emptied " + Cstrike().string());
            move(ready, Cstrike());
            movedLinks_ = ready;
            const std::filesystem::path targetPath = Cstrike() / target;
            if (std::filesystem::exists(targetPath) && !SameFile(File(name), targetPath))
                throw std::runtime_error("the ready link " + name + " leads elsewhere");
            return;
        }
        if (!CreateSymbolicLinkW(File(name).wstring().c_str(),
                                 std::filesystem::path(target).wstring().c_str(),
                                 SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE))
            throw std::runtime_error("CreateSymbolicLinkW failed for " + name);
#else
        std::filesystem::create_symlink(target, File(name));
#endif
    }
    bool Has(const std::string& name) const { return std::filesystem::exists(File(name)); }
    std::string Read(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        EXPECT_TRUE(in.good()) << name << " missing";
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The names in cstrike/, to see that no stray file was left behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Cstrike()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    static void MakeWritable(const std::filesystem::path& path, std::error_code& error) {
        std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
    }

    std::filesystem::path root_;
#ifdef _WIN32
    // The folder of the ready link that became cstrike/, if any.
    std::filesystem::path movedLinks_;
#endif
};

// Lines joined with CR LF after each, as the program writes them.
inline std::string CrLfLines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The number of files and other system objects this process holds open.
inline int OpenDescriptorCount() {
#ifdef _WIN32
    // Asks for every handle value in turn: wine answers GetProcessHandleCount with 0.
    int count = 0;
    for (ULONG_PTR value = 4; value < 0x4000; value += 4) {
        DWORD flags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++count;
    }
    return count;
#else
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
#endif
}

}  // namespace tastenwerk::testing
