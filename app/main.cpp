// GRX Prognova: keeps one season of the GRX football league.
#include "dialogs/qtdialogs.h"
#include "mainform.h"
#include "prognovaapplication.h"
#include "qtmessages.h"

#include <exception>

int main(int argc, char** argv)
{
    prognova::TPrognovaApplication app(argc, argv);

    prognova::tQtMessages messages;
    prognova::SetMessages(&messages);

    int result = 0;
    {
        prognova::tProgramState state;
        prognova::tQtDialogs dialogs;
        prognova::TMainForm mainForm(state, dialogs);
        messages.SetOwner(&mainForm);
        try {
            mainForm.FormCreate();
        } catch (const std::exception& e) {
            // Start-up cannot go on; what was set up is closed down as usual.
            mainForm.LockMenusAfterStartupFailure();
            prognova::TPrognovaApplication::ShowException(QString::fromLocal8Bit(e.what()));
        }
        if (mainForm.dataFolderRefused()) {
            // Another copy works on the data folder, or it cannot be locked;
            // this one has said so and ends.
            result = 1;
        } else {
            // Maximized; restored, it takes its own size where the window
            // manager places it.
            mainForm.showMaximized();
            result = app.exec();
        }
    }
    prognova::SetMessages(nullptr);
    return result;
}
