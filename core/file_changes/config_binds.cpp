// Reads, rewrites and appends config.cfg.
#include "core/file_changes/config_binds.h"

#include "core/file_changes/alias_block.h"
#include "core/file_changes/file_operations.h"
#include "core/file_changes/folder_lock.h"
#include "core/file_changes/line_removal.h"
#include "core/file_changes/line_rule.h"
#include "core/file_changes/whole_file_read.h"
#include "core/game_reading/game_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace tastenwerk {
namespace {

constexpr std::string_view kThanks = "War mir ein Vergn\u00fcgen!";

std::string ConfigPath(const UserChoices& choices) {
    return GameFilePath(choices.GameFolder(), "config.cfg");
}

// How many lines a file of `size` bytes is likely to hold, judged from its first piece, with
// some room to spare: reserving them at once keeps the store from being moved while it grows.
// Room that is never used costs address space only. Never more than `size` (each line takes a
// byte at least), nor more than `most`, the most lines a load can count.
std::size_t ExpectedLineCount(std::size_t piecesLines, std::size_t pieceBytes, std::uint64_t size,
                              std::size_t most) {
    if (pieceBytes == 0 || size <= pieceBytes) return piecesLines;
    const double perByte = static_cast<double>(piecesLines) / static_cast<double>(pieceBytes);
    const double expected = std::ceil(perByte * static_cast<double>(size) * 1.25) + 1;
    return static_cast<std::size_t>(
        std::min({expected, static_cast<double>(size), static_cast<double>(most)}));
}

// Collects lines, each ending with CR LF, and writes them in pieces of about kPieceSize bytes.
// A line too long for a piece is written on its own.
class PieceWriter {
public:
    PieceWriter(FileSystem& files, FileHandle handle)
        : files_(files), handle_(handle), piece_(new char[kPieceSize]) {}
    void Add(std::string_view line) {
        if (fault_) return;
        const std::size_t size = line.size() + kLineBreak.size();
        if (used_ + size > kPieceSize) {
            WritePiece();
            if (size > kPieceSize) {
                if (!fault_) fault_ = files_.Write(handle_, line.data(), line.size());
                if (!fault_) fault_ = files_.Write(handle_, kLineBreak.data(), kLineBreak.size());
                wrote_ = true;
                return;
            }
        }
        char* at = piece_.get() + used_;
        std::memcpy(at, line.data(), line.size());
        std::memcpy(at + line.size(), kLineBreak.data(), kLineBreak.size());
        used_ += size;
    }
    // Writes what is left; the first failure of all the writes.
    FileStatus Finish() {
        if (!fault_ && (used_ != 0 || !wrote_)) WritePiece();
        return fault_;
    }

private:
    void WritePiece() {
        if (!fault_) fault_ = files_.Write(handle_, piece_.get(), used_);
        wrote_ = true;
        used_ = 0;
    }

    FileSystem& files_;
    FileHandle handle_;
    std::unique_ptr<char[]> piece_;
    std::size_t used_ = 0;
    FileStatus fault_;
    bool wrote_ = false;
};

// Writes the lines of `content` that are not in `removed` (ascending line numbers, counted
// from 0), then `last` unless it is empty.
FileStatus WriteLinesWithout(FileSystem& files, FileHandle handle, std::string_view content,
                             const std::vector<std::size_t>& removed, std::string_view last) {
    PieceWriter writer(files, handle);
    std::size_t n = 0;
    auto next = removed.begin();
    LineSplitter splitter;
    const auto take = [&](std::string_view line) {
        if (next != removed.end() && *next == n)
            ++next;
        else
            writer.Add(line);
        ++n;
    };
    splitter.Feed(content, take);
    splitter.Finish(take);
    if (!last.empty()) writer.Add(last);
    return writer.Finish();
}

// The lines of config.cfg as this pass left it, when nobody else has changed it since: the
// loaded lines without those the pass took out, then the pass's own bind line.
class LinesAsLeft {
public:
    LinesAsLeft(const ProgramState& state, const ConfigEdits& edits)
        : state_(state), edits_(edits) {}
    // The next line; false when there is none left.
    bool Next(std::string_view& line) {
        const auto count = static_cast<std::size_t>(std::max(state_.ConfigLineCount, 0));
        while (loaded_ < count) {
            if (taken_ < edits_.TakenLines.size() && edits_.TakenLines[taken_] == loaded_) {
                ++taken_;
                ++loaded_;
                continue;
            }
            last_ = loaded_;
            line = state_.ConfigLines[loaded_++];
            return true;
        }
        if (ownDone_ || edits_.OwnBindLine.empty()) return false;
        ownDone_ = true;
        last_ = kOwn;
        line = edits_.OwnBindLine;
        return true;
    }
    // The index into ConfigLines of the line Next gave last; kOwn for the own bind line.
    std::size_t Last() const { return last_; }
    static constexpr std::size_t kOwn = static_cast<std::size_t>(-1);

private:
    const ProgramState& state_;
    const ConfigEdits& edits_;
    std::size_t loaded_ = 0;
    std::size_t taken_ = 0;
    std::size_t last_ = kOwn;
    bool ownDone_ = false;
};

}  // namespace

bool LineHasBindFor(std::string_view line, std::string_view key) {
    // The prefix `bind "` + key + `"`, compared in its three parts so that no string is built
    // for each line checked.
    constexpr std::string_view kBind = "bind \"";
    if (line.size() <= kBind.size() + key.size() || !line.starts_with(kBind)) return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (line[kBind.size() + i] != key[i]) return false;
    }
    return line[kBind.size() + key.size()] == '"';
}

std::string BindLine(std::string_view key, std::string_view command) {
    std::string line = "bind \"";
    line += key;
    line += "\" \"";
    line += command;
    line += '"';
    return line;
}

OperationResult LoadConfigLines(ProgramState& state, const UserChoices& choices,
                                FileSystem& files) {
    const std::string path = ConfigPath(choices);
    return WhileFolderLockedForReading(files, path, [&] {
        return WithFileInMemory(path, [&]() -> OperationResult {
            // The pieces go straight into the store's one buffer, cut into lines on the way;
            // the store takes them once the whole file has been read.
            ConfigLineStore::Filler filler;
            std::uint64_t size = 0;
            bool first = true;
            bool readable = true;  // by the game, to the end
            const ReadResult read = ReadFileInPieces(
                files, path,
                [&](std::uint64_t bytes) {
                    size = bytes;
                    filler.ReserveBytes(
                        static_cast<std::size_t>(std::min<std::uint64_t>(bytes, SIZE_MAX)));
                },
                [&](std::string_view piece) {
                    // A byte order mark is whole in the first piece, which is a file's first
                    // 120 KiB or all of it.
                    readable = readable &&
                               (first ? GameReadsToEnd(piece)
                                      : std::memchr(piece.data(), '\0', piece.size()) == nullptr);
                    filler.Feed(piece);
                    if (first) {
                        first = false;
                        filler.ReserveLines(ExpectedLineCount(
                            filler.LineCount(), piece.size(), size,
                            static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())));
                    }
                });
            if (!read.Opened) return CannotOpen(path);
            if (read.TooLarge) return TooLargeToRead(path);
            if (read.Fault) return FailureOf(*read.Fault);
            // The new bind would stand where the game never reads it.
            if (!readable) return NotReadableToEnd(path);
            const std::size_t count = filler.LineCount();
            filler.FinishInto(state.ConfigLines);
            state.ConfigLineCount = static_cast<std::int32_t>(count);
            return std::nullopt;
        });
    });
}

OperationResult ReplaceBindLine(ProgramState& state, ConfigEdits& edits, const UserChoices& choices,
                                FileSystem& files, WindowSide& windows) {
    const std::string path = ConfigPath(choices);
    // The aliases first, once config.cfg has shown that it can be changed: should the bind line
    // fail after them all the same, they do no harm alone. A file that cannot be read says so
    // first, as when it is read before anything is written.
    if (FileStatus fault = CheckCanChange(files, path, false)) {
        if (!ReadFileStart(files, path, 0).Opened) return CannotOpen(path);
        return FailureOf(*fault);
    }
    if (OperationResult failure = WriteAliasBlock(state, choices, files)) return failure;
    const std::string bind =
        state.Command.empty() ? std::string() : BindLine(state.BoundKey, state.Command);
    const bool skips = state.SkipLine >= 1 && state.SkipLine <= state.ConfigLineCount;
    const std::size_t skipped = skips ? static_cast<std::size_t>(state.SkipLine - 1) : 0;
    const auto noteTaken = [&] {
        ++edits.Taken;
        edits.TakenLines.insert(
            std::upper_bound(edits.TakenLines.begin(), edits.TakenLines.end(), skipped), skipped);
    };
    OperationResult failure = WhileFolderLocked(files, path, [&] {
        return WithFileInMemory(path, [&]() -> OperationResult {
            // Mostly the file is still as this pass left it. It is read in pieces and compared
            // with the lines as this pass left it, and while they match, the new file is written
            // from the loaded lines: no copy of the file is in memory, and each line is looked at
            // once. Should it differ, the new file is given up.
            FileReplacement replacement(files, path);
            if (FileStatus fault = replacement.Begin(false)) {
                // A file that cannot be read says so first, as when it is read before anything
                // is written.
                if (!ReadFileStart(files, path, 0).Opened) return CannotOpen(path);
                return FailureOf(*fault);
            }
            PieceWriter writer(files, replacement.Handle());
            LinesAsLeft asLeft(state, edits);
            std::size_t kept = 0;
            LinesMatch unchanged([&asLeft](std::string_view& line) { return asLeft.Next(line); },
                                 [&](std::string_view line) {
                                     const std::size_t n = asLeft.Last();
                                     if (n == LinesAsLeft::kOwn || (skips && n == skipped)) return;
                                     writer.Add(line);
                                     ++kept;
                                 });
            const ReadResult read = ReadFileInPieces(
                files, path, [](std::uint64_t) {},
                [&unchanged](std::string_view piece) { unchanged.Feed(piece); });
            if (!read.Opened || read.TooLarge || read.Fault) {
                static_cast<void>(replacement.Abandon());  // the read's failure is reported
                if (!read.Opened) return CannotOpen(path);
                if (read.TooLarge) return TooLargeToRead(path);
                return FailureOf(*read.Fault);
            }
            if (unchanged.Finish()) {
                if (!bind.empty()) writer.Add(bind);
                if (FileStatus fault = writer.Finish()) {
                    static_cast<void>(replacement.Abandon());  // the write's fault is reported
                    return FailureOf(*fault);
                }
                if (FileStatus fault = replacement.Commit()) return FailureOf(*fault);
                if (skips) noteTaken();
                edits.OwnBindLine = bind;
                edits.OwnBindPlace = kept;
                return std::nullopt;
            }
            if (FileStatus fault = replacement.Abandon()) return FailureOf(*fault);

            // Another program changed the file: the lines are found in it by their text.
            std::string current;
            if (OperationResult failed = ReadGameFile(files, path, current)) return failed;
            // Where the lines are when nobody else changed the file: the loaded line moved up by
            // the lines this pass took out above it, the own bind line last.
            std::vector<LineToRemove> out;
            if (skips)
                out.push_back({state.ConfigLines[skipped],
                               static_cast<std::size_t>(state.SkipLine - 1 - edits.Taken)});
            if (!edits.OwnBindLine.empty()) out.push_back({edits.OwnBindLine, edits.OwnBindPlace});
            // The new file is written from the content read, without a second copy of it.
            const LinesChosen chosen = ChooseLinesToRemove(current, out);
            const auto write = [&](FileSystem& fs, FileHandle handle) {
                return WriteLinesWithout(fs, handle, current, chosen.Removed, bind);
            };
            if (FileStatus fault = ReplaceFileContent(files, path, write)) return FailureOf(*fault);
            if (skips && chosen.Found[0]) noteTaken();
            edits.OwnBindLine = bind;
            edits.OwnBindPlace = chosen.LineCount - chosen.Removed.size();
            return std::nullopt;
        });
    });
    if (failure) return failure;
    windows.ShowInformation(std::string(kThanks));
    return std::nullopt;
}

OperationResult AppendBindLine(ProgramState& state, const UserChoices& choices, FileSystem& files,
                               WindowSide& windows) {
    std::string line;
    if (!state.Command.empty())
        line = BindLine(state.BoundKey, state.Command) + std::string(kLineBreak);
    const std::string path = ConfigPath(choices);
    // The aliases first, once config.cfg has shown that it can be changed: should the bind line
    // fail after them all the same, they do no harm alone.
    if (FileStatus fault = CheckCanChange(files, path, false)) return FailureOf(*fault);
    if (OperationResult failure = WriteAliasBlock(state, choices, files)) return failure;
    OperationResult failure = WhileFolderLocked(files, path, [&]() -> OperationResult {
        if (FileStatus fault = AppendToFile(files, path, line, OpenMode::Append))
            return FailureOf(*fault);
        return std::nullopt;
    });
    if (failure) return failure;
    windows.ShowInformation(std::string(kThanks));
    return std::nullopt;
}

}  // namespace tastenwerk
