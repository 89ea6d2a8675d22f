/*
 * Binds each of the seven view kinds to the form class that shows it, by registering one factory
 * per kind with the manager. The manager calls the factory from openView when a window of that
 * kind is asked for.
 */
#include "views/categoryview.h"
#include "views/divisionrankform.h"
#include "views/scheduleview.h"
#include "views/spreadsforms.h"
#include "views/teamrankform.h"
#include "views/viewmanager.h"
#include "views/viewtables.h"

namespace prognova {

void RegisterViewKinds(tViewManager& manager)
{
    // Each factory returns a new form that is not yet added to the MDI area or shown; openView
    // takes it over, adds it to the area and runs FormCreate.
    manager.RegisterKind(ViewSchedule, [](tViewManager& m) { return new TScheduleForm(m); });
    manager.RegisterKind(ViewTeamRank, [](tViewManager& m) { return new TTeamRankForm(m); });
    manager.RegisterKind(ViewDivisionRank, [](tViewManager& m) { return new TDivisionRankForm(m); });
    manager.RegisterKind(ViewCategoryRank, [](tViewManager& m) { return new TCategoryRankForm(m); });
    manager.RegisterKind(ViewSpreads, [](tViewManager& m) { return new TSpreadsForm(m); });
    manager.RegisterKind(ViewArchiveSpreads, [](tViewManager& m) { return new TArchiveSpreadsForm(m); });
    manager.RegisterKind(ViewArchiveScores, [](tViewManager& m) { return new TArchiveScoresForm(m); });
}

}  // namespace prognova
