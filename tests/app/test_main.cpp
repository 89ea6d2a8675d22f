// The test program of the app folder: the program's own application object
// for every test.
#include "printenvironment.h"
#include "prognovaapplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Widget tests need no display; the platform can still be chosen from outside.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // No printer, whatever the machine has: PDF output and the substitute page.
    const prognova::testing::tPrintEnvironment printers;
    prognova::TPrognovaApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
