// What the View and Window menus offer for the loaded data and the open
// views: the states their enablers ask of the items.
#pragma once

#include "programstate.h"

#include <optional>

namespace prognova {

struct tViewMenuState {
    bool Schedule = false;  // View|Schedule
    bool TeamRank = false;  // the Window menu's view items
    bool DivRank = false;
    bool CatRank = false;
    bool Spreads = false;
    bool ArchScores = false;
    bool ArchSpreads = false;
    bool RestoreLayouts = false;  // the user and both default restores
    // Save Layout: on, off, or left as it is (it stays on once a view was
    // opened, as long as data is loaded).
    std::optional<bool> SaveLayout;
};

tViewMenuState ViewMenuState(const tProgramState& state);

}  // namespace prognova
