// Decides what of a key's bind the windows can take back.
#include "core/pass/bind_take_back.h"

namespace tastenwerk {

BindTakeBack TakeBack(const KeyBindAtStart& bind, GameKind game) {
    BindTakeBack back;
    back.Bound = BoundAtStart(bind);
    if (!back.Bound) return back;
    // The slots hold seven items; a longer list would come back cut short.
    if (std::optional<BuyList> list = ReadBuyCommand(bind.Command); list && list->Items.size() <= 7)
        back.Buy = std::move(list);
    // A text longer than the chat field takes would come back cut short as well; a ';' in it
    // makes the game run the rest as a command of its own, which the field cannot hold. A text
    // that today's server refuses comes back read as Windows-1252 and is measured as it would be
    // bound again.
    if (std::optional<ChatLine> chat = ReadChatCommand(bind.Command, game);
        chat && chat->Text.find(';') == std::string::npos &&
        ChatTextBytes(chat->Text, game) <= LongestChatText(chat->TeamOnly))
        back.Chat = std::move(chat);
    return back;
}

BindKind KindOfBind(const KeyBindAtStart& bind, GameKind game) {
    if (!BoundAtStart(bind)) return BindKind::Free;
    if (ReadBuyCommand(bind.Command, RowsOfSeveral::AsTheirItems)) return BindKind::BuyScript;
    if (ReadChatCommand(bind.Command, game)) return BindKind::ChatLine;
    return BindKind::OtherCommand;
}

}  // namespace tastenwerk
