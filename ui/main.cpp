// The program's entry point.
#include "ui/program_start.h"

int main(int argc, char* argv[]) {
    return tastenwerk::RunProgram(argc, argv, QStringLiteral(TASTENWERK_DESKTOP_ID));
}
