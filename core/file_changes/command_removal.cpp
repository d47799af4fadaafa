// Cuts one command out of a game file's text.
#include "core/file_changes/command_removal.h"

#include <algorithm>
#include <vector>

namespace tastenwerk {
namespace {

bool AllBlank(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) > ' ') return false;
    return true;
}

}  // namespace

ByteRange GameLineAround(std::string_view content, std::size_t at) {
    const std::size_t before = at == 0 ? std::string_view::npos : content.rfind('\n', at - 1);
    const std::size_t start = before == std::string_view::npos ? 0 : before + 1;
    const std::size_t end = std::min(content.find('\n', at), content.size());
    return {start, end};
}

ByteRange CommandCut(std::string_view content, const GameCommand& command) {
    const ByteRange bounds = GameLineAround(content, command.Start);
    std::string_view line = content.substr(bounds.Start, bounds.End - bounds.Start);
    // A CR before the LF belongs to the line's break, which stays as it was.
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::vector<GameCommand> commands;
    ForEachGameCommand(
        line, [&](const GameCommand& each, std::string_view) { commands.push_back(each); });
    std::size_t index = 0;
    while (index + 1 < commands.size() && bounds.Start + commands[index].Start < command.Start)
        ++index;
    // The command goes with the ';' after it, or, as the line's last, with the one before it.
    ByteRange cut{bounds.Start, bounds.Start + line.size()};
    if (index + 1 < commands.size()) {
        cut = {bounds.Start + commands[index].Start, bounds.Start + commands[index + 1].Start};
    } else if (index > 0) {
        cut.Start = bounds.Start + commands[index - 1].End;
    }
    // Nothing but blanks left: the whole line goes, with its break.
    const std::string_view before = line.substr(0, cut.Start - bounds.Start);
    const std::string_view after = line.substr(cut.End - bounds.Start);
    if (AllBlank(before) && AllBlank(after))
        return {bounds.Start, bounds.End < content.size() ? bounds.End + 1 : bounds.End};
    return cut;
}

std::string WithoutCommand(std::string_view content, const GameCommand& command) {
    const ByteRange cut = CommandCut(content, command);
    std::string result(content.substr(0, cut.Start));
    result += content.substr(cut.End);
    return result;
}

}  // namespace tastenwerk
