// The failure texts of operations on the game's files.
#include "core/file_changes/operation_result.h"

namespace tastenwerk {

Failure FailureOf(const FileFault& fault) { return Failure{FaultText(fault)}; }

Failure CannotOpen(const std::string& path) {
    return Failure{"Datei " + path + " kann nicht ge\u00f6ffnet werden"};
}

Failure TooLargeToRead(const std::string& path) {
    return Failure{"Datei " + path + " ist zu gro\u00df und kann nicht gelesen werden"};
}

Failure NotReadableToEnd(const std::string& path) {
    return Failure{"Datei " + path + " kann das Spiel nicht bis zum Ende lesen"};
}

}  // namespace tastenwerk
