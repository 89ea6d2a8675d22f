// The view window base: column maps, the model and header, the first draw
// and ViewOpen, the clipboard text, the popup menu and the view manager.
#include "viewsfixture.h"

#include "views/teamrankform.h"
#include "views/viewmodel.h"
#include "views/viewtables.h"

#include <QMenu>
#include <QTableView>

#include <gtest/gtest.h>

namespace prognova {
namespace {

using testing::LoadFixtureSeason;
using testing::tViewDesk;

TEST(ViewsBase, SmokeTeamView)
{
    tProgramState state;
    LoadFixtureSeason(state, KindMain);
    tViewDesk desk(state);
    TDisplayForm* form = desk.manager->CreateView(ViewTeamRank);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(state.ViewOpen[ViewTeamRank]);
    EXPECT_EQ(testing::CrLfLines(form->ClipboardString()).size(), 2u + 1u + 7u);
    form->MoveDisplayColumn(3, 0);
    EXPECT_EQ(form->ColHeaders(), (tColumnMap{3, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(form->ColOrder(), (tColumnMap{1, 2, 3, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

}  // namespace
}  // namespace prognova
