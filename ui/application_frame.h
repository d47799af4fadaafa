// Start-up, the one state of a run, placing and swapping the three windows, ending the program.
#pragma once

#include "core/pass/program_state.h"
#include "ui/language_choice.h"
#include "ui/message_box_window_side.h"
#include "ui/shell_calls.h"
#include "ui/window_choices.h"

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace tastenwerk {

// The taskbar name and the caption of the information and error boxes.
extern const QString ApplicationTitle;

// Places a window at the middle of the primary screen by its outer size: each half is truncated
// on its own, and a negative place for a window larger than the screen is kept.
void CentreOnScreen(QWidget& window);

// Hides `from`, shows `to`, and then centres `to` when asked to.
void SwapWindows(QWidget& from, QWidget& to, bool centre);

// Asks the application to end once the running handler has returned.
void EndProgram();

// Creates the main window around the state of the run and hands the key picker and the about
// window their builders, so that each is built when first asked for; destroying the frame
// destroys the windows. The main window reaches the desktop through `shell`; the windows speak
// `language`, the system's unless given.
class ApplicationFrame {
public:
    explicit ApplicationFrame(ShellCalls& shell = DesktopShell(),
                              const Language& language = SystemLanguage());
    ~ApplicationFrame();
    ApplicationFrame(const ApplicationFrame&) = delete;
    ApplicationFrame& operator=(const ApplicationFrame&) = delete;

    // Shows the main window as the only window on screen.
    void ShowMainWindow();

    ProgramState& State() { return state_; }

private:
    Translations translations_;
    ProgramState state_;
    WindowChoices choices_;
    MessageBoxWindowSide windows_;
    std::unique_ptr<QObject> mainWindowCloseWatcher_;
};

}  // namespace tastenwerk
