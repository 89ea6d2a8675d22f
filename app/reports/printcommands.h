// The print family of commands: the printer the reports are printed on and
// File|Printer Setup.
#pragma once

#include "programstate.h"

#include <QObject>
#include <QPrinter>

class QWidget;

namespace prognova {

class tDialogSeam;

class tPrintCommands : public QObject {
    Q_OBJECT

public:
    tPrintCommands(tProgramState& state, tDialogSeam& dialogs, QWidget* owner);

    // The printer chosen in File|Printer Setup.
    QPrinter& Printer() { return printer_; }

    // Chooses and sets up the printer; nothing is printed here.
    void PrinterSetupClick();

private:
    tProgramState& state_;
    tDialogSeam& dialogs_;
    QWidget* owner_;
    QPrinter printer_;
};

}  // namespace prognova
