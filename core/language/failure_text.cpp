// Puts the failures of file operations into words.
#include "core/language/failure_text.h"

#include "core/language/language.h"

namespace tastenwerk {

// Turns a failure into one sentence in the chosen language. FailureText fills the path into the
// failures that concern a whole file and hands the rest to FaultText, which picks a sentence by
// the fault's kind. Both leave out the closing period, so FailureBoxText runs the finished
// sentence through WithClosingPeriod.
std::string FaultText(const FileFault& fault, const Language& language) {
    switch (fault.Kind) {
        case FaultKind::FileNotFound:
            return std::string(language.Text(TextId::FileNotFound));
        case FaultKind::PathNotFound:
            return std::string(language.Text(TextId::PathNotFound));
        case FaultKind::TooManyOpenFiles:
            return std::string(language.Text(TextId::TooManyOpenFiles));
        case FaultKind::AccessDenied:
            return std::string(language.Text(TextId::AccessDenied));
        case FaultKind::ReadPastEnd:
            return std::string(language.Text(TextId::ReadPastEnd));
        case FaultKind::DiskFull:
            return std::string(language.Text(TextId::DiskFull));
        // These kinds have no sentence of their own and leave the switch for the numbered text:
        // code 28 reads "E/A-Fehler 28" in German.
        case FaultKind::AlreadyExists:
        case FaultKind::Other:
            break;
    }
    return FillIn(language.Text(TextId::OtherFault), std::to_string(fault.Code));
}

std::string FaultText(const FileFault& fault) { return FaultText(fault, German()); }

std::string FailureText(const Failure& failure, const Language& language) {
    switch (failure.Kind) {
        case FailureKind::Fault:
            break;
        case FailureKind::CannotOpen:
            return FillIn(language.Text(TextId::CannotOpen), failure.Path);
        case FailureKind::TooLargeToRead:
            return FillIn(language.Text(TextId::TooLargeToRead), failure.Path);
        case FailureKind::NotReadableToEnd:
            return FillIn(language.Text(TextId::NotReadableToEnd), failure.Path);
    }
    return FaultText(failure.Fault, language);
}

std::string WithClosingPeriod(std::string text) {
    // The cast keeps UTF-8 bytes above 0x7F from comparing as negative where char is signed. A
    // letter, a digit or "?" sorts after "." and gets a period; "!", ")" and "." itself do not,
    // and empty text stays empty.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

std::string FailureBoxText(const Failure& failure, const Language& language) {
    return WithClosingPeriod(FailureText(failure, language));
}

}  // namespace tastenwerk
