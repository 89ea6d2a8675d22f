// The test program of the print path through a real print system: the
// program's application object, pointed at the private scheduler that the
// test command starts (its address in the file "server" of its folder).
#include "prognovaapplication.h"

#include <QFile>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Before anything asks the print system for its queues.
    QFile server(QStringLiteral(PROGNOVA_CUPS_FOLDER) + QStringLiteral("/server"));
    if (server.open(QIODevice::ReadOnly))
        qputenv("CUPS_SERVER", server.readAll().trimmed());
    prognova::TPrognovaApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
