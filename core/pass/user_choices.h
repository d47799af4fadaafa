// What the core reads from the windows, at the moment it needs it; all texts are UTF-8.
#pragma once

#include <array>
#include <string>

namespace tastenwerk {

struct Language;

class UserChoices {
public:
    virtual ~UserChoices() = default;
    virtual std::string GameFolder() const = 0;                // as typed
    virtual std::array<std::string, 7> SlotTexts() const = 0;  // slot 1 first
    virtual bool KnifeSwitch() const = 0;
    virtual bool FitSilencer() const = 0;
    virtual std::string KeyLabel() const = 0;
    virtual int BindMode() const = 0;  // 0 buy script, anything else chat line
    virtual std::string ChatText() const = 0;
    virtual bool TeamOnly() const = 0;
    // The language the windows speak, in which the slots' items are named and the core's texts
    // are shown; German unless the windows say otherwise.
    virtual const Language& WindowLanguage() const;
};

}  // namespace tastenwerk
