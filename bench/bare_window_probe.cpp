// The least a Qt Widgets program of the main window's size and style does to show it: the
// yardstick for the start-up benchmark, ended at its first paint. With "--one-label" the window
// also shows one line of text, which tells what the first use of the fonts costs.
#include "bench/first_paint.h"
#include <QApplication>
#include <QLabel>
#include <QStyleFactory>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QWidget window;
    window.setFixedSize(575, 481);
    if (argc > 1 && std::strcmp(argv[1], "--one-label") == 0)
        (new QLabel(QStringLiteral("Half-Life Verzeichnis:"), &window))->move(8, 120);
    tastenwerk::bench::EndAtFirstPaint(window);
    window.show();
    return application.exec();
}
