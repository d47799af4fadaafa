// Fills the line store of config.cfg from the pieces of the file.
#include "core/file_changes/config_line_store.h"

#include "core/file_changes/line_rule.h"

#include <utility>

namespace tastenwerk {

void ConfigLineStore::Filler::Feed(std::string_view piece) {
    if (piece.empty()) return;
    const std::size_t from = bytes_.size();
    bytes_.append(piece);
    const char* const begin = bytes_.data();
    const char* const end = begin + bytes_.size();
    const char* p = begin + from;
    if (afterCr_ && *p == '\n') lineStart_ = static_cast<std::size_t>(++p - begin);
    afterCr_ = false;
    while (p != end) {
        const char* stop = LineSplitter::FindBreak(p, end);
        if (stop == end) return;
        lines_.push_back({lineStart_, static_cast<std::size_t>(stop - begin)});
        if (*stop == '\r') {
            if (stop + 1 == end) {
                // Whether an LF completes this break, the next piece tells.
                afterCr_ = true;
                lineStart_ = bytes_.size();
                return;
            }
            if (stop[1] == '\n') ++stop;
        }
        p = stop + 1;
        lineStart_ = static_cast<std::size_t>(p - begin);
    }
}

std::size_t ConfigLineStore::Filler::LineCount() const {
    return lines_.size() + (lineStart_ < bytes_.size() ? 1 : 0);
}

void ConfigLineStore::Filler::FinishInto(ConfigLineStore& store) {
    // A last line without a break.
    if (lineStart_ < bytes_.size()) lines_.push_back({lineStart_, bytes_.size()});
    store.loaded_ = bytes_.size();
    // Entries above the new count keep their text, moved behind the new bytes.
    for (std::size_t n = lines_.size(); n < store.lines_.size(); ++n) {
        const std::string_view kept = store[n];
        const std::size_t start = bytes_.size();
        bytes_.append(kept);
        lines_.push_back({start, bytes_.size()});
    }
    store.bytes_ = std::move(bytes_);
    store.lines_ = std::move(lines_);
    *this = Filler();
}

}  // namespace tastenwerk
