// Whole-file reads, appends and replacements, each closing its files on every path.
#include "core/file_changes/file_operations.h"

#include <algorithm>
#include <array>
#include <limits>
#include <new>
#include <stdexcept>

namespace tastenwerk {
namespace {

// Closes `handle` after `fault`; the first failure is the one reported.
FileStatus CloseAfter(FileSystem& files, FileHandle handle, FileStatus fault) {
    FileStatus closed = files.Close(handle);
    return fault ? fault : closed;
}

// Opens the file for reading, learns its length and runs `read` on it, then closes it. Memory
// running out inside `read` marks the result as too large, with its content let go.
ReadResult ReadOpenFile(
    FileSystem& files, const std::string& path,
    const std::function<FileStatus(FileHandle, std::uint64_t, ReadResult&)>& read) {
    ReadResult result;
    FileHandle handle;
    if ((result.Fault = files.Open(path, OpenMode::Read, handle))) return result;
    result.Opened = true;
    std::uint64_t size = 0;
    FileStatus fault = files.Size(handle, size);
    try {
        if (!fault) fault = read(handle, size, result);
    } catch (const std::bad_alloc&) {
        result.TooLarge = true;
    } catch (const std::length_error&) {
        result.TooLarge = true;
    }
    if (result.TooLarge) std::string().swap(result.Content);
    result.Fault = CloseAfter(files, handle, fault);
    return result;
}

// Creates a new file beside `target`, for writing. Its name is the first free one, taken by
// creating it: whatever holds a name already, a leftover file, a folder or a dangling link, only
// moves on to the next.
FileStatus CreateBeside(FileSystem& files, const std::string& target, std::string& fresh,
                        FileHandle& handle) {
    fresh = target + ".neu";
    for (int n = 1;; ++n) {
        FileStatus fault = files.Open(fresh, OpenMode::CreateNew, handle);
        if (!fault) return std::nullopt;
        if (fault->Kind != FaultKind::AlreadyExists) return fault;
        fresh = target + ".neu" + std::to_string(n);
    }
}

}  // namespace

ReadResult ReadWholeFile(FileSystem& files, const std::string& path) {
    return ReadFileStart(files, path, std::numeric_limits<std::size_t>::max());
}

ReadResult ReadFileStart(FileSystem& files, const std::string& path, std::size_t limit) {
    return ReadOpenFile(
        files, path, [&](FileHandle handle, std::uint64_t size, ReadResult& result) {
            // What the file held at the open goes straight into place; should it have grown since,
            // the rest follows in pieces.
            const auto expected = static_cast<std::size_t>(std::min<std::uint64_t>(size, limit));
            result.Content.resize(expected);
            FileStatus fault;
            std::size_t done = 0;
            while (!fault && done < expected) {
                std::size_t read = 0;
                if ((fault =
                         files.Read(handle, result.Content.data() + done, expected - done, read)) ||
                    read == 0)
                    break;
                done += read;
            }
            result.Content.resize(done);
            std::array<char, 16384> buffer{};
            while (!fault && done == expected && result.Content.size() < limit) {
                const std::size_t want = std::min(buffer.size(), limit - result.Content.size());
                std::size_t read = 0;
                if ((fault = files.Read(handle, buffer.data(), want, read)) || read == 0) break;
                result.Content.append(buffer.data(), read);
            }
            return fault;
        });
}

ReadResult ReadFileInPieces(FileSystem& files, const std::string& path,
                            const std::function<void(std::uint64_t)>& sized,
                            const std::function<void(std::string_view)>& take) {
    return ReadOpenFile(files, path, [&](FileHandle handle, std::uint64_t size, ReadResult&) {
        sized(size);
        // One byte more than the file holds, so that a small file is read in one call and the
        // next call already finds its end.
        std::string buffer(static_cast<std::size_t>(std::min<std::uint64_t>(size + 1, kPieceSize)),
                           '\0');
        FileStatus fault;
        for (;;) {
            std::size_t read = 0;
            if ((fault = files.Read(handle, buffer.data(), buffer.size(), read)) || read == 0)
                break;
            take(std::string_view(buffer.data(), read));
        }
        return fault;
    });
}

FileStatus AppendToFile(FileSystem& files, const std::string& path, std::string_view text,
                        OpenMode mode) {
    FileHandle handle;
    if (FileStatus fault = files.Open(path, mode, handle)) return fault;
    if (text.empty()) return files.Close(handle);
    std::uint64_t length = 0;
    std::optional<char> last;
    FileStatus fault = files.Size(handle, length);
    if (!fault) fault = files.LastByte(handle, last);
    if (fault) return CloseAfter(files, handle, fault);
    if (last && *last == '\r')
        fault = files.Write(handle, "\n", 1);
    else if (last && *last != '\n')
        fault = files.Write(handle, "\r\n", 2);
    if (!fault) fault = files.Write(handle, text.data(), text.size());
    // No half line stays behind: cut the file back to what it was. Should that fail too, the
    // write's fault is still the one reported.
    if (fault) static_cast<void>(files.Truncate(handle, length));
    if (!fault) fault = files.Flush(handle);
    return CloseAfter(files, handle, fault);
}

FileStatus CheckCanChange(FileSystem& files, const std::string& path, bool mayCreate) {
    FileHandle handle;
    const FileStatus missing = files.Open(path, OpenMode::Read, handle);
    if (!missing) {
        if (FileStatus fault = files.Close(handle)) return fault;
    }
    // An existing file, or one that is there but no file (a folder, a pipe), which no change can
    // write; or a missing file that must exist.
    if (!missing || missing->Kind != FaultKind::FileNotFound || !mayCreate) {
        if (FileStatus fault = files.Open(path, OpenMode::Append, handle)) return fault;
        return files.Close(handle);
    }
    // A missing file would be made where a link points; a file made there and removed again
    // tells that the folder takes new files.
    std::string target;
    if (FileStatus fault = files.ResolveLink(path, target)) return fault;
    std::string probe;
    if (FileStatus fault = CreateBeside(files, target, probe, handle)) return fault;
    const FileStatus closed = files.Close(handle);
    const FileStatus removed = files.Remove(probe);
    return closed ? closed : removed;
}

FileStatus ReplaceFileContent(FileSystem& files, const std::string& path,
                              std::string_view content) {
    return ReplaceFileContent(files, path, [content](FileSystem& fs, FileHandle handle) {
        return fs.Write(handle, content.data(), content.size());
    });
}

FileStatus ReplaceFileContent(FileSystem& files, const std::string& path,
                              const ContentWriter& write) {
    FileReplacement replacement(files, path);
    if (FileStatus fault = replacement.Begin(true)) return fault;
    if (FileStatus fault = write(files, replacement.Handle())) {
        static_cast<void>(replacement.Abandon());  // the write's fault is the one reported
        return fault;
    }
    return replacement.Commit();
}

FileReplacement::~FileReplacement() {
    // Only when memory ran out on the way: the new file must not stay behind, and the failure
    // that is reported is the running out.
    if (open_) static_cast<void>(Abandon());
}

FileStatus FileReplacement::Begin(bool mayCreate) {
    if (FileStatus fault = files_.ResolveLink(path_, target_)) return fault;

    // Opening the file itself for writing first tells a write-protected file or a missing folder
    // before anything is written, and gives a missing file its place.
    FileHandle handle;
    if (FileStatus fault =
            files_.Open(target_, mayCreate ? OpenMode::AppendOrCreate : OpenMode::Append, handle))
        return fault;
    if (FileStatus fault = files_.Close(handle)) return fault;

    if (FileStatus fault = CreateBeside(files_, target_, fresh_, handle_)) return fault;
    open_ = true;
    if (FileStatus fault = files_.CopyPermissions(target_, handle_)) {
        static_cast<void>(Abandon());
        return fault;
    }
    return std::nullopt;
}

FileStatus FileReplacement::Commit() {
    open_ = false;
    FileStatus fault = CloseAfter(files_, handle_, files_.Flush(handle_));
    if (!fault) fault = files_.Rename(fresh_, target_);
    if (fault) {
        static_cast<void>(files_.Remove(fresh_));  // the new file only; the old one is untouched
        return fault;
    }
    return files_.FlushFolderOf(target_);
}

FileStatus FileReplacement::Abandon() {
    open_ = false;
    FileStatus fault = files_.Close(handle_);
    FileStatus removed = files_.Remove(fresh_);
    return fault ? fault : removed;
}

}  // namespace tastenwerk
