// Whole-file operations on top of FileSystem: each opens, works and closes its file, also when
// it fails, so that no file stays open.
#pragma once

#include "core/system/file_system.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace tastenwerk {

struct ReadResult {
    std::string Content;
    bool Opened = false;    // false: the file could not be opened, Fault says why
    bool TooLarge = false;  // the content did not fit into memory; Content is empty
    FileStatus Fault;
};

// The most bytes a piece-wise read or write moves in one call; small enough that a piece's
// buffer comes from memory the allocator reuses, rather than from fresh pages each time.
inline constexpr std::size_t kPieceSize = 120 * 1024;

// Reads the whole file as bytes.
ReadResult ReadWholeFile(FileSystem& files, const std::string& path);

// Reads the first `limit` bytes of the file, or all of it when it is shorter. The content is
// sized from the file's length at the open and read straight into place.
ReadResult ReadFileStart(FileSystem& files, const std::string& path, std::size_t limit);

// Reads the whole file a piece at a time, so that it is never in memory at once: `sized` learns
// the file's length at the open, then `take` gets the pieces in order, each at most kPieceSize
// bytes and valid only during the call. Content stays empty; Opened and Fault as for
// ReadWholeFile, and TooLarge when `sized` or `take` ran out of memory.
ReadResult ReadFileInPieces(FileSystem& files, const std::string& path,
                            const std::function<void(std::uint64_t)>& sized,
                            const std::function<void(std::string_view)>& take);

// Appends `text` at the end of the file and forces it to the disk. When there is text to write
// and the file does not end with a line break, CR LF goes first, so that the text begins a line
// of its own; after a lone CR, which the game takes for a blank, an LF completes the break. A write
// that fails part-way is cut back, so the file keeps its old length. An empty text writes nothing,
// though the file is still opened and closed.
FileStatus AppendToFile(FileSystem& files, const std::string& path, std::string_view text,
                        OpenMode mode);

// Tells whether the file could be changed now, without changing anything: an existing file (or
// a link's target) opens for writing, and a missing one, with `mayCreate`, could be made in its
// folder; without `mayCreate` a missing file fails as an append to it would. The failure is the
// one that the change itself would meet.
FileStatus CheckCanChange(FileSystem& files, const std::string& path, bool mayCreate);

// Replaces the content of an existing or missing file in one step: the new content is written
// to a new file beside it, forced to disk and renamed over the old one, and the folder is
// flushed. On any failure before the rename the new file is removed and the old one is as it
// was. A symbolic link stays a link whose target gets the content; the file keeps its
// permission bits, owner and group.
FileStatus ReplaceFileContent(FileSystem& files, const std::string& path, std::string_view content);

// Writes the new content into the open new file, in as many writes as it likes; the first
// failure is returned.
using ContentWriter = std::function<FileStatus(FileSystem& files, FileHandle handle)>;

// The same, with the content written by `write`, so that it need not be in memory at once.
FileStatus ReplaceFileContent(FileSystem& files, const std::string& path,
                              const ContentWriter& write);

// The same replacement in steps, for a writer that learns only on the way whether the new
// content is wanted. Begin creates the new file beside the old one, Commit puts it in the old
// one's place, Abandon removes it; an object that goes without either removes it too.
class FileReplacement {
public:
    FileReplacement(FileSystem& files, std::string path) : files_(files), path_(std::move(path)) {}
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Checks that the file can be written (with `mayCreate`, a missing one is created) and
    // opens the new file; on a failure nothing is left behind.
    FileStatus Begin(bool mayCreate);
    // The new file, open for writing, once Begin has succeeded.
    FileHandle Handle() const { return handle_; }
    // Forces the new file to the disk, renames it over the old one and flushes the folder. On a
    // failure before the rename the new file is removed and the old one is as it was.
    FileStatus Commit();
    // Closes and removes the new file; the old one is as it was.
    FileStatus Abandon();

private:
    FileSystem& files_;
    std::string path_;
    std::string target_;  // the file that gets the content: the path, or a link's target
    std::string fresh_;   // the new file
    FileHandle handle_;
    bool open_ = false;  // the new file exists and is open
};

}  // namespace tastenwerk
