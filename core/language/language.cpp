// The list of languages, the choice among them and the filling in of values.
#include "core/language/language.h"

#include "core/game_text/ascii_case.h"

#include <algorithm>

namespace tastenwerk {

// Picks the language for the user's interface settings and fills values into its text patterns.
// The language objects are defined elsewhere and only referred to here, so callers share them by
// reference.
extern const Language kGerman;
extern const Language kEnglish;

namespace {

constexpr std::array<const Language*, 2> kLanguages = {&kGerman, &kEnglish};

}  // namespace

std::span<const Language* const> Languages() { return kLanguages; }

const Language& German() { return kGerman; }

const Language& English() { return kEnglish; }

// Only the first entry counts, cut at its first separator: "de-AT" gives German, "fr_FR.UTF-8"
// falls back to English. No entry, an empty code, "C" and "POSIX" name no language and give
// German.
const Language& ChooseLanguage(std::span<const std::string> uiLanguages) {
    if (uiLanguages.empty()) return German();
    const std::string& first = uiLanguages.front();
    const std::string code = AsciiLowered(first.substr(0, first.find_first_of("-_.@")));
    if (code.empty() || code == "c" || code == "posix") return German();
    const auto spoken =
        std::find_if(kLanguages.begin(), kLanguages.end(),
                     [&code](const Language* language) { return language->Code == code; });
    return spoken == kLanguages.end() ? English() : **spoken;
}

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        // values.size() marks "no placeholder here", so "%3" with two values, "%0" or a final "%"
        // is copied as it stands.
        const std::size_t number =
            c == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' && pattern[at + 1] <= '9'
                ? static_cast<std::size_t>(pattern[at + 1] - '1')
                : values.size();
        if (number < values.size()) {
            // The inserted value is not scanned again, so a chat text containing "%2" stays
            // literal.
            text.append(values.begin()[number]);
            ++at;
        } else {
            text.push_back(c);
        }
    }
    return text;
}

}  // namespace tastenwerk
