// The program's own start-up, ended at the first paint of the main window.
#include "ui/Unit1.h"
#include "ui/program_start.h"

#include "bench/first_paint.h"

int main(int argc, char* argv[]) {
    return tastenwerk::RunProgram(argc, argv, QStringLiteral(TASTENWERK_DESKTOP_ID),
                                  [] { tastenwerk::bench::EndAtFirstPaint(*tastenwerk::Form1); });
}
