// What the core asks of the windows: modal message boxes and its two effects on the windows.
#pragma once

#include "core/window_side.h"

namespace tastenwerk {

class MessageBoxWindowSide final : public WindowSide {
public:
    void ShowInformation(const std::string& text) override;
    bool AskReplace(const std::string& question) override;
    void ShowFailure(const std::string& text) override;
    void ClearFitSilencer() override;
    void ReturnToMainWindow() override;
};

}  // namespace tastenwerk
