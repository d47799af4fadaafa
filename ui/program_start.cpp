// Starts the program: fonts read ahead, the application object, the windows, the message loop.
#include "ui/program_start.h"

#include "ui/application_frame.h"
#include "ui/font_configuration_ahead.h"
#include "ui/game_folder_memory.h"

#include <QApplication>

namespace tastenwerk {

int RunProgram(int& argc, char* argv[], const QString& desktopId,
               const std::function<void()>& beforeShow) {
    FontConfigurationAhead fonts;
    QApplication application(argc, argv);
    // The settings, and any other per-user place Qt finds, go under the program's organisation.
    QCoreApplication::setOrganizationName(SettingsOrganisation);
    QGuiApplication::setDesktopFileName(desktopId);
    fonts.Wait();
    ApplicationFrame frame;
    if (beforeShow) beforeShow();
    frame.ShowMainWindow();
    return application.exec();
}

}  // namespace tastenwerk
