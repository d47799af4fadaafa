// What the game runs after a bind at the end of config.cfg: userconfig.cfg and the files it runs.
// A bind there wins over the one that the program writes, now or once the game has rewritten
// config.cfg; an unbindall there clears it. What runs before config.cfg's end never wins over it.
#pragma once

#include "core/game_reading/game_start_files.h"
#include "core/game_text/game_commands.h"
#include "core/system/file_system.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tastenwerk {

// One bind or unbind of a key: the `Ordinal`-th of the file's commands that bind or unbind it,
// counted from 0 over what the game reads of the file.
struct LaterBind {
    StartFile* File = nullptr;
    std::size_t Ordinal = 0;
};

// The binds and unbinds of a key that run after config.cfg's end, and the unbindall there that
// runs last.
struct LaterBinds {
    std::deque<StartFile> Files;  // every start file, in the order the game begins them
    // The file of the unbindall that runs last after config.cfg's end; none when none runs.
    StartFile* Clearing = nullptr;
    // The binds that run after config.cfg's end and after that unbindall's file has run to its
    // end (those before lose to a bind at its end anyway), in the order the game runs them.
    std::vector<LaterBind> Order;
    // Whether config.cfg runs userconfig.cfg at the next start: the game writes the exec line
    // into every config.cfg it writes, so after that it runs in any case.
    bool ConfigRunsUserconfig = false;
};
LaterBinds FindLaterBinds(FileSystem& files, const std::string& gameFolder, std::string_view key);

// Does the command, as the game of `kind` runs it, bind or unbind `key`.
bool CommandBindsKey(std::string_view command, std::string_view key,
                     GameKind kind = GameKind::Older);

// The `ordinal`-th command (counted from 0) in the part of `content` that the game reads that
// binds or unbinds `key`, as the game of `kind` reads it.
std::optional<GameCommand> BindOfKey(std::string_view content, std::string_view key,
                                     std::size_t ordinal = 0, GameKind kind = GameKind::Older);

}  // namespace tastenwerk
