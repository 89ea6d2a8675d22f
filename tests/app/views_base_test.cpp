// The view window base: column maps, the first draw and ViewOpen, the
// clipboard text, the popup menu and the view manager's close and redraw.
#include "viewsfixture.h"

#include "testdialogs.h"
#include "views/teamrankform.h"
#include "views/viewmenus.h"
#include "views/viewmodel.h"
#include "views/viewtables.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTableView>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace prognova {
namespace {

using testing::CrLfLines;
using testing::LoadFixtureSeason;
using testing::tViewDesk;

// ColHeaders maps each display position to the logical column shown there, and ColOrder is its
// inverse, mapping each logical column to its display position; a fresh team view starts with both
// as the identity over its 13 columns.
TEST(ViewsColumns, DragsKeepTheMapsInverseAndCellsUnderTheirHeaders)
{
    tProgramState state;
    LoadFixtureSeason(state, KindMain);
    tViewDesk desk(state);
    TDisplayForm* view = desk.manager->CreateView(ViewTeamRank);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ColHeaders(), IdentityColumns(13));
    EXPECT_EQ(view->ColOrder(), IdentityColumns(13));

    // Dragging display column 3 to the front.
    view->MoveDisplayColumn(3, 0);
    // Position 0 now shows logical column 3 and columns 0 to 2 shift right one place; the inverse
    // puts logical 0 at position 1 and logical 3 at position 0.
    EXPECT_EQ(view->ColHeaders(), (tColumnMap{3, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(view->ColOrder(), (tColumnMap{1, 2, 3, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // On its own place: no change.
    view->MoveDisplayColumn(5, 5);
    EXPECT_EQ(view->ColHeaders(), (tColumnMap{3, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

    // Any sequence of drags: the plain map and the view's agree, stay inverse,
    // and every copied cell stands under its own header.
    std::mt19937 random(7);
    // The plain map starts from the view's current state, so both follow the same drags from here
    // on.
    tColumnMap expected = view->ColHeaders();
    const tColumnMap rowOf = IdentityColumns(13);
    // Header texts are taken once, indexed by logical column; drags must not change which text
    // belongs to which column.
    const std::vector<std::string> headers = view->HeaderTexts();
    for (int drag = 0; drag < 40; ++drag) {
        // From and to are each in 0..12 and may be equal, which the earlier case shows is a no-op.
        const int from = static_cast<int>(random() % 13);
        const int to = static_cast<int>(random() % 13);
        view->MoveDisplayColumn(from, to);
        // The same move is applied to the plain map, so the view's result must match drag by drag;
        // the streamed drag index names the first one that diverges.
        MoveColumn(expected, from, to);
        ASSERT_EQ(view->ColHeaders(), expected) << drag;
        const tColumnMap order = view->ColOrder();
        // Inverse check: for every position p, the column shown there must map back to p in
        // ColOrder.
        for (int p = 0; p < 13; ++p)
            ASSERT_EQ(order[static_cast<std::size_t>(expected[static_cast<std::size_t>(p)])], p);
    }
    // A redraw comes before the copy, so the clipboard text is built from the order the drags
    // left.
    desk.manager->RedrawChildren(false, false);
    const std::vector<std::string> lines = CrLfLines(view->ClipboardString());
    for (int p = 0; p < 13; ++p) {
        const int L = expected[static_cast<std::size_t>(p)];
        std::vector<std::string> header;
        // A trailing tab is added so the last header also ends in a tab and the split loop below
        // picks it up.
        std::string cells = lines[2] + "\t";
        for (std::size_t at; (at = cells.find('\t')) != std::string::npos; cells.erase(0, at + 1))
            header.push_back(cells.substr(0, at));
        // The header copied at display position p must be the text of the logical column shown
        // there.
        EXPECT_EQ(header[static_cast<std::size_t>(p)], headers[static_cast<std::size_t>(L)]);
        // The model is addressed by logical column, so its cell must equal the row's cell at that
        // logical index whatever the display order.
        EXPECT_EQ(view->Model().Cell(0, L), view->Rows()[0].Cells[static_cast<std::size_t>(L)]);
    }
}

// Archive spreads and scores views keep their columns fixed: an order is refused, a drag leaves
// the identity map and their header sections cannot be dragged.
TEST(ViewsColumns, KindsWhoseColumnsDoNotMoveIgnoreAnOrder)
{
    tProgramState state;
    LoadFixtureSeason(state, KindArchive);
    tViewDesk desk(state);
    for (TViewKind kind : {ViewArchiveSpreads, ViewArchiveScores}) {
        TDisplayForm* view = desk.manager->CreateView(kind);
        ASSERT_NE(view, nullptr);
        // The reversed map has the kind's own length, so it is refused because the kind is fixed,
        // not because the size is wrong.
        const int n = ColumnCount(kind);
        tColumnMap reversed = IdentityColumns(n);
        std::reverse(reversed.begin(), reversed.end());
        EXPECT_FALSE(view->ApplyColumnOrder(reversed)) << kind;
        view->MoveDisplayColumn(0, n - 1);
        EXPECT_EQ(view->ColHeaders(), IdentityColumns(n)) << kind;
        EXPECT_FALSE(view->Grid()->horizontalHeader()->sectionsMovable());
    }
    TDisplayForm* team = desk.manager->CreateView(ViewTeamRank);
    ASSERT_NE(team, nullptr);
    // A movable kind still refuses a map that is not a full permutation of its columns, and
    // accepts a complete one exactly as given.
    EXPECT_FALSE(team->ApplyColumnOrder({0, 1, 2}));                                   // too short
    EXPECT_FALSE(team->ApplyColumnOrder({0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));  // a repeat
    const tColumnMap order = {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    EXPECT_TRUE(team->ApplyColumnOrder(order));
    EXPECT_EQ(team->ColHeaders(), order);
}

TEST(ViewsClipboard, OneLinePerRowWithOneTabFewerThanColumns)
{
    const tViewRows rows = {EmptyRow(tRowKind::Team, 5), tViewRow{tRowKind::Heading, {"a", "b"}}};
    const std::string text = ClipboardText(" Caption", {"h0", "h1", "h2", "h3", "h4"}, rows, {4, 3, 2, 1, 0});
    // Cells are written in the map's order, h4 first for map {4, 3, 2, 1, 0}; the two-cell heading
    // row is padded with empty cells, so logical 4, 3 and 2 come out empty and then b and a.
    EXPECT_EQ(text, "GRX Prognova\r\n Caption\r\nh4\th3\th2\th1\th0\r\n\t\t\t\t\r\n\t\t\tb\ta\r\n");
    const std::vector<std::string> lines = CrLfLines(text);
    // One line per row, plus the header line and the two title lines.
    ASSERT_EQ(lines.size(), rows.size() + 1 + 2);
    // From the header on, five columns always give four tabs, however short the row.
    for (std::size_t i = 2; i < lines.size(); ++i)
        EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), '\t'), 4);
}

TEST(ViewsLife, ViewOpenFollowsTheWindowAndCloseAllClosesEverything)
{
    tProgramState state;
    LoadFixtureSeason(state, KindArchive);
    tViewDesk desk(state);
    for (TViewKind kind : {ViewTeamRank, ViewDivisionRank, ViewArchiveSpreads, ViewArchiveScores})
        ASSERT_NE(desk.manager->CreateView(kind), nullptr) << kind;
    // One window for each of the four kinds asked for.
    EXPECT_EQ(desk.area.subWindowList().size(), 4);
    // One window per kind: asking again brings the open one forward.
    EXPECT_EQ(desk.manager->CreateView(ViewTeamRank), desk.manager->View(ViewTeamRank));
    EXPECT_EQ(desk.area.subWindowList().size(), 4);
    EXPECT_EQ(desk.manager->View(ViewDivisionRank)->objectName(), QStringLiteral("DivisionRankForm"));

    // The user closes one: it is gone for the program at once, and can be opened again.
    desk.manager->View(ViewDivisionRank)->close();
    // Closing by the user clears the open flag and the manager's entry at once, before the window
    // is deleted.
    EXPECT_FALSE(state.ViewOpen[ViewDivisionRank]);
    EXPECT_EQ(desk.manager->View(ViewDivisionRank), nullptr);
    TDisplayForm* again = desk.manager->CreateView(ViewDivisionRank);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(state.ViewOpen[ViewDivisionRank]);
    again->close();
    // Running the deferred deletions shows the manager holds no stale entry once the window object
    // is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(desk.manager->View(ViewDivisionRank), nullptr);

    // Numbers outside the kinds open nothing.
    EXPECT_EQ(desk.manager->CreateView(static_cast<TViewKind>(0)), nullptr);
    EXPECT_EQ(desk.manager->CreateView(static_cast<TViewKind>(8)), nullptr);

    // CloseAllViews(false) closes every window and clears every flag but keeps the rankings;
    // CloseAllViews(true) also drops them.
    desk.manager->CloseAllViews(false);
    EXPECT_TRUE(desk.area.subWindowList().isEmpty());
    for (bool open : state.ViewOpen)
        EXPECT_FALSE(open);
    EXPECT_NE(state.Rankings, nullptr);
    ASSERT_NE(desk.manager->CreateView(ViewTeamRank), nullptr);
    desk.manager->CloseAllViews(true);
    EXPECT_EQ(state.Rankings, nullptr);
    EXPECT_TRUE(desk.area.subWindowList().isEmpty());
    // With no data, a view cannot open.
    EXPECT_EQ(desk.manager->CreateView(ViewTeamRank), nullptr);
    EXPECT_FALSE(state.ViewOpen[ViewTeamRank]);
}

TEST(ViewsLife, DefaultLayoutOpensTheViewsTheDataAllow)
{
    tProgramState state;
    LoadFixtureSeason(state, KindArchive);
    tViewDesk desk(state);
    desk.manager->RestoreDefaultLayout(FontModeDefault);
    std::vector<int> kinds;
    // StackingOrder lists windows bottom to top, so the kinds must come out in the layout's order,
    // skipping kinds the manager has not registered.
    for (QMdiSubWindow* window : desk.area.subWindowList(QMdiArea::StackingOrder))
        kinds.push_back(qobject_cast<TDisplayForm*>(window)->Kind());
    std::vector<int> expected;
    for (TViewKind kind : {ViewCategoryRank, ViewDivisionRank, ViewTeamRank, ViewArchiveScores, ViewArchiveSpreads})
        if (desk.manager->KindRegistered(kind))
            expected.push_back(kind);
    EXPECT_EQ(kinds, expected);
    // The default layout also resets the view font to Arial 10 and the names length to its
    // default.
    EXPECT_EQ(desk.manager->ViewFont().family(), QStringLiteral("Arial"));
    EXPECT_EQ(desk.manager->ViewFont().pointSize(), 10);
    EXPECT_EQ(state.WinLayout.ZOrder[0], 6);
    EXPECT_EQ(state.NamesLength, DefaultNamesLength);

    // Each view at its kind's default place.
    EXPECT_EQ(desk.manager->View(ViewTeamRank)->pos(), QPoint(21, 41));
    EXPECT_EQ(desk.manager->View(ViewArchiveSpreads)->pos(), QPoint(41, 81));

    // An empty list opens nothing and says so.
    tRecordedMessages rec;
    desk.manager->CloseAllViews(false);
    // With an empty z-order list, exactly one ErrLayoutNoViews is recorded and no window opens.
    state.WinLayout.ZOrder = {};
    desk.manager->OpenViewsFromLayout(true, FontModeCurrent);
    EXPECT_EQ(rec.ErrorNumbers(), (std::vector<int>{ErrLayoutNoViews}));
    EXPECT_TRUE(desk.area.subWindowList().isEmpty());
}

// Items are set up when the menu is about to show, so the signal is emitted before each lookup by
// object name.
QAction* PopupItem(TDisplayForm& view, const char* name)
{
    Q_EMIT view.PopupMenu()->aboutToShow();
    return view.PopupMenu()->findChild<QAction*>(QString::fromLatin1(name));
}

// Each case gives whether the toolbar item and the two spreads-grid items are visible for a kind,
// and the kind's print text.
TEST(ViewsPopup, ItemsByKind)
{
    tProgramState state;
    LoadFixtureSeason(state, KindArchive);
    tViewDesk desk(state);
    const struct {
        TViewKind kind;
        bool toolbar;
        bool grid;
        const char* print;
    } cases[] = {
        {ViewTeamRank, true, false, "&Print Team Rankings..."},
        {ViewDivisionRank, false, false, "&Print Division Rankings..."},
        {ViewSpreads, false, true, "&Print Spreads Plain..."},
        {ViewArchiveSpreads, false, true, "&Print Spreads Plain..."},
        {ViewArchiveScores, false, false, "&Print Scores..."},
    };
    for (const auto& c : cases) {
        TDisplayForm* view = desk.manager->CreateView(c.kind);
        ASSERT_NE(view, nullptr) << c.kind;
        EXPECT_EQ(PopupItem(*view, "DisplayPopupToolbar")->isVisible(), c.toolbar) << c.kind;
        EXPECT_EQ(PopupItem(*view, "DisplayPopupPrintSpreadsGrid")->isVisible(), c.grid) << c.kind;
        EXPECT_EQ(PopupItem(*view, "DisplayPopupPreviewSpreadsGrid")->isVisible(), c.grid) << c.kind;
        EXPECT_EQ(PopupItem(*view, "DisplayPopupPrint")->text(), QString::fromLatin1(c.print));
        // The preview text is derived from the print text, so "&Print Scores..." becomes "Previe&w
        // Scores...".
        EXPECT_EQ(PopupItem(*view, "DisplayPopupPrintPreview")->text(),
                  QString::fromLatin1(c.print).replace("&Print ", "Previe&w "));
        // Present, and offered once reports can be shown.
        for (const char* name : {"DisplayPopupPrint", "DisplayPopupPrintPreview", "DisplayPopupPrintSpreadsGrid",
                                 "DisplayPopupPreviewSpreadsGrid"})
            EXPECT_FALSE(PopupItem(*view, name)->isEnabled()) << name;
        for (const char* name :
             {"DisplayPopupCityNames", "DisplayPopupTeamNames", "DisplayPopupHorzLines", "DisplayPopupVertLines",
              "DisplayPopupRowHighlight", "DisplayPopupFont", "DisplayPopupCopy"})
            EXPECT_TRUE(PopupItem(*view, name)->isEnabled() && PopupItem(*view, name)->isVisible()) << name;
    }
}

TEST(ViewsPopup, NamesLinesHighlightToolbarCopyAndFont)
{
    tProgramState state;
    LoadFixtureSeason(state, KindMain);
    state.Prefs.CityNames = true;
    tViewDesk desk(state);
    testing::tTestDialogs dialogs;
    desk.manager->SetDialogs(&dialogs);
    auto* team = static_cast<TTeamRankForm*>(desk.manager->CreateView(ViewTeamRank));
    TDisplayForm* spreads = desk.manager->CreateView(ViewSpreads);
    ASSERT_NE(team, nullptr);
    ASSERT_NE(spreads, nullptr);
    // CityNames was set before the desk was built, so the city item starts checked.
    EXPECT_TRUE(PopupItem(*team, "DisplayPopupCityNames")->isChecked());

    // Team names in one view change every view.
    PopupItem(*spreads, "DisplayPopupTeamNames")->trigger();
    EXPECT_FALSE(state.Prefs.CityNames);
    EXPECT_EQ(state.NameStyle, NicknameList);
    EXPECT_EQ(team->Rows()[0].Cells[1], " Owls");
    EXPECT_EQ(spreads->Rows()[0].Cells[0], " Foxes");
    // The style is already nicknames, so triggering the item again leaves NameStyle as it was.
    PopupItem(*team, "DisplayPopupTeamNames")->trigger();  // already so: nothing changes
    EXPECT_EQ(state.NameStyle, NicknameList);

    // Grid lines and row highlighting are preferences of every view.
    const bool horizontal = state.Prefs.GridHorzLines;
    PopupItem(*team, "DisplayPopupHorzLines")->trigger();
    EXPECT_EQ(state.Prefs.GridHorzLines, !horizontal);
    EXPECT_EQ(spreads->HorzLines(), !horizontal);
    // Row 5 is a fifth row and banded while highlighting is on; turning it off from the spreads
    // view clears it in the team view.
    EXPECT_TRUE(team->CellLook(5, 0).Highlighted);
    PopupItem(*spreads, "DisplayPopupRowHighlight")->trigger();
    EXPECT_FALSE(state.Prefs.GridHighlight);
    EXPECT_FALSE(team->CellLook(5, 0).Highlighted);

    // The toolbar item of the team view.
    EXPECT_TRUE(PopupItem(*team, "DisplayPopupToolbar")->isChecked());
    PopupItem(*team, "DisplayPopupToolbar")->trigger();
    EXPECT_FALSE(state.Prefs.TeamToolbar);
    EXPECT_TRUE(team->Toolbar()->isHidden());

    // Copy puts the view's text on the clipboard.
    PopupItem(*spreads, "DisplayPopupCopy")->trigger();
    // Copy places exactly the view's ClipboardString text on the system clipboard.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), spreads->ClipboardString());

    // A font chosen in the dialog becomes the view font and the preference;
    // the widths follow it.
    const int nameWidth = team->Grid()->horizontalHeader()->sectionSize(1);
    QFont big(QStringLiteral("DejaVu Sans"));
    big.setPointSize(20);
    big.setBold(true);
    // tTestDialogs answers the font dialog with this font.
    dialogs.ExpectFont(big);
    PopupItem(*team, "DisplayPopupFont")->trigger();
    EXPECT_EQ(desk.manager->ViewFont().pointSize(), 20);
    EXPECT_EQ(state.Prefs.FontSize, 20);
    // Bold is stored as FontBold, and a 20-point font widens the Team column and makes rows taller
    // than 20 pixels.
    EXPECT_EQ(state.Prefs.FontStyle, FontBold);
    EXPECT_GT(team->Grid()->horizontalHeader()->sectionSize(1), nameWidth);
    EXPECT_GT(team->RowHeight(), 20);
}

TEST(ViewsMenus, WhatTheViewAndWindowMenusOffer)
{
    tProgramState state;
    // Without data only the schedule is offered, and SaveLayout is set to false rather than left
    // empty.
    tViewMenuState none = ViewMenuState(state);
    EXPECT_TRUE(none.Schedule);
    EXPECT_FALSE(none.TeamRank || none.DivRank || none.CatRank || none.Spreads || none.ArchScores || none.ArchSpreads ||
                 none.RestoreLayouts);
    EXPECT_EQ(none.SaveLayout, false);

    LoadFixtureSeason(state, KindMain);  // with three forecasts
    tViewMenuState main = ViewMenuState(state);
    EXPECT_TRUE(main.TeamRank && main.DivRank && main.CatRank && main.Spreads && main.RestoreLayouts);
    EXPECT_FALSE(main.ArchScores || main.ArchSpreads);
    // With data but no view open, SaveLayout has no value, so the menu keeps its current state.
    EXPECT_FALSE(main.SaveLayout.has_value());  // left as it is until a view opens
    state.ViewOpen[ViewTeamRank] = true;
    state.ViewOpen[ViewSchedule] = true;
    // Kinds already open are no longer offered, and one open view makes SaveLayout true.
    main = ViewMenuState(state);
    EXPECT_FALSE(main.TeamRank);
    EXPECT_FALSE(main.Schedule);
    EXPECT_EQ(main.SaveLayout, true);

    // After archive data loads, archive spreads are offered, archive scores are not because they
    // are open, and current spreads are not.
    testing::LoadFixtureData(state, testing::ViewsFixture("WEEK-03.26"), KindArchive);
    state.ViewOpen[ViewArchiveScores] = true;
    const tViewMenuState archive = ViewMenuState(state);
    EXPECT_TRUE(archive.ArchSpreads);
    EXPECT_FALSE(archive.ArchScores);
    EXPECT_FALSE(archive.Spreads);
}

}  // namespace
}  // namespace prognova
