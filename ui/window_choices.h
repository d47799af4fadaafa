// The user's choices as the controls of the main window and the key picker hold them.
#pragma once

#include "core/pass/user_choices.h"

namespace tastenwerk {

// Reads Form1 and Form2 at the moment of each call; keeps nothing itself.
class WindowChoices final : public UserChoices {
public:
    std::string GameFolder() const override;
    std::array<std::string, 7> SlotTexts() const override;
    bool KnifeSwitch() const override;
    bool FitSilencer() const override;
    std::string KeyLabel() const override;
    int BindMode() const override;
    std::string ChatText() const override;
    bool TeamOnly() const override;
};

}  // namespace tastenwerk
