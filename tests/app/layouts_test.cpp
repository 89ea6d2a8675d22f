// Window layouts: Save Layout records the open views from the top of the
// stack down with their bounds, state and columns; Restore User Layout (and
// the restore button) reopens them exactly, also after a restart, skips kinds
// the loaded data do not allow, ignores values that do not fit and opens no
// view twice; the two default restores; an empty layout.
#include "messagerecorder.h"
#include "programrun.h"
#include "testfolders.h"

#include "datafile.h"
#include "inifile.h"
#include "mainform.h"
#include "seasonstate.h"
#include "views/categoryview.h"
#include "views/displayform.h"
#include "views/viewmanager.h"
#include "views/viewtables.h"
#include "views/windowlayouts.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace prognova {
namespace {

using testing::Shipped;
using testing::tTestFolders;

// The recorder is made first, so that it outlives the window.
struct tRecorder {
    tRecordedMessages messages;
};

// A run of the program in a window of a fixed size, past its splash, with a
// recorder of its own; what its settings file holds.
struct tLayoutRun : tRecorder, testing::tRun {
    explicit tLayoutRun(const tTestFolders& folders) : testing::tRun(folders) { Start(QSize(1000, 720)); }

    std::string configText() const
    {
        tIniFile ini(state.ConfigPath);
        ini.Load();
        return ini.Text();
    }
    std::string zorder() const
    {
        tIniFile ini(state.ConfigPath);
        ini.Load();
        return ini.ReadString("General", "ZOrder", "-");
    }
};

// Runs a command as the user would: the menus' enablers first, then the
// item, which must be enabled.
void Trigger(tLayoutRun& run, const char* name)
{
    for (const char* menu : {"mmFile", "mmView", "mmEdit", "mmWindow"})
        Q_EMIT run.form.findChild<QMenu*>(QString::fromLatin1(menu))->aboutToShow();
    QAction* action = run.form.findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    ASSERT_TRUE(action->isEnabled()) << name;
    action->trigger();
    QCoreApplication::processEvents();
}

// Kinds of the open views, lowest in the stack first; without minimised ones
// when asked.
std::vector<TViewKind> StackKinds(const tLayoutRun& run, QMdiArea::WindowOrder order = QMdiArea::StackingOrder,
                                  bool minimised = true)
{
    std::vector<TViewKind> kinds;
    for (QMdiSubWindow* window : run.area().subWindowList(order))
        if (auto* view = qobject_cast<TDisplayForm*>(window); view != nullptr && (minimised || !view->isMinimized()))
            kinds.push_back(view->Kind());
    return kinds;
}

// The bars of minimised views lie in the area's bottom row and above every
// other view, so that none is covered.
void ExpectBarsInView(const tLayoutRun& run)
{
    const QList<QMdiSubWindow*> stack = run.area().subWindowList(QMdiArea::StackingOrder);
    bool barSeen = false;
    for (const QMdiSubWindow* window : stack) {
        if (window->isMinimized()) {
            barSeen = true;
            EXPECT_EQ(window->geometry().bottom(), run.area().viewport()->rect().bottom())
                << window->objectName().toStdString();
        } else {
            EXPECT_FALSE(barSeen) << window->objectName().toStdString() << " lies over a minimised view's bar";
        }
    }
}

std::string ArchivePath(const tTestFolders& folders)
{
    return folders.dataFolder() + "WEEK-01.26";
}

// The starter data as a week's archive, written once per data folder.
void WriteArchive(tLayoutRun& run, const tTestFolders& folders)
{
    run.state.Quick.ArchiveExt = ".26";
    ASSERT_TRUE(WriteDataFile(run.state, WriteModeArchive, ArchivePath(folders)));
}

void LoadArchive(tLayoutRun& run, const tTestFolders& folders)
{
    run.dialogs.ExpectOpenFile(QString::fromStdString(ArchivePath(folders)));
    Trigger(run, "smViewArchive");
    ASSERT_NE(run.state.Rankings, nullptr);
    ASSERT_EQ(run.state.Rankings->Kind, KindArchive);
}

// The main data file given two forecast spreads, saved and loaded again: the
// spreads view opens with it.
void LoadMainWithForecasts(tLayoutRun& run, const tTestFolders& folders)
{
    Trigger(run, "smViewCurrent");
    ASSERT_NE(run.state.Rankings, nullptr);
    tQuickRec& quick = run.state.Quick;
    quick.NumSpreads = 2;
    quick.SpreadTeams = {0, 1, 2, 3, 4};
    quick.Spreads = {0.0, 3.0, 7.0};
    ASSERT_TRUE(WriteDataFile(run.state, WriteModeMain, folders.dataFolder() + MainDataFileName));
    Trigger(run, "smViewCurrent");
    ASSERT_NE(run.view(ViewSpreads), nullptr);
}

// Everything a layout keeps of the open views, one line per view from the
// bottom of the stack up (minimised views last), then the active view and the
// view font.
std::string Arrangement(const tLayoutRun& run)
{
    std::string text;
    // The bars of minimised views after the others: they are kept above them.
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : run.area().subWindowList(QMdiArea::StackingOrder))
        if (!window->isMinimized())
            windows << window;
    for (QMdiSubWindow* window : run.area().subWindowList(QMdiArea::StackingOrder))
        if (window->isMinimized())
            windows << window;
    for (QMdiSubWindow* window : std::as_const(windows)) {
        auto* view = qobject_cast<TDisplayForm*>(window);
        if (view == nullptr)
            continue;
        const QRect r = view->geometry();
        text += "kind " + std::to_string(view->Kind());
        // Minimised windows sit where the area lines up its icons.
        if (view->isMinimized())
            text += " minimised";
        else
            text += " at " + std::to_string(r.left()) + "," + std::to_string(r.top()) + " " +
                    std::to_string(r.width()) + "x" + std::to_string(r.height()) +
                    (view->isMaximized() ? " maximised" : "");
        const QHeaderView* header = view->Grid()->horizontalHeader();
        text += " |";
        for (int p = 0; p < header->count(); ++p) {
            const int logical = header->logicalIndex(p);
            text += " " +
                    view->Grid()->model()->headerData(logical, Qt::Horizontal).toString().trimmed().toStdString() +
                    "=" + std::to_string(header->sectionSize(logical));
        }
        text += "\n";
    }
    const TDisplayForm* active = run.views().ActiveView();
    text += "active " + std::to_string(active != nullptr ? active->Kind() : 0) + "\n";
    const QFont font = run.views().ViewFont();
    text += "font " + font.family().toStdString() + " " + std::to_string(font.pointSize()) +
            (font.bold() ? " bold" : "") + (font.italic() ? " italic" : "") + "\n";
    text += "names " + std::to_string(run.state.NamesLength) + "\n";
    return text;
}

void ResizeColumn(TDisplayForm& view, int position, int width)
{
    QHeaderView* header = view.Grid()->horizontalHeader();
    header->resizeSection(header->logicalIndex(position), width);
}

// Moves, resizes and rearranges every open view as a user would, and picks a
// font; the view of kind minimised (if any) is minimised, the team view ends
// active.
void Arrange(tLayoutRun& run, std::optional<TViewKind> minimised = std::nullopt)
{
    run.views().SetViewFont(QFont(QStringLiteral("DejaVu Serif"), 12, QFont::Bold));
    run.views().RedrawChildren(false, false);
    for (TViewKind kind : AllViewKinds) {
        TDisplayForm* view = run.view(kind);
        if (view == nullptr)
            continue;
        view->setGeometry(7 + 23 * kind, 5 + 19 * kind, 250 + 31 * kind, 170 + 17 * kind);
        ResizeColumn(*view, 0, 40 + kind);
        ResizeColumn(*view, 1, 60 + 2 * kind);
    }
    if (TDisplayForm* team = run.view(ViewTeamRank)) {
        team->MoveDisplayColumn(0, 5);
        team->MoveDisplayColumn(8, 1);
    }
    if (TDisplayForm* division = run.view(ViewDivisionRank))
        division->MoveDisplayColumn(2, 0);
    if (auto* category = run.views().ViewAs<TCategoryRankForm>(ViewCategoryRank)) {
        category->MoveDisplayColumn(4, 0);
        category->NameLengthSpinClick(8);
    }
    if (TDisplayForm* view = minimised ? run.view(*minimised) : nullptr)
        view->showMinimized();
    run.area().setActiveSubWindow(run.view(ViewTeamRank));
    QCoreApplication::processEvents();
}

// A layout saved with every view the data allow open, moved, resized and with
// columns moved comes back exactly in the next run of the program. No data
// allow all seven views at once (the spreads view needs the main data, the
// archive views an archive), so the main data and an archive take a turn each.
TEST(Layouts, ASavedLayoutComesBackExactlyAfterARestart)
{
    ASSERT_TRUE(Shipped()) << "the shipped files are missing";
    struct tCase {
        const char* name;
        bool archive;
        const char* restore;     // the menu item or the tool button
        std::vector<int> extra;  // opened from the menus besides the default views
    };
    const tCase cases[] = {
        {"main data with forecasts", false, "smWindowRestoreLayout", {ViewSchedule}},
        {"weekly archive", true, "RestoreLayoutSBtn", {ViewSchedule}},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.name);
        tTestFolders folders;
        std::string saved;
        std::vector<TViewKind> savedKinds;
        {
            tLayoutRun run(folders);
            ASSERT_FALSE(run.form.startupFailed());
            if (c.archive) {
                Trigger(run, "smViewCurrent");
                WriteArchive(run, folders);
                LoadArchive(run, folders);
            } else {
                LoadMainWithForecasts(run, folders);
            }
            Trigger(run, "smViewSchedule");
            ASSERT_NE(run.view(ViewSchedule), nullptr);
            Arrange(run, ViewDivisionRank);
            saved = Arrangement(run);
            savedKinds = StackKinds(run, QMdiArea::StackingOrder, false);
            EXPECT_EQ(savedKinds.size(), c.archive ? 5u : 4u);
            Trigger(run, "smWindowSaveLayout");
            EXPECT_TRUE(run.messages.errors.empty());
        }
        tLayoutRun run(folders);
        if (c.archive)
            LoadArchive(run, folders);
        else
            Trigger(run, "smViewCurrent");
        ASSERT_NE(Arrangement(run), saved);  // the default views look otherwise
        Trigger(run, c.restore);
        EXPECT_TRUE(run.messages.errors.empty());
        EXPECT_EQ(Arrangement(run), saved);
        EXPECT_EQ(StackKinds(run, QMdiArea::StackingOrder, false), savedKinds);
        ExpectBarsInView(run);
    }
}

TEST(Layouts, SaveWritesTheStackTopDownAndRestoreOpensItFromTheBottom)
{
    ASSERT_TRUE(Shipped()) << "the shipped files are missing";
    tTestFolders folders;
    tLayoutRun run(folders);
    Trigger(run, "smViewCurrent");
    run.views().CloseAllViews(false);
    // Team rankings active above category rankings, the schedule behind them.
    Trigger(run, "smViewSchedule");
    Trigger(run, "smWindowCatRank");
    Trigger(run, "smWindowTeamRank");
    Arrange(run, ViewSchedule);
    run.view(ViewTeamRank)->showMaximized();
    const std::string saved = Arrangement(run);
    ASSERT_NE(saved.find("kind 2 at 0,0"), std::string::npos) << saved;
    Trigger(run, "smWindowSaveLayout");
    EXPECT_EQ(run.zorder(), "Z 3 2 4 1");
    const std::string config = run.configText();
    EXPECT_NE(config.find("[Team]"), std::string::npos);
    EXPECT_NE(config.find("NamesLength=8"), std::string::npos);
    Trigger(run, "smWindowRestoreLayout");
    EXPECT_TRUE(run.messages.errors.empty());
    EXPECT_EQ(StackKinds(run, QMdiArea::CreationOrder),
              (std::vector<TViewKind>{ViewSchedule, ViewCategoryRank, ViewTeamRank}));
    EXPECT_EQ(Arrangement(run), saved);
    EXPECT_EQ(run.views().ActiveView(), run.view(ViewTeamRank));
    // Shown normally again, the minimised schedule has a window's size, not its icon's.
    const QRect icon = run.view(ViewSchedule)->geometry();
    run.view(ViewSchedule)->showNormal();
    EXPECT_GT(run.view(ViewSchedule)->height(), 2 * icon.height());
}

TEST(Layouts, ASpreadsLayoutRestoredOnAnArchiveOpensTheRest)
{
    ASSERT_TRUE(Shipped()) << "the shipped files are missing";
    tTestFolders folders;
    tLayoutRun run(folders);
    Trigger(run, "smViewCurrent");
    WriteArchive(run, folders);
    LoadMainWithForecasts(run, folders);
    Trigger(run, "smWindowSaveLayout");
    EXPECT_EQ(run.zorder(), "Z 4 5 2 3 4");

    LoadArchive(run, folders);
    Trigger(run, "smWindowRestoreLayout");
    EXPECT_TRUE(run.messages.errors.empty());
    EXPECT_EQ(StackKinds(run), (std::vector<TViewKind>{ViewCategoryRank, ViewDivisionRank, ViewTeamRank}));
    EXPECT_EQ(run.views().ActiveView(), run.view(ViewTeamRank));
}

TEST(Layouts, TheDefaultLayoutsOpenTheDataViewsWithTheirFont)
{
    ASSERT_TRUE(Shipped()) << "the shipped files are missing";
    tTestFolders folders;
    tLayoutRun run(folders);
    Trigger(run, "smViewCurrent");
    WriteArchive(run, folders);
    LoadArchive(run, folders);
    Trigger(run, "smViewSchedule");
    const QFont chosen(QStringLiteral("DejaVu Serif"), 14, QFont::Normal, true);

    // With the current font: the font chosen with Options|Font stays.
    run.dialogs.ExpectFont(chosen);
    Trigger(run, "smOptionsFont");
    run.state.NamesLength = 7;
    Trigger(run, "smWindowRestoreDefaultWithCurrentFont");
    EXPECT_EQ(run.views().ViewFont(), chosen);
    EXPECT_EQ(run.state.NamesLength, DefaultNamesLength);

    // With the default font: Arial 10, regular, black; five views, the
    // schedule not among them, the archived spreads on top.
    run.state.NamesLength = 7;
    Trigger(run, "smWindowRestoreDefaultWithDefaultFont");
    EXPECT_TRUE(run.messages.errors.empty());
    EXPECT_EQ(StackKinds(run), (std::vector<TViewKind>{ViewCategoryRank, ViewDivisionRank, ViewTeamRank,
                                                       ViewArchiveScores, ViewArchiveSpreads}));
    EXPECT_EQ(run.views().ActiveView(), run.view(ViewArchiveSpreads));
    const QFont font = run.views().ViewFont();
    EXPECT_EQ(font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(font.pointSize(), 10);
    EXPECT_FALSE(font.bold() || font.italic() || font.underline() || font.strikeOut());
    EXPECT_EQ(run.area().palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(run.state.NamesLength, DefaultNamesLength);
    auto* category = run.views().ViewAs<TCategoryRankForm>(ViewCategoryRank);
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->NameLengthEdit->text(), QStringLiteral("13"));
}

TEST(Layouts, AnEmptyLayoutSaysSoAndLeavesNoViewOpen)
{
    ASSERT_TRUE(Shipped()) << "the shipped files are missing";
    tTestFolders folders;
    tLayoutRun run(folders);
    // Without season data neither command is offered nor does anything.
    for (const char* name : {"smWindowSaveLayout", "smWindowRestoreLayout", "RestoreLayoutSBtn"})
        EXPECT_FALSE(run.form.commandWanted(QString::fromLatin1(name))) << name;
    smWindowSaveLayoutClick(run.views());
    smWindowRestoreLayoutClick(run.views());
    EXPECT_EQ(run.zorder(), "-");
    EXPECT_TRUE(run.messages.errors.empty());

    Trigger(run, "smViewCurrent");
    ASSERT_FALSE(run.area().subWindowList().isEmpty());

    // The preferences file holds no layout yet.
    Trigger(run, "smWindowRestoreLayout");
    EXPECT_EQ(run.messages.ErrorNumbers(), (std::vector<int>{ErrLayoutNoViews}));
    EXPECT_TRUE(run.area().subWindowList().isEmpty());

    // Save Layout stays offered once a view was open: it saves no view.
    run.messages.Clear();
    Trigger(run, "smWindowRestoreDefaultWithCurrentFont");
    run.views().CloseAllViews(false);
    Trigger(run, "smWindowSaveLayout");
    EXPECT_EQ(run.zorder(), "Z 0");
    Trigger(run, "RestoreLayoutSBtn");
    EXPECT_EQ(run.messages.ErrorNumbers(), (std::vector<int>{ErrLayoutNoViews}));
    EXPECT_TRUE(run.area().subWindowList().isEmpty());
}

// A hand-edited layout: values that do not fit are reported and left alone
// (the view keeps the arrangement it opened with), and a kind listed twice
// opens once.
// The main data with the spreads, division and team views open, arranged and
// saved as the user's layout.
void SaveArrangedLayoutOfThreeViews(tLayoutRun& run, const tTestFolders& folders)
{
    LoadMainWithForecasts(run, folders);
    run.views().CloseAllViews(false);
    for (TViewKind kind : {ViewSpreads, ViewDivisionRank, ViewTeamRank})
        run.views().CreateView(kind);
    Arrange(run);
    Trigger(run, "smWindowSaveLayout");
}

TEST(Layouts, RestoringIgnoresValuesThatDoNotFit)
{
    ASSERT_TRUE(Shipped()) << "the shipped files are missing";
    struct tCase {
        const char* name;
        std::function<void(tIniFile&)> edit;
        int errors;                    // -15 shown, once however the layout is used
        std::vector<TViewKind> kinds;  // from the bottom of the stack up
        int keepsItsOwn;               // the kind whose record is not applied, or 0
    };
    const tCase cases[] = {
        {"a kind listed twice",
         [](tIniFile& ini) { ini.WriteString("General", "ZOrder", "Z 4 2 3 2 5"); },
         1,
         {ViewSpreads, ViewDivisionRank, ViewTeamRank},
         0},
        {"a kind that does not exist",
         [](tIniFile& ini) { ini.WriteString("General", "ZOrder", "Z 3 2 9 3"); },
         1,
         {ViewDivisionRank, ViewTeamRank},
         0},
        {"headings that are not an order of the columns",
         [](tIniFile& ini) { ini.WriteString("Team", "ColHeaders", "H 0 1 2 3 4 5 6 7 8 9 10 12 12"); },
         1,
         {ViewSpreads, ViewDivisionRank, ViewTeamRank},
         ViewTeamRank},
        {"a width of nothing",
         [](tIniFile& ini) { ini.WriteInteger("Division", "Width", 0); },
         1,
         {ViewSpreads, ViewDivisionRank, ViewTeamRank},
         ViewDivisionRank},
        {"a column too narrow",
         [](tIniFile& ini) { ini.WriteString("Spreads", "ColWidths", "W 30 0 30 30 30"); },
         1,
         {ViewSpreads, ViewDivisionRank, ViewTeamRank},
         ViewSpreads},
        {"a window state that does not exist",
         [](tIniFile& ini) { ini.WriteInteger("Team", "State", 7); },
         1,
         {ViewSpreads, ViewDivisionRank, ViewTeamRank},
         ViewTeamRank},
        {"a list that is not numbers",
         [](tIniFile& ini) { ini.WriteString("Team", "ColWidths", "W 30 x"); },
         1,
         {ViewSpreads, ViewDivisionRank, ViewTeamRank},
         ViewTeamRank},
    };
    tTestFolders folders;
    tLayoutRun run(folders);
    SaveArrangedLayoutOfThreeViews(run, folders);
    ASSERT_EQ(run.zorder(), "Z 3 2 3 5");
    const std::string saved = run.configText();

    for (const tCase& c : cases) {
        SCOPED_TRACE(c.name);
        tIniFile ini(run.state.ConfigPath);
        ini.SetText(saved);
        c.edit(ini);
        ini.Save();
        // What each view looks like when no record is applied to it.
        Trigger(run, "smWindowRestoreDefaultWithCurrentFont");
        std::map<int, QRect> own;
        for (TViewKind kind : AllViewKinds)
            if (TDisplayForm* view = run.view(kind))
                own[kind] = view->geometry();

        run.messages.Clear();
        Trigger(run, "smWindowRestoreLayout");
        EXPECT_EQ(run.messages.ErrorNumbers(), std::vector<int>(static_cast<std::size_t>(c.errors), ErrLayoutLoad));
        EXPECT_EQ(StackKinds(run), c.kinds);
        EXPECT_EQ(run.area().subWindowList().size(), static_cast<qsizetype>(c.kinds.size()));
        for (TViewKind kind : c.kinds) {
            TDisplayForm* view = run.view(kind);
            ASSERT_NE(view, nullptr) << kind;
            const QRect arranged(7 + 23 * kind, 5 + 19 * kind, 250 + 31 * kind, 170 + 17 * kind);
            if (kind == c.keepsItsOwn) {
                EXPECT_EQ(view->geometry(), own[kind]) << kind;
                EXPECT_EQ(view->ColHeaders(), IdentityColumns(ColumnCount(kind))) << kind;
            } else {
                EXPECT_EQ(view->geometry(), arranged) << kind;
            }
        }
    }
}

// Views tiled over the whole area above a minimised view's bar: saved and
// restored, twice over, every view has its bounds exactly (none made narrower
// for a scroll bar, none brought in) and the bar is in its row, in view.
TEST(Layouts, TiledViewsAndAMinimisedBarComeBackExactly)
{
    ASSERT_TRUE(Shipped()) << "the shipped files are missing";
    tTestFolders folders;
    tLayoutRun run(folders);
    Trigger(run, "smViewCurrent");
    Trigger(run, "smViewSchedule");
    run.view(ViewSchedule)->showMinimized();
    Trigger(run, "smWindowTile");
    const std::string saved = Arrangement(run);
    const std::string wide = " " + std::to_string(run.area().viewport()->width()) + "x";
    EXPECT_NE(saved.find(wide), std::string::npos) << "no view as wide as the area: " << saved;
    ExpectBarsInView(run);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        Trigger(run, "smWindowSaveLayout");
        Trigger(run, "smWindowRestoreLayout");
        EXPECT_TRUE(run.messages.errors.empty());
        EXPECT_EQ(Arrangement(run), saved);
        ExpectBarsInView(run);
        EXPECT_FALSE(run.area().horizontalScrollBar()->isVisible());
        EXPECT_FALSE(run.area().verticalScrollBar()->isVisible());
    }
}

// Bounds that the range checks let through but no area shows (far off to
// either side, one pixel small, wider than the area) still put each view
// wholly inside the MDI area.
TEST(Layouts, ARestoredViewAlwaysLiesInsideTheArea)
{
    ASSERT_TRUE(Shipped()) << "the shipped files are missing";
    tTestFolders folders;
    tLayoutRun run(folders);
    SaveArrangedLayoutOfThreeViews(run, folders);
    tIniFile ini(run.state.ConfigPath);
    ini.Load();
    const struct {
        const char* section;
        int left, top, width, height;
    } records[] = {{"Team", 32000, 32000, 1, 1}, {"Division", -32000, -32000, 400, 300}, {"Spreads", 5, 9, 32000, 200}};
    for (const auto& r : records) {
        ini.WriteInteger(r.section, "Left", r.left);
        ini.WriteInteger(r.section, "Top", r.top);
        ini.WriteInteger(r.section, "Width", r.width);
        ini.WriteInteger(r.section, "Height", r.height);
    }
    ini.Save();
    run.messages.Clear();
    Trigger(run, "smWindowRestoreLayout");
    EXPECT_TRUE(run.messages.errors.empty());
    const QRect area(QPoint(0, 0), run.area().viewport()->size());
    ASSERT_GT(area.width(), 300);
    for (TViewKind kind : {ViewSpreads, ViewDivisionRank, ViewTeamRank}) {
        const TDisplayForm* view = run.view(kind);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(area.contains(view->geometry())) << kind;
    }
    // Moved, or narrowed to the area; what fits is kept.
    EXPECT_EQ(run.view(ViewDivisionRank)->geometry(), QRect(0, 0, 400, 300));
    EXPECT_EQ(run.view(ViewSpreads)->geometry().topLeft(), QPoint(0, 9));
    EXPECT_GT(run.view(ViewTeamRank)->width(), 1);
}

// A column order for a kind whose columns do not move is not applied; the
// rest of its record is.
TEST(Layouts, AColumnOrderForFixedColumnsIsIgnored)
{
    ASSERT_TRUE(Shipped()) << "the shipped files are missing";
    tTestFolders folders;
    tLayoutRun run(folders);
    LoadMainWithForecasts(run, folders);
    Arrange(run);
    Trigger(run, "smWindowSaveLayout");
    tIniFile ini(run.state.ConfigPath);
    ini.Load();
    ini.WriteString("Spreads", "ColHeaders", "H 4 3 2 1 0");
    ini.WriteString("Spreads", "ColWidths", "W 11 22 33 44 55");
    ini.Save();
    Trigger(run, "smWindowRestoreLayout");
    EXPECT_TRUE(run.messages.errors.empty());
    TDisplayForm* spreads = run.view(ViewSpreads);
    ASSERT_NE(spreads, nullptr);
    EXPECT_EQ(spreads->ColHeaders(), IdentityColumns(ColumnCount(ViewSpreads)));
    EXPECT_EQ(spreads->geometry(), QRect(7 + 23 * 5, 5 + 19 * 5, 250 + 31 * 5, 170 + 17 * 5));
    const QHeaderView* header = spreads->Grid()->horizontalHeader();
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(header->sectionSize(p), 11 * (p + 1)) << p;
}

}  // namespace
}  // namespace prognova
