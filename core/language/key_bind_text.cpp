// Puts a key's bind into the words of its tool tip.
#include "core/language/key_bind_text.h"

#include "core/language/language.h"
#include "core/script/buy_list.h"
#include "core/script/chat_line.h"
#include "core/script/windows1252.h"

#include <optional>
#include <string_view>

namespace tastenwerk {
namespace {

// What the user sees of an item: its label in the language without the leading number and
// the mark of the items from 1.6 on.
std::string ItemName(const Language& language, std::size_t row) {
    std::string_view label = language.ItemLabels[row];
    const std::size_t blank = label.find(' ');
    if (blank != std::string_view::npos) label.remove_prefix(blank + 1);
    if (label.ends_with(language.LaterItemSuffix))
        label.remove_suffix(language.LaterItemSuffix.size());
    return std::string(label);
}

// "kauft ..." for a buy command as the program writes it, for either game version, with the
// items' names in the language; a row of several items counts as its items.
std::optional<std::string> DescribeBuyCommand(std::string_view command, const Language& language) {
    const std::optional<BuyList> list = ReadBuyCommand(command, RowsOfSeveral::AsTheirItems);
    if (!list) return std::nullopt;
    if (list->Items.empty()) return std::string(language.Text(TextId::BuysNothing));
    std::string items;
    for (std::size_t i = 0; i < list->Items.size(); ++i) {
        if (i != 0) items += ", ";
        items +=
            ItemName(language, static_cast<std::size_t>(list->Items[i] - ItemCatalogue.data()));
    }
    return FillIn(language.Text(TextId::Buys), items);
}

}  // namespace

std::string DescribeKeyBind(const KeyBindAtStart& bind) { return DescribeKeyBind(bind, German()); }

std::string DescribeKeyBind(const KeyBindAtStart& bind, const Language& language) {
    if (!BoundAtStart(bind)) return std::string(language.Text(TextId::NotBound));
    std::string text;
    if (std::optional<std::string> buys = DescribeBuyCommand(bind.Command, language))
        text = std::move(*buys);
    else if (std::optional<ChatLine> chat = ReadChatCommand(bind.Command))
        text =
            FillIn(language.Text(chat->TeamOnly ? TextId::SaysToTeam : TextId::Says), chat->Text);
    else
        text = FillIn(language.Text(TextId::Runs), Windows1252ToUtf8(bind.Command));
    if (bind.File != "config.cfg") text += FillIn(language.Text(TextId::FromFile), bind.File);
    return text;
}

}  // namespace tastenwerk
