// Everything the core asks of the windows; all texts are UTF-8.
#pragma once

#include <string>

namespace tastenwerk {

class WindowSide {
public:
    virtual ~WindowSide() = default;
    virtual void ShowInformation(const std::string& text) = 0;  // information box
    virtual bool AskReplace(const std::string& question) = 0;   // true only for "&Ja"
    virtual void ShowFailure(
        const std::string& text) = 0;       // error box; finished text, period included
    virtual void ClearFitSilencer() = 0;    // unticks the main window's silencer option
    virtual void ReturnToMainWindow() = 0;  // swap from the key picker to the main window
    // The pass has just read config.cfg below this game folder (as typed).
    virtual void ConfigRead(const std::string& gameFolder) = 0;
};

}  // namespace tastenwerk
