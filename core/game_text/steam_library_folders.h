// The library folders that Steam lists in its steamapps/libraryfolders.vdf.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tastenwerk {

// The library folders named in the text of a libraryfolders.vdf, in the order of the file. Both
// layouts are read: the current one, where each numbered entry is a block with a "path", and the
// older one, where each numbered entry is the path itself. Keys are compared without regard to
// case, as Steam does. Text that breaks the file's syntax ends the list: the folders named
// before the break stay in it.
std::vector<std::string> SteamLibraryFolders(std::string_view vdfText);

}  // namespace tastenwerk
