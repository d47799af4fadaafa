// The texts of failed file operations.
#include "core/file_changes/file_fault.h"

namespace tastenwerk {

std::string FaultText(const FileFault& fault) {
    switch (fault.Kind) {
        case FaultKind::FileNotFound:
            return "Datei nicht gefunden";
        case FaultKind::PathNotFound:
            return "Ung\u00fcltiger Dateiname";
        case FaultKind::TooManyOpenFiles:
            return "Zu viele ge\u00f6ffnete Dateien";
        case FaultKind::AccessDenied:
            return "Dateizugriff verweigert";
        case FaultKind::ReadPastEnd:
            return "Versuch hinter dem Dateiende zu lesen";
        case FaultKind::DiskFull:
            return "Zu wenig Speicherplatz";
        case FaultKind::AlreadyExists:
        case FaultKind::Other:
            break;
    }
    return "E/A-Fehler " + std::to_string(fault.Code);
}

std::string WithClosingPeriod(std::string text) {
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

}  // namespace tastenwerk
