// The words for failed operations on the game's files, in a language.
#pragma once

#include "core/file_changes/operation_result.h"
#include "core/system/file_fault.h"

#include <string>

namespace tastenwerk {

struct Language;

// The failure's text in `language` ("Datei %s kann nicht geöffnet werden" with the path, or the
// text of its fault), without the closing period.
std::string FailureText(const Failure& failure, const Language& language);

// The fault's text in `language` ("Datei nicht gefunden", ..., "E/A-Fehler 28" in German);
// without the closing period.
std::string FaultText(const FileFault& fault, const Language& language);
std::string FaultText(const FileFault& fault);  // in German

// The error box's text: a period is added when the last character sorts after the period.
std::string WithClosingPeriod(std::string text);

// The error box's text for a failure: its text in `language` with the closing period.
std::string FailureBoxText(const Failure& failure, const Language& language);

}  // namespace tastenwerk
