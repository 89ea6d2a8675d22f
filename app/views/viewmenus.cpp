/*
 * Works out which View and Window menu items to enable from the loaded rankings and
 * state.ViewOpen. A view's item is on only while its window is closed and the data allow that
 * kind. Without rankings only the schedule item can be on, and Save Layout is turned off.
 */
#include "views/viewmenus.h"

#include "views/viewtables.h"

namespace prognova {

tViewMenuState ViewMenuState(const tProgramState& state)
{
    // ViewOpen is indexed by the kind's number.
    const auto open = [&state](TViewKind kind) { return state.ViewOpen[static_cast<std::size_t>(kind)]; };
    tViewMenuState menu;
    menu.Schedule = !open(ViewSchedule);
    const tRankings* r = state.Rankings.get();
    if (r == nullptr) {
        menu.SaveLayout = false;
        return menu;
    }
    menu.TeamRank = !open(ViewTeamRank);
    menu.DivRank = !open(ViewDivisionRank);
    menu.CatRank = !open(ViewCategoryRank);
    const bool archive = r->Kind == KindArchive;
    menu.ArchSpreads = archive && !open(ViewArchiveSpreads);
    menu.ArchScores = archive && !open(ViewArchiveScores);
    menu.Spreads = !open(ViewSpreads) && r->Kind == KindMain && SpreadsForecast(state.Quick);
    menu.RestoreLayouts = true;
    // Save Layout is turned on when any view but the schedule is open. Otherwise it stays empty,
    // so the item keeps its current state.
    for (const TViewKind kind : AllViewKinds)
        if (kind != ViewSchedule && open(kind))
            menu.SaveLayout = true;
    return menu;
}

}  // namespace prognova
