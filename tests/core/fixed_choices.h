// A UserChoices whose values a test sets directly, standing in for the windows' controls.
#pragma once

#include "core/pass/user_choices.h"

#include <array>
#include <string>

namespace tastenwerk::testing {

// Each override hands out a copy of its field as it stands at the time of the call, so a test can
// change a field between two calls and the next one sees it.
struct FixedChoices : UserChoices {
    std::string Folder = "d:\\half-life";
    // All seven slots start with the same prompt; a test overwrites the entries it needs.
    std::array<std::string, 7> Slots{"w\u00e4hle Gegenstand", "w\u00e4hle Gegenstand",
                                     "w\u00e4hle Gegenstand", "w\u00e4hle Gegenstand",
                                     "w\u00e4hle Gegenstand", "w\u00e4hle Gegenstand",
                                     "w\u00e4hle Gegenstand"};
    bool Knife = false;
    bool Silencer = false;
    std::string Label;
    // Passed on unchecked, so a test can also set a number outside the usual range.
    int Mode = 0;
    std::string Chat = "Hallo Leute";
    bool Team = false;

    std::string GameFolder() const override { return Folder; }
    std::array<std::string, 7> SlotTexts() const override { return Slots; }
    bool KnifeSwitch() const override { return Knife; }
    bool FitSilencer() const override { return Silencer; }
    std::string KeyLabel() const override { return Label; }
    int BindMode() const override { return Mode; }
    std::string ChatText() const override { return Chat; }
    bool TeamOnly() const override { return Team; }
};

}  // namespace tastenwerk::testing
