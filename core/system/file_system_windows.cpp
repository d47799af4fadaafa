// The wide-character Windows file calls behind FileSystem. Every call's outcome becomes a
// FileFault at once.
#include "core/system/file_system.h"

#include <filesystem>
#include <system_error>
#include <vector>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h, which they need.
#include "core/system/wide_text_windows.h"

#include <aclapi.h>
#include <algorithm>
#include <cwchar>

namespace tastenwerk {

std::string GameFilePath(const std::string& folder, const std::string& name) {
    std::string path = folder + "\\cstrike\\" + name;
    // A name in a folder below cstrike comes with '/' between the folders.
    std::replace(path.end() - static_cast<std::ptrdiff_t>(name.size()), path.end(), '/', '\\');
    return path;
}

std::string HalfLifeFilePath(const std::string& folder, const std::string& name) {
    return folder + "\\" + name;
}

namespace {

FileFault FaultFromSystem(DWORD code) {
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
            return {FaultKind::FileNotFound, 2};
        case ERROR_PATH_NOT_FOUND:
            return {FaultKind::PathNotFound, 3};
        case ERROR_TOO_MANY_OPEN_FILES:
            return {FaultKind::TooManyOpenFiles, 4};
        case ERROR_ACCESS_DENIED:
            return {FaultKind::AccessDenied, 5};
        case ERROR_HANDLE_EOF:
            return {FaultKind::ReadPastEnd, 100};
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return {FaultKind::DiskFull, 101};
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return {FaultKind::AlreadyExists, static_cast<int>(code)};
        default:
            return {FaultKind::Other, static_cast<int>(code)};
    }
}

FileStatus LastFault() { return FaultFromSystem(GetLastError()); }

HANDLE ToHandle(FileHandle handle) { return reinterpret_cast<HANDLE>(handle.Value); }

// A file that another program holds open without sharing it is in use, not protected: the game
// or a virus scanner may hold it for a moment, so such a call is tried again for about two
// seconds before the fault is reported.
constexpr int kInUseAttempts = 20;
constexpr DWORD kInUsePauseMs = 100;

bool InUse(DWORD code) { return code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION; }

// Runs `call` until it succeeds or fails otherwise than by the file being in use; false with
// the last error kept when it failed.
template <typename Call>
bool RetriedWhileInUse(Call call) {
    for (int attempt = 1;; ++attempt) {
        if (call()) return true;
        const DWORD code = GetLastError();
        if (!InUse(code) || attempt == kInUseAttempts) {
            SetLastError(code);
            return false;
        }
        Sleep(kInUsePauseMs);
    }
}

// The read-only attribute protects a file also from an administrator, who may open it for
// writing all the same.
FileStatus CheckWritable(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;  // the open tells why
    if (attributes & FILE_ATTRIBUTE_READONLY) return FileFault{FaultKind::AccessDenied, 5};
    return std::nullopt;
}

// MoveFileExW calls a replaced file that is open in another program "access denied" as well;
// asking for the right to delete it tells whether it is in use instead.
void TellInUseFromDenied(const std::wstring& replaced) {
    if (GetLastError() != ERROR_ACCESS_DENIED) return;
    const HANDLE file = CreateFileW(replaced.c_str(), DELETE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        SetLastError(GetLastError() == ERROR_SHARING_VIOLATION ? ERROR_SHARING_VIOLATION
                                                               : ERROR_ACCESS_DENIED);
        return;
    }
    CloseHandle(file);  // opened only to ask; the move's own fault stands
    SetLastError(ERROR_ACCESS_DENIED);
}

// The path of an open file, as GetFinalPathNameByHandleW gives it.
FileStatus OpenFilePath(HANDLE file, std::wstring& path) {
    path.assign(MAX_PATH, L'\0');
    DWORD length = GetFinalPathNameByHandleW(file, path.data(), static_cast<DWORD>(path.size()),
                                             FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length >= path.size()) {
        path.resize(length);
        length = GetFinalPathNameByHandleW(file, path.data(), static_cast<DWORD>(path.size()),
                                           FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    }
    if (length == 0 || length >= path.size()) return LastFault();
    path.resize(length);
    return std::nullopt;
}

// Gives the open file the access list of the file at `model`. Reading or setting a list is a
// right of its own; a process that lacks it leaves the new file with the list its folder
// gives it, as any new file there gets.
FileStatus CopyAccessList(const std::wstring& model, HANDLE file) {
    const auto notPermitted = [](DWORD code) {
        return code == ERROR_ACCESS_DENIED || code == ERROR_PRIVILEGE_NOT_HELD;
    };
    DWORD size = 0;
    if (!GetFileSecurityW(model.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size) &&
        GetLastError() != ERROR_INSUFFICIENT_BUFFER) {
        const DWORD code = GetLastError();
        return notPermitted(code) ? std::nullopt : FileStatus(FaultFromSystem(code));
    }
    std::vector<unsigned char> descriptor(size);
    if (!GetFileSecurityW(model.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(), size, &size))
        return LastFault();
    std::wstring path;
    if (FileStatus fault = OpenFilePath(file, path)) return fault;
    if (!SetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, descriptor.data())) {
        const DWORD code = GetLastError();
        if (!notPermitted(code)) return FaultFromSystem(code);
    }
    return std::nullopt;
}

// The path without the \\?\ prefix that GetFinalPathNameByHandleW puts before it.
std::wstring WithoutLongPathPrefix(const std::wstring& path) {
    if (path.rfind(L"\\\\?\\UNC\\", 0) == 0) return L"\\\\" + path.substr(8);
    if (path.rfind(L"\\\\?\\", 0) == 0) return path.substr(4);
    return path;
}

}  // namespace

bool SystemFileSystem::Exists(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

FileStatus SystemFileSystem::Remove(const std::string& path) {
    if (!DeleteFileW(Wide(path).c_str())) return LastFault();
    return std::nullopt;
}

FileStatus SystemFileSystem::Open(const std::string& path, OpenMode mode, FileHandle& handle) {
    // Others may read the file while it is open, but not write it. Opening does not wait on
    // Windows: a busy pipe or a device refuses at once.
    DWORD access = GENERIC_READ;
    DWORD disposition = OPEN_EXISTING;
    switch (mode) {
        case OpenMode::Read:
            break;
        case OpenMode::Append:
            if (FileStatus fault = CheckWritable(Wide(path))) return fault;
            access |= GENERIC_WRITE;
            break;
        case OpenMode::AppendOrCreate:
            if (FileStatus fault = CheckWritable(Wide(path))) return fault;
            access |= GENERIC_WRITE;
            disposition = OPEN_ALWAYS;
            break;
        case OpenMode::CreateNew:
            access = GENERIC_WRITE;
            disposition = CREATE_NEW;
            break;
    }
    const std::wstring wide = Wide(path);
    HANDLE file = INVALID_HANDLE_VALUE;
    RetriedWhileInUse([&] {
        file = CreateFileW(wide.c_str(), access, FILE_SHARE_READ, nullptr, disposition,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        return file != INVALID_HANDLE_VALUE;
    });
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        // A folder or a link of that name refuses creation as access denied: the name is taken.
        if (mode == OpenMode::CreateNew && code == ERROR_ACCESS_DENIED &&
            GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES)
            return FileFault{FaultKind::AlreadyExists, static_cast<int>(ERROR_FILE_EXISTS)};
        return FaultFromSystem(code);
    }
    // Only a file on a disk counts: a console, a printer port or a pipe is no game file.
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        return FileFault{FaultKind::AccessDenied, 5};
    }
    if (mode == OpenMode::Append || mode == OpenMode::AppendOrCreate) {
        if (!SetFilePointerEx(file, LARGE_INTEGER{}, nullptr, FILE_END)) {
            const FileStatus fault = LastFault();
            CloseHandle(file);
            return fault;
        }
    }
    handle.Value = reinterpret_cast<long long>(file);
    return std::nullopt;
}

FileStatus SystemFileSystem::Read(FileHandle handle, char* buffer, std::size_t size,
                                  std::size_t& read) {
    DWORD got = 0;
    const DWORD want = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
    if (!ReadFile(ToHandle(handle), buffer, want, &got, nullptr)) return LastFault();
    read = got;
    return std::nullopt;
}

FileStatus SystemFileSystem::Write(FileHandle handle, const char* data, std::size_t size) {
    while (size > 0) {
        DWORD written = 0;
        const DWORD want = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
        if (!WriteFile(ToHandle(handle), data, want, &written, nullptr)) return LastFault();
        if (written == 0) return FileFault{FaultKind::DiskFull, 101};
        data += written;
        size -= written;
    }
    return std::nullopt;
}

FileStatus SystemFileSystem::Flush(FileHandle handle) {
    if (!FlushFileBuffers(ToHandle(handle))) return LastFault();
    return std::nullopt;
}

FileStatus SystemFileSystem::Close(FileHandle handle) {
    if (!CloseHandle(ToHandle(handle))) return LastFault();
    return std::nullopt;
}

FileStatus SystemFileSystem::Rename(const std::string& from, const std::string& to) {
    const std::wstring source = Wide(from);
    const std::wstring replaced = Wide(to);
    const auto move = [&] {
        if (MoveFileExW(source.c_str(), replaced.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        TellInUseFromDenied(replaced);
        return false;
    };
    const bool moved = RetriedWhileInUse([&] {
        if (move()) return true;
        // The other program may have let go of the file between the move and the question
        // that told "denied" from "in use": then the move is tried once more, and its fault,
        // told apart anew, stands.
        return GetLastError() == ERROR_ACCESS_DENIED && move();
    });
    if (!moved) return LastFault();
    return std::nullopt;
}

FileStatus SystemFileSystem::LastByte(FileHandle handle, std::optional<char>& last) {
    last.reset();
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(ToHandle(handle), &size)) return LastFault();
    if (size.QuadPart == 0) return std::nullopt;
    LARGE_INTEGER position{};
    position.QuadPart = size.QuadPart - 1;
    if (!SetFilePointerEx(ToHandle(handle), position, nullptr, FILE_BEGIN)) return LastFault();
    char byte = 0;
    DWORD got = 0;
    if (!ReadFile(ToHandle(handle), &byte, 1, &got, nullptr)) return LastFault();
    if (got != 1) return FileFault{FaultKind::ReadPastEnd, 100};
    if (!SetFilePointerEx(ToHandle(handle), LARGE_INTEGER{}, nullptr, FILE_END)) return LastFault();
    last = byte;
    return std::nullopt;
}

FileStatus SystemFileSystem::Size(FileHandle handle, std::uint64_t& size) {
    LARGE_INTEGER length{};
    if (!GetFileSizeEx(ToHandle(handle), &length)) return LastFault();
    size = static_cast<std::uint64_t>(length.QuadPart);
    return std::nullopt;
}

FileStatus SystemFileSystem::Truncate(FileHandle handle, std::uint64_t size) {
    LARGE_INTEGER position{};
    position.QuadPart = static_cast<LONGLONG>(size);
    if (!SetFilePointerEx(ToHandle(handle), position, nullptr, FILE_BEGIN)) return LastFault();
    if (!SetEndOfFile(ToHandle(handle))) return LastFault();
    return std::nullopt;
}

FileStatus SystemFileSystem::FlushFolderOf(const std::string&) {
    // Rename moves with MOVEFILE_WRITE_THROUGH, which returns only once the folder's new entry
    // is on the disk; there is nothing left to flush.
    return std::nullopt;
}

FileStatus SystemFileSystem::LockFolderOf(const std::string& path, FileHandle& lock) {
    // Windows locks no byte range of a folder, so the lock is a named mutex that stands for the
    // folder: named after the volume and the folder's file index, it is the same for every path
    // that leads there. The system releases it when its holder ends, also by a crash.
    const std::wstring folder = std::filesystem::path(Wide(path)).parent_path().wstring();
    const HANDLE handle = CreateFileW(folder.empty() ? L"." : folder.c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return LastFault();
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(handle, &info);
    const FileStatus fault = known ? std::nullopt : LastFault();
    CloseHandle(handle);
    if (fault) return fault;
    wchar_t name[64];
    std::swprintf(name, 64, L"Local\\tastenwerk-%08lx-%08lx%08lx",
                  static_cast<unsigned long>(info.dwVolumeSerialNumber),
                  static_cast<unsigned long>(info.nFileIndexHigh),
                  static_cast<unsigned long>(info.nFileIndexLow));
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, name);
    if (mutex == nullptr) return LastFault();
    // WAIT_ABANDONED: the last holder ended without releasing it; the lock is ours all the same.
    const DWORD waited = WaitForSingleObject(mutex, INFINITE);
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
        const FileStatus failed = LastFault();
        CloseHandle(mutex);
        return failed;
    }
    lock.Value = reinterpret_cast<long long>(mutex);
    return std::nullopt;
}

FileStatus SystemFileSystem::Unlock(FileHandle lock) {
    FileStatus fault;
    if (!ReleaseMutex(ToHandle(lock))) fault = LastFault();
    if (!CloseHandle(ToHandle(lock)) && !fault) fault = LastFault();
    return fault;
}

FileStatus SystemFileSystem::ResolveLink(const std::string& path, std::string& resolved) {
    resolved = path;
    const std::wstring given = Wide(path);
    // Opening follows links, so the open file's own name is the link's target. A file that
    // cannot be opened here is left to the open that follows, which tells why.
    const HANDLE file =
        CreateFileW(given.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::wstring target;
    const FileStatus named = OpenFilePath(file, target);
    if (!CloseHandle(file)) return LastFault();
    if (named) return named;
    target = WithoutLongPathPrefix(target);

    // The file under its own name, perhaps spelt otherwise, keeps the name as given.
    std::wstring full(MAX_PATH, L'\0');
    DWORD fullLength =
        GetFullPathNameW(given.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (fullLength >= full.size()) {
        full.resize(fullLength);
        fullLength =
            GetFullPathNameW(given.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    }
    if (fullLength == 0 || fullLength >= full.size()) return LastFault();
    full.resize(fullLength);
    if (CompareStringOrdinal(full.c_str(), -1, target.c_str(), -1, TRUE) != CSTR_EQUAL)
        resolved = Utf8(target);
    return std::nullopt;
}

FileStatus SystemFileSystem::CopyPermissions(const std::string& model, FileHandle handle) {
    const DWORD attributes = GetFileAttributesW(Wide(model).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return LastFault();
    // Hidden, system, archive and not-indexed stay with the file; read-only cannot be among
    // them, since only a writable file is replaced.
    constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                            FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    FILE_BASIC_INFO info{};  // times of zero stay as they are
    info.FileAttributes = (attributes & kKept) != 0 ? attributes & kKept : FILE_ATTRIBUTE_NORMAL;
    if (!SetFileInformationByHandle(ToHandle(handle), FileBasicInfo, &info, sizeof info))
        return LastFault();
    // The access list first: once the file is given to another owner, the writer may no longer
    // be allowed to change it.
    if (FileStatus fault = CopyAccessList(Wide(model), ToHandle(handle))) return fault;

    // The owner and group too. Setting them needs the right to change the owner, which a game
    // folder may not grant (modify rights do not), and only a process with the restore
    // privilege may give a file to someone else: where either is missing, the new file stays
    // the writer's, as any file it makes.
    const HANDLE owning = ReOpenFile(ToHandle(handle), READ_CONTROL | WRITE_OWNER,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 0);
    if (owning == INVALID_HANDLE_VALUE) {
        if (GetLastError() == ERROR_ACCESS_DENIED) return std::nullopt;
        return LastFault();
    }
    PSID owner = nullptr;
    PSID group = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    DWORD result = GetNamedSecurityInfoW(Wide(model).c_str(), SE_FILE_OBJECT,
                                         OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION,
                                         &owner, &group, nullptr, nullptr, &descriptor);
    if (result == ERROR_SUCCESS) {
        result = SetSecurityInfo(owning, SE_FILE_OBJECT,
                                 OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION, owner,
                                 group, nullptr, nullptr);
        if (result == ERROR_INVALID_OWNER || result == ERROR_PRIVILEGE_NOT_HELD)
            result = SetSecurityInfo(owning, SE_FILE_OBJECT, GROUP_SECURITY_INFORMATION, nullptr,
                                     group, nullptr, nullptr);
        if (result == ERROR_INVALID_OWNER || result == ERROR_INVALID_PRIMARY_GROUP ||
            result == ERROR_PRIVILEGE_NOT_HELD)
            result = ERROR_SUCCESS;
        LocalFree(descriptor);
    }
    CloseHandle(owning);
    if (result != ERROR_SUCCESS) return FaultFromSystem(result);
    return std::nullopt;
}

FileStatus SystemFileSystem::ListFolder(const std::string& folder,
                                        std::vector<std::string>& names) {
    names.clear();
    // No folder at all is no path, as the POSIX calls see it too.
    if (folder.empty()) return FileFault{FaultKind::PathNotFound, 3};
    std::wstring pattern = Wide(folder);
    if (pattern.back() != L'\\' && pattern.back() != L'/') pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        const DWORD attributes = GetFileAttributesW(Wide(folder).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES) {
            // A file is no folder to list, as POSIX says too; the systems name it differently.
            if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
                return FileFault{FaultKind::PathNotFound, 3};
            // The root of an empty drive has no entries at all, not even "." and "..".
            if (code == ERROR_FILE_NOT_FOUND) return std::nullopt;
        }
        return FaultFromSystem(code);
    }
    FileStatus fault;
    for (;;) {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") names.push_back(Utf8(name));
        if (!FindNextFileW(search, &found)) {
            if (GetLastError() != ERROR_NO_MORE_FILES) fault = LastFault();
            break;
        }
    }
    if (!FindClose(search) && !fault) fault = LastFault();
    if (fault) names.clear();
    return fault;
}

}  // namespace tastenwerk
