// The outcome of an operation on the game's files.
#pragma once

#include "core/file_changes/file_fault.h"

#include <optional>
#include <string>

namespace tastenwerk {

// The text of a failed operation, without the closing period.
struct Failure {
    std::string Text;
    bool operator==(const Failure&) const = default;
};

using OperationResult = std::optional<Failure>;  // empty on success

// A file operation that failed for `fault`.
Failure FailureOf(const FileFault& fault);

// A whole-file read that could not open the file at `path`.
Failure CannotOpen(const std::string& path);

// A whole-file read of `path` whose content did not fit into memory.
Failure TooLargeToRead(const std::string& path);

// A game file that the program must not change, since the game cannot read it to its end: it
// is UTF-16 text or holds a NUL byte.
Failure NotReadableToEnd(const std::string& path);

}  // namespace tastenwerk
