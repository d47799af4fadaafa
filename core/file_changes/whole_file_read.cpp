// Reads a game file whole and names what went wrong.
#include "core/file_changes/whole_file_read.h"

#include <new>
#include <stdexcept>

namespace tastenwerk {

// Reads a file whole and turns each way the read can fail into one Failure; `content` is assigned
// only on success.
OperationResult ReadGameFile(FileSystem& files, const std::string& path, std::string& content) {
    ReadResult read = ReadWholeFile(files, path);
    // Asked before Fault, which is set here too and would give a text without the path.
    if (!read.Opened) return CannotOpen(path);
    if (read.TooLarge) return TooLargeToRead(path);
    if (read.Fault) return FailureOf(*read.Fault);
    content = std::move(read.Content);
    return std::nullopt;
}

OperationResult WithFileInMemory(const std::string& path,
                                 const std::function<OperationResult()>& step) {
    try {
        return step();
    } catch (const std::bad_alloc&) {
        return TooLargeToRead(path);
    } catch (const std::length_error&) {
        // Thrown when a string or vector would exceed its max_size; other exceptions pass through.
        return TooLargeToRead(path);
    }
}

}  // namespace tastenwerk
