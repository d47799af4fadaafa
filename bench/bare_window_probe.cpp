// The least a Qt Widgets program of the main window's size and style does to show it: the
// yardstick for the start-up benchmark, ended at its first paint.
#include "bench/first_paint.h"
#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QWidget window;
    window.setFixedSize(575, 481);
    tastenwerk::bench::EndAtFirstPaint(window);
    window.show();
    return application.exec();
}
