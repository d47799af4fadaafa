// The outcome of an operation on the game's files.
#pragma once

#include "core/file_changes/file_fault.h"
#include "core/language/text_id.h"

#include <optional>
#include <string>

namespace tastenwerk {

struct Language;

// What failed, as one of the core's texts, with the value for its %1 (a path or a system's
// code), so that it can be shown in the language of the windows; without the closing period.
struct Failure {
    TextId Text = TextId::OtherFault;
    std::string Value;
    bool operator==(const Failure&) const = default;
};

using OperationResult = std::optional<Failure>;  // empty on success

// The failure's text in `language`, without the closing period.
std::string FailureText(const Failure& failure, const Language& language);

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
