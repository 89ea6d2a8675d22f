// Options|Preferences, File|File Locations and the welcome dialog after
// start-up. Options|Font is the view manager's, shared with the views' popup.
#pragma once

#include "prefs.h"
#include "programstate.h"

#include <QObject>

#include <functional>

class QWidget;

namespace prognova {

class tDialogSeam;
class tViewHost;

class tOptionsCommands : public QObject {
    Q_OBJECT

public:
    tOptionsCommands(tProgramState& state, tDialogSeam& dialogs, QWidget* owner);

    // What the main window does for these commands.
    std::function<void()> ApplyMainWindowPrefs;                  // tool bar, status line, tile mode
    std::function<void(int kind, bool visible)> SetViewToolbar;  // an open view's own tool bar
    tViewHost* Views = nullptr;

    // Options|Preferences; true when the preferences were changed.
    bool smOptionsPrefsClick();
    // File|File Locations.
    void smFileLocationsClick();
    // After start-up, while the Welcome preference is set: shows the welcome
    // dialog and stores its answer in that preference.
    void ShowWelcomeIfWanted();

private:
    tProgramState& state_;
    tDialogSeam& dialogs_;
    QWidget* owner_;
};

}  // namespace prognova
