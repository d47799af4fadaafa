// Takes the link addresses from the build settings.
#include "ui/link_addresses.h"

#ifndef TASTENWERK_CONTACT_MAIL
#error "TASTENWERK_CONTACT_MAIL is set by the build"
#endif
#ifndef TASTENWERK_HOMEPAGE
#error "TASTENWERK_HOMEPAGE is set by the build"
#endif

namespace tastenwerk {

const QString ContactMailAddress = QStringLiteral(TASTENWERK_CONTACT_MAIL);
const QString HomepageAddress = QStringLiteral(TASTENWERK_HOMEPAGE);

}  // namespace tastenwerk
