// The line store of config.cfg: the lines of the file as last loaded, kept in one piece of
// memory, the file's bytes as read and where each line lies in them, rather than one string a
// line. A first load then costs about what reading the file costs, and no more allocations
// than a few.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tastenwerk {

class ConfigLineStore {
    struct Bounds {
        std::size_t Start = 0;
        std::size_t End = 0;
    };

public:
    // Entry n, counted from 0: line n + 1 of the file, without its break.
    std::string_view operator[](std::size_t n) const {
        const Bounds line = lines_[n];
        return std::string_view(bytes_.data() + line.Start, line.End - line.Start);
    }
    // How many entries the store holds: the most lines of any load so far.
    std::size_t size() const { return lines_.size(); }
    // The bytes of the file as the last load read them, breaks included, and where entry n of
    // that load begins in them.
    std::string_view LoadedBytes() const { return std::string_view(bytes_).substr(0, loaded_); }
    std::size_t StartOf(std::size_t n) const { return lines_[n].Start; }
    // Whether the break after entry n is a lone CR, which the game takes for a blank; for an
    // entry of the last load that another line of it follows.
    bool LoneCrAfter(std::size_t n) const {
        const std::size_t end = lines_[n].End;
        return bytes_[end] == '\r' && lines_[n + 1].Start == end + 1;
    }

    // Fills a store a piece of the file at a time, cut into lines by the line rule, also where a
    // piece ends inside a line or between the CR and the LF of one break.
    class Filler {
    public:
        // Room for a file of `bytes` bytes and for `lines` lines, made at once rather than as
        // the pieces come.
        void ReserveBytes(std::size_t bytes) { bytes_.reserve(bytes); }
        void ReserveLines(std::size_t lines) { lines_.reserve(lines); }
        void Feed(std::string_view piece);
        // The lines filled so far, the last one without a break included.
        std::size_t LineCount() const;
        // Puts the lines into `store` as its first entries. Entries of the store beyond them
        // keep what an earlier, longer load left there.
        void FinishInto(ConfigLineStore& store);

    private:
        std::string bytes_;
        std::vector<Bounds> lines_;
        std::size_t lineStart_ = 0;  // where the line not yet ended begins
        bool afterCr_ = false;       // the bytes so far end with a CR
    };

private:
    std::string bytes_;
    std::vector<Bounds> lines_;
    std::size_t loaded_ = 0;  // the bytes of the last load, at the start of bytes_
};

}  // namespace tastenwerk
