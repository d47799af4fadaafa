// Why a file operation failed, and the text the user is shown for it.
#pragma once

#include <string>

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

struct Language;

// The fault's text in `language` ("Datei nicht gefunden", ..., "E/A-Fehler 28" in German);
// without the closing period.
std::string FaultText(const FileFault& fault, const Language& language);
std::string FaultText(const FileFault& fault);  // in German

// The error box's text: a period is added when the last character sorts after the period.
std::string WithClosingPeriod(std::string text);

}  // namespace tastenwerk
