// The user's choices as the controls of the main window and the key picker hold them.
#pragma once

#include "core/language/language.h"
#include "core/pass/user_choices.h"

namespace tastenwerk {

// Reads Form1 and Form2 at the moment of each call; keeps nothing itself but the language the
// windows speak.
class WindowChoices final : public UserChoices {
public:
    explicit WindowChoices(const Language& language = German()) : language_(language) {}
    std::string GameFolder() const override;
    std::array<std::string, 7> SlotTexts() const override;
    bool KnifeSwitch() const override;
    bool FitSilencer() const override;
    std::string KeyLabel() const override;
    int BindMode() const override;
    std::string ChatText() const override;
    bool TeamOnly() const override;
    const Language& WindowLanguage() const override { return language_; }

private:
    const Language& language_;
};

}  // namespace tastenwerk
