// Why a call of the file system failed.
#pragma once

namespace tastenwerk {

enum class FaultKind {
    FileNotFound,      // 2
    PathNotFound,      // 3
    TooManyOpenFiles,  // 4
    AccessDenied,      // 5
    ReadPastEnd,       // 100
    DiskFull,          // 101: also a write that wrote fewer bytes than asked
    AlreadyExists,     // a file to be created exists; shown as a number like Other
    Other,             // any other system code, shown as a number
};

struct FileFault {
    FaultKind Kind = FaultKind::Other;
    int Code = 0;  // the system's own code; shown only for Other and AlreadyExists
    bool operator==(const FileFault&) const = default;
};

}  // namespace tastenwerk
