// The program's start, from the application object to the end of the message loop.
#pragma once

#include <QString>

#include <functional>

namespace tastenwerk {

// Runs the program: the application object, the windows, then the message loop; returns its
// exit code. `desktopId` joins the running windows to the menu entry and its icon of that id.
// `beforeShow` runs once the windows exist, right before the main window shows.
int RunProgram(int& argc, char* argv[], const QString& desktopId,
               const std::function<void()>& beforeShow = {});

}  // namespace tastenwerk
