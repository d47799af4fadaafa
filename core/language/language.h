// The texts the core shows, one table per language, and the choice of the language.
#pragma once

#include "core/language/text_id.h"
#include "core/script/buy_command.h"
#include "core/script/key_table.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tastenwerk {

inline constexpr std::size_t kTextCount = static_cast<std::size_t>(TextId::kCount);

using TextTable = std::array<std::string_view, kTextCount>;

// A table from its texts, each given with its id; naming an id twice does not compile where the
// table is a constant. Ids left out stay empty, which the test of the tables finds.
constexpr TextTable MakeTextTable(
    std::initializer_list<std::pair<TextId, std::string_view>> texts) {
    TextTable table{};
    for (const auto& [id, text] : texts) {
        std::string_view& place = table[static_cast<std::size_t>(id)];
        if (!place.empty()) throw "a text is given twice";
        place = text;
    }
    return table;
}

// One language of the program: its texts, the slots' item labels and the keyboard the key picker
// draws. All texts are UTF-8.
struct Language {
    // The language's code as the first part of a system's language names ("de" of "de-AT").
    std::string_view Code;
    TextTable Texts;
    // The label of each row of ItemCatalogue, in its order; the first character of each keeps
    // its row's knife case (a digit as in German, "a" for all grenades).
    std::array<std::string_view, kCatalogueSize> ItemLabels;
    // What the labels of the items that only 1.6 sells end with; the tool tips leave it out.
    std::string_view LaterItemSuffix;
    // The choosable keys, in the order of the on-screen keyboard.
    std::span<const KeyEntry> Keys;
    // The keys that the keyboard adds for today's game on buttons that are blank otherwise.
    std::span<const KeyEntry> TodaysGameKeys = {};

    std::string_view Text(TextId id) const { return Texts[static_cast<std::size_t>(id)]; }
};

// The languages the program speaks, German first.
std::span<const Language* const> Languages();
const Language& German();
const Language& English();

// The language for the system's UI languages, most wanted first, as names like "de-AT" or
// "de_AT": the language of the first, when the program speaks it; German where the system
// names none (empty, "C" or "POSIX"); English for any other.
const Language& ChooseLanguage(std::span<const std::string> uiLanguages);

// `pattern` with each %1 replaced by the first of `values`, each %2 by the second, and so on up
// to %9; a mark without its value stays as it is.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values);
inline std::string FillIn(std::string_view pattern, std::string_view value) {
    return FillIn(pattern, {value});
}

}  // namespace tastenwerk
