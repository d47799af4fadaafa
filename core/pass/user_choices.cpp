// The windows' language unless they name one.
#include "core/pass/user_choices.h"

#include "core/language/language.h"

namespace tastenwerk {

const Language& UserChoices::WindowLanguage() const { return German(); }

}  // namespace tastenwerk
