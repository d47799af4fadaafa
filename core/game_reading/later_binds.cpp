// Finds the binds of a key in the files that run after config.cfg's binds.
#include "core/game_reading/later_binds.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tastenwerk {

bool CommandBindsKey(std::string_view command, std::string_view key, GameKind kind) {
    const BindCommand bind = ReadBindCommand(command, kind);
    return (bind.Action == BindAction::Bind || bind.Action == BindAction::Unbind) &&
           SameKeyName(bind.Key, key);
}

LaterBinds FindLaterBinds(FileSystem& files, const std::string& gameFolder, std::string_view key) {
    struct Found {
        const StartFile* File;
        std::size_t Ordinal;
    };
    std::vector<Found> order;
    const StartFile* clearing = nullptr;
    // While the file of the last unbindall runs, a bind of the key loses to the new bind at
    // that file's end anyway.
    bool clearingRuns = false;
    // The binds of the key met so far in each file, for the ordinal of the next.
    std::vector<std::pair<const StartFile*, std::size_t>> counts;
    LaterBinds binds;
    binds.Files = WalkStartFiles(
        files, gameFolder,
        [&](const StartFile& file, std::string_view command) {
            if (file.Part != StartPart::UserConfig) return;
            const BindCommand bind = ReadBindCommand(command, file.Kind);
            if (bind.Action == BindAction::UnbindAll) {
                clearing = &file;
                clearingRuns = true;
                order.clear();
                return;
            }
            if ((bind.Action != BindAction::Bind && bind.Action != BindAction::Unbind) ||
                !SameKeyName(bind.Key, key))
                return;
            auto count = std::find_if(counts.begin(), counts.end(),
                                      [&](const auto& each) { return each.first == &file; });
            if (count == counts.end()) count = counts.insert(counts.end(), {&file, 0});
            const std::size_t ordinal = count->second++;
            if (!clearingRuns) order.push_back({&file, ordinal});
        },
        [&](const StartFile& file) {
            if (&file == clearing) clearingRuns = false;
        });
    // The files stay where the walk put them: a deque does not move its elements.
    const auto kept = [&](const StartFile* file) -> StartFile* {
        for (StartFile& started : binds.Files)
            if (&started == file) return &started;
        return nullptr;
    };
    binds.Clearing = clearing == nullptr ? nullptr : kept(clearing);
    binds.ConfigRunsUserconfig =
        std::any_of(binds.Files.begin(), binds.Files.end(),
                    [](const StartFile& file) { return file.RunByConfig; });
    for (const Found& found : order) binds.Order.push_back({kept(found.File), found.Ordinal});
    return binds;
}

std::optional<GameCommand> BindOfKey(std::string_view content, std::string_view key,
                                     std::size_t ordinal, GameKind kind) {
    std::optional<GameCommand> found;
    std::size_t seen = 0;
    ForEachGameCommand(TextTheGameReads(content), 0, kind,
                       [&](const GameCommand& command, std::string_view bytes) {
                           if (CommandBindsKey(bytes, key, kind) && seen++ == ordinal)
                               found = command;
                           return !found;
                       });
    return found;
}

}  // namespace tastenwerk
