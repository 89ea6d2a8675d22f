#include "reports/printcommands.h"

#include "help/helpsystem.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>

namespace prognova {

tPrintCommands::tPrintCommands(tProgramState& state, QWidget* owner)
    : QObject(owner), state_(state), owner_(owner), printer_(QPrinter::HighResolution)
{
}

void tPrintCommands::PrinterSetupClick()
{
    QPrintDialog dialog(&printer_, owner_);
    dialog.setWindowTitle(tr(" GRX Prognova: Printer Setup"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    SetHelpContext(&dialog, 320);
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
            ok->setText(tr("OK"));
    dialog.exec();
}

}  // namespace prognova
