// The thin layer through which the core reaches the disk, one checked call at a time. Each
// system implements SystemFileSystem, GameFilePath and HalfLifeFilePath in a file of its own
// beside this one.
#pragma once

#include "core/system/file_fault.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tastenwerk {

using FileStatus = std::optional<FileFault>;  // empty on success

enum class OpenMode {
    Read,            // the file must exist
    Append,          // the file must exist; read and write, writes go to its end
    AppendOrCreate,  // as Append, creating a missing file
    CreateNew,       // create a file that must not exist yet, for writing
};

// An open file of a FileSystem; -1 when none.
struct FileHandle {
    long long Value = -1;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // True for an existing file that is not a folder.
    virtual bool Exists(const std::string& path) = 0;
    virtual FileStatus Remove(const std::string& path) = 0;
    // Never waits: a pipe or device opens at once or not at all. Only a regular file, also one
    // reached through a link, is opened; anything else fails with AccessDenied, as a folder does
    // and a file without write permission when writing. CreateNew on a name that is taken, by
    // whatever, fails with AlreadyExists.
    virtual FileStatus Open(const std::string& path, OpenMode mode, FileHandle& handle) = 0;
    // Reads up to size bytes; 0 bytes read means the end of the file.
    virtual FileStatus Read(FileHandle handle, char* buffer, std::size_t size,
                            std::size_t& read) = 0;
    // Writes all of size bytes or fails; a short write is DiskFull.
    virtual FileStatus Write(FileHandle handle, const char* data, std::size_t size) = 0;
    // Forces what was written to the disk.
    virtual FileStatus Flush(FileHandle handle) = 0;
    virtual FileStatus Close(FileHandle handle) = 0;
    // Replaces `to` by `from` in one step.
    virtual FileStatus Rename(const std::string& from, const std::string& to) = 0;
    // The last byte of an open file, or nothing for an empty file.
    virtual FileStatus LastByte(FileHandle handle, std::optional<char>& last) = 0;
    // The length of an open file in bytes.
    virtual FileStatus Size(FileHandle handle, std::uint64_t& size) = 0;
    // Cuts an open file back to `size` bytes.
    virtual FileStatus Truncate(FileHandle handle, std::uint64_t size) = 0;
    // Forces the folder holding `path` to the disk, so that a rename in it is lasting.
    virtual FileStatus FlushFolderOf(const std::string& path) = 0;
    // Waits for the advisory lock of the folder holding `path` and holds it in `lock` until
    // Unlock. Every copy of the program takes it before it reads a game file to change it; the
    // system drops it when the holder ends, also when it crashes.
    virtual FileStatus LockFolderOf(const std::string& path, FileHandle& lock) = 0;
    virtual FileStatus Unlock(FileHandle lock) = 0;
    // The path of the file itself when `path` is a symbolic link, else `path`.
    virtual FileStatus ResolveLink(const std::string& path, std::string& resolved) = 0;
    // Gives the open file `handle` the permission bits of the file at `model`, and its owner and
    // group as far as the process may set them.
    virtual FileStatus CopyPermissions(const std::string& model, FileHandle handle) = 0;
    // Fills `names` with the names (UTF-8) of all entries of `folder` but "." and "..", in no
    // particular order; a missing folder fails as a missing file does.
    virtual FileStatus ListFolder(const std::string& folder, std::vector<std::string>& names) = 0;
};

// The operating system's own file calls.
class SystemFileSystem final : public FileSystem {
public:
    bool Exists(const std::string& path) override;
    FileStatus Remove(const std::string& path) override;
    FileStatus Open(const std::string& path, OpenMode mode, FileHandle& handle) override;
    FileStatus Read(FileHandle handle, char* buffer, std::size_t size, std::size_t& read) override;
    FileStatus Write(FileHandle handle, const char* data, std::size_t size) override;
    FileStatus Flush(FileHandle handle) override;
    FileStatus Close(FileHandle handle) override;
    FileStatus Rename(const std::string& from, const std::string& to) override;
    FileStatus LastByte(FileHandle handle, std::optional<char>& last) override;
    FileStatus Size(FileHandle handle, std::uint64_t& size) override;
    FileStatus Truncate(FileHandle handle, std::uint64_t size) override;
    FileStatus FlushFolderOf(const std::string& path) override;
    FileStatus LockFolderOf(const std::string& path, FileHandle& lock) override;
    FileStatus Unlock(FileHandle lock) override;
    FileStatus ResolveLink(const std::string& path, std::string& resolved) override;
    FileStatus CopyPermissions(const std::string& model, FileHandle handle) override;
    FileStatus ListFolder(const std::string& folder, std::vector<std::string>& names) override;
};

// The path of a game file: the folder as typed, then "cstrike", then the name, joined with the
// system's separator. A name in a folder below cstrike has '/' between its folders.
std::string GameFilePath(const std::string& folder, const std::string& name);

// The path of a file in the Half-Life folder itself, beside the game's program: the folder as
// typed, then the name, joined with the system's separator.
std::string HalfLifeFilePath(const std::string& folder, const std::string& name);

}  // namespace tastenwerk
