// The page printer tests: geometry and composing on a fake device, the preview
// widget and printing to PDF through a real QPrinter.
#include "printenvironment.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // No printer, whatever the machine has: PDF output and the substitute page.
    const prognova::testing::tPrintEnvironment printers;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
