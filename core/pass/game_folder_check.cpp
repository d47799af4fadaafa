// Reads a game folder for the main window: is it one, and which game and version it holds.
#include "core/pass/game_folder_check.h"

#include "core/game_reading/game_version.h"
#include "core/game_reading/key_names.h"
#include "core/game_text/ascii_case.h"
#include "core/language/language.h"

#include <vector>

namespace tastenwerk {
namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// "/" and a drive's root "d:\" keep their separator: without it they would name another folder.
bool IsRoot(const std::string& folder) {
    return folder.size() == 1 || (folder.size() == 3 && folder[1] == ':');
}

// Does the folder exist: one that can be listed.
bool IsFolder(FileSystem& files, const std::string& folder) {
    std::vector<std::string> names;
    return !files.ListFolder(folder, names);
}

}  // namespace

std::string UnderstoodGameFolder(const std::string& typed, const std::string& home) {
    std::string folder = typed;
    if (folder == "~" || (folder.size() > 1 && folder[0] == '~' && IsSeparator(folder[1])))
        folder = home + folder.substr(1);
    while (folder.size() > 1 && IsSeparator(folder.back()) && !IsRoot(folder)) folder.pop_back();
    // The game's own folder below Half-Life, chosen instead of Half-Life itself.
    const std::size_t separator = folder.find_last_of("/\\");
    if (separator != std::string::npos &&
        SameIgnoringCase(std::string_view(folder).substr(separator + 1), "cstrike")) {
        folder.resize(separator);
        // The folder above is a root: "/" or "d:\".
        if (folder.empty() || (folder.size() == 2 && folder[1] == ':')) folder += typed[separator];
    }
    return folder;
}

std::string DescribeGameFolder(FileSystem& files, const std::string& folder,
                               const Language& language) {
    if (folder.empty()) return std::string(language.Text(TextId::FolderNotGiven));
    if (!IsFolder(files, folder)) return std::string(language.Text(TextId::FolderMissing));
    if (!IsFolder(files, HalfLifeFilePath(folder, "cstrike")))
        return std::string(language.Text(TextId::NoCstrikeFolder));
    if (!files.Exists(GameFilePath(folder, "config.cfg")))
        return std::string(language.Text(TextId::ConfigMissing));
    const std::string version = ReadVersionName(files, folder);
    const bool today = ReadGameKind(files, folder) == GameKind::Today;
    if (version.empty())
        return std::string(
            language.Text(today ? TextId::FolderGameTodayNoVersion : TextId::FolderGameNoVersion));
    return FillIn(language.Text(today ? TextId::FolderGameToday : TextId::FolderGame), version);
}

std::string DescribeGameFolder(const std::string& folder, const Language& language) {
    SystemFileSystem files;
    return DescribeGameFolder(files, folder, language);
}

}  // namespace tastenwerk
