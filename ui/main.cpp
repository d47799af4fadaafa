// Starts the program: the application object, the three windows, then the message loop.
#include "ui/application_frame.h"
#include "ui/font_configuration_ahead.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    tastenwerk::FontConfigurationAhead fonts;
    QApplication application(argc, argv);
    // Joins the running windows to the menu entry and its icon of the same id.
    QGuiApplication::setDesktopFileName(QStringLiteral(TASTENWERK_DESKTOP_ID));
    fonts.Wait();
    tastenwerk::ApplicationFrame frame;
    frame.ShowMainWindow();
    return application.exec();
}
