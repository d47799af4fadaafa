// What the core asks of the windows: modal message boxes, its two effects on the windows, and
// keeping the game folder of a pass that read config.cfg for the next start.
#pragma once

#include "core/pass/window_side.h"

namespace tastenwerk {

class MessageBoxWindowSide final : public WindowSide {
public:
    void ShowInformation(const std::string& text) override;
    bool AskReplace(const std::string& question) override;
    void ShowFailure(const std::string& text) override;
    void ClearFitSilencer() override;
    void ReturnToMainWindow() override;
    void ConfigRead(const std::string& gameFolder) override;
};

}  // namespace tastenwerk
