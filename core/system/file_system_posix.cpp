// The POSIX file calls behind FileSystem. Every call's outcome becomes a FileFault at once.
#include "core/system/file_system.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace tastenwerk {

std::string GameFilePath(const std::string& folder, const std::string& name) {
    return folder + "/cstrike/" + name;
}

std::string HalfLifeFilePath(const std::string& folder, const std::string& name) {
    return folder + "/" + name;
}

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
    DIR* const entries = opendir(folder.c_str());
    if (entries == nullptr) {
        // A missing folder is told from a missing parent by the folder's own name, also when
        // it is given with a separator at its end.
        std::string named = folder;
        while (named.size() > 1 && named.back() == '/') named.pop_back();
        return FaultFromErrno(errno, named);
    }
    FileStatus fault;
    for (;;) {
        errno = 0;  // readdir tells the end from a failure only by errno
        const dirent* const entry = readdir(entries);
        if (entry == nullptr) {
            if (errno != 0) fault = FaultFromErrno(errno);
            break;
        }
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    if (closedir(entries) != 0 && !fault) fault = FaultFromErrno(errno);
    if (fault) names.clear();
    return fault;
}

}  // namespace tastenwerk
