// The preferences dialog (Options|Preferences): general and view preferences;
// OK applies them immediately to the main window and every open view.
#pragma once

#include "prefs.h"
#include "viewkind.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QButtonGroup;
class QCheckBox;
class QTabWidget;

namespace prognova {

// What an accepted preferences dialog changed, for the caller to apply.
struct tPrefsChange {
    bool RedrawViews = false;  // grid lines, highlighting or names changed
    // By view kind: the views (schedule, team, category) whose tool bar changed.
    std::array<bool, NumViewKinds + 1> ToolbarChanged{};
};

// The preferences as the dialog's controls hold them.
struct tPrefsChoice {
    bool Toolbar = false;
    bool StatusLine = false;
    bool Flyby = false;
    bool Welcome = false;
    bool GridVertLines = false;
    bool GridHorzLines = false;
    bool GridHighlight = false;
    bool CityNames = false;
    bool TileVert = false;
    bool TeamToolbar = false;
    bool CatToolbar = false;
    bool SchedToolbar = false;
};

tPrefsChoice ChoiceFromPrefs(const tPrefsRec& prefs);
// Stores an accepted choice: the grid and name preferences only when one of
// the view preferences changed, nameStyle following CityNames.
tPrefsChange ApplyPrefsChoice(const tPrefsChoice& choice, tPrefsRec& prefs, tNameStyle& nameStyle);

class TPrefsDlg : public QDialog {
    Q_OBJECT

public:
    explicit TPrefsDlg(const tPrefsChoice& choice, QWidget* parent = nullptr);

    tPrefsChoice Choice() const;

private:
    void HelpBtnClick();

    QTabWidget* pages_;
    QCheckBox* ToolbarCB;
    QCheckBox* StatusLineCB;
    QCheckBox* FlybyCB;
    QCheckBox* WelcomeCB;
    QCheckBox* VertLinesCB;
    QCheckBox* HorzLinesCB;
    QCheckBox* HighlightCB;
    QButtonGroup* NamesRGroup;
    QButtonGroup* TileRGroup;
    QCheckBox* TeamToolbarCB;
    QCheckBox* CatToolbarCB;
    QCheckBox* SchedToolbarCB;
};

}  // namespace prognova
