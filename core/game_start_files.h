// The files the game runs when it starts, in its order: config.cfg with every file that its exec
// lines run, userconfig.cfg at its end, then autoexec.cfg with the files it runs.
#pragma once

#include "core/system/file_system.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tastenwerk {

struct StartFile {
    std::string Name;     // below cstrike/, '/' between folders, spelt as in its folder
    std::string Path;     // the whole path
    std::string Content;  // all its bytes as read
};

// The file below cstrike/ that `exec name` runs, by its name below cstrike/, or nothing when
// there is none. The name is taken relative to cstrike/ with '/' or '\' between folders and must
// stay inside it: an absolute name, a drive letter or a ".." that leaves cstrike/ names nothing.
// Each part is looked up as the game does: the exact name first, else the one name in its
// folder that matches without regard to case, when exactly one does.
std::optional<std::string> FindExecFile(FileSystem& files, const std::string& gameFolder,
                                        std::string_view name);

// Reads the start files under the lock of cstrike/ and hands each of their commands to
// `command(file, command)` in the order the game runs them: a file that an exec line names
// runs at that line, and every file runs once, so that a loop of exec lines ends. A file that
// is missing or cannot be read is left out, as the game leaves it. The files come back in the
// order the game begins them.
using StartCommand = std::function<void(const StartFile& file, std::string_view command)>;
std::deque<StartFile> WalkStartFiles(FileSystem& files, const std::string& gameFolder,
                                     const StartCommand& command);

}  // namespace tastenwerk
