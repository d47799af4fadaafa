// The program's own start-up, as its main function does it, ended at the first paint of the
// main window.
#include "ui/Unit1.h"
#include "ui/application_frame.h"
#include "ui/font_configuration_ahead.h"

#include "bench/first_paint.h"
#include <QApplication>

int main(int argc, char* argv[]) {
    tastenwerk::FontConfigurationAhead fonts;
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(TASTENWERK_DESKTOP_ID));
    fonts.Wait();
    tastenwerk::ApplicationFrame frame;
    tastenwerk::bench::EndAtFirstPaint(*tastenwerk::Form1);
    frame.ShowMainWindow();
    return application.exec();
}
