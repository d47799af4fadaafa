// The files the game runs when it starts, in its order: autoexec.cfg with the files it runs
// (the game's valve.rc runs it first), then config.cfg with every file that its exec lines run,
// then userconfig.cfg at config.cfg's end.
#pragma once

#include "core/game_text/game_commands.h"
#include "core/system/file_system.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tastenwerk {

// The parts of the game's start, each with files of its own: the part before config.cfg,
// config.cfg's own, and the part after config.cfg's own commands: only what runs there comes after
// a bind at config.cfg's end, also once the game has written config.cfg anew (it ends it with exec
// userconfig.cfg and drops every other exec line).
enum class StartPart {
    Autoexec,    // autoexec.cfg and the files it runs, before config.cfg
    Config,      // config.cfg and the files that its exec lines run
    UserConfig,  // userconfig.cfg, wherever config.cfg runs it, and the files it runs
};

struct StartFile {
    std::string Name;     // below cstrike/, '/' between folders, spelt as in its folder
    std::string Path;     // the whole path
    std::string Content;  // all its bytes as read; none for config.cfg, read in pieces only
    StartPart Part = StartPart::Config;
};

// Whether the game runs a file that an exec line names so: it refuses a name that holds '\',
// ':', '~' or "..", begins with '/', or whose extension (what follows the first '.' of its last
// part) is not cfg or rc in any case.
bool GameRunsExecName(std::string_view name);

// The file below cstrike/ that `exec name` runs, by its name below cstrike/, or nothing when
// there is none or the game refuses the name. Each part of the name is looked up as the game
// does: the exact name first, else the one name in its folder that matches without regard to
// case, when exactly one does.
std::optional<std::string> FindExecFile(FileSystem& files, const std::string& gameFolder,
                                        std::string_view name);

namespace start_files {

// The files of one walk, begun in the order the game begins them; each is read whole and runs
// once in each part of the start. The userconfig part counts apart from config.cfg's own: once
// the game has written config.cfg anew, without its exec lines, a file that they ran still runs
// from userconfig.cfg, after the new bind.
class StartFileReader {
public:
    StartFileReader(FileSystem& files, const std::string& gameFolder)
        : files_(files), gameFolder_(gameFolder) {}
    // Reads the file that `exec name` runs in `part` and keeps it at the end of Files; nothing
    // when it is missing, cannot be read or was begun before in this part. userconfig.cfg
    // begun in the config part begins the userconfig part.
    const StartFile* Begin(std::string_view name, StartPart part);
    // The same for a file that is not kept whole, as config.cfg, which may be large: its text
    // goes to `lines` a piece at a time, each piece whole lines of the game's (up to a LF or the
    // end of what the game reads of it), and Content stays empty. False when it is not begun.
    bool Stream(std::string_view name, StartPart part,
                const std::function<void(const StartFile&, std::string_view)>& lines);

    std::deque<StartFile> Files;

private:
    // The name found for `exec name` when it has not run in this part yet, and the part it runs
    // in.
    std::optional<std::string> FindNew(std::string_view name, StartPart& part);

    FileSystem& files_;
    const std::string& gameFolder_;
    // Files are known by their part and their names in lower case, so that one file spelt two
    // ways still runs once where the system does not tell the spellings apart.
    std::set<std::pair<StartPart, std::string>> seen_;
};

// Runs `walk` while cstrike/ is locked for reading; a missing cstrike/ or a lock that cannot be
// had runs nothing, as the game would find no files either.
void WhileStartFilesLocked(FileSystem& files, const std::string& gameFolder,
                           const std::function<void()>& walk);

// The file that an exec command runs, by the name it gives; false for any other command and
// for an exec with other than one word after it, which the game does not run.
inline bool ExecName(std::string_view command, std::string_view& name) {
    // Most commands are no exec, which their first byte tells: 'e', 'E' or a quoted word.
    const char* p = command.data();
    const char* const end = p + command.size();
    while (p != end && SkippedBeforeWord(*p)) ++p;
    if (p == end || (*p != 'e' && *p != 'E' && *p != '"')) return false;
    GameWords words(command);
    std::string_view word, more;
    if (!words.Next(word) || !SameIgnoringCase(word, "exec")) return false;
    return words.Next(name) && !words.Next(more);
}

}  // namespace start_files

// Reads the start files under the lock of cstrike/ and hands each of their commands to
// `command(const StartFile& file, std::string_view command)` in the order the game runs them
// (the command's bytes are valid only during the call, config.cfg being read in pieces):
// autoexec.cfg first, then config.cfg, then userconfig.cfg. A file that an exec line names runs
// at that line, and every file runs once in each part of the start, so that a loop of exec lines
// ends. A file that is missing or cannot be read is left out, as the game leaves it. The files
// come back in the order the game begins them.
template <typename Command>
std::deque<StartFile> WalkStartFiles(FileSystem& files, const std::string& gameFolder,
                                     Command&& command) {
    start_files::StartFileReader reader(files, gameFolder);
    struct Running {
        const StartFile* File;
        std::string_view Text;  // what the game reads of it
        std::size_t Next;       // where its next command begins
    };
    std::vector<Running> stack;
    const auto begin = [&](std::string_view name, StartPart part) {
        if (const StartFile* file = reader.Begin(name, part))
            stack.push_back({file, TextTheGameReads(file->Content), 0});
    };
    // Runs the files begun, an exec line's file at that line, to the end of the first begun.
    const auto run = [&] {
        while (!stack.empty()) {
            Running& top = stack.back();
            std::string_view exec;
            bool execs = false;
            top.Next = ForEachGameCommand(top.Text, top.Next,
                                          [&](const GameCommand&, std::string_view bytes) {
                                              command(*top.File, bytes);
                                              execs = start_files::ExecName(bytes, exec);
                                              return !execs;
                                          });
            if (!execs) {
                stack.pop_back();
                continue;
            }
            begin(exec, top.File->Part);  // may move the stack, so `top` is not used after this
        }
    };
    start_files::WhileStartFilesLocked(files, gameFolder, [&] {
        begin("autoexec.cfg", StartPart::Autoexec);
        run();
        reader.Stream(
            "config.cfg", StartPart::Config, [&](const StartFile& file, std::string_view lines) {
                ForEachGameCommand(lines, [&](const GameCommand&, std::string_view bytes) {
                    command(file, bytes);
                    if (std::string_view exec; start_files::ExecName(bytes, exec)) {
                        begin(exec, StartPart::Config);
                        run();
                    }
                });
            });
        begin("userconfig.cfg", StartPart::UserConfig);
        run();
    });
    return std::move(reader.Files);
}

}  // namespace tastenwerk
