// Loading data for viewing: View|Current and View|Archive open the default
// views, a broken file or a view that cannot open leaves nothing loaded, the
// sort key follows the file with the Edit|Sort menu and the team view's
// buttons, and a main data file without forecasts offers no spreads.
#include "commands_fixture.h"
#include "filebytes.h"
#include "messagerecorder.h"
#include "programrun.h"
#include "tempfolder.h"
#include "testfolders.h"
#include "viewsfixture.h"

#include "mainform.h"
#include "seasonstate.h"
#include "views/divisionrankform.h"
#include "views/teamrankform.h"
#include "views/viewmenus.h"
#include "views/viewtables.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

#include <fstream>

namespace prognova {
namespace {

using testing::NoFileCaption;
using testing::Shipped;
using testing::Trigger;
using testing::tTestFolders;

// Kinds of the open views, lowest in the stack first.
std::vector<TViewKind> OpenKinds(QMdiArea& area)
{
    std::vector<TViewKind> kinds;
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::StackingOrder))
        if (auto* view = qobject_cast<TDisplayForm*>(window))
            kinds.push_back(view->Kind());
    return kinds;
}

// The views a layout opens for the data, as far as this program has them.
std::vector<TViewKind> Expected(const tViewManager& manager, std::initializer_list<TViewKind> kinds)
{
    std::vector<TViewKind> present;
    for (TViewKind kind : kinds)
        if (manager.KindRegistered(kind))
            present.push_back(kind);
    return present;
}

// Folders and a recorder of their own, made before the window and outliving it.
struct tOwnFolders {
    tTestFolders folders;
    tRecordedMessages messages;
};

// A main window started from a program folder of its own, past its splash.
struct tStartedForm : tOwnFolders, testing::tRun {
    tStartedForm() : testing::tRun(folders) { Start(); }
};

TEST(ViewsLoad, CurrentAndArchiveOpenTheDefaultViews)
{
    ASSERT_TRUE(Shipped()) << "the shipped files are missing";
    tStartedForm started;
    TMainForm& form = started.form;
    tProgramState& state = started.state;
    QMdiArea& area = *form.mdiArea();
    ASSERT_FALSE(form.startupFailed());

    // The shipped starter file: rankings only, the team view on top and active.
    Trigger(form, "smViewCurrent");
    EXPECT_TRUE(started.messages.errors.empty());
    ASSERT_NE(state.Rankings, nullptr);
    EXPECT_EQ(state.Rankings->Kind, KindMain);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("GRX Prognova 7.22: MAIN-DTA.GRX"));
    EXPECT_EQ(OpenKinds(area), Expected(form.viewManager(), {ViewCategoryRank, ViewDivisionRank, ViewTeamRank}));
    EXPECT_EQ(form.viewManager().ActiveView(), form.viewManager().View(ViewTeamRank));
    EXPECT_TRUE(form.commandWanted("RestoreLayoutSBtn"));
    EXPECT_TRUE(form.commandWanted("smWindowRestoreDefaultWithCurrentFont"));
    for (TViewKind kind : {ViewTeamRank, ViewDivisionRank})
        EXPECT_TRUE(state.ViewOpen[static_cast<std::size_t>(kind)]);
    // The starter file's week code names the week in the captions.
    const QString title = form.viewManager().View(ViewTeamRank)->windowTitle();
    EXPECT_TRUE(title.startsWith(" Team Rankings  ") && title.contains(": Before Week 1  ")) << title.toStdString();
    // The team view is active: Edit|Sort is offered, Copy copies it.
    Q_EMIT form.findChild<QMenu*>("mmEdit")->aboutToShow();
    EXPECT_TRUE(form.findChild<QMenu*>("smEditSort")->menuAction()->isEnabled());
    Trigger(form, "smEditCopy");
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("GRX Prognova\r\n" + title + "\r\n Rank\t"));

    // A week's archive written from it, chosen in the open dialog.
    state.Quick.ArchiveExt = ".26";
    const std::string archive = started.folders.dataFolder() + "WEEK-01.26";
    ASSERT_TRUE(WriteDataFile(state, WriteModeArchive, archive));
    started.dialogs.ExpectOpenFile(QString::fromStdString(archive));
    Trigger(form, "smViewArchive");
    EXPECT_TRUE(started.messages.errors.empty());
    ASSERT_NE(state.Rankings, nullptr);
    EXPECT_EQ(state.Rankings->Kind, KindArchive);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("GRX Prognova 7.22: WEEK-01.26"));
    EXPECT_EQ(OpenKinds(area), Expected(form.viewManager(), {ViewCategoryRank, ViewDivisionRank, ViewTeamRank,
                                                             ViewArchiveScores, ViewArchiveSpreads}));
    EXPECT_EQ(form.viewManager().ActiveView(), form.viewManager().View(ViewArchiveSpreads));
    ASSERT_EQ(started.dialogs.Asked().size(), 1u);
    EXPECT_EQ(started.dialogs.Asked()[0].caption, QStringLiteral(" GRX Prognova: Load Archive Data File"));
    EXPECT_EQ(started.dialogs.Asked()[0].helpContext, 270);
    EXPECT_EQ(started.dialogs.Asked()[0].preset, QString());
    EXPECT_EQ(started.dialogs.Asked()[0].folder, QString::fromStdString(state.DataFolder));

    // Cancelling the dialog changes nothing; it opened on the last file chosen.
    started.dialogs.ExpectOpenFileCancel();
    Trigger(form, "smViewArchive");
    EXPECT_EQ(state.Rankings->Kind, KindArchive);
    EXPECT_EQ(OpenKinds(area).size(), Expected(form.viewManager(), {ViewTeamRank, ViewDivisionRank, ViewCategoryRank,
                                                                    ViewArchiveSpreads, ViewArchiveScores})
                                          .size());
    ASSERT_EQ(started.dialogs.Asked().size(), 2u);
    EXPECT_EQ(started.dialogs.Asked()[1].preset, QFileInfo(QString::fromStdString(archive)).absoluteFilePath());
    EXPECT_EQ(started.dialogs.Asked()[1].helpContext, 270);
}

TEST(ViewsLoad, ABrokenFileOpensNothing)
{
    ASSERT_TRUE(Shipped()) << "the shipped files are missing";
    tStartedForm started;
    TMainForm& form = started.form;
    Trigger(form, "smViewCurrent");
    ASSERT_NE(started.state.Rankings, nullptr);

    std::ofstream(started.folders.dataFolder() + MainDataFileName, std::ios::binary | std::ios::trunc)
        << "5.1\r\nMD\r\n6\r\n  104.3 oops\r\n";
    Trigger(form, "smViewCurrent");
    EXPECT_EQ(started.messages.ErrorNumbers(), (std::vector<int>{ErrMainDataRead}));
    EXPECT_EQ(started.state.Rankings, nullptr);
    EXPECT_TRUE(form.mdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(form.windowTitle(), NoFileCaption);
    for (bool open : started.state.ViewOpen)
        EXPECT_FALSE(open);
    EXPECT_FALSE(form.commandWanted("RestoreLayoutSBtn"));

    // A missing archive likewise.
    started.messages.Clear();
    started.dialogs.ExpectOpenFile(QString::fromStdString(started.folders.dataFolder() + "WEEK-09.26"));
    Trigger(form, "smViewArchive");
    EXPECT_EQ(started.messages.ErrorNumbers(), (std::vector<int>{ErrArchiveOpen}));
    EXPECT_EQ(form.windowTitle(), NoFileCaption);
    EXPECT_TRUE(form.mdiArea()->subWindowList().isEmpty());
}

// A team view whose rows cannot be built.
class tUnbuildableForm : public TTeamRankForm {
public:
    using TTeamRankForm::TTeamRankForm;
    tViewRows BuildRows() override { throw tViewDataError("cannot"); }
};

// A division view whose rows cannot be built.
class tUnbuildableDivisions : public TDivisionRankForm {
public:
    using TDivisionRankForm::TDivisionRankForm;
    tViewRows BuildRows() override { throw tViewDataError("division cannot"); }
};

// The season of the fixture league in a data folder of its own, the view
// manager over it.
struct tFixtureDesk {
    testing::tTempFolder folder;
    tRecordedMessages messages;
    tProgramState state;
    std::unique_ptr<testing::tViewDesk> desk;

    tFixtureDesk()
    {
        testing::LoadFixtureLeague(state);
        state.DataFolder = folder.Folder();
        desk = std::make_unique<testing::tViewDesk>(state);
    }
    void WriteMain(const std::string& text) const
    {
        std::ofstream(folder.PathOf(MainDataFileName), std::ios::binary | std::ios::trunc) << text;
    }
    tViewManager& manager() const { return *desk->manager; }
};

std::string FixtureMainText()
{
    return testing::ReadAll(testing::ViewsFixture("MAIN-DTA.GRX"));
}

TEST(ViewsLoad, AViewThatCannotOpenLeavesNothingLoadedAndSaysSo)
{
    tFixtureDesk fixture;
    fixture.WriteMain(FixtureMainText());
    QString caption;
    QObject::connect(&fixture.manager(), &tViewManager::MainCaptionChanged,
                     [&caption](const QString& text) { caption = text; });
    fixture.manager().RegisterKind(ViewTeamRank, [](tViewManager& m) { return new tUnbuildableForm(m); });
    fixture.state.SortCategory = SortDef;
    EXPECT_FALSE(fixture.manager().ViewLoadDataClick(KindMain));
    // Said once, with what the view could not build.
    EXPECT_EQ(fixture.messages.ErrorNumbers(), (std::vector<int>{ErrShowRankings}));
    EXPECT_EQ(fixture.messages.errors[0].message, ComposeErrorMessage(ErrShowRankings, "cannot"));
    EXPECT_EQ(fixture.state.Rankings, nullptr);
    EXPECT_TRUE(fixture.desk->area.subWindowList().isEmpty());
    EXPECT_FALSE(fixture.state.ViewOpen[ViewTeamRank]);
    EXPECT_EQ(caption, NoFileCaption);
    EXPECT_EQ(fixture.state.SortCategory, SortDef);  // as the sort menu still shows it
}

// A view that cannot be built says why with its number, whether the Window
// menu opens it or a layout; nothing of it is left, and the views that can
// open do. A layout's failures are told once.
TEST(ViewsLoad, AViewThatCannotBeBuiltSaysWhyAndLeavesNothing)
{
    tFixtureDesk fixture;
    fixture.WriteMain(FixtureMainText());
    tViewManager& manager = fixture.manager();
    ASSERT_TRUE(manager.ViewLoadDataClick(KindMain));
    manager.CloseAllViews(false);
    manager.RegisterKind(ViewTeamRank, [](tViewManager& m) { return new tUnbuildableForm(m); });
    manager.RegisterKind(ViewDivisionRank, [](tViewManager& m) { return new tUnbuildableDivisions(m); });

    EXPECT_EQ(manager.CreateView(ViewTeamRank), nullptr);
    EXPECT_EQ(fixture.messages.ErrorNumbers(), std::vector<int>{ErrOpenView});
    EXPECT_EQ(fixture.messages.errors[0].message, ComposeErrorMessage(ErrOpenView, "cannot"));
    EXPECT_TRUE(fixture.desk->area.subWindowList().isEmpty());
    EXPECT_FALSE(fixture.state.ViewOpen[ViewTeamRank]);

    fixture.messages.Clear();
    manager.RestoreDefaultLayout(FontModeCurrent);
    EXPECT_EQ(fixture.messages.ErrorNumbers(), std::vector<int>{ErrOpenView});
    EXPECT_EQ(fixture.messages.errors[0].message, ComposeErrorMessage(ErrOpenView, "division cannot"));
    EXPECT_EQ(manager.View(ViewTeamRank), nullptr);
    EXPECT_EQ(manager.View(ViewDivisionRank), nullptr);
    EXPECT_NE(manager.View(ViewCategoryRank), nullptr);
    for (QMdiSubWindow* window : fixture.desk->area.subWindowList())
        EXPECT_TRUE(qobject_cast<TDisplayForm*>(window)->IsOpen()) << window->objectName().toStdString();
}

TEST(ViewsLoad, TheFileSortKeyReachesTheMenuAndTheButtons)
{
    tFixtureDesk fixture;
    tViewManager& manager = fixture.manager();
    std::optional<SortKey> announced;
    QObject::connect(&manager, &tViewManager::SortCategoryChanged, [&announced](SortKey key) { announced = key; });

    // The fixture stores key 1; loaded while key 3 is in force, key 1 is announced.
    fixture.WriteMain(FixtureMainText());
    fixture.state.SortCategory = SortDef;
    ASSERT_TRUE(manager.ViewLoadDataClick(KindMain));
    EXPECT_EQ(fixture.state.SortCategory, SortTotal);
    EXPECT_EQ(fixture.state.PrevSortCategory, SortDef);
    EXPECT_EQ(announced, SortTotal);
    auto* team = manager.ViewAs<TTeamRankForm>(ViewTeamRank);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->SortButtonDown(), SortTotal);

    // Loading it again with the same key in force announces nothing.
    announced.reset();
    ASSERT_TRUE(manager.ViewLoadDataClick(KindMain));
    EXPECT_EQ(announced, std::nullopt);
}

TEST(ViewsLoad, AMainFileWithoutForecastsOffersNoSpreads)
{
    tFixtureDesk fixture;
    tViewManager& manager = fixture.manager();
    fixture.WriteMain(FixtureMainText());
    ASSERT_TRUE(manager.ViewLoadDataClick(KindMain));
    EXPECT_NE(manager.View(ViewSpreads), nullptr);  // the fixture holds three forecasts

    // The same season with its forecasts taken out.
    std::string text = FixtureMainText();
    const std::string forecasts = "3\r\n  5  2  7\r\n  3  6  0\r\n  1  4 10\r\n";
    const std::size_t at = text.find(forecasts);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, forecasts.size(), "0\r\n");
    fixture.WriteMain(text);
    ASSERT_TRUE(manager.ViewLoadDataClick(KindMain));
    EXPECT_TRUE(fixture.messages.errors.empty());
    EXPECT_EQ(fixture.state.Quick.Spreads.at(1), NoSpread);
    EXPECT_EQ(manager.View(ViewSpreads), nullptr);
    EXPECT_FALSE(ViewMenuState(fixture.state).Spreads);
    EXPECT_TRUE(ViewMenuState(fixture.state).TeamRank == false);  // open already
}

TEST(ViewsLoad, UnsavedDataIsAskedAboutFirst)
{
    tFixtureDesk fixture;
    tViewManager& manager = fixture.manager();
    fixture.WriteMain(FixtureMainText());
    ASSERT_TRUE(manager.ViewLoadDataClick(KindMain));
    const std::size_t views = static_cast<std::size_t>(fixture.desk->area.subWindowList().size());

    int asked = 0;
    int answer = IdCancel;
    manager.SetPromptToSaveChanges([&] {
        ++asked;
        return answer;
    });
    fixture.state.Flags.RankingsUpdated = true;  // scores entered, not saved
    EXPECT_FALSE(manager.ViewLoadDataClick(KindMain));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(fixture.state.Flags.RankingsUpdated);  // nothing was loaded over it
    EXPECT_EQ(static_cast<std::size_t>(fixture.desk->area.subWindowList().size()), views);

    answer = IdNo;
    EXPECT_TRUE(manager.ViewLoadDataClick(KindMain));
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(fixture.state.Flags.RankingsUpdated);
}

TEST(ViewsLoad, EditSortAndTheTeamButtonsStayInStep)
{
    ASSERT_TRUE(Shipped()) << "the shipped files are missing";
    tStartedForm started;
    TMainForm& form = started.form;
    Trigger(form, "smViewCurrent");
    auto* team = form.viewManager().ViewAs<TTeamRankForm>(ViewTeamRank);
    ASSERT_NE(team, nullptr);
    form.mdiArea()->setActiveSubWindow(team);
    Q_EMIT form.findChild<QMenu*>("mmEdit")->aboutToShow();

    Trigger(form, "smEditSortDef");
    EXPECT_EQ(started.state.SortCategory, SortDef);
    EXPECT_EQ(team->SortButtonDown(), SortDef);

    team->SortButton(SortWinPct)->click();
    EXPECT_EQ(started.state.SortCategory, SortWinPct);
    EXPECT_TRUE(form.findChild<QAction*>("smEditSortPercent")->isChecked());
    EXPECT_FALSE(form.findChild<QAction*>("smEditSortDef")->isChecked());

    // Another view active: the sort items are off, shortcuts included.
    form.mdiArea()->setActiveSubWindow(form.viewManager().View(ViewDivisionRank));
    Q_EMIT form.findChild<QMenu*>("mmEdit")->aboutToShow();
    EXPECT_FALSE(form.findChild<QAction*>("smEditSortTotal")->isEnabled());
}

}  // namespace
}  // namespace prognova
