// Every window, dialog, menu item and button of the program that offers help
// opens its own page. The topics are read from the widgets and actions
// themselves (what F1 opens: the main window's menus and tool bar, every view
// and its menus, every dialog, the library's week chooser), from the Help
// buttons as they are clicked and from the modal steps as the program asks
// for them, and each is compared with its row in one table; every topic then
// has its page in the built help file.
#include "help/helpsystem.h"
#include "help/helpwindow.h"
#include "mainform.h"
#include "pigskanlibrary.h"
#include "tasks/saveweekas.h"
#include "views/categoryview.h"
#include "views/displayform.h"
#include "views/divisionrankform.h"
#include "views/scheduleview.h"
#include "views/spreadsforms.h"
#include "views/teamrankform.h"
#include "views/viewmanager.h"
#include "views/viewtables.h"

#include "categoryschedule_fixture.h"
#include "commands_fixture.h"
#include "mainform_fixture.h"
#include "messagerecorder.h"
#include "modalanswer.h"
#include "playoffseason.h"
#include "programdialogs.h"
#include "qfilebytes.h"
#include "shippedseason.h"
#include "testdialogs.h"
#include "testfolders.h"
#include "viewsfixture.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace prognova {
namespace {

using testing::ReadResource;
using testing::Shipped;
using testing::tTestDialogs;
using testing::tTestFolders;

// The topic each item of the program that offers help must open, named by
// where the item is ("<window>/<object name>"): one row per item.
std::map<std::string, int> ExpectedTopics()
{
    std::map<std::string, int> expected = {
        // The main window, each menu (its title and its drop-down alike) and every item.
        {"main window/MainForm", HelpTopicOverview},
        {"main window/mmFile", HelpTopicFileMenu},
        {"main window/smFilePrint", HelpTopicPrint},
        {"main window/smFilePrintPreview", HelpTopicPrintPreview},
        {"main window/smFilePrinterSetup", HelpTopicPrinterSetup},
        {"main window/smFileReplaceMain", HelpTopicReplaceMainData},
        {"main window/smFileRevert", HelpTopicRevert},
        {"main window/smFileLocations", HelpTopicFileLocations},
        {"main window/smFileExit", HelpTopicExit},
        {"main window/mmTasks", HelpTopicTasksMenu},
        {"main window/smTasksWeekly", HelpTopicWeeklyTasks},
        {"main window/smTasksSeasonal", HelpTopicSeasonalTasks},
        {"main window/smTasksSeasonalZero", HelpTopicZeroMainData},
        {"main window/smTasksSeasonalSchedulePrint", HelpTopicPrintSchedule},
        {"main window/smViewCurrent", HelpTopicViewCurrent},
        {"main window/smViewArchive", HelpTopicViewArchive},
        {"main window/smViewSchedule", HelpTopicViewSchedule},
        {"main window/mmEdit", HelpTopicEditMenu},
        {"main window/smEditCopy", HelpTopicCopy},
        {"main window/smEditSort", HelpTopicSort},
        {"main window/smEditSortTotal", HelpTopicSort},
        {"main window/smEditSortOff", HelpTopicSort},
        {"main window/smEditSortDef", HelpTopicSort},
        {"main window/smEditSortPtsPlus", HelpTopicSort},
        {"main window/smEditSortPtsMinus", HelpTopicSort},
        {"main window/smEditSortAvgPlus", HelpTopicSort},
        {"main window/smEditSortAvgMinus", HelpTopicSort},
        {"main window/smEditSortPercent", HelpTopicSort},
        {"main window/mmOptions", HelpTopicOptionsMenu},
        {"main window/smOptionsPreferences", HelpTopicPreferences},
        {"main window/smOptionsFont", HelpTopicFont},
        {"main window/mmWindow", HelpTopicWindowMenu},
        {"main window/smWindowCascade", HelpTopicArrangeWindows},
        {"main window/smWindowTile", HelpTopicArrangeWindows},
        {"main window/smWindowNext", HelpTopicArrangeWindows},
        {"main window/smWindowPrevious", HelpTopicArrangeWindows},
        {"main window/smWindowRestoreLayout", HelpTopicRestoreUserLayout},
        {"main window/smWindowSaveLayout", HelpTopicSaveLayout},
        {"main window/smWindowRestoreDefaultWithDefaultFont", HelpTopicDefaultLayoutDefaultFont},
        {"main window/smWindowRestoreDefaultWithCurrentFont", HelpTopicDefaultLayoutCurrentFont},
        {"main window/smWindowTeamRank", HelpTopicViewWindows},
        {"main window/smWindowDivRank", HelpTopicViewWindows},
        {"main window/smWindowCatRank", HelpTopicViewWindows},
        {"main window/smWindowSpreads", HelpTopicViewWindows},
        {"main window/smWindowArchScores", HelpTopicViewWindows},
        {"main window/smWindowArchSpreads", HelpTopicViewWindows},
        {"main window/mmHelp", HelpTopicHelpOnHelp},
        {"main window/smHelpOnPrognova", HelpTopicHelpOnHelp},
        {"main window/smHelpIntroduction", HelpTopicIntroduction},
        {"main window/smHelpOverview", HelpTopicOverview},
        // F1 on "New Users" opens the error messages, as its hint says; choosing it opens the new users' page.
        {"main window/smHelpNewUsers", HelpTopicErrors},
        {"main window/smHelpCatchingUp", HelpTopicCatchingUp},
        // What the Help menu's items open when chosen.
        {"Help menu/OnPrognova", HelpTopicHelpOnHelp},
        {"Help menu/Introduction", HelpTopicIntroduction},
        {"Help menu/Overview", HelpTopicOverview},
        {"Help menu/NewUsers", HelpTopicNewUsers},
        {"Help menu/CatchingUp", HelpTopicCatchingUp},
        // The category view's own menus.
        {"CategoryRankForm/DisplayPopupInformalForecastHTA", HelpTopicCategoryRankings},
        {"CategoryRankForm/DisplayPopupInformalForecastNoHTA", HelpTopicCategoryRankings},
        {"CategoryRankForm/InstantDelete", HelpTopicInformalForecasts},
        {"CategoryRankForm/InstantClear", HelpTopicInformalForecasts},
        {"CategoryRankForm/InstantCopy", HelpTopicInformalForecasts},
        {"CategoryRankForm/InstantPrint", HelpTopicInformalForecasts},
        {"CategoryRankForm/InstantPreview", HelpTopicInformalForecasts},
        // The dialogs, their parts, and what their Help buttons open.
        {"welcome/TWelcomeDlg", HelpTopicOverview},
        {"welcome/DisplayHelpBtn clicked", HelpTopicOverview},  // the first topic is selected
        {"welcome/topic 0", HelpTopicOverview},
        {"welcome/topic 1", HelpTopicWhatsNew},
        {"welcome/topic 2", HelpTopicWeeklyTasks},
        {"welcome/topic 3", HelpTopicCatchingUp},
        {"welcome/topic 4", HelpTopicInterpretingForecasts},
        {"preferences/TPrefsDlg", HelpTopicPreferences},
        {"preferences/HelpBtn clicked", HelpTopicPrefsGeneral},  // the page shown first
        {"preferences/GeneralPage", HelpTopicPrefsGeneral},
        {"preferences/ToolbarCB", HelpTopicToolbars},
        {"preferences/StatusLineCB", HelpTopicStatusLine},
        {"preferences/FlybyCB", HelpTopicFlybyHints},
        {"preferences/WindowsPage", HelpTopicPrefsWindows},
        {"preferences/VertLinesCB", HelpTopicVertGridLines},
        {"preferences/HorzLinesCB", HelpTopicHorzGridLines},
        {"preferences/HighlightCB", HelpTopicRowHighlighting},
        {"preferences/NamesRGroup", HelpTopicNames},
        {"preferences/TileRGroup", HelpTopicTile},
        {"preferences/TeamToolbarCB", HelpTopicTeamToolbar},
        {"preferences/CatToolbarCB", HelpTopicCategoryToolbar},
        {"preferences/SchedToolbarCB", HelpTopicScheduleToolbar},
        {"file locations/TLocationsDlg", HelpTopicFileLocations},
        {"score entry/QGetScoresDlg", HelpTopicWeeklyTasks},
        {"score entry/HelpBtn clicked", HelpTopicWeeklyTasks},
        {"playoff entry/SlowScoresForm", HelpTopicChoosingTeams},
        {"playoff entry/HelpBtn clicked", HelpTopicChoosingTeams},
        {"forecast choice/SlowForecastsForm", HelpTopicChoosingTeams},  // choosing all of week 100's games
        {"forecast choice/HelpBtn clicked", HelpTopicChoosingTeams},
        {"zero main data/TZeroMainDataDlg", HelpTopicZeroMainData},
        {"zero main data/HelpBtn clicked", HelpTopicZeroMainData},
        {"schedule columns/SixWeeksDlg", HelpTopicPrintSchedule},
        {"schedule columns/HelpBtn clicked", HelpTopicPrintSchedule},
        {"font/TFontDlg", HelpTopicFont},
        {"font/HelpBtn clicked", HelpTopicFont},
        {"error/SayErrorDlg", HelpTopicErrors},
        {"error/HelpBtn clicked", HelpTopicErrors},
        {"print choice/PrintChoiceDlg", HelpTopicPrint},
        {"print choice/HelpBtn clicked", HelpTopicPrint},
        {"print choice/SpreadsPlainCB", HelpTopicSpreadsReports},
        {"print choice/SpreadsGridCB", HelpTopicSpreadsReports},
        {"print choice/TeamRankCB", HelpTopicTeamRankingsReport},
        {"print choice/DivRankCB", HelpTopicDivisionRankingsReport},
        {"print choice/CatRankCB", HelpTopicCategoryRankingsReport},
        {"print choice/ArchiveScoresCB", HelpTopicArchiveReports},
        {"print/MyPrintDialog", HelpTopicPrintDialog},
        {"report options/PrintPrefsDlg", HelpTopicReportOptions},
        {"report options/HelpBtn clicked", HelpTopicReportOptions},
        // The modal steps' own dialogs, as the program asks the seam for them.
        {"seam/smViewArchive", HelpTopicLoadArchive},
        {"seam/smOptionsFont", HelpTopicFont},
        {"seam/Save Week As", HelpTopicSaveArchive},
        // The library's week chooser.
        {"week chooser/ChooseWeekDialog", HelpTopicWeeklyTasks},
    };

    // Every view: its window, its print item (the page of the report it
    // prints), and the popup items all views share.
    struct tView {
        const char* form;
        int window;
        int print;
    };
    constexpr tView views[] = {
        {"ScheduleForm", HelpTopicViewSchedule, HelpTopicPrintSchedule},
        {"TeamRankForm", HelpTopicTeamRankings, HelpTopicTeamRankingsReport},
        {"DivisionRankForm", HelpTopicDivisionRankings, HelpTopicDivisionRankingsReport},
        {"CategoryRankForm", HelpTopicCategoryRankings, HelpTopicCategoryRankingsReport},
        {"SpreadsForm", HelpTopicSpreads, HelpTopicSpreadsReports},
        {"ArchiveSpreadsForm", HelpTopicViewArchive, HelpTopicArchiveReports},
        {"ArchiveScoresForm", HelpTopicViewArchive, HelpTopicArchiveReports},
    };
    const std::pair<const char*, int> popupItems[] = {
        {"DisplayPopupPrintSpreadsGrid", HelpTopicSpreadsReports},
        {"DisplayPopupPrintPreview", HelpTopicPrintPreview},
        {"DisplayPopupCityNames", HelpTopicNames},
        {"DisplayPopupTeamNames", HelpTopicNames},
        {"DisplayPopupHorzLines", HelpTopicHorzGridLines},
        {"DisplayPopupVertLines", HelpTopicVertGridLines},
        {"DisplayPopupRowHighlight", HelpTopicRowHighlighting},
        {"DisplayPopupToolbar", HelpTopicToolbars},
        {"DisplayPopupFont", HelpTopicFont},
        {"DisplayPopupCopy", HelpTopicCopy},
    };
    for (const tView& view : views) {
        const std::string form = view.form;
        expected.emplace(form + "/" + form, view.window);
        expected.emplace(form + "/DisplayPopupPrint", view.print);
        for (const auto& [item, topic] : popupItems)
            expected.emplace(form + "/" + item, topic);
    }
    return expected;
}

// The topic each item offers, named as in ExpectedTopics.
using tFound = std::map<std::string, int>;

void Add(tFound& found, const std::string& item, int topic)
{
    // A menu and its title item bear one name; they must offer one topic.
    const auto [at, added] = found.emplace(item, topic);
    if (!added && at->second != topic)
        ADD_FAILURE() << item << " offers both " << at->second << " and " << topic;
}

// What F1 opens on an object and everything it owns: the help context each
// carries. An object without a name goes by its class.
void Collect(const QObject& root, const std::string& where, tFound& found)
{
    QList<const QObject*> objects = root.findChildren<const QObject*>();
    objects.prepend(&root);
    for (const QObject* object : objects) {
        if (const int context = HelpContextOf(object); context != 0) {
            const QString name = object->objectName().isEmpty()
                                     ? QString::fromLatin1(object->metaObject()->className()).section(u':', -1)
                                     : object->objectName();
            Add(found, where + "/" + name.toStdString(), context);
        }
    }
}

// The topic of the page the help window shows; 0 for the contents or none.
int ShownTopic()
{
    const HelpWindow* window = CurrentHelpWindow();
    return window ? QFileInfo(window->currentPage().path()).completeBaseName().toInt() : 0;
}

// The main window's menus, items and tool buttons.
tFound MainWindowTopics()
{
    tTestFolders folders;
    testing::tRun run(folders);
    tFound found;
    Collect(run.form, "main window", found);
    return found;
}

// Every view with its tool bar, popup menus and forecast menus, as made
// before its first draw (the contexts are set there; no data is needed).
tFound ViewTopics()
{
    tProgramState state;
    testing::LoadFixtureState(state);
    testing::tViewDesk desk(state);
    tViewManager& manager = *desk.manager;
    const std::function<std::unique_ptr<TDisplayForm>()> views[] = {
        [&manager] { return std::make_unique<TScheduleForm>(manager); },
        [&manager] { return std::make_unique<TTeamRankForm>(manager); },
        [&manager] { return std::make_unique<TDivisionRankForm>(manager); },
        [&manager] { return std::make_unique<TCategoryRankForm>(manager); },
        [&manager] { return std::make_unique<TSpreadsForm>(manager); },
        [&manager] { return std::make_unique<TArchiveSpreadsForm>(manager); },
        [&manager] { return std::make_unique<TArchiveScoresForm>(manager); },
    };
    tFound found;
    for (const auto& make : views) {
        const std::unique_ptr<TDisplayForm> view = make();
        Collect(*view, view->objectName().toStdString(), found);
    }
    return found;
}

// The topic a dialog's Help button asks for when clicked: through its
// helpRequested signal where it has one, else the page the help window shows.
void ClickHelp(QWidget& dialog, const std::string& where, tFound& found)
{
    for (const char* name : {"HelpBtn", "DisplayHelpBtn"}) {
        auto* button = dialog.findChild<QAbstractButton*>(QString::fromLatin1(name));
        if (button == nullptr)
            continue;
        const std::string item = where + "/" + name + " clicked";
        if (dialog.metaObject()->indexOfSignal("helpRequested(int)") >= 0) {
            QSignalSpy asked(&dialog, SIGNAL(helpRequested(int)));
            button->click();
            Add(found, item, asked.size() == 1 ? asked.front().front().toInt() : 0);
        } else {
            ShowHelpContents();  // so a button that opens nothing is seen
            button->click();
            Add(found, item, ShownTopic());
        }
    }
}

// Every dialog with its Help button, the welcome dialog's topics, the Help
// menu's items and the save dialog of a week saved under a name.
tFound DialogTopics()
{
    tFound found;
    testing::tPlayoffSeason season;
    EXPECT_TRUE(season.loaded);
    if (!season.loaded)
        return found;
    tRecordedMessages messages;
    tTestDialogs seam;
    UnloadHelp();
    EXPECT_EQ(StartHelp(QStringLiteral(PROGNOVA_BIN_DIR)), HelpUsable);
    for (const testing::tProgramDialog& dialog : testing::ProgramDialogs(season.state, seam)) {
        const std::unique_ptr<QWidget> window = dialog.make();
        Collect(*window, dialog.name, found);
        ClickHelp(*window, dialog.name, found);
        if (qobject_cast<TWelcomeDlg*>(window.get()))
            if (const auto* topics = window->findChild<QButtonGroup*>())
                for (QAbstractButton* topic : topics->buttons())
                    Add(found, "welcome/topic " + std::to_string(topics->id(topic)),
                        TWelcomeDlg::TopicContext(topics->id(topic)));
    }
    UnloadHelp();
    EXPECT_TRUE(messages.errors.empty());
    const std::pair<HelpItem, const char*> items[] = {{HelpItem::OnPrognova, "OnPrognova"},
                                                      {HelpItem::Introduction, "Introduction"},
                                                      {HelpItem::Overview, "Overview"},
                                                      {HelpItem::NewUsers, "NewUsers"},
                                                      {HelpItem::CatchingUp, "CatchingUp"}};
    for (const auto& [item, name] : items)
        Add(found, std::string("Help menu/") + name, HelpItemTopic(item));
    EXPECT_EQ(HelpItemTopic(HelpItem::Contents), 0);  // the contents page has no number

    seam.ExpectSaveCancel();
    season.state.Quick.WeekNumber = 101;
    EXPECT_EQ(SaveWeekAs(season.state, seam, nullptr), IdCancel);
    if (!seam.Asked().empty())
        Add(found, "seam/Save Week As", seam.Asked().back().helpContext);
    return found;
}

// The file dialog of View|Archive and the view font's dialog, as the seam is asked.
tFound SeamTopics()
{
    tTestFolders folders;
    tRecordedMessages messages;
    testing::tRun run(folders);
    run.Start();
    tFound found;
    const auto ask = [&run, &found](const char* command) {
        const std::size_t before = run.dialogs.Asked().size();
        testing::Trigger(run.form, command);
        if (run.dialogs.Asked().size() == before + 1)
            Add(found, std::string("seam/") + command, run.dialogs.Asked().back().helpContext);
    };
    run.dialogs.ExpectOpenFileCancel();
    ask("smViewArchive");
    run.dialogs.ExpectFontUntouched();
    ask("smOptionsFont");
    return found;
}

// The library's week chooser, as the program opens it.
tFound ChooserTopics()
{
    tTestFolders folders;
    tProgramState state;
    tPigskanLibrary library;
    tFound found;
    if (!testing::StartSeason(state, folders, library)) {
        ADD_FAILURE() << "the shipped season does not start";
        return found;
    }
    testing::AnswerNextModal([&found](QWidget* chooser) {
        Collect(*chooser, "week chooser", found);
        if (auto* dialog = qobject_cast<QDialog*>(chooser))
            dialog->reject();
    });
    std::int32_t weeks = RegularWeeks(state);
    std::int32_t row = -1;
    EXPECT_EQ(library.ShowGetWeekDlg(nullptr, &weeks, &row, nullptr), 0);
    return found;
}

// Everything found, gathered once for the tests below.
const tFound& AllFound()
{
    static const tFound all = [] {
        tFound found;
        for (const tFound& part : {MainWindowTopics(), ViewTopics(), DialogTopics(), SeamTopics(), ChooserTopics()}) {
            // Each part finds something: the walk itself works.
            EXPECT_FALSE(part.empty());
            for (const auto& [item, topic] : part)
                Add(found, item, topic);
        }
        return found;
    }();
    return all;
}

TEST(HelpContexts, EachItemOpensItsOwnPage)
{
    REQUIRE_SHIPPED_FILES();
    const std::map<std::string, int> expected = ExpectedTopics();
    const tFound& found = AllFound();
    for (const auto& [item, topic] : found) {
        const auto row = expected.find(item);
        if (row == expected.end())
            ADD_FAILURE() << item << " offers topic " << topic << ", which the table does not name";
        else
            EXPECT_EQ(topic, row->second) << item;
    }
    for (const auto& [item, topic] : expected)
        EXPECT_TRUE(found.contains(item)) << item << " offers no help; expected topic " << topic;
}

TEST(HelpContexts, EveryTopicOfTheProgramsWindowsHasAPage)
{
    REQUIRE_SHIPPED_FILES();
    std::set<int> topics;
    for (const auto& [item, topic] : AllFound())
        topics.insert(topic);
    for (const auto& [item, topic] : ExpectedTopics())
        topics.insert(topic);
    // Finding the topics starts and ends help more than once: help starts
    // afresh here, from the program folder of the build.
    tRecordedMessages rec;
    UnloadHelp();
    ASSERT_EQ(StartHelp(QStringLiteral(PROGNOVA_BIN_DIR)), HelpUsable);
    const QString contents = ReadResource(QStringLiteral(":/help/contents.html"));
    ASSERT_FALSE(contents.isEmpty());
    for (const int topic : topics) {
        SCOPED_TRACE(topic);
        EXPECT_TRUE(HelpPageExists(topic));
        const QString page = ReadResource(QStringLiteral(":/help/%1.html").arg(topic));
        EXPECT_TRUE(page.contains(QLatin1String("<title>")));
        EXPECT_TRUE(page.contains(QLatin1String("href=\"contents.html\"")));
        EXPECT_TRUE(contents.contains(QStringLiteral("href=\"%1.html\"").arg(topic)));
    }
    EXPECT_TRUE(rec.errors.empty());
    UnloadHelp();
}

}  // namespace
}  // namespace prognova
