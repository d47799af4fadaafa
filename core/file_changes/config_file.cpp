// Reads, rewrites and appends config.cfg.
#include "core/file_changes/config_file.h"

#include "core/file_changes/file_operations.h"
#include "core/file_changes/folder_lock.h"
#include "core/file_changes/line_rule.h"
#include "core/file_changes/nearest_line.h"
#include "core/file_changes/whole_file_read.h"
#include "core/game_text/game_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace tastenwerk {
namespace {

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

// The bytes that taking out the command that begins at byte `at` of `content` removes, when one
// of the game's commands begins there, with its first word.
std::optional<ByteRange> CutOfCommandAt(std::string_view content, std::size_t at) {
    const ByteRange line = GameLineAround(content, at);
    std::optional<ByteRange> cut;
    const auto take = [&](const GameCommand& each, std::string_view bytes) {
        const std::optional<std::size_t> first = FirstWordAt(bytes);
        if (cut || !first || line.Start + each.Start + *first != at) return;
        cut = CommandCut(content, GameCommand{line.Start + each.Start, line.Start + each.End, 0});
    };
    ForEachGameCommand(content.substr(line.Start, line.End - line.Start), take);
    return cut;
}

// What goes after `content` so that a line appended to it begins a line of its own: nothing
// after an LF or in an empty file, an LF after a lone CR (a blank to the game), else CR LF.
std::string_view BreakBeforeAppended(std::string_view content) {
    if (content.empty() || content.back() == '\n') return {};
    if (content.back() == '\r') return "\n";
    return kLineBreak;
}

// The pieces of `bytes` that are left when `cuts` (ascending, none overlapping) are taken out.
std::vector<std::string_view> KeptPieces(std::string_view bytes,
                                         const std::vector<ByteRange>& cuts) {
    std::vector<std::string_view> kept;
    std::size_t from = 0;
    for (const ByteRange& cut : cuts) {
        if (cut.Start > from) kept.push_back(bytes.substr(from, cut.Start - from));
        from = std::max(from, cut.End);
    }
    if (from < bytes.size()) kept.push_back(bytes.substr(from));
    return kept;
}

// What a replacement appends after the kept pieces: the bind line, with the break before it
// that it needs to begin a line of its own, and CR LF; nothing for no bind line.
std::string AppendedTail(const std::vector<std::string_view>& kept, const std::string& bind) {
    if (bind.empty()) return {};
    std::string tail(BreakBeforeAppended(kept.empty() ? std::string_view() : kept.back()));
    tail += bind;
    tail += kLineBreak;
    return tail;
}

// Writes the pieces and then the tail, in writes of at most kPieceSize bytes.
FileStatus WritePieces(FileSystem& files, FileHandle handle,
                       const std::vector<std::string_view>& pieces, std::string_view tail) {
    const auto write = [&](std::string_view bytes) -> FileStatus {
        for (std::size_t at = 0; at < bytes.size(); at += kPieceSize) {
            const std::size_t size = std::min(kPieceSize, bytes.size() - at);
            if (FileStatus fault = files.Write(handle, bytes.data() + at, size)) return fault;
        }
        return std::nullopt;
    };
    for (std::string_view piece : pieces) {
        if (FileStatus fault = write(piece)) return fault;
    }
    return write(tail);
}

// Tells whether content that arrives in pieces is the pieces of `expected` and then `tail`, byte
// for byte.
class SameContent {
public:
    SameContent(std::vector<std::string_view> expected, std::string_view tail)
        : expected_(std::move(expected)) {
        if (!tail.empty()) expected_.push_back(tail);
    }
    void Feed(std::string_view piece) {
        while (same_ && !piece.empty()) {
            if (next_ == expected_.size()) {
                same_ = false;  // more content than expected
                return;
            }
            const std::string_view want = expected_[next_].substr(at_);
            const std::size_t size = std::min(want.size(), piece.size());
            same_ = std::memcmp(piece.data(), want.data(), size) == 0;
            piece.remove_prefix(size);
            at_ += size;
            if (at_ == expected_[next_].size()) {
                ++next_;
                at_ = 0;
            }
        }
    }
    bool Finish() const { return same_ && next_ == expected_.size(); }

private:
    std::vector<std::string_view> expected_;
    std::size_t next_ = 0;  // the piece being compared
    std::size_t at_ = 0;    // how much of it has been
    bool same_ = true;
};

// The failure of a read in pieces, or nothing.
OperationResult ReadFailure(const ReadResult& read, const std::string& path) {
    if (!read.Opened) return CannotOpen(path);
    if (read.TooLarge) return TooLargeToRead(path);
    if (read.Fault) return FailureOf(*read.Fault);
    return std::nullopt;
}

// The new file's failure to begin: a file that cannot even be opened for reading says so first,
// as when it is read before anything is written.
OperationResult BeginFailure(FileSystem& files, const std::string& path, const FileFault& fault) {
    if (!ReadFileStart(files, path, 0).Opened) return CannotOpen(path);
    return FailureOf(fault);
}

// The replacement while the file is still as this pass left it: the loaded bytes without the
// commands it took out, then its own bind line. The file is read in pieces, compared with that,
// and the new file is written from the loaded bytes, so that no copy of the file is held. Sets
// `done` once the file has been replaced; leaves it false when the file differs, or when the
// cut would change a line that an earlier cut changed, which is then made on the file as it is.
OperationResult ReplaceAsLoaded(FileSystem& files, const std::string& path,
                                const ConfigLineStore& lines, std::optional<std::size_t> index,
                                const std::string& bind, ConfigEdits& edits, bool& done) {
    done = false;
    const std::string_view loaded = lines.LoadedBytes();
    std::vector<ByteRange> cuts = edits.Cuts;
    std::optional<ByteRange> cut;
    if (index) {
        cut = CutOfCommandAt(loaded, lines.StartOf(*index));
        if (cut) {
            const ByteRange line = GameLineAround(loaded, cut->Start);
            for (const ByteRange& earlier : cuts)
                if (earlier.Start <= line.End && line.Start < earlier.End) return std::nullopt;
        }
    }
    const std::vector<std::string_view> expected = KeptPieces(loaded, cuts);
    if (cut) {
        cuts.insert(std::upper_bound(
                        cuts.begin(), cuts.end(), *cut,
                        [](const ByteRange& a, const ByteRange& b) { return a.Start < b.Start; }),
                    *cut);
    }
    const std::vector<std::string_view> kept = KeptPieces(loaded, cuts);
    const std::string tail = AppendedTail(kept, bind);
    FileReplacement replacement(files, path);
    if (FileStatus fault = replacement.Begin(false)) return BeginFailure(files, path, *fault);
    SameContent same(expected, edits.Tail);
    const ReadResult read = ReadFileInPieces(
        files, path, [](std::uint64_t) {}, [&same](std::string_view piece) { same.Feed(piece); });
    if (OperationResult failure = ReadFailure(read, path)) {
        static_cast<void>(replacement.Abandon());  // the read's failure is reported
        return failure;
    }
    if (!same.Finish()) {
        if (FileStatus fault = replacement.Abandon()) return FailureOf(*fault);
        return std::nullopt;
    }
    if (FileStatus fault = WritePieces(files, replacement.Handle(), kept, tail)) {
        static_cast<void>(replacement.Abandon());  // the write's failure is reported
        return FailureOf(*fault);
    }
    if (FileStatus fault = replacement.Commit()) return FailureOf(*fault);
    edits.Cuts = std::move(cuts);
    edits.Tail = tail;
    if (cut) ++edits.Taken;
    edits.OwnBindLine = bind;
    done = true;
    return std::nullopt;
}

// The replacement of the file as it is now, changed by another program since it was loaded:
// the lines are found by their text, nearest to where this pass expects them.
OperationResult ReplaceAsItIsNow(FileSystem& files, const std::string& path,
                                 const ConfigLineStore& lines, std::optional<std::size_t> index,
                                 const std::string& bind, ConfigEdits& edits) {
    std::string current;
    if (OperationResult failed = ReadGameFile(files, path, current)) return failed;
    // Another program left the file so that the game no longer reads it to its end: the new bind
    // would never count.
    if (!GameReadsToEnd(current)) return NotReadableToEnd(path);
    std::vector<ByteRange> cuts;
    bool taken = false;
    std::optional<std::size_t> loaded;
    if (index) {
        // The loaded line, moved up by the lines this pass took out above it.
        const auto place = *index - static_cast<std::size_t>(edits.Taken);
        loaded = NearestLine(current, lines[*index], place, LineBreaks::LineRule);
        if (loaded) {
            if (std::optional<ByteRange> cut = CutOfCommandAt(current, *loaded)) {
                cuts.push_back(*cut);
                taken = true;
            }
        }
    }
    // The pass's own bind line stands last unless another program wrote after it.
    if (!edits.OwnBindLine.empty()) {
        const std::optional<std::size_t> own = NearestLine(
            current, edits.OwnBindLine, static_cast<std::size_t>(-1), LineBreaks::LineRule, loaded);
        if (own) {
            if (std::optional<ByteRange> cut = CutOfCommandAt(current, *own)) cuts.push_back(*cut);
        }
    }
    std::sort(cuts.begin(), cuts.end(),
              [](const ByteRange& a, const ByteRange& b) { return a.Start < b.Start; });
    // Two cuts of one line may overlap: they become one.
    std::vector<ByteRange> merged;
    for (const ByteRange& cut : cuts) {
        if (!merged.empty() && cut.Start <= merged.back().End)
            merged.back().End = std::max(merged.back().End, cut.End);
        else
            merged.push_back(cut);
    }
    // The kept bytes, piece by piece, without a second copy of the file.
    const std::vector<std::string_view> kept = KeptPieces(current, merged);
    const std::string tail = AppendedTail(kept, bind);
    const auto write = [&](FileSystem& fs, FileHandle handle) {
        return WritePieces(fs, handle, kept, tail);
    };
    if (FileStatus fault = ReplaceFileContent(files, path, write)) return FailureOf(*fault);
    if (taken) ++edits.Taken;
    edits.OwnBindLine = bind;
    return std::nullopt;
}

}  // namespace

OperationResult ReadConfigFile(FileSystem& files, const std::string& path, ConfigLineStore& lines,
                               std::int32_t& count) {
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
            if (OperationResult failure = ReadFailure(read, path)) return failure;
            // The new bind would stand where the game never reads it.
            if (!readable) return NotReadableToEnd(path);
            const std::size_t lineCount = filler.LineCount();
            filler.FinishInto(lines);
            count = static_cast<std::int32_t>(lineCount);
            return std::nullopt;
        });
    });
}

bool LineBeginsCommand(const ConfigLineStore& lines, std::size_t index) {
    const auto joinedToPrevious = [&lines](std::size_t line) {
        return line > 0 && lines.LoneCrAfter(line - 1);
    };
    if (!joinedToPrevious(index)) return true;
    // The game's line that holds it, from its first loaded line on, joined with the lone CRs.
    std::size_t first = index;
    while (joinedToPrevious(first)) --first;
    std::string text;
    for (std::size_t line = first; line < index; ++line) {
        text += lines[line];
        text += '\r';
    }
    const std::size_t at = text.size();
    text += lines[index];
    bool begins = false;
    ForEachGameCommand(text, [&](const GameCommand& command, std::string_view bytes) {
        const std::optional<std::size_t> word = FirstWordAt(bytes);
        if (word && command.Start + *word == at) begins = true;
    });
    return begins;
}

OperationResult CheckConfigCanChange(FileSystem& files, const std::string& path) {
    if (FileStatus fault = CheckCanChange(files, path, false))
        return BeginFailure(files, path, *fault);
    return std::nullopt;
}

OperationResult ReplaceConfigBind(FileSystem& files, const std::string& path,
                                  const ConfigLineStore& lines, std::int32_t count,
                                  std::int32_t skipLine, const std::string& bindLine,
                                  ConfigEdits& edits) {
    std::optional<std::size_t> index;
    if (skipLine >= 1 && skipLine <= count) index = static_cast<std::size_t>(skipLine - 1);
    return WhileFolderLocked(files, path, [&] {
        return WithFileInMemory(path, [&]() -> OperationResult {
            // Mostly the file is still as this pass left it; should it differ, it is read whole
            // and changed as it is now.
            if (!edits.Diverged) {
                bool done = false;
                if (OperationResult failure =
                        ReplaceAsLoaded(files, path, lines, index, bindLine, edits, done))
                    return failure;
                if (done) return std::nullopt;
                edits.Diverged = true;
            }
            return ReplaceAsItIsNow(files, path, lines, index, bindLine, edits);
        });
    });
}

OperationResult CheckGameReadsFileToEnd(FileSystem& files, const std::string& path) {
    std::string content;
    if (OperationResult failure = WhileFolderLockedForReading(
            files, path, [&] { return ReadGameFile(files, path, content); }))
        return failure;
    if (!GameReadsToEnd(content)) return NotReadableToEnd(path);
    return std::nullopt;
}

OperationResult AppendLineToFile(FileSystem& files, const std::string& path,
                                 const std::string& line) {
    const std::string text = line.empty() ? std::string() : line + std::string(kLineBreak);
    return WhileFolderLocked(files, path, [&]() -> OperationResult {
        if (FileStatus fault = AppendToFile(files, path, text, OpenMode::Append))
            return FailureOf(*fault);
        return std::nullopt;
    });
}

}  // namespace tastenwerk
