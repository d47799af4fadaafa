// The outcome of an operation on the game's files: what failed, on which file and why.
#pragma once

#include "core/system/file_fault.h"

#include <optional>
#include <string>

namespace tastenwerk {

enum class FailureKind {
    Fault,             // a call of the file system failed, for Fault
    CannotOpen,        // a whole-file read could not open the file at Path
    TooLargeToRead,    // the content of the file at Path did not fit into memory
    NotReadableToEnd,  // the game cannot read the file at Path to its end (UTF-16 text, a NUL)
};

// The words for a failure come from the language of the windows when it is shown.
struct Failure {
    FailureKind Kind = FailureKind::Fault;
    FileFault Fault;   // for FailureKind::Fault
    std::string Path;  // for the other kinds
    // The same failure as far as it is told: a fault's system code counts only where it is
    // shown, for FaultKind::Other and FaultKind::AlreadyExists.
    bool operator==(const Failure& other) const;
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
