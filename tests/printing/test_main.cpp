// The test programs of the printing folder (the report lines and dialogs, the
// report window, the page printer): an application object, and no printer
// whatever the machine has.
#include "printenvironment.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Widget tests need no display; the platform can still be chosen from outside.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // No printer, whatever the machine has: PDF output and the substitute page.
    const prognova::testing::tPrintEnvironment printers;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
