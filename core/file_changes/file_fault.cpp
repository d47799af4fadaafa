// The texts of failed file operations.
#include "core/file_changes/file_fault.h"

#include "core/file_changes/operation_result.h"
#include "core/language/language.h"

namespace tastenwerk {

// Words a fault by turning it into a failure first, so its text comes from FailureText alone.
std::string FaultText(const FileFault& fault, const Language& language) {
    return FailureText(FailureOf(fault), language);
}

std::string FaultText(const FileFault& fault) { return FaultText(fault, German()); }

std::string WithClosingPeriod(std::string text) {
    // Unsigned, so that a UTF-8 byte above 127 also sorts after '.'; "28" gets a period, "!" does
    // not.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

}  // namespace tastenwerk
