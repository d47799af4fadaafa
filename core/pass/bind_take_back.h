// What the key picker's menu can do with a key's bind at the next game start: take its buy list
// or its chat line back into the windows, and free the key.
#pragma once

#include "core/game_reading/key_binds_at_start.h"
#include "core/script/buy_list.h"
#include "core/script/chat_line.h"

#include <optional>

namespace tastenwerk {

struct BindTakeBack {
    // A buy script whose items all fit the seven slots, in either game version's form.
    std::optional<BuyList> Buy;
    // A say or say_team line short enough for the chat field in its mode, which the game says as
    // one command (no ';' in it).
    std::optional<ChatLine> Chat;
    // The key is bound, so there is something to free.
    bool Bound = false;
};

// The chat text is read as `game` reads it (the older game when not given).
BindTakeBack TakeBack(const KeyBindAtStart& bind, GameKind game = GameKind::Older);

// What a key's bind at the next game start is, as its tool tip reads it: none, a buy command as
// the program writes it (either game version's form), a say or say_team line, any other command.
enum class BindKind { Free, BuyScript, ChatLine, OtherCommand };
BindKind KindOfBind(const KeyBindAtStart& bind, GameKind game = GameKind::Older);

}  // namespace tastenwerk
