// The Help menu's commands: the help pages, the web site and the About box.
#pragma once

#include "help/helpsystem.h"
#include "programstate.h"

#include <QObject>

class QWidget;

namespace prognova {

class tPigskanLibrary;

class tHelpCommands : public QObject {
    Q_OBJECT

public:
    tHelpCommands(const tProgramState& state, const tPigskanLibrary& library, QWidget* owner);

    // Sets help up from the program folder, once: at start-up, or at the first
    // help request after a start-up that failed before it.
    int Start();
    bool Started() const { return started_; }

    void HelpItemsClick(HelpItem item);
    // Opens the web site in the user's browser; -1 when that fails.
    void HelpWebClick();
    // The library's About box; without the library, its error once more.
    void AboutClick();

private:
    const tProgramState& state_;
    const tPigskanLibrary& library_;
    QWidget* owner_;
    bool started_ = false;
};

}  // namespace prognova
