// The two addresses behind the main window's links, chosen when the program is built.
#pragma once

#include <QString>

namespace tastenwerk {

extern const QString ContactMailAddress;  // the "e-Mail" link writes to it
extern const QString HomepageAddress;     // the "Homepage" link opens it

}  // namespace tastenwerk
