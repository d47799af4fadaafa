// The failures of operations on the game's files.
#include "core/file_changes/operation_result.h"

namespace tastenwerk {

// Builds each failure with either its fault or its path filled in and the other left at its
// default, so one comparison serves every kind.
bool Failure::operator==(const Failure& other) const {
    if (Kind != other.Kind || Path != other.Path || Fault.Kind != other.Fault.Kind) return false;
    // Two Other faults with codes 13 and 22 differ, while two DiskFull faults on equal paths match
    // whatever their codes.
    const bool codeShown = Fault.Kind == FaultKind::Other || Fault.Kind == FaultKind::AlreadyExists;
    return !codeShown || Fault.Code == other.Fault.Code;
}

Failure FailureOf(const FileFault& fault) { return {FailureKind::Fault, fault, {}}; }

Failure CannotOpen(const std::string& path) { return {FailureKind::CannotOpen, {}, path}; }

Failure TooLargeToRead(const std::string& path) { return {FailureKind::TooLargeToRead, {}, path}; }

Failure NotReadableToEnd(const std::string& path) {
    return {FailureKind::NotReadableToEnd, {}, path};
}

}  // namespace tastenwerk
