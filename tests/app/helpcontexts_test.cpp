// Every help context the program's windows carry has its page in the built
// help file: the contexts are read from the widgets and actions themselves
// (the main window's menus and tool bar, every view and its menus, every
// dialog, the library's week chooser) and from the Help buttons of the file
// dialogs, so a context added anywhere without a page fails here.
#include "help/helpsystem.h"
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

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace prognova {
namespace {

using testing::ReadResource;
using testing::Shipped;
using testing::tTestDialogs;
using testing::tTestFolders;

// The contexts an object and everything it owns carry, each with where it was found.
using tContexts = std::map<int, std::string>;

void Collect(const QObject& root, const std::string& where, tContexts& contexts)
{
    QList<const QObject*> objects = root.findChildren<const QObject*>();
    objects.prepend(&root);
    for (const QObject* object : objects)
        if (const int context = object->property(HelpContextProperty).toInt(); context != 0)
            contexts.emplace(context, where + " " + object->objectName().toStdString());
}

// The main window's menus, items and tool buttons.
tContexts MainWindowContexts()
{
    tTestFolders folders;
    testing::tRun run(folders);
    tContexts contexts;
    Collect(run.form, "main window", contexts);
    return contexts;
}

// Every view with its tool bar, popup menus and forecast menus, as made
// before its first draw (the contexts are set there; no data is needed).
tContexts ViewContexts()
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
    tContexts contexts;
    for (const auto& make : views) {
        const std::unique_ptr<TDisplayForm> view = make();
        Collect(*view, "view", contexts);
    }
    return contexts;
}

// Every dialog, the welcome dialog's topics, and the file dialogs' Help
// buttons as the program asks for them.
tContexts DialogContexts()
{
    tContexts contexts;
    testing::tPlayoffSeason season;
    EXPECT_TRUE(season.loaded);
    if (!season.loaded)
        return contexts;
    tRecordedMessages messages;
    tTestDialogs seam;
    for (const testing::tProgramDialog& dialog : testing::ProgramDialogs(season.state, seam)) {
        const std::unique_ptr<QWidget> window = dialog.make();
        Collect(*window, dialog.name, contexts);
        if (qobject_cast<TWelcomeDlg*>(window.get()))
            if (const auto* topics = window->findChild<QButtonGroup*>())
                for (QAbstractButton* topic : topics->buttons())
                    contexts.emplace(TWelcomeDlg::TopicContext(topics->id(topic)), "welcome topic");
    }
    for (HelpItem item : {HelpItem::OnPrognova, HelpItem::Contents, HelpItem::Introduction, HelpItem::Overview,
                          HelpItem::NewUsers, HelpItem::CatchingUp})
        if (const int topic = HelpItemTopic(item); topic != 0)
            contexts.emplace(topic, "help item");
    contexts.emplace(SaveWeekAsHelpContext, "save week as");
    return contexts;
}

// The file dialogs of View|Archive and the view font's dialog, as the seam is asked.
tContexts SeamContexts()
{
    tTestFolders folders;
    tRecordedMessages messages;
    testing::tRun run(folders);
    run.Start();
    run.dialogs.ExpectOpenFileCancel();
    testing::Trigger(run.form, "smViewArchive");
    run.dialogs.ExpectFontUntouched();
    testing::Trigger(run.form, "smOptionsFont");
    tContexts contexts;
    for (const tTestDialogs::tAsked& asked : run.dialogs.Asked())
        if (asked.helpContext != 0)
            contexts.emplace(asked.helpContext, "seam step");
    return contexts;
}

// The library's week chooser, as the program opens it.
tContexts ChooserContexts()
{
    tTestFolders folders;
    tProgramState state;
    tPigskanLibrary library;
    tContexts contexts;
    if (!testing::StartSeason(state, folders, library)) {
        ADD_FAILURE() << "the shipped season does not start";
        return contexts;
    }
    testing::AnswerNextModal([&contexts](QWidget* chooser) {
        Collect(*chooser, "week chooser", contexts);
        if (auto* dialog = qobject_cast<QDialog*>(chooser))
            dialog->reject();
    });
    std::int32_t weeks = RegularWeeks(state);
    std::int32_t row = -1;
    EXPECT_EQ(library.ShowGetWeekDlg(nullptr, &weeks, &row, nullptr), 0);
    return contexts;
}

TEST(HelpContexts, EveryContextOfTheProgramsWindowsHasAPage)
{
    REQUIRE_SHIPPED_FILES();
    tContexts all;
    for (const auto& [source, contexts] : std::map<std::string, tContexts>{{"main window", MainWindowContexts()},
                                                                           {"views", ViewContexts()},
                                                                           {"dialogs", DialogContexts()},
                                                                           {"seam", SeamContexts()},
                                                                           {"chooser", ChooserContexts()}}) {
        // Each source gives contexts: the walk itself works.
        EXPECT_FALSE(contexts.empty()) << source;
        all.insert(contexts.begin(), contexts.end());
    }

    // The main window's run starts and ends help on its own: help starts
    // afresh here, from the program folder of the build.
    tRecordedMessages rec;
    UnloadHelp();
    ASSERT_EQ(StartHelp(QStringLiteral(PROGNOVA_BIN_DIR)), HelpUsable);
    const QString contents = ReadResource(QStringLiteral(":/help/contents.html"));
    ASSERT_FALSE(contents.isEmpty());
    for (const auto& [context, where] : all) {
        SCOPED_TRACE(std::to_string(context) + " (" + where + ")");
        EXPECT_TRUE(HelpPageExists(context));
        const QString page = ReadResource(QStringLiteral(":/help/%1.html").arg(context));
        EXPECT_TRUE(page.contains(QLatin1String("<title>")));
        EXPECT_TRUE(page.contains(QLatin1String("href=\"contents.html\"")));
        EXPECT_TRUE(contents.contains(QStringLiteral("href=\"%1.html\"").arg(context)));
    }
    EXPECT_TRUE(rec.errors.empty());
    UnloadHelp();
}

}  // namespace
}  // namespace prognova
