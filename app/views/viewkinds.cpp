#include "views/teamrankform.h"
#include "views/viewmanager.h"
#include "views/viewtables.h"

namespace prognova {

void RegisterViewKinds(tViewManager& manager)
{
    manager.RegisterKind(ViewTeamRank, [](tViewManager& m) { return new TTeamRankForm(m); });
}

}  // namespace prognova
