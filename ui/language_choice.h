// The language the windows speak: chosen from the system's, with its translations installed.
#pragma once

#include "core/language/language.h"

#include <QTranslator>

#include <memory>
#include <vector>

namespace tastenwerk {

// The language for the system's UI languages (on Linux LANGUAGE, LC_ALL, LC_MESSAGES or LANG;
// on Windows the user's display language).
const Language& SystemLanguage();

// Qt's translations of the windows' texts and of its own dialogs into `language`, installed into
// the application while the object lives. German, the language the windows are written in,
// takes Qt's translations only.
class Translations {
public:
    explicit Translations(const Language& language);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

private:
    std::vector<std::unique_ptr<QTranslator>> installed_;
};

}  // namespace tastenwerk
