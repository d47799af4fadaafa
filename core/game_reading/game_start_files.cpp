// Follows the exec lines of the game's start files.
#include "core/game_reading/game_start_files.h"

#include "core/file_changes/file_operations.h"
#include "core/file_changes/folder_lock.h"
#include "core/game_text/ascii_case.h"
#include "core/game_text/game_commands.h"

#include <algorithm>
#include <vector>

namespace tastenwerk {
namespace {

// The parts of a name below cstrike/ that the game runs, without the "." parts.
std::optional<std::vector<std::string>> PartsInside(std::string_view name, GameKind kind) {
    if (!GameRunsExecName(name, kind)) return std::nullopt;
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at <= name.size()) {
        const std::size_t stop = std::min(name.find('/', at), name.size());
        const std::string_view part = name.substr(at, stop - at);
        if (!part.empty() && part != ".") parts.emplace_back(part);
        at = stop + 1;
    }
    if (parts.empty()) return std::nullopt;
    return parts;
}

}  // namespace

bool GameRunsExecName(std::string_view name, GameKind kind) {
    if (name.empty() || name.front() == '/') return false;
    if (kind == GameKind::Today && name.find('.') != name.rfind('.')) return false;
    if (name.find_first_of("\\:~") != std::string_view::npos) return false;
    if (name.find("..") != std::string_view::npos) return false;
    // The extension begins at the first '.' of the last part.
    const std::size_t slash = name.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
    const std::size_t dot = last.find('.');
    if (dot == std::string_view::npos) return false;
    const std::string_view extension = last.substr(dot + 1);
    if (kind == GameKind::Today) return extension == "cfg" || extension == "rc";
    return SameIgnoringCase(extension, "cfg") || SameIgnoringCase(extension, "rc");
}

std::optional<std::string> FindExecFile(FileSystem& files, const std::string& gameFolder,
                                        std::string_view name, GameKind kind) {
    const std::optional<std::vector<std::string>> parts = PartsInside(name, kind);
    if (!parts) return std::nullopt;
    std::string found;  // the folders found so far below cstrike/, each followed by '/'
    std::vector<std::string> names;
    for (const std::string& part : *parts) {
        if (files.ListFolder(GameFilePath(gameFolder, found), names)) return std::nullopt;
        std::string spelt;
        if (std::find(names.begin(), names.end(), part) != names.end()) {
            spelt = part;
        } else {
            const std::string lower = AsciiLowered(part);
            int matches = 0;
            for (const std::string& candidate : names) {
                if (AsciiLowered(candidate) != lower) continue;
                spelt = candidate;
                ++matches;
            }
            if (matches != 1) return std::nullopt;
        }
        found += spelt;
        found += '/';
    }
    found.pop_back();
    if (!files.Exists(GameFilePath(gameFolder, found))) return std::nullopt;
    return found;
}

namespace start_files {

std::optional<std::string> StartFileReader::FindNew(std::string_view name, StartPart& part) {
    std::optional<std::string> found = FindExecFile(files_, gameFolder_, name, kind_);
    if (!found) return std::nullopt;
    std::string lower = AsciiLowered(*found);
    runByConfig = part == StartPart::Config && lower == "userconfig.cfg";
    if (runByConfig) part = StartPart::UserConfig;
    // config.cfg, where the new bind goes, runs in its own part only: an exec line after it
    // that names it again would begin a loop in the game.
    if (lower == "config.cfg" && part == StartPart::Config)
        seen_.emplace(StartPart::UserConfig, lower);
    if (!seen_.emplace(part, std::move(lower)).second) return std::nullopt;
    return found;
}

// A start file as it is begun, without its text run line by line yet.
StartFile NewStartFile(const std::string& name, const std::string& path, std::string content,
                       StartPart part, GameKind kind) {
    StartFile file;
    file.Name = name;
    file.Path = path;
    file.Content = std::move(content);
    file.Part = part;
    file.Kind = kind;
    return file;
}

StartFile* StartFileReader::Begin(std::string_view name, StartPart part) {
    const std::optional<std::string> found = FindNew(name, part);
    if (!found) return nullptr;
    const std::string path = GameFilePath(gameFolder_, *found);
    ReadResult read = ReadWholeFile(files_, path);
    if (!read.Opened || read.TooLarge || read.Fault) return nullptr;
    Files.push_back(NewStartFile(*found, path, std::move(read.Content), part, kind_));
    Files.back().RunByConfig = runByConfig;
    return &Files.back();
}

bool StartFileReader::Stream(std::string_view name, StartPart part,
                             const std::function<void(const StartFile&, std::string_view)>& lines) {
    const std::optional<std::string> found = FindNew(name, part);
    if (!found) return false;
    const std::string path = GameFilePath(gameFolder_, *found);
    Files.push_back(NewStartFile(*found, path, {}, part, kind_));
    if (!StreamInto(Files.back(), lines)) {
        Files.pop_back();  // nothing of it ran
        return false;
    }
    return true;
}

StartFile* StartFileReader::BeginOrStream(
    std::string_view name, StartPart part,
    const std::function<void(const StartFile&, std::string_view)>& lines) {
    const std::optional<std::string> found = FindNew(name, part);
    if (!found) return nullptr;
    const std::string path = GameFilePath(gameFolder_, *found);
    // Its start tells whether it fits: a file shorter than the buffer is all read so.
    ReadResult start = ReadFileStart(files_, path, kGameCommandBuffer);
    if (!start.Opened || start.TooLarge || start.Fault) return nullptr;
    if (FitsCommandBuffer(start.Content.size(), 0)) {
        Files.push_back(NewStartFile(*found, path, std::move(start.Content), part, kind_));
        return &Files.back();
    }
    Files.push_back(NewStartFile(*found, path, {}, part, kind_));
    Files.back().LineByLine = true;
    if (!StreamInto(Files.back(), lines)) Files.pop_back();
    return nullptr;
}

bool StartFileReader::StreamInto(
    const StartFile& file, const std::function<void(const StartFile&, std::string_view)>& lines) {
    // The part of a line that a piece leaves open, completed by the next piece.
    std::string open;
    bool ended = false;  // at a NUL, where the game stops reading
    LineByLineText lineByLine;
    const ReadResult read = ReadFileInPieces(
        files_, file.Path, [](std::uint64_t) {},
        [&](std::string_view piece) {
            if (ended) return;
            const std::string_view read = TextTheGameReads(piece);
            ended = read.size() != piece.size();
            piece = read;
            std::string runs;  // the piece's lines as the game runs it line by line
            if (file.LineByLine) {
                runs = std::move(open);
                open.clear();
                lineByLine.Add(piece, runs);
                piece = runs;
            }
            const std::size_t last = piece.rfind('\n');
            if (last == std::string_view::npos) {
                open += piece;
                return;
            }
            std::size_t whole = 0;  // where the piece's own whole lines begin
            if (!open.empty()) {
                whole = piece.find('\n') + 1;
                open += piece.substr(0, whole);
                lines(file, open);
                open.clear();
            }
            if (last + 1 > whole) lines(file, piece.substr(whole, last + 1 - whole));
            open.assign(piece.substr(last + 1));
        });
    if (!read.Opened) return false;
    if (file.LineByLine) lineByLine.End(open);
    if (!open.empty()) lines(file, open);
    return true;
}

void WhileStartFilesLocked(FileSystem& files, const std::string& gameFolder,
                           const std::function<void()>& walk) {
    // The result is dropped, so a caller learns of a failed lock only by `walk` not having run.
    static_cast<void>(WhileFolderLockedForReading(files, GameFilePath(gameFolder, "config.cfg"),
                                                  [&]() -> OperationResult {
                                                      walk();
                                                      return std::nullopt;
                                                  }));
}

}  // namespace start_files

}  // namespace tastenwerk
