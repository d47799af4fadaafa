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

// What a bound command does, as the words of a text take it: the kind, and the items' names in
// the language, the said text or the command itself.
struct BindWords {
    enum Kind { BuysNothing, Buys, Says, SaysToTeam, SaysToNobody, Runs } Kind;
    std::string Detail;
};

// A buy command as the program writes it, for either game version, with the items' names in the
// language (a row of several items counts as its items); a say or say_team line, read as `game`
// reads it; any other command.
BindWords WordsOfCommand(std::string_view command, const Language& language, GameKind game) {
    if (const std::optional<BuyList> list = ReadBuyCommand(command, RowsOfSeveral::AsTheirItems)) {
        if (list->Items.empty()) return {BindWords::BuysNothing, {}};
        std::string items;
        for (std::size_t i = 0; i < list->Items.size(); ++i) {
            if (i != 0) items += ", ";
            items +=
                ItemName(language, static_cast<std::size_t>(list->Items[i] - ItemCatalogue.data()));
        }
        return {BindWords::Buys, std::move(items)};
    }
    if (std::optional<ChatLine> chat = ReadChatCommand(command, game)) {
        const auto kind = chat->SaidToNobody ? BindWords::SaysToNobody
                          : chat->TeamOnly   ? BindWords::SaysToTeam
                                             : BindWords::Says;
        return {kind, std::move(chat->Text)};
    }
    // Today's game takes its text as UTF-8 where it is that.
    if (game == GameKind::Today && ServerTakesAsUtf8(command))
        return {BindWords::Runs, std::string(command)};
    return {BindWords::Runs, Windows1252ToUtf8(command)};
}

// The words for one start's bind.
std::string DescribeOneStart(const KeyBindAtStart& bind, const Language& language, GameKind game) {
    if (!BoundAtStart(bind)) return std::string(language.Text(TextId::NotBound));
    static constexpr TextId kTexts[] = {TextId::BuysNothing, TextId::Buys,         TextId::Says,
                                        TextId::SaysToTeam,  TextId::SaysToNobody, TextId::Runs};
    const BindWords words = WordsOfCommand(bind.Command, language, game);
    std::string text = FillIn(language.Text(kTexts[words.Kind]), words.Detail);
    if (bind.File != "config.cfg") text += FillIn(language.Text(TextId::FromFile), bind.File);
    return text;
}

}  // namespace

std::string DescribeKeyBind(const KeyBindAtStart& bind) { return DescribeKeyBind(bind, German()); }

std::string DescribeKeyBind(const KeyBindAtStart& bind, const Language& language, GameKind game) {
    const std::string next = DescribeOneStart(bind, language, game);
    if (!bind.Differs) return next;
    return FillIn(language.Text(TextId::AfterRewrite),
                  {next, DescribeOneStart(AfterRewrite(bind), language, game)});
}

std::string DescribeKeyBindNow(std::string_view keyLabel, const KeyBindAtStart& bind,
                               const Language& language, BindFilePlace place, GameKind game) {
    if (!BoundAtStart(bind)) return FillIn(language.Text(TextId::NowNotBound), keyLabel);
    static constexpr TextId kTexts[] = {TextId::NowBuysNothing,  TextId::NowBuys,
                                        TextId::NowSays,         TextId::NowSaysToTeam,
                                        TextId::NowSaysToNobody, TextId::NowRuns};
    const BindWords words = WordsOfCommand(bind.Command, language, game);
    std::string text = FillIn(language.Text(kTexts[words.Kind]), {keyLabel, words.Detail});
    text += FillIn(language.Text(place == BindFilePlace::From ? TextId::FromFile : TextId::InFile),
                   bind.File);
    return text;
}

}  // namespace tastenwerk
