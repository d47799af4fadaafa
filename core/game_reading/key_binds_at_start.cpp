// Resolves the keys' binds over the start files.
#include "core/game_reading/key_binds_at_start.h"

#include "core/game_reading/game_start_files.h"
#include "core/game_text/ascii_case.h"
#include "core/game_text/game_commands.h"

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

}  // namespace

std::vector<KeyBindAtStart> BindsAtStart(FileSystem& files, const std::string& gameFolder,
                                         std::span<const std::string_view> keys) {
    // What counts of each key while the files run: the file and the words of its bind, kept
    // as copies, since config.cfg is read a piece at a time; a key's copy keeps its room from
    // one bind to the next.
    struct Current {
        const StartFile* File = nullptr;
        std::string Words;
        GameKind Kind = GameKind::Older;
    };
    const KeyLookup lookup(keys);
    std::vector<Current> current(static_cast<std::size_t>(lookup.Places()));
    // What the part after config.cfg's own commands does to the keys, to run again after the
    // binds that a rewritten config.cfg holds.
    struct Change {
        int Place;  // -1 for an unbindall
        Current To;
    };
    std::vector<Change> userconfigPart;
    // Whether that part runs at the next start, from config.cfg's exec line; known at its first
    // command, which is userconfig.cfg's own.
    std::optional<bool> userconfigAtNextStart;
    // Sets a key (or every key, for place -1) the way it keeps its room from one bind to the next.
    const auto apply = [](std::vector<Current>& keys, int place, const StartFile* file,
                          std::string_view words, GameKind kind) {
        if (place < 0) {
            for (Current& key : keys) key.File = nullptr;
            return;
        }
        Current& key = keys[static_cast<std::size_t>(place)];
        key.File = file;
        key.Words.assign(words);
        key.Kind = kind;
    };
    const std::deque<StartFile> started =
        WalkStartFiles(files, gameFolder, [&](const StartFile& file, std::string_view command) {
            const bool later = file.Part == StartPart::UserConfig;
            if (later && !userconfigAtNextStart) userconfigAtNextStart = file.RunByConfig;
            const BindCommand bind = ReadBindCommand(command, file.Kind);
            if (bind.Action == BindAction::None) return;
            int place = -1;
            if (bind.Action != BindAction::UnbindAll) {
                place = lookup.Find(bind.Key);
                if (place < 0) return;
            }
            const StartFile* const bound = bind.Action == BindAction::Bind ? &file : nullptr;
            if (!later || *userconfigAtNextStart)
                apply(current, place, bound, bind.Words, bind.Kind);
            if (later)
                userconfigPart.push_back({place, {bound, std::string(bind.Words), bind.Kind}});
        });
    std::vector<Current> rewritten = current;
    for (const Change& change : userconfigPart)
        apply(rewritten, change.Place, change.To.File, change.To.Words, change.To.Kind);
    const auto result = [](const Current& bound) -> KeyBindAtStart {
        if (bound.File == nullptr) return {};
        BindCommand bind;
        bind.Action = BindAction::Bind;
        bind.Words = bound.Words;
        bind.Kind = bound.Kind;
        return KeyBindAtStart(true, BoundCommandText(bind), bound.File->Name);
    };
    std::vector<KeyBindAtStart> binds(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const int place = lookup.PlaceOf(i);
        if (place < 0) continue;
        const auto at = static_cast<std::size_t>(place);
        binds[i] = result(current[at]);
        const KeyBindAtStart after = result(rewritten[at]);
        if (BoundAtStart(after) != BoundAtStart(binds[i]) ||
            (BoundAtStart(after) && after.Command != binds[i].Command)) {
            binds[i].Differs = true;
            binds[i].BoundAfterRewrite = after.Bound;
            binds[i].CommandAfterRewrite = after.Command;
            binds[i].FileAfterRewrite = after.File;
        }
    }
    return binds;
}

KeyBindAtStart AfterRewrite(const KeyBindAtStart& bind) {
    if (!bind.Differs) return bind;
    return KeyBindAtStart(bind.BoundAfterRewrite, bind.CommandAfterRewrite, bind.FileAfterRewrite);
}

bool BoundAtStart(const KeyBindAtStart& bind) { return bind.Bound && !bind.Command.empty(); }

}  // namespace tastenwerk
