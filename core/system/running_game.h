// Whether Half-Life runs from a given folder. The game writes config.cfg anew when it ends, so a
// bind written while it runs would be lost. Each system looks at its processes in a file of its
// own beside this one.
#pragma once

#include <string>

namespace tastenwerk {

// True when a Half-Life process runs from `halfLifeFolder` (as typed, relative to the current
// folder when it is not absolute). A process that cannot be looked at, being another user's or
// gone meanwhile, is passed over; a folder that does not exist has no game running from it.
bool GameRunsFromFolder(const std::string& halfLifeFolder);

}  // namespace tastenwerk
