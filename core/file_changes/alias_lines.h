// The nine alias lines in autoexec.cfg that the buy commands call: finding them, checking that
// they can be written, and writing what is missing.
#pragma once

#include "core/file_changes/operation_result.h"
#include "core/game_text/game_kind.h"
#include "core/system/file_system.h"

#include <array>
#include <string>
#include <string_view>

namespace tastenwerk {

extern const std::array<std::string_view, 9> AliasBlock;  // AliasBlock[0] is the marker line

// Sets `marked` when the file at `path` holds the marker line; a missing file holds none.
OperationResult FindAliasMarker(FileSystem& files, const std::string& path, bool& marked);

// Below, an alias line is there where the game of `kind` runs it as a command of its own, in the
// part of the file that it reads: not after a NUL, nor joined by a lone CR to a comment or
// another command before it, nor behind a byte order mark in today's game.

// Tells, changing nothing, whether WriteAliasLines could do its part now: when it would add
// lines, the file at `path` can be changed (or made), and the game reads it to its end (also when
// nothing is missing: a file that the game cannot read to its end is refused). The failure is the
// one that the writing would meet. `known`: the block is known to be there.
OperationResult CheckAliasLinesCanBeWritten(FileSystem& files, const std::string& path, bool known,
                                            GameKind kind);

// Makes sure the file at `path` holds the nine alias lines, adding only what is missing: the
// whole block, unless it is `known` or marked in the file, then the alias lines that the file
// lacks. A file that the game cannot read to its end is refused. A file made here that did not
// get its lines is removed again.
OperationResult WriteAliasLines(FileSystem& files, const std::string& path, bool known,
                                GameKind kind);

}  // namespace tastenwerk
