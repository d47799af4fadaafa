// The operating system's file calls behind FileSystem: POSIX here, the wide-character calls on
// Windows. Every call's outcome becomes a FileFault at once.
#include "core/file_system.h"

#include <filesystem>
#include <system_error>
#include <vector>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h, which they need.
#include <aclapi.h>
#include <cwchar>
#else
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tastenwerk {

std::string GameFilePath(const std::string& folder, const std::string& name) {
#ifdef _WIN32
    constexpr char kSeparator = '\\';
#else
    constexpr char kSeparator = '/';
#endif
    std::string path = folder + kSeparator + "cstrike" + kSeparator + name;
    // A name in a folder below cstrike comes with '/' between the folders.
    for (std::size_t at = path.size() - name.size(); at < path.size(); ++at)
        if (path[at] == '/') path[at] = kSeparator;
    return path;
}

#ifdef _WIN32

namespace {

std::wstring Wide(const std::string& utf8) {
    if (utf8.empty()) return {};
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

std::string Utf8(const std::wstring& wide) {
    if (wide.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size,
                        nullptr, nullptr);
    return utf8;
}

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
    std::wstring pattern = Wide(folder);
    if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/') pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW entry{};
    const HANDLE search = FindFirstFileW(pattern.c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return LastFault();
    do {
        const std::wstring name = entry.cFileName;
        if (name != L"." && name != L"..") names.push_back(Utf8(name));
    } while (FindNextFileW(search, &entry));
    const DWORD code = GetLastError();
    FindClose(search);
    if (code != ERROR_NO_MORE_FILES) return FaultFromSystem(code);
    return std::nullopt;
}

#else

namespace {

bool FolderExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(std::filesystem::path(path).parent_path(), error);
}

FileFault FaultFromErrno(int error, const std::string& path) {
    switch (error) {
        case ENOENT:
            return FolderExists(path) ? FileFault{FaultKind::FileNotFound, 2}
                                      : FileFault{FaultKind::PathNotFound, 3};
        case ENOTDIR:
            return {FaultKind::PathNotFound, 3};
        case EMFILE:
        case ENFILE:
            return {FaultKind::TooManyOpenFiles, 4};
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
            return {FaultKind::AccessDenied, 5};
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return {FaultKind::DiskFull, 101};
        case EEXIST:
            return {FaultKind::AlreadyExists, EEXIST};
        default:
            return {FaultKind::Other, error};
    }
}

// The errno of the last call, for a call on an open file whose path is not at hand.
FileFault FaultFromErrno(int error) { return FaultFromErrno(error, std::string()); }

constexpr FileFault kAccessDenied{FaultKind::AccessDenied, 5};

int ToFd(FileHandle handle) { return static_cast<int>(handle.Value); }

// A file without any write permission bit counts as write-protected, also for root.
FileStatus CheckWritable(const std::string& path, bool mustExist) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT && !mustExist && FolderExists(path)) return std::nullopt;
        return FaultFromErrno(errno, path);
    }
    if (S_ISDIR(info.st_mode) || (info.st_mode & 0222) == 0) return kAccessDenied;
    return std::nullopt;
}

}  // namespace

bool SystemFileSystem::Exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

FileStatus SystemFileSystem::Remove(const std::string& path) {
    if (unlink(path.c_str()) != 0) return FaultFromErrno(errno, path);
    return std::nullopt;
}

FileStatus SystemFileSystem::Open(const std::string& path, OpenMode mode, FileHandle& handle) {
    // O_NONBLOCK keeps a FIFO without a writer, or a device, from holding up the open; it is
    // cleared again once the file has shown to be a regular one.
    int flags = O_CLOEXEC | O_NONBLOCK;
    switch (mode) {
        case OpenMode::Read:
            flags |= O_RDONLY;
            break;
        case OpenMode::Append:
        case OpenMode::AppendOrCreate:
            if (FileStatus fault = CheckWritable(path, mode == OpenMode::Append)) return fault;
            flags |= O_RDWR | O_APPEND | (mode == OpenMode::AppendOrCreate ? O_CREAT : 0);
            break;
        case OpenMode::CreateNew:
            flags |= O_WRONLY | O_CREAT | O_EXCL;
            break;
    }
    int fd;
    do {
        fd = open(path.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    // ENXIO: a FIFO without a reader or a device without its hardware, neither of them a file.
    if (fd < 0) return errno == ENXIO ? kAccessDenied : FaultFromErrno(errno, path);
    struct stat info {};
    FileStatus fault;
    if (fstat(fd, &info) != 0)
        fault = FaultFromErrno(errno, path);
    else if (!S_ISREG(info.st_mode))
        fault = kAccessDenied;
    else if (const int status = fcntl(fd, F_GETFL);
             status < 0 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0)
        fault = FaultFromErrno(errno, path);
    if (fault) {
        close(fd);
        return fault;
    }
    handle.Value = fd;
    return std::nullopt;
}

FileStatus SystemFileSystem::Read(FileHandle handle, char* buffer, std::size_t size,
                                  std::size_t& read) {
    ssize_t got;
    do {
        got = ::read(ToFd(handle), buffer, size);
    } while (got < 0 && errno == EINTR);
    if (got < 0) return FaultFromErrno(errno);
    read = static_cast<std::size_t>(got);
    return std::nullopt;
}

FileStatus SystemFileSystem::Write(FileHandle handle, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(ToFd(handle), data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return FaultFromErrno(errno);
        if (written == 0) return FileFault{FaultKind::DiskFull, 101};
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return std::nullopt;
}

FileStatus SystemFileSystem::Flush(FileHandle handle) {
    if (fsync(ToFd(handle)) != 0) return FaultFromErrno(errno);
    return std::nullopt;
}

FileStatus SystemFileSystem::Close(FileHandle handle) {
    // The descriptor is released even when close reports an error, so it is never retried.
    if (close(ToFd(handle)) != 0 && errno != EINTR) return FaultFromErrno(errno);
    return std::nullopt;
}

FileStatus SystemFileSystem::Rename(const std::string& from, const std::string& to) {
    if (rename(from.c_str(), to.c_str()) != 0) return FaultFromErrno(errno, to);
    return std::nullopt;
}

FileStatus SystemFileSystem::LastByte(FileHandle handle, std::optional<char>& last) {
    last.reset();
    struct stat info {};
    if (fstat(ToFd(handle), &info) != 0) return FaultFromErrno(errno);
    if (info.st_size == 0) return std::nullopt;
    char byte = 0;
    const ssize_t got = pread(ToFd(handle), &byte, 1, info.st_size - 1);
    if (got < 0) return FaultFromErrno(errno);
    if (got == 0) return FileFault{FaultKind::ReadPastEnd, 100};
    last = byte;
    return std::nullopt;
}

FileStatus SystemFileSystem::Size(FileHandle handle, std::uint64_t& size) {
    struct stat info {};
    if (fstat(ToFd(handle), &info) != 0) return FaultFromErrno(errno);
    size = static_cast<std::uint64_t>(info.st_size);
    return std::nullopt;
}

FileStatus SystemFileSystem::Truncate(FileHandle handle, std::uint64_t size) {
    int result;
    do {
        result = ftruncate(ToFd(handle), static_cast<off_t>(size));
    } while (result != 0 && errno == EINTR);
    if (result != 0) return FaultFromErrno(errno);
    return std::nullopt;
}

FileStatus SystemFileSystem::FlushFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return FaultFromErrno(errno, path);
    // A file system that cannot flush a folder (EINVAL) makes its renames lasting by itself.
    FileStatus fault;
    if (fsync(fd) != 0 && errno != EINVAL) fault = FaultFromErrno(errno);
    if (close(fd) != 0 && !fault && errno != EINTR) fault = FaultFromErrno(errno);
    return fault;
}

FileStatus SystemFileSystem::LockFolderOf(const std::string& path, FileHandle& lock) {
    // flock on the folder itself: the rename that replaces a file in it leaves the folder as it
    // is, so every copy of the program locks the same thing.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return FaultFromErrno(errno, path);
    int result;
    do {
        result = flock(fd, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const FileFault fault = FaultFromErrno(errno);
        close(fd);
        return fault;
    }
    lock.Value = fd;
    return std::nullopt;
}

FileStatus SystemFileSystem::Unlock(FileHandle lock) {
    FileStatus fault;
    if (flock(ToFd(lock), LOCK_UN) != 0) fault = FaultFromErrno(errno);
    if (close(ToFd(lock)) != 0 && !fault && errno != EINTR) fault = FaultFromErrno(errno);
    return fault;
}

FileStatus SystemFileSystem::ResolveLink(const std::string& path, std::string& resolved) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
        resolved = path;
        return std::nullopt;
    }
    char* target = realpath(path.c_str(), nullptr);
    if (target == nullptr) return FaultFromErrno(errno, path);
    resolved = target;
    std::free(target);
    return std::nullopt;
}

FileStatus SystemFileSystem::CopyPermissions(const std::string& model, FileHandle handle) {
    struct stat info {};
    if (stat(model.c_str(), &info) != 0) return FaultFromErrno(errno, model);
    // Owner and group first, since changing them may clear set-id bits. Root may give the file
    // to anybody; another user may keep the group when it is one of theirs, and otherwise the
    // new file stays theirs, as any file they write does.
    if (fchown(ToFd(handle), info.st_uid, info.st_gid) != 0) {
        if (errno != EPERM) return FaultFromErrno(errno);
        if (fchown(ToFd(handle), static_cast<uid_t>(-1), info.st_gid) != 0 && errno != EPERM)
            return FaultFromErrno(errno);
    }
    if (fchmod(ToFd(handle), info.st_mode & 07777) != 0) return FaultFromErrno(errno);
    return std::nullopt;
}

FileStatus SystemFileSystem::ListFolder(const std::string& folder,
                                        std::vector<std::string>& names) {
    names.clear();
    DIR* const listing = opendir(folder.c_str());
    if (listing == nullptr) return FaultFromErrno(errno, folder + "/");
    FileStatus fault;
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(listing);
        if (entry == nullptr) {
            if (errno != 0) fault = FaultFromErrno(errno);
            break;
        }
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    if (closedir(listing) != 0 && !fault) fault = FaultFromErrno(errno);
    return fault;
}

#endif

}  // namespace tastenwerk
