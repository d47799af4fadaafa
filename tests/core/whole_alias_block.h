// The alias block as it stands in a file that holds exactly the nine lines.
#pragma once

#include "core/pass/alias_block.h"

#include <string>

namespace tastenwerk::testing {

inline std::string WholeAliasBlock() {
    std::string block;
    for (std::string_view line : AliasBlock) block += std::string(line) + "\r\n";
    return block;
}

}  // namespace tastenwerk::testing
