// Makes a chat command of a chat text, and splits one into its mode and its text as the game's
// console takes it apart.
#include "core/script/chat_line.h"

#include "core/game_text/ascii_case.h"
#include "core/game_text/game_commands.h"
#include "core/script/windows1252.h"

namespace tastenwerk {
namespace {

// The chat text in the bytes that `game` takes, or nothing when it holds a character that the
// game's text lacks.
std::optional<std::string> EncodeChatText(const std::string& text, GameKind game) {
    if (game == GameKind::Older) return Utf8ToWindows1252(text);
    if (!ServerTakesAsUtf8(text)) return std::nullopt;
    return text;
}

// The text without the bytes up to the space before its first word, which today's console
// passes over.
std::string_view FromWordOn(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && static_cast<unsigned char>(text[at]) <= ' ') ++at;
    return text.substr(at);
}

}  // namespace

std::size_t ChatTextBytes(std::string_view text, GameKind game) {
    if (game == GameKind::Today) return text.size();
    std::size_t count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xc0) != 0x80) ++count;
    return count;
}

bool ServerTakesAsUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const auto lead = static_cast<unsigned char>(text[pos++]);
        if (lead < 0x80) continue;
        std::size_t length;
        char32_t c;
        char32_t minimum;
        if (lead >= 0xc0 && lead < 0xe0) {
            length = 1, c = lead & 0x1fu, minimum = 0x80;
        } else if (lead >= 0xe0 && lead < 0xf0) {
            length = 2, c = lead & 0x0fu, minimum = 0x800;
        } else if (lead >= 0xf0 && lead < 0xf8) {
            length = 3, c = lead & 0x07u, minimum = 0x10000;
        } else {
            return false;
        }
        if (text.size() - pos < length) return false;
        for (std::size_t i = 0; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[pos++]);
            if ((next & 0xc0) != 0x80) return false;
            c = (c << 6) | (next & 0x3fu);
        }
        if (c < minimum || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff) ||
            (c >= 0xfdd0 && c <= 0xfdef) || (c & 0xfffe) == 0xfffe)
            return false;
    }
    return true;
}

ChatCommand MakeChatCommand(const std::string& text, bool teamOnly, GameKind game) {
    const std::size_t said = text.find_first_not_of(' ');
    if (said == std::string::npos) return {{}, ChatRefusal::NoText};
    if (text.find_first_of("\";\r\n") != std::string::npos) return {{}, ChatRefusal::BreaksOut};
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return {{}, ChatRefusal::ControlCharacters};
    if (text.compare(said, 2, "//") == 0) return {{}, ChatRefusal::Comment};
    const std::optional<std::string> encoded = EncodeChatText(text, game);
    if (!encoded) return {{}, ChatRefusal::UnknownCharacters};
    // Today's console keeps a byte above 127 where the text begins; the older one passed over it.
    if (game == GameKind::Older &&
        static_cast<unsigned char>((*encoded)[encoded->find_first_not_of(' ')]) > 127)
        return {{}, ChatRefusal::StartsWithSpecial};
    if (encoded->size() > LongestChatText(teamOnly)) return {{}, ChatRefusal::TooLong};
    return {(teamOnly ? "say_team " : "say ") + *encoded, std::nullopt};
}

std::optional<ChatLine> ReadChatCommand(std::string_view command, GameKind game) {
    // Today's console passes over no byte above 127 before a word: one there belongs to the
    // first word, which is then neither say nor say_team.
    if (game == GameKind::Today) {
        const std::string_view first = FromWordOn(command);
        if (!first.empty() && static_cast<unsigned char>(first.front()) > 127) return std::nullopt;
    }
    GameWords words(command);
    std::string_view first;
    if (!words.Next(first)) return std::nullopt;
    const bool team = SameIgnoringCase(first, "say_team");
    if (!team && !SameIgnoringCase(first, "say")) return std::nullopt;
    // The command's text from its second word on is what the game says; nothing, no chat line.
    std::string_view said;
    if (game == GameKind::Today) {
        said = FromWordOn(words.Rest());
        if (said.empty() || said.starts_with("//")) return std::nullopt;
        if (ServerTakesAsUtf8(said)) return ChatLine{std::string(said), team};
        return ChatLine{Windows1252ToUtf8(said), team, true};
    }
    if (!words.AtWord()) return std::nullopt;
    return ChatLine{Windows1252ToUtf8(words.Rest()), team};
}

}  // namespace tastenwerk
