// Whole-file reads, appends and replacements, each closing its files on every path.
#include "core/file_operations.h"

#include <algorithm>
#include <array>
#include <limits>

namespace tastenwerk {
namespace {

// Closes `handle` after `fault`; the first failure is the one reported.
FileStatus CloseAfter(FileSystem& files, FileHandle handle, FileStatus fault) {
    FileStatus closed = files.Close(handle);
    return fault ? fault : closed;
}

}  // namespace

ReadResult ReadWholeFile(FileSystem& files, const std::string& path) {
    return ReadFileStart(files, path, std::numeric_limits<std::size_t>::max());
}

ReadResult ReadFileStart(FileSystem& files, const std::string& path, std::size_t limit) {
    ReadResult result;
    FileHandle handle;
    if ((result.Fault = files.Open(path, OpenMode::Read, handle))) return result;
    result.Opened = true;
    std::array<char, 16384> buffer{};
    FileStatus fault;
    while (result.Content.size() < limit) {
        const std::size_t want = std::min(buffer.size(), limit - result.Content.size());
        std::size_t read = 0;
        if ((fault = files.Read(handle, buffer.data(), want, read)) || read == 0) break;
        result.Content.append(buffer.data(), read);
    }
    result.Fault = CloseAfter(files, handle, fault);
    return result;
}

FileStatus AppendToFile(FileSystem& files, const std::string& path, std::string_view text,
                        OpenMode mode) {
    FileHandle handle;
    if (FileStatus fault = files.Open(path, mode, handle)) return fault;
    FileStatus fault;
    if (!text.empty()) {
        std::optional<char> last;
        fault = files.LastByte(handle, last);
        if (!fault && last && *last != '\r' && *last != '\n')
            fault = files.Write(handle, "\r\n", 2);
        if (!fault) fault = files.Write(handle, text.data(), text.size());
    }
    return CloseAfter(files, handle, fault);
}

FileStatus ReplaceFileContent(FileSystem& files, const std::string& path,
                              std::string_view content) {
    std::string target;
    if (FileStatus fault = files.ResolveLink(path, target)) return fault;

    // Opening the file itself for writing first tells a write-protected file or a missing folder
    // before anything is written, and gives a missing file its place.
    FileHandle handle;
    if (FileStatus fault = files.Open(target, OpenMode::AppendOrCreate, handle)) return fault;
    if (FileStatus fault = files.Close(handle)) return fault;

    std::string fresh = target + ".neu";
    for (int n = 1; files.Exists(fresh); ++n) fresh = target + ".neu" + std::to_string(n);
    if (FileStatus fault = files.Open(fresh, OpenMode::CreateNew, handle)) return fault;

    FileStatus fault = files.CopyPermissions(target, handle);
    if (!fault) fault = files.Write(handle, content.data(), content.size());
    if (!fault) fault = files.Flush(handle);
    fault = CloseAfter(files, handle, fault);
    if (!fault) fault = files.Rename(fresh, target);
    if (fault) files.Remove(fresh);  // the new file only; the old one is untouched
    return fault;
}

}  // namespace tastenwerk
