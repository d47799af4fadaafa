// The files the game runs when it starts, in its order: autoexec.cfg with the files it runs
// (the game's valve.rc runs it first), then config.cfg with every file that its exec lines run,
// then userconfig.cfg at config.cfg's end.
#pragma once

#include "core/game_reading/key_names.h"
#include "core/game_text/game_commands.h"
#include "core/game_text/game_kind.h"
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
    GameKind Kind = GameKind::Older;  // the game that reads it
    // True when today's game runs it line by line, since it does not fit the command buffer;
    // LinesRun is then the text it runs so (see TextRunLineByLine).
    bool LineByLine = false;
    std::string LinesRun;
    // True for userconfig.cfg when an exec line of config.cfg's part runs it, so that it runs at
    // the next start too, not only once the game has written config.cfg anew.
    bool RunByConfig = false;
};

// Whether the game of `kind` runs a file that an exec line names so: it refuses a name that holds
// '\', ':', '~' or "..", begins with '/', or whose extension (what follows the first '.' of its
// last part) is not cfg or rc, in any case for the older game, exactly so for today's game,
// which also refuses a name with more than one '.'.
bool GameRunsExecName(std::string_view name, GameKind kind = GameKind::Older);

// The file below cstrike/ that `exec name` runs, by its name below cstrike/, or nothing when
// there is none or the game refuses the name. Each part of the name is looked up as the game
// does: the exact name first, else the one name in its folder that matches without regard to
// case, when exactly one does.
std::optional<std::string> FindExecFile(FileSystem& files, const std::string& gameFolder,
                                        std::string_view name, GameKind kind = GameKind::Older);

namespace start_files {

// The files of one walk, begun in the order the game begins them; each is read whole and runs
// once in each part of the start. The userconfig part counts apart from config.cfg's own: once
// the game has written config.cfg anew, without its exec lines, a file that they ran still runs
// from userconfig.cfg, after the new bind.
class StartFileReader {
public:
    StartFileReader(FileSystem& files, const std::string& gameFolder, GameKind kind)
        : files_(files), gameFolder_(gameFolder), kind_(kind) {}
    // Reads the file that `exec name` runs in `part` and keeps it at the end of Files; nothing
    // when it is missing, cannot be read or was begun before in this part. userconfig.cfg
    // begun in the config part begins the userconfig part.
    StartFile* Begin(std::string_view name, StartPart part);
    // The same for a file that is not kept whole, as config.cfg, which may be large: its text
    // goes to `lines` a piece at a time, each piece whole lines of the game's (up to a LF or the
    // end of what the game reads of it), and Content stays empty. False when it is not begun.
    bool Stream(std::string_view name, StartPart part,
                const std::function<void(const StartFile&, std::string_view)>& lines);
    // For today's game: the file read whole as Begin reads it when it fits the command buffer
    // alone; else nothing, and it goes to `lines` as Stream sends it, as the lines that the game
    // runs one by one (StartFile::LineByLine).
    StartFile* BeginOrStream(std::string_view name, StartPart part,
                             const std::function<void(const StartFile&, std::string_view)>& lines);

    std::deque<StartFile> Files;

private:
    // The name found for `exec name` when it has not run in this part yet, and the part it runs
    // in.
    std::optional<std::string> FindNew(std::string_view name, StartPart& part);
    // Sends the text of `file` to `lines` a piece at a time; false when it cannot be opened.
    bool StreamInto(const StartFile& file,
                    const std::function<void(const StartFile&, std::string_view)>& lines);

    FileSystem& files_;
    const std::string& gameFolder_;
    GameKind kind_;
    // Files are known by their part and their names in lower case, so that one file spelt two
    // ways still runs once where the system does not tell the spellings apart.
    std::set<std::pair<StartPart, std::string>> seen_;
    bool runByConfig = false;  // what FindNew found last is userconfig.cfg, run from config.cfg
};

// Runs `walk` while cstrike/ is locked for reading; a missing cstrike/ or a lock that cannot be
// had runs nothing, as the game would find no files either.
void WhileStartFilesLocked(FileSystem& files, const std::string& gameFolder,
                           const std::function<void()>& walk);

// The file that an exec command runs, by the name it gives; false for any other command and
// for an exec with other than one word after it, which the game does not run.
inline bool ExecName(std::string_view command, std::string_view& name,
                     GameKind kind = GameKind::Older) {
    // Most commands are no exec, which their first byte tells: 'e', 'E' or a quoted word.
    const char* p = command.data();
    const char* const end = p + command.size();
    while (p != end && SkippedBeforeWord(*p, kind)) ++p;
    if (p == end || (*p != 'e' && *p != 'E' && *p != '"')) return false;
    GameWords words(command, kind);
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
// come back in the order the game begins them. Each file is read as the game in the folder
// reads it (StartFile::Kind). In today's game a file that an exec line runs and that does not
// fit the command buffer beside what is queued (the rest of the files that run it, each as the
// game queues it) runs after what is queued, line by line (StartFile::LineByLine); nothing
// else of the game's own start is taken as queued. `ended(const StartFile&)` learns when a file
// read whole has run to its end, with the files that it runs.
template <typename Command, typename Ended>
std::deque<StartFile> WalkStartFiles(FileSystem& files, const std::string& gameFolder,
                                     Command&& command, Ended&& ended) {
    const GameKind kind = ReadGameKind(files, gameFolder);
    start_files::StartFileReader reader(files, gameFolder, kind);
    struct Running {
        const StartFile* File;
        std::string_view Text;  // what the game reads of it
        std::size_t Next;       // where its next command begins
        std::size_t Queued;     // what of it stands in the command buffer after its exec line
    };
    std::vector<Running> stack;
    // Files run line by line that wait for the files above the stack's first `Below` entries.
    struct Waiting {
        StartFile* File;
        std::size_t Below;
    };
    std::vector<Waiting> waiting;
    const auto push = [&](const StartFile* file) {
        stack.push_back(
            {file, file->LineByLine ? file->LinesRun : TextTheGameReads(file->Content), 0, 0});
    };
    const auto begin = [&](std::string_view name, StartPart part) {
        StartFile* const file = reader.Begin(name, part);
        if (file == nullptr) return;
        if (kind == GameKind::Today) {
            // What is queued above the nearest file run line by line, whose lines are queued
            // one at a time.
            std::size_t below = stack.size();
            while (below > 0 && !stack[below - 1].File->LineByLine) --below;
            std::size_t queued = 0;
            for (std::size_t i = below; i < stack.size(); ++i) queued += stack[i].Queued;
            if (!FitsCommandBuffer(file->Content.size(), queued)) {
                file->LinesRun = TextRunLineByLine(file->Content);
                file->LineByLine = true;
                waiting.push_back({file, below});
                return;
            }
        }
        push(file);
    };
    // Runs the files begun, an exec line's file at that line, to the end of the first begun.
    const auto run = [&] {
        for (;;) {
            // A file run line by line queues one line at a time: the rest of the line that runs
            // a waiting file runs before it, the lines after it only after it.
            const bool due = !waiting.empty() && waiting.back().Below == stack.size();
            const bool lineOpen = !stack.empty() && stack.back().File->LineByLine &&
                                  stack.back().Next != 0 &&
                                  stack.back().Next < stack.back().Text.size() &&
                                  stack.back().Text[stack.back().Next - 1] != '\n';
            if (due && !lineOpen) {
                push(waiting.back().File);
                waiting.pop_back();
                continue;
            }
            if (stack.empty()) return;
            Running& top = stack.back();
            std::string_view exec;
            bool execs = false;
            std::size_t end = 0;
            top.Next = ForEachGameCommand(
                top.Text, top.Next, kind, [&](const GameCommand& each, std::string_view bytes) {
                    command(*top.File, bytes);
                    execs = start_files::ExecName(bytes, exec, kind);
                    end = each.End;
                    return !execs && !(due && end < top.Text.size() && top.Text[end] == '\n');
                });
            if (!execs) {
                if (top.Next < top.Text.size()) continue;  // at the end of the line only
                ended(*top.File);
                stack.pop_back();
                continue;
            }
            // The game queues the file's text between two LFs: after the LF or ';' that ends
            // the exec line, the rest and the closing LF stay.
            top.Queued = end == top.Text.size() ? 0 : top.Text.size() - end;
            begin(exec, top.File->Part);  // may move the stack, so `top` is not used after this
        }
    };
    start_files::WhileStartFilesLocked(files, gameFolder, [&] {
        begin("autoexec.cfg", StartPart::Autoexec);
        run();
        const auto configLines = [&](const StartFile& file, std::string_view lines) {
            ForEachGameCommand(lines, kind, [&](const GameCommand&, std::string_view bytes) {
                command(file, bytes);
                if (std::string_view exec; start_files::ExecName(bytes, exec, kind)) {
                    begin(exec, StartPart::Config);
                    run();
                }
            });
        };
        // Today's game queues the rest of config.cfg before a file that it runs, when it fits
        // the command buffer, so it is then read whole and runs as any other file.
        if (kind == GameKind::Older) {
            reader.Stream("config.cfg", StartPart::Config, configLines);
        } else if (const StartFile* config =
                       reader.BeginOrStream("config.cfg", StartPart::Config, configLines)) {
            push(config);
            run();
        }
        begin("userconfig.cfg", StartPart::UserConfig);
        run();
    });
    return std::move(reader.Files);
}

template <typename Command>
std::deque<StartFile> WalkStartFiles(FileSystem& files, const std::string& gameFolder,
                                     Command&& command) {
    return WalkStartFiles(files, gameFolder, std::forward<Command>(command),
                          [](const StartFile&) {});
}

}  // namespace tastenwerk
