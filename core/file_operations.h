// Whole-file operations on top of FileSystem: each opens, works and closes its file, also when
// it fails, so that no file stays open.
#pragma once

#include "core/file_system.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tastenwerk {

struct ReadResult {
    std::string Content;
    bool Opened = false;    // false: the file could not be opened, Fault says why
    bool TooLarge = false;  // the content did not fit into memory; Content is empty
    FileStatus Fault;
};

// Reads the whole file as bytes.
ReadResult ReadWholeFile(FileSystem& files, const std::string& path);

// Reads the first `limit` bytes of the file, or all of it when it is shorter.
ReadResult ReadFileStart(FileSystem& files, const std::string& path, std::size_t limit);

// Appends `text` at the end of the file and forces it to the disk. When there is text to write
// and the file does not end with a line break, CR LF goes first, so that the text begins a line
// of its own. A write that fails part-way is cut back, so the file keeps its old length. An
// empty text writes nothing, though the file is still opened and closed.
FileStatus AppendToFile(FileSystem& files, const std::string& path, std::string_view text,
                        OpenMode mode);

// Replaces the content of an existing or missing file in one step: the new content is written
// to a new file beside it, forced to disk and renamed over the old one, and the folder is
// flushed. On any failure before the rename the new file is removed and the old one is as it
// was. A symbolic link stays a link whose target gets the content; the file keeps its
// permission bits, owner and group.
FileStatus ReplaceFileContent(FileSystem& files, const std::string& path, std::string_view content);

}  // namespace tastenwerk
