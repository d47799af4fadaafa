// The core's texts, which are UTF-8, as the windows show them.
#pragma once

#include <QString>

#include <string_view>

namespace tastenwerk {

inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tastenwerk
