#include "reports/printcommands.h"

#include "dialogs/dialogseam.h"

#include <QWidget>

namespace prognova {

tPrintCommands::tPrintCommands(tProgramState& state, tDialogSeam& dialogs, QWidget* owner)
    : QObject(owner), state_(state), dialogs_(dialogs), owner_(owner), printer_(QPrinter::HighResolution)
{
}

void tPrintCommands::PrinterSetupClick()
{
    dialogs_.PrinterSetup(printer_, owner_);
}

}  // namespace prognova
