// Reads cstrike/liblist.gam and understands its version line.
#include "core/game_reading/game_version.h"

#include "core/file_changes/file_operations.h"
#include "core/file_changes/line_rule.h"
#include "core/game_text/ascii_case.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace tastenwerk {
namespace {

// A liblist.gam is a few hundred bytes; no more than this is read, so that some other, huge
// file in its place cannot fill the memory.
constexpr std::size_t kReadLimit = 64 * 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Version numbers are held at this value, so that a long run of digits cannot overflow.
constexpr unsigned kNumberCap = 1'000'000;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The words of a line: runs of characters other than blanks and double quotes, and texts in
// double quotes (without the quotes; a quote left open runs to the end of the line). A "//" at
// the start of a word begins a comment that ends the line.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    for (;;) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i == line.size() || line.substr(i).starts_with("//")) return words;
        if (line[i] == '"') {
            const std::size_t close = std::min(line.find('"', i + 1), line.size());
            words.push_back(line.substr(i + 1, close - i - 1));
            i = std::min(close + 1, line.size());
        } else {
            const std::size_t start = i;
            while (i < line.size() && !IsBlank(line[i]) && line[i] != '"') ++i;
            words.push_back(line.substr(start, i - start));
        }
    }
}

bool IsVersionKey(std::string_view word) { return SameIgnoringCase(word, "version"); }

// True when the value is numbers joined by single dots, naming 1.6 or a later version: the
// first number above 1, or 1 and a second number of at least 6 ("1" alone is 1.0).
bool IsVersionFrom16(std::string_view value) {
    unsigned major = 0;
    unsigned minor = 0;
    std::size_t i = 0;
    for (int part = 0;; ++part) {
        const std::size_t start = i;
        unsigned number = 0;
        for (; i < value.size() && IsDigit(value[i]); ++i)
            number = std::min(number * 10 + static_cast<unsigned>(value[i] - '0'), kNumberCap);
        if (i == start) return false;  // an empty number, or no digit where one belongs
        if (part == 0) major = number;
        if (part == 1) minor = number;
        if (i == value.size()) break;
        if (value[i] != '.') return false;
        ++i;
    }
    return major > 1 || (major == 1 && minor >= 6);
}

// True when the value is numbers joined by single dots.
bool IsVersionName(std::string_view value) {
    if (value.empty() || value.front() == '.' || value.back() == '.') return false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '.' ? value[i - 1] == '.' : !IsDigit(value[i])) return false;
    }
    return true;
}

}  // namespace

std::string VersionNameOfLiblist(std::string_view content) {
    if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
    for (const std::string& line : SplitLines(content)) {
        const std::vector<std::string_view> words = Words(line);
        if (words.empty() || !IsVersionKey(words.front())) continue;
        if (words.size() == 2 && IsVersionName(words[1])) return std::string(words[1]);
        return {};
    }
    return {};
}

std::string ReadVersionName(FileSystem& files, const std::string& folder) {
    const std::string path = GameFilePath(folder, "liblist.gam");
    if (!files.Exists(path)) return {};
    const ReadResult read = ReadFileStart(files, path, kReadLimit);
    if (!read.Opened || read.Fault) return {};
    return VersionNameOfLiblist(read.Content);
}

GameVersion GameVersionOfLiblist(std::string_view content) {
    if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
    for (const std::string& line : SplitLines(content)) {
        const std::vector<std::string_view> words = Words(line);
        if (words.empty() || !IsVersionKey(words.front())) continue;
        // The first version line decides, also when its value is no version.
        return words.size() == 2 && IsVersionFrom16(words[1]) ? GameVersion::V1_6
                                                              : GameVersion::V1_3;
    }
    return GameVersion::V1_3;
}

GameVersion ReadGameVersion(FileSystem& files, const std::string& folder) {
    const std::string path = GameFilePath(folder, "liblist.gam");
    // Only an existing file is opened, so a folder without one goes on with no extra file call.
    if (!files.Exists(path)) return GameVersion::V1_3;
    const ReadResult read = ReadFileStart(files, path, kReadLimit);
    // A file that cannot be read tells no version; the buy command then walks the numbered
    // menus, as for every earlier version. The pass goes on without a word about it.
    if (!read.Opened || read.Fault) return GameVersion::V1_3;
    return GameVersionOfLiblist(read.Content);
}

}  // namespace tastenwerk
