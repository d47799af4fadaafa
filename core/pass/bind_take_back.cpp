// Decides what of a key's bind the windows can take back.
#include "core/pass/bind_take_back.h"

namespace tastenwerk {

namespace {

// The number of characters of UTF-8 text: the bytes that begin one.
std::size_t Characters(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xc0) != 0x80) ++count;
    return count;
}

}  // namespace

BindTakeBack TakeBack(const KeyBindAtStart& bind) {
    BindTakeBack back;
    back.Bound = BoundAtStart(bind);
    if (!back.Bound) return back;
    // The slots hold seven items; a longer list would come back cut short.
    if (std::optional<BuyList> list = ReadBuyCommand(bind.Command); list && list->Items.size() <= 7)
        back.Buy = std::move(list);
    // A text longer than the chat field takes would come back cut short as well.
    if (std::optional<ChatLine> chat = ReadChatCommand(bind.Command);
        chat && Characters(chat->Text) <= kLongestChatText)
        back.Chat = std::move(chat);
    return back;
}

BindKind KindOfBind(const KeyBindAtStart& bind) {
    if (!BoundAtStart(bind)) return BindKind::Free;
    if (ReadBuyCommand(bind.Command, RowsOfSeveral::AsTheirItems)) return BindKind::BuyScript;
    if (ReadChatCommand(bind.Command)) return BindKind::ChatLine;
    return BindKind::OtherCommand;
}

}  // namespace tastenwerk
