// Resolves the keys' binds over the start files and puts them into words.
#include "core/game_reading/key_binds_at_start.h"

#include "core/game_reading/ascii_case.h"
#include "core/game_reading/game_commands.h"
#include "core/game_reading/game_start_files.h"
#include "core/game_reading/key_names.h"
#include "core/script/buy_list.h"
#include "core/script/chat_line.h"
#include "core/script/key_table.h"
#include "core/script/windows1252.h"

#include <array>
#include <optional>

namespace tastenwerk {
namespace {

// Finds a key by its name as the game compares names, without building a string per bind.
// Keys of the same name (both Shift keys, or ';' and SEMICOLON) share one place, so that a bind
// reaches each of them.
class KeyLookup {
public:
    explicit KeyLookup(std::span<const std::string_view> keys) : placeOf_(keys.size(), -1) {
        single_.fill(-1);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::string_view key = CanonicalKeyName(keys[i]);
            int place = Find(key);
            if (place < 0 && (key.size() == 1 || (!key.empty() && key.size() < kLongest))) {
                place = places_++;
                if (key.size() == 1) {
                    single_[static_cast<unsigned char>(key[0])] = place;
                } else {
                    byLength_[key.size()].push_back({AsciiLowered(key), place});
                }
            }
            placeOf_[i] = place;
        }
    }
    // The place of a name, or -1 for a name that is none of the keys.
    int Find(std::string_view name) const {
        name = CanonicalKeyName(name);
        if (name.size() == 1) return single_[static_cast<unsigned char>(name[0])];
        if (name.size() < 2 || name.size() >= kLongest) return -1;
        for (const auto& [lower, place] : byLength_[name.size()]) {
            std::size_t i = 0;
            while (i < name.size() && AsciiLower(name[i]) == lower[i]) ++i;
            if (i == name.size()) return place;
        }
        return -1;
    }
    // The number of places, one for each name.
    int Places() const { return places_; }
    // The place of keys[key], or -1 for a key whose name no bind can give.
    int PlaceOf(std::size_t key) const { return placeOf_[key]; }

private:
    static constexpr std::size_t kLongest = 32;
    std::array<int, 256> single_{};
    std::array<std::vector<std::pair<std::string, int>>, kLongest> byLength_;
    std::vector<int> placeOf_;
    int places_ = 0;
};

// What the user sees of an item: its label without the leading number and " (ab 1.6)".
std::string ItemName(std::string_view label) {
    const std::size_t blank = label.find(' ');
    if (blank != std::string_view::npos) label.remove_prefix(blank + 1);
    constexpr std::string_view kLater = " (ab 1.6)";
    if (label.ends_with(kLater)) label.remove_suffix(kLater.size());
    return std::string(label);
}

// "kauft ..." for a buy command as the program writes it, for either game version; a row of
// several items counts as its items.
std::optional<std::string> DescribeBuyCommand(std::string_view command) {
    const std::optional<BuyList> list = ReadBuyCommand(command, RowsOfSeveral::AsTheirItems);
    if (!list) return std::nullopt;
    if (list->Items.empty()) return "kauft nichts";
    std::string text = "kauft ";
    for (std::size_t i = 0; i < list->Items.size(); ++i) {
        if (i != 0) text += ", ";
        text += ItemName(list->Items[i]->Label);
    }
    return text;
}

}  // namespace

std::vector<KeyBindAtStart> BindsAtStart(FileSystem& files, const std::string& gameFolder,
                                         std::span<const std::string_view> keys) {
    // What counts of each key while the files run: the file and the words of its bind, kept
    // as copies, since config.cfg is read a piece at a time; a key's copy keeps its room from
    // one bind to the next.
    struct Current {
        const StartFile* File = nullptr;
        std::string Words;
    };
    const KeyLookup lookup(keys);
    std::vector<Current> current(static_cast<std::size_t>(lookup.Places()));
    const std::deque<StartFile> started =
        WalkStartFiles(files, gameFolder, [&](const StartFile& file, std::string_view command) {
            const BindCommand bind = ReadBindCommand(command);
            switch (bind.Action) {
                case BindAction::None:
                    return;
                case BindAction::UnbindAll:
                    for (Current& key : current) key.File = nullptr;
                    return;
                case BindAction::Bind:
                case BindAction::Unbind:
                    if (const int place = lookup.Find(bind.Key); place >= 0) {
                        Current& key = current[static_cast<std::size_t>(place)];
                        key.File = bind.Action == BindAction::Bind ? &file : nullptr;
                        key.Words.assign(bind.Words);
                    }
                    return;
            }
        });
    std::vector<KeyBindAtStart> binds(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const int place = lookup.PlaceOf(i);
        if (place < 0) continue;
        const Current& bound = current[static_cast<std::size_t>(place)];
        if (bound.File == nullptr) continue;
        BindCommand bind;
        bind.Action = BindAction::Bind;
        bind.Words = bound.Words;
        binds[i] = {true, BoundCommandText(bind), bound.File->Name};
    }
    return binds;
}

std::string DescribeKeyBind(const KeyBindAtStart& bind) {
    if (!BoundAtStart(bind)) return "nicht belegt";
    std::string text;
    if (std::optional<std::string> buys = DescribeBuyCommand(bind.Command))
        text = std::move(*buys);
    else if (std::optional<ChatLine> chat = ReadChatCommand(bind.Command))
        text = (chat->TeamOnly ? "sagt dem Team: " : "sagt: ") + chat->Text;
    else
        text = "f\u00fchrt aus: " + Windows1252ToUtf8(bind.Command);
    if (bind.File != "config.cfg") text += " (aus " + bind.File + ")";
    return text;
}

std::vector<KeyBindAtStart> KeyTableBinds(FileSystem& files, const std::string& gameFolder) {
    // The binds are those of the keys as the game in the folder names them.
    const KeyNaming naming = ReadKeyNaming(files, gameFolder);
    std::array<std::string_view, KeyTable.size()> names;
    for (std::size_t i = 0; i < KeyTable.size(); ++i) names[i] = KeyNameInGame(KeyTable[i], naming);
    return BindsAtStart(files, gameFolder, names);
}

bool BoundAtStart(const KeyBindAtStart& bind) { return bind.Bound && !bind.Command.empty(); }

std::vector<std::string> KeyTableBindTexts(FileSystem& files, const std::string& gameFolder) {
    const std::vector<KeyBindAtStart> binds = KeyTableBinds(files, gameFolder);
    std::vector<std::string> texts;
    texts.reserve(binds.size());
    for (const KeyBindAtStart& bind : binds) texts.push_back(DescribeKeyBind(bind));
    return texts;
}

}  // namespace tastenwerk
