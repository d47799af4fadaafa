// Starts the program: the application object, the three windows, then the message loop.
#include "ui/application_frame.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    tastenwerk::ApplicationFrame frame;
    frame.ShowMainWindow();
    return application.exec();
}
