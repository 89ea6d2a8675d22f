// The test program of the print path through a real print system: the
// program's application object, pointed at the private scheduler that the
// test command starts. The print settings of the user running the tests play
// no part (printenvironment.h), so the scheduler's own default counts.
#include "printenvironment.h"
#include "prognovaapplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Before anything asks the print system for its queues.
    const prognova::testing::tPrintEnvironment printers(QStringLiteral(PROGNOVA_CUPS_FOLDER));
    prognova::TPrognovaApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
