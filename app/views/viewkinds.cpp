#include "views/categoryview.h"
#include "views/scheduleview.h"
#include "views/teamrankform.h"
#include "views/viewmanager.h"
#include "views/viewtables.h"

namespace prognova {

void RegisterViewKinds(tViewManager& manager)
{
    manager.RegisterKind(ViewTeamRank, [](tViewManager& m) { return new TTeamRankForm(m); });
    manager.RegisterKind(ViewSchedule, [](tViewManager& m) { return new TScheduleForm(m); });
    manager.RegisterKind(ViewCategoryRank, [](tViewManager& m) { return new TCategoryRankForm(m); });
}

}  // namespace prognova
