// Reads the font configuration ahead where fontconfig provides the fonts.
#include "ui/font_configuration_ahead.h"

#ifdef TASTENWERK_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace tastenwerk {

FontConfigurationAhead::FontConfigurationAhead() {
#ifdef TASTENWERK_FONTCONFIG
    // Qt's font list starts with the same call; the configuration it loads is the one of the
    // process, so Qt finds it read.
    reading_ = std::async(std::launch::async, [] { FcInit(); });
#endif
}

FontConfigurationAhead::~FontConfigurationAhead() { Wait(); }

void FontConfigurationAhead::Wait() {
    if (reading_.valid()) reading_.get();
}

}  // namespace tastenwerk
