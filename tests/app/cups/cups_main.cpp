// The test program of the print path through a real print system: the
// program's application object, pointed at the private scheduler that the
// test command starts (its address in the file "server" of its folder). The
// print system's client settings of the user running the tests (a default
// printer in ~/.cups/lpoptions, LPDEST, PRINTER) play no part: the tests run
// in a home of their own, so the scheduler's own default counts.
#include "prognovaapplication.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Before anything asks the print system for its queues.
    QFile server(QStringLiteral(PROGNOVA_CUPS_FOLDER) + QStringLiteral("/server"));
    if (server.open(QIODevice::ReadOnly))
        qputenv("CUPS_SERVER", server.readAll().trimmed());
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/cups-tests-home-XXXXXX"));
    if (home.isValid()) {
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    }
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    prognova::TPrognovaApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
