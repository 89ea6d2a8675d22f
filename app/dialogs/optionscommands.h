// The Options family and File|File Locations: the preferences dialog, the view
// font, the file-locations dialog and the welcome dialog after start-up.
#pragma once

#include "fontchoice.h"
#include "prefs.h"
#include "programstate.h"
#include "views/viewtables.h"

#include <QFont>
#include <QObject>

#include <functional>

class QWidget;

namespace prognova {

class tDialogSeam;
class tViewHost;

// The view font the preferences describe; "Arial" 10 when they name none.
QFont FontFromPrefs(const tPrefsRec& prefs);
QColor FontColorFromPrefs(const tPrefsRec& prefs);
// Stores a chosen font's name, size, style and colour.
void StoreFontInPrefs(const tFontChoice& choice, tPrefsRec& prefs);

class tOptionsCommands : public QObject {
    Q_OBJECT

public:
    tOptionsCommands(tProgramState& state, tDialogSeam& dialogs, QWidget* owner);

    // What the main window does for these commands.
    std::function<void()> ApplyMainWindowPrefs;                        // tool bar, status line, tile mode
    std::function<void(TViewKind kind, bool visible)> SetViewToolbar;  // an open view's own tool bar
    tViewHost* Views = nullptr;

    // Options|Preferences; true when the preferences were changed.
    bool smOptionsPrefsClick();
    // File|File Locations.
    void smFileLocationsClick();
    // Shows the welcome dialog once start-up is done, if the Welcome
    // preference asks for it, and stores the dialog's answer there.
    void ShowWelcomeIfWanted();

private:
    tProgramState& state_;
    tDialogSeam& dialogs_;
    QWidget* owner_;
};

}  // namespace prognova
