// One pass of "Taste freigeben": question, checks, then each file without the key's commands.
#include "core/pass/key_freeing.h"

#include "core/file_changes/command_removal.h"
#include "core/file_changes/file_operations.h"
#include "core/file_changes/folder_lock.h"
#include "core/file_changes/operation_result.h"
#include "core/file_changes/whole_file_read.h"
#include "core/game_reading/game_start_files.h"
#include "core/game_reading/key_binds_at_start.h"
#include "core/game_reading/key_names.h"
#include "core/game_reading/later_binds.h"
#include "core/game_text/game_commands.h"
#include "core/language/failure_text.h"
#include "core/language/key_bind_text.h"
#include "core/language/language.h"
#include "core/system/running_game.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tastenwerk {
namespace {

// A start file that holds commands of the key, with its content as read for the checks.
struct FileToChange {
    std::string Path;
    std::string Content;
    GameKind Kind = GameKind::Older;
};

// `content` without every command that binds or unbinds `key` in the part the game reads, each
// taken out on its own with the ';' that joined it, every other command of its line kept.
std::string WithoutCommandsOfKey(std::string content, std::string_view key, GameKind kind) {
    while (const std::optional<GameCommand> command = BindOfKey(content, key, 0, kind))
        content = WithoutCommand(content, *command);
    return content;
}

// The start files that bind or unbind the key, each once, in the order the game first begins them.
// config.cfg, which the walk reads in pieces only, is read whole once it is known to hold one.
OperationResult FindFilesToChange(FileSystem& files, const std::string& gameFolder,
                                  std::string_view key, std::vector<FileToChange>& found) {
    std::vector<const StartFile*> holding;
    const std::deque<StartFile> started =
        WalkStartFiles(files, gameFolder, [&](const StartFile& file, std::string_view command) {
            if (CommandBindsKey(command, key, file.Kind) &&
                std::find(holding.begin(), holding.end(), &file) == holding.end())
                holding.push_back(&file);
        });
    for (const StartFile& file : started) {
        if (std::find(holding.begin(), holding.end(), &file) == holding.end()) continue;
        // A file that runs before config.cfg and again after it is changed once.
        if (std::any_of(found.begin(), found.end(),
                        [&file](const FileToChange& each) { return each.Path == file.Path; }))
            continue;
        FileToChange change{file.Path, file.Content, file.Kind};
        // A file read in pieces only has no content kept; it is read whole under the lock, as
        // the walk read it, so that it is never met half replaced by another copy.
        if (change.Content.empty()) {
            if (OperationResult failure = WhileFolderLockedForReading(files, file.Path, [&] {
                    return ReadGameFile(files, file.Path, change.Content);
                }))
                return failure;
        }
        found.push_back(std::move(change));
    }
    return std::nullopt;
}

// Every file that the pass changes can be changed now, and the game reads it to its end;
// the first that fails gives the failure, with nothing changed yet.
OperationResult CheckFiles(FileSystem& files, const std::vector<FileToChange>& toChange) {
    for (const FileToChange& file : toChange) {
        if (!GameReadsToEnd(file.Content)) return NotReadableToEnd(file.Path);
        if (FileStatus fault = CheckCanChange(files, file.Path, false)) return FailureOf(*fault);
    }
    return std::nullopt;
}

// Takes the key's commands out of the file as it is now, in one step under its folder's lock:
// another program may have changed it since it was read. A file that has gone has none left.
OperationResult TakeOutCommands(FileSystem& files, const std::string& path, std::string_view key,
                                GameKind kind) {
    return WhileFolderLocked(files, path, [&] {
        return WithFileInMemory(path, [&]() -> OperationResult {
            if (!files.Exists(path)) return std::nullopt;
            std::string current;
            if (OperationResult failure = ReadGameFile(files, path, current)) return failure;
            std::string changed = WithoutCommandsOfKey(current, key, kind);
            if (changed == current) return std::nullopt;
            if (!GameReadsToEnd(current)) return NotReadableToEnd(path);
            if (FileStatus fault = ReplaceFileContent(files, path, changed))
                return FailureOf(*fault);
            return std::nullopt;
        });
    });
}

OperationResult RunPass(const KeyEntry& key, const UserChoices& choices, WindowSide& windows,
                        FileSystem& files) {
    const std::string folder = choices.GameFolder();
    const Language& language = choices.WindowLanguage();
    // The key's name as the game in the folder names it, decided from the folder as it is now.
    const std::string_view name = KeyNameInGame(key, ReadKeyNaming(files, folder));
    // A key that only today's game binds is no key of the older one.
    if (name.empty()) return std::nullopt;
    const std::string_view names[] = {name};
    // What the key does now, read afresh: the files may have changed since the picker read them.
    const KeyBindAtStart bind = BindsAtStart(files, folder, names).front();
    if (!BoundAtStart(bind) && !BoundAtStart(AfterRewrite(bind))) {
        windows.ShowInformation(FillIn(language.Text(TextId::KeyFreed), key.DisplayLabel));
        return std::nullopt;
    }
    // The question names the key by its display label and says what it does as its tool tip does.
    // Its second line says it as the replace question does, with the file of the bind.
    const GameKind game = ReadGameKind(files, folder);
    if (!windows.AskReplace(
            FillIn(language.Text(TextId::FreeKeyQuestion),
                   {key.DisplayLabel, DescribeKeyBind(bind, language, game)}) +
            '\n' + DescribeKeyBindNow(key.DisplayLabel, bind, language, BindFilePlace::From, game)))
        return std::nullopt;
    // The game writes config.cfg anew when it ends, from the binds it holds: a change made
    // while it runs from this folder would be lost.
    if (GameRunsFromFolder(folder)) {
        windows.ShowInformation(std::string(language.Text(TextId::GameRunsWhileFreeing)));
        return std::nullopt;
    }
    std::vector<FileToChange> toChange;
    if (OperationResult failure = FindFilesToChange(files, folder, name, toChange)) return failure;
    if (OperationResult failure = CheckFiles(files, toChange)) return failure;
    for (const FileToChange& file : toChange) {
        if (OperationResult failure = TakeOutCommands(files, file.Path, name, file.Kind))
            return failure;
    }
    windows.ShowInformation(FillIn(language.Text(TextId::KeyFreed), key.DisplayLabel));
    return std::nullopt;
}

}  // namespace

void FreeKey(const KeyEntry& key, const UserChoices& choices, WindowSide& windows,
             FileSystem& files) {
    if (OperationResult failure = RunPass(key, choices, windows, files))
        windows.ShowFailure(FailureBoxText(*failure, choices.WindowLanguage()));
}

void FreeKey(const KeyEntry& key, const UserChoices& choices, WindowSide& windows) {
    SystemFileSystem files;
    FreeKey(key, choices, windows, files);
}

}  // namespace tastenwerk
