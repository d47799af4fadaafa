// The changes of the game's config.cfg: reading it into the line store, taking a bind out and
// appending a bind line, each by the file's path.
#pragma once

#include "core/file_changes/command_removal.h"
#include "core/file_changes/config_line_store.h"
#include "core/file_changes/operation_result.h"
#include "core/system/file_system.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tastenwerk {

// Reads the file at `path` into `lines`, and their number into `count`; the file is never
// changed. A file that the game cannot read to its end fails, since a bind added to it would
// never count.
OperationResult ReadConfigFile(FileSystem& files, const std::string& path, ConfigLineStore& lines,
                               std::int32_t& count);

// Whether the game begins a command at the start of loaded line `index` (counted from 0): a line
// that a lone CR joins to the one before it is part of that one's command, also of a comment,
// unless a ';' outside quotes or nothing but blanks come between.
bool LineBeginsCommand(const ConfigLineStore& lines, std::size_t index);

// What one pass has changed in config.cfg so far, to find lines at their place afterwards.
struct ConfigEdits {
    std::int32_t Taken = 0;   // loaded lines whose bind this pass took out of the file
    std::string OwnBindLine;  // the bind line this pass wrote last; empty for none
    // While nobody else has changed the file: the bytes of the load that this pass took out
    // (ascending), and what it appended last, its break included.
    std::vector<ByteRange> Cuts;
    std::string Tail;
    bool Diverged = false;  // another program changed the file during this pass
};

// Tells, changing nothing, whether the existing file at `path` can be changed now; a file that
// cannot even be opened for reading fails as a whole-file read would.
OperationResult CheckConfigCanChange(FileSystem& files, const std::string& path);

// Replaces the file at `path` in one step under the folder's lock, read as it is now: the bind
// command that begins loaded line `skipLine` of `lines` (counted from 1; none for 0 or a line
// beyond `count`), found by the line's text nearest to its place, and the bind line this pass
// wrote before, if any, are taken out as the game reads them, each with the ';' that joined it
// to other commands; every other byte stays. `bindLine` (none when empty) goes at the end as
// AppendLineToFile puts it there. A bind that has gone meanwhile leaves nothing to take out; a file
// changed meanwhile so that the game no longer reads it to its end is not changed.
OperationResult ReplaceConfigBind(FileSystem& files, const std::string& path,
                                  const ConfigLineStore& lines, std::int32_t count,
                                  std::int32_t skipLine, const std::string& bindLine,
                                  ConfigEdits& edits);

// Tells whether the game reads the file at `path`, read under its folder's lock, to its end.
OperationResult CheckGameReadsFileToEnd(FileSystem& files, const std::string& path);

// Appends `line` with CR LF to the existing file at `path` under its folder's lock; an empty
// line writes nothing.
OperationResult AppendLineToFile(FileSystem& files, const std::string& path,
                                 const std::string& line);

}  // namespace tastenwerk
