// The print system a test program sees, set up by its main() before anything
// asks for printers, the same whatever the tester's machine has: either no
// printer at all, or the private scheduler that the test command starts
// (scripts/cups-scheduler.sh, its address in the file "server" of its folder).
//
// Nothing of the user's own print settings reaches the tests: the program
// runs in a home of its own (no ~/.cups/lpoptions or client.conf) with an
// empty CUPS configuration folder (no system-wide lpoptions or client.conf),
// without LPDEST and PRINTER, with CUPS_SERVER set to the scheduler meant (a
// socket that does not exist for no printer), and without the system bus,
// through which the print system would find printers on the network.
//
//     int main(int argc, char** argv)
//     {
//         const prognova::testing::tPrintEnvironment printers;  // no printer
//         QApplication app(argc, argv);
//         ...
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace prognova::testing {

class tPrintEnvironment {
public:
    // No printer at all.
    tPrintEnvironment() { Set(QByteArray()); }
    // The private scheduler whose address the file schedulerFolder/server
    // holds (no printer while that file is missing).
    explicit tPrintEnvironment(const QString& schedulerFolder)
    {
        QFile server(schedulerFolder + QStringLiteral("/server"));
        Set(server.open(QIODevice::ReadOnly) ? server.readAll().trimmed() : QByteArray());
    }
    tPrintEnvironment(const tPrintEnvironment&) = delete;
    tPrintEnvironment& operator=(const tPrintEnvironment&) = delete;

    // The home the tests run in.
    QString Home() const { return root_.filePath(QStringLiteral("home")); }

private:
    void Set(const QByteArray& server)
    {
        const QString cupsFolder = root_.filePath(QStringLiteral("cups"));
        QDir().mkpath(Home());
        QDir().mkpath(cupsFolder);
        qputenv("HOME", QFile::encodeName(Home()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Home() + QStringLiteral("/.config")));
        qputenv("CUPS_SERVERROOT", QFile::encodeName(cupsFolder));
        qputenv("DBUS_SYSTEM_BUS_ADDRESS",
                "unix:path=" + QFile::encodeName(root_.filePath(QStringLiteral("no-system-bus"))));
        qunsetenv("LPDEST");
        qunsetenv("PRINTER");
        qputenv("CUPS_SERVER",
                server.isEmpty() ? QFile::encodeName(root_.filePath(QStringLiteral("no-scheduler"))) : server);
    }

    QTemporaryDir root_{QDir::tempPath() + QStringLiteral("/prognova-print-XXXXXX")};
};

}  // namespace prognova::testing
