// The failures of operations on the game's files and their texts.
#include "core/file_changes/operation_result.h"

#include "core/language/language.h"

namespace tastenwerk {

// Turns file faults and paths into a text id with a value; the words are looked up only here, so a
// stored Failure is tied to no language.
std::string FailureText(const Failure& failure, const Language& language) {
    return FillIn(language.Text(failure.Text), failure.Value);
}

// Kinds with a text of their own drop the system's code and leave the value empty.
Failure FailureOf(const FileFault& fault) {
    switch (fault.Kind) {
        case FaultKind::FileNotFound:
            return {TextId::FileNotFound, {}};
        case FaultKind::PathNotFound:
            return {TextId::PathNotFound, {}};
        case FaultKind::TooManyOpenFiles:
            return {TextId::TooManyOpenFiles, {}};
        case FaultKind::AccessDenied:
            return {TextId::AccessDenied, {}};
        case FaultKind::ReadPastEnd:
            return {TextId::ReadPastEnd, {}};
        case FaultKind::DiskFull:
            return {TextId::DiskFull, {}};
        // This kind has no text of its own here, so it is shown by its number like an unknown one.
        case FaultKind::AlreadyExists:
        case FaultKind::Other:
            break;
    }
    // A fault of kind Other with code 32 yields the value "32".
    return {TextId::OtherFault, std::to_string(fault.Code)};
}

Failure CannotOpen(const std::string& path) { return {TextId::CannotOpen, path}; }

Failure TooLargeToRead(const std::string& path) { return {TextId::TooLargeToRead, path}; }

Failure NotReadableToEnd(const std::string& path) { return {TextId::NotReadableToEnd, path}; }

}  // namespace tastenwerk
