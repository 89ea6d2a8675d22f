#include "mainform.h"
#include "mainformwire.h"

#include "datafile.h"
#include "defines.h"
#include "dialogs/dialogseam.h"
#include "dialogs/optionscommands.h"
#include "help/helpcommands.h"
#include "help/helpsystem.h"
#include "maincaption.h"
#include "messages.h"
#include "pageunits.h"
#include "prefs.h"
#include "reports/printcommands.h"
#include "seasonstate.h"
#include "tasks/playoffdlg.h"
#include "tasks/saveweekas.h"
#include "tasks/seasonaltasks.h"
#include "tasks/weeklytask.h"
#include "toolglyphs.h"
#include "views/displayform.h"
#include "views/viewmanager.h"
#include "views/viewmenus.h"
#include "views/viewtables.h"
#include "views/windowcommands.h"
#include "views/windowlayouts.h"
#include "waitcursor.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <type_traits>

namespace prognova {

namespace {

// While the Flyby preference is off no window of the program shows a tool
// tip: the main tool bar's, the views' buttons and boxes, the dialogs'.
class tHintSwitch : public QObject {
public:
    tHintSwitch(const bool& flyby, QObject* parent) : QObject(parent), flyby_(flyby) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip && !flyby_)
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    const bool& flyby_;
};

}  // namespace

TMainForm::TMainForm(tProgramState& state, tDialogSeam& dialogs, const tStartupOptions& options, QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      dialogs_(dialogs),
      options_(options),
      mdiArea_(new QMdiArea(this)),
      mainTimer_(new QTimer(this))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(NoFileLoadedCaption());
    SetHelpContext(this, HelpTopicOverview);
    // The size the window takes when it is not maximized; where it goes is
    // the window manager's choice.
    resize(450, 338);

    mdiArea_->setObjectName(QStringLiteral("MdiArea"));
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea_);

    qApp->installEventFilter(new tHintSwitch(state_.Prefs.Flyby, this));

    mainTimer_->setObjectName(QStringLiteral("MainTimer"));
    mainTimer_->setInterval(1000);
    connect(mainTimer_, &QTimer::timeout, this, &TMainForm::MainTimerClick);

    helpCommands_ = new tHelpCommands(state_, library_, this);
    printCommands_ = new tPrintCommands(state_, dialogs_, this);
    viewManager_ = new tViewManager(state_, mdiArea_, this);
    viewManager_->SetDialogs(&dialogs_);
    viewManager_->SetPromptToSaveChanges([this] { return promptToSaveChanges(); });

    createActions();
    createMenus();
    createToolBar();
    createStatusBar();
    wireViewCommands();
    wireWeeklyTask();
    wirePrintCommands();
    wireOptionsAndSeasonal();
    updateCommandStates();
}

TMainForm::~TMainForm()
{
    // A window destroyed without being closed still leaves everything tidy;
    // nothing may escape a destructor.
    try {
        mdiArea_->viewport()->removeEventFilter(this);
        formClose();
        // Help may also have been set up on demand, by a Help button.
        UnloadHelp();
    } catch (...) {
    }
}

void TMainForm::setCommandEnabled(QAction* action, bool enabled)
{
    action->setProperty(WantedProperty, enabled);
    action->setEnabled(enabled && action->property(WiredProperty).toBool());
}

void TMainForm::setCommandEnabled(QMenu* menu, bool enabled)
{
    menu->menuAction()->setProperty(WantedProperty, enabled);
    menu->menuAction()->setEnabled(enabled);
}

bool TMainForm::commandWanted(const QString& name) const
{
    const QList<QAction*> actions = findChildren<QAction*>(name);
    for (const QAction* action : actions) {
        const QVariant wanted = action->property(WantedProperty);
        if (wanted.isValid())
            return wanted.toBool();
    }
    return false;
}

// --- Start-up ---

void TMainForm::FormCreate()
{
    if (formCreated_)
        return;
    formCreated_ = true;

    // State and paths; a new user gets the data folder and the starter file.
    startupFailed_ = false;
    SetPaths(state_, options_);
    const bool folderMade = EnsureDataFolder(state_.DataFolder);
    // One copy of the program at a time works on a data folder: a second one,
    // or one that cannot lock a folder it could write, ends here, before it
    // writes, copies or removes anything there.
    const auto refuse = [this] {
        dataFolderRefused_ = true;
        LockMenusAfterStartupFailure();
    };
    if (!StartDataFolderLock(folderLock_, state_.DataFolder, refuse))
        return;
    // What a save stopped half way left behind goes first (only under the lock).
    RemoveInterruptedSaves(folderLock_);
    if (folderMade)
        InstallStarterDataFile(state_.ProgramFolder, state_.DataFolder);

    // Preferences.
    ReportDanglingLink(state_.ConfigPath, ErrPrefsRead);
    ReadPrefs(state_.ConfigPath, MeasureUnitOf(QLocale()) == TMeasureUnit::muInches, state_.Prefs,
              state_.SchedPrintLayouts, state_.NameStyle);
    prefsRead_ = true;
    applyPrefs();

    // Caption; the status line shows the hints of menu items and buttons by itself.
    setWindowTitle(NoFileLoadedCaption());

    // The library with all nine functions, or nothing works.
    if (!library_.Load(state_.ProgramFolder)) {
        library_.Unload();
        LockMenusAfterStartupFailure();
        SayError(ErrLibraryLoad, LibraryFailureDetail(tPigskanLibrary::LibraryPath(state_.ProgramFolder)));
        return;
    }

    // The splash, up until the timer has seen the window.
    splash_.TimerTicks = 0;
    splash_.SplashActive = true;
    mainTimer_->start();
    library_.ShowSplashScreen(static_cast<QWidget*>(this));

    // The league tables, the schedule and the names. A failure locks the menus
    // before its error shows, so the splash timer can end the splash meanwhile.
    const auto lock = [this] { LockMenusAfterStartupFailure(); };
    if (!StartLeagueStructure(state_, lock) || !StartSchedule(state_, lock) || !StartNames(state_, lock))
        return;

    // The library's copies, the tool buttons that follow the views, the week state.
    HandTablesToLibrary(library_, state_);
    installIdleHandler();
    ResetWeekState(state_);

    // The reversion copy decides whether File|Revert is offered.
    revertCopyMade_ = StartRevertCopy(state_.DataFolder) != tRevertCopy::None;
    updateCommandStates();

    // Help; a failure is reported but locks nothing.
    helpCommands_->Start();
    InstallHelpKey(qApp);
}

void TMainForm::applyWindowPrefs()
{
    const tPrefsRec& Prefs = state_.Prefs;
    if (mainToolBar_->isVisibleTo(this) != Prefs.Toolbar)
        mainToolBar_->setVisible(Prefs.Toolbar);
    if (statusBar()->isVisibleTo(this) != Prefs.StatusLine)
        statusBar()->setVisible(Prefs.StatusLine);
    windowCommands_->SetTileVertical(Prefs.TileVert);
}

void TMainForm::applyPrefs()
{
    const tPrefsRec& Prefs = state_.Prefs;
    applyWindowPrefs();

    // The views' grids take this font and colour.
    viewManager_->SetViewFont(FontFromPrefs(Prefs));
    viewManager_->SetViewColor(FontColorFromPrefs(Prefs));
}

void TMainForm::LockMenusAfterStartupFailure()
{
    startupFailed_ = true;
    updateCommandStates();
}

void TMainForm::installIdleHandler()
{
    idleHandlerInstalled_ = true;
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &TMainForm::ApplicationIdleHandler);
    mdiArea_->viewport()->installEventFilter(this);
    ApplicationIdleHandler();
}

void TMainForm::ApplicationIdleHandler()
{
    if (idleHandlerInstalled_)
        updateCommandStates();
}

void TMainForm::updateCommandStates()
{
    if (closed_)
        return;
    // Only File is usable until the start-up timer has seen a good start;
    // after a failed start-up File and Help stay usable.
    const bool running = menusOpened_ && !startupFailed_;
    setCommandEnabled(mmFile, true);
    for (QMenu* menu : {mmTasks, mmView, mmEdit, mmOptions, mmWindow})
        setCommandEnabled(menu, running);
    setCommandEnabled(mmHelp, running || startupFailed_);

    // The items without an enabling rule of their own.
    setCommandEnabled(smFilePrinterSetup, !startupFailed_);
    setCommandEnabled(smFileLocations, true);
    setCommandEnabled(smFileExit, true);
    setCommandEnabled(smFileRevert, revertCopyMade_ && !startupFailed_);
    for (QAction* action :
         {smTasksWeekly, smTasksSeasonalZero, smTasksSeasonalSchedulePrint, smTasksSeasonalSchedulePreview,
          smViewCurrent, smViewArchive, smOptionsPreferences, smOptionsFont})
        setCommandEnabled(action, running);
    for (QAction* action : mmHelp->actions())
        if (!action->isSeparator())
            setCommandEnabled(action, true);
    setCommandEnabled(smTasksSeasonal, running);

    // The enablers of the menus.
    mmFileClick();
    mmEditClick();
    mmViewClick();
    mmWindowClick();

    // An item of a menu that cannot be opened cannot run either (its shortcut neither).
    for (const auto& [action, top] : menuItems_)
        if (!top->menuAction()->property(WantedProperty).toBool())
            setCommandEnabled(action, false);
    if (!running)
        setCommandEnabled(smEditSort, false);

    // The tool buttons.
    const bool anyView = !mdiArea_->subWindowList().isEmpty();
    setCommandEnabled(QuickSBtn, running);
    // The schedule button is off while the schedule view is open.
    setCommandEnabled(XversusYSBtn, running && !state_.ViewOpen[ViewSchedule]);
    setCommandEnabled(RestoreLayoutSBtn, running && layoutsOffered_ && state_.Rankings != nullptr);
    setCommandEnabled(Copy2ClipSBtn, running && anyView);
    setCommandEnabled(PrintSBtn, running && anyView);
    setCommandEnabled(PrintPreviewSBtn, running && anyView);
}

void TMainForm::MainTimerClick()
{
    switch (SplashTick(splash_, isVisible(), startupFailed_)) {
        case tSplashTick::Nothing:
        case tSplashTick::Wait:
            return;
        case tSplashTick::Close:
            break;
    }
    mainTimer_->stop();
    if (library_.IsBound())
        library_.CloseSplashScreen();
    if (startupFailed_)
        return;
    menusOpened_ = true;
    updateCommandStates();
    optionsCommands_->ShowWelcomeIfWanted();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    // A view window came or went: the tool buttons and window items follow.
    if (watched == mdiArea_->viewport() &&
        (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved))
        QTimer::singleShot(0, this, &TMainForm::ApplicationIdleHandler);
    return QMainWindow::eventFilter(watched, event);
}

// --- Commands ---

QPrinter& TMainForm::printer()
{
    return printCommands_->Printer();
}

QFont TMainForm::viewFont() const
{
    return viewManager_->ViewFont();
}

void TMainForm::wireViewCommands()
{
    const auto always = [this](QAction* action, auto slot) {
        wire(action, slot);
        setCommandEnabled(action, true);
    };
    always(smViewCurrent, [this] { viewManager_->ViewLoadDataClick(KindMain); });
    always(smViewArchive, [this] { viewManager_->ViewLoadDataClick(KindArchive); });
    const std::pair<QAction*, TViewKind> views[] = {{smWindowTeamRank, ViewTeamRank},
                                                    {smWindowDivRank, ViewDivisionRank},
                                                    {smWindowSpreads, ViewSpreads},
                                                    {smWindowArchScores, ViewArchiveScores},
                                                    {smWindowArchSpreads, ViewArchiveSpreads}};
    for (const auto& [action, kind] : views)
        wire(action, [this, kind = kind] { viewManager_->CreateView(kind); });
    // The category and schedule views; the schedule view needs no season data.
    wire(smWindowCatRank, [this] { viewManager_->CreateView(ViewCategoryRank); });
    wire(smViewSchedule, [this] { viewManager_->CreateView(ViewSchedule); });
    wire(XversusYSBtn, [this] { viewManager_->CreateView(ViewSchedule); });
    wire(smWindowRestoreDefaultWithDefaultFont, [this] { viewManager_->RestoreDefaultLayout(FontModeDefault); });
    wire(smWindowRestoreDefaultWithCurrentFont, [this] { viewManager_->RestoreDefaultLayout(FontModeCurrent); });
    wire(smWindowSaveLayout, [this] { smWindowSaveLayoutClick(*viewManager_); });
    wire(smWindowRestoreLayout, [this] { smWindowRestoreLayoutClick(*viewManager_); });
    wire(RestoreLayoutSBtn, [this] { smWindowRestoreLayoutClick(*viewManager_); });
    wire(smEditCopy, [this] { viewManager_->EditCopyClick(); });
    wire(Copy2ClipSBtn, [this] { viewManager_->EditCopyClick(); });
    for (const auto& [action, key] : smEditSortItems)
        wire(action, [this, key = key] { viewManager_->ResortRankings(key); });
    always(smOptionsFont, [this] { viewManager_->OptionsFont(); });

    // The sort menu's check follows the key, whoever changed it.
    connect(viewManager_, &tViewManager::SortCategoryChanged, this, [this](SortKey key) {
        for (const auto& [action, itemKey] : smEditSortItems)
            if (itemKey == key)
                action->setChecked(true);
    });
    connect(viewManager_, &tViewManager::MainCaptionChanged, this, &QWidget::setWindowTitle);
    connect(viewManager_, &tViewManager::LayoutCommandsOffered, this, &TMainForm::offerLayoutCommands);
}

std::array<QAction*, 3> TMainForm::restoreLayoutItems() const
{
    return {smWindowRestoreLayout, smWindowRestoreDefaultWithDefaultFont, smWindowRestoreDefaultWithCurrentFont};
}

void TMainForm::offerLayoutCommands(bool offered)
{
    layoutsOffered_ = offered;
    for (QAction* action : restoreLayoutItems())
        setCommandEnabled(action, offered);
    setCommandEnabled(RestoreLayoutSBtn, offered);
    updateCommandStates();
}

void TMainForm::wireWeeklyTask()
{
    weeklyTask_ = new tWeeklyTask(state_, dialogs_, library_, *viewManager_, this);
    weeklyTask_->Hooks.SetCaption = [this](const QString& caption) { setWindowTitle(caption); };
    weeklyTask_->Hooks.LayoutCommandsEnabled = [this](bool enabled) { offerLayoutCommands(enabled); };
    weeklyTask_->Hooks.RunPlayoffScores = &RunPlayoffScores;
    weeklyTask_->Hooks.SaveWeekAs = &SaveWeekAs;
    weeklyTask_->Hooks.PrintReports = [this] { printCommands_->PrintOrPreviewClick(false); };
    wire(smTasksWeekly, [this] { weeklyTask_->smTasksWeeklyClick(); });
    setCommandEnabled(smTasksWeekly, true);
    wire(QuickSBtn, [this] { weeklyTask_->smTasksWeeklyClick(); });
}

void TMainForm::wireOptionsAndSeasonal()
{
    optionsCommands_ = new tOptionsCommands(state_, dialogs_, this);
    optionsCommands_->ApplyMainWindowPrefs = [this] { applyWindowPrefs(); };
    optionsCommands_->SetViewToolbar = [this](TViewKind kind, bool visible) { setViewToolbar(kind, visible); };
    optionsCommands_->Views = viewManager_;
    wire(smOptionsPreferences, [this] { optionsCommands_->smOptionsPrefsClick(); });
    // File Locations shows what is known, also after a failed start-up.
    wire(smFileLocations, [this] { optionsCommands_->smFileLocationsClick(); });

    seasonalTasks_ = new tSeasonalTasks(state_, dialogs_, this);
    seasonalTasks_->CloseAllViews = [this](bool freeRankings) { viewManager_->CloseAllViews(freeRankings); };
    seasonalTasks_->PromptToSaveChanges = [this] { return promptToSaveChanges(); };
    seasonalTasks_->DataUnloaded = [this] {
        offerLayoutCommands(false);
        setWindowTitle(NoFileLoadedCaption());
    };
    wire(smTasksSeasonalZero, [this] { seasonalTasks_->smTasksSeasonalZeroClick(); });
    wire(smFileRevert, [this] { seasonalTasks_->smFileRevertClick(); });
    wire(smFileReplaceMain, [this] { seasonalTasks_->FileSaveAs(); });
}

void TMainForm::setViewToolbar(TViewKind kind, bool visible)
{
    TDisplayForm* view = viewManager_->View(kind);
    if (view == nullptr)
        return;
    view->SetToolbarVisible(visible);
}

void TMainForm::wirePrintCommands()
{
    // Every print path ends in the report window through the print commands.
    viewManager_->SetPrinting(printCommands_);
    wire(smFilePrint, [this] { printCommands_->PrintOrPreviewClick(false); });
    wire(smFilePrintPreview, [this] { printCommands_->PrintOrPreviewClick(true); });
    wire(PrintSBtn, [this] { printCommands_->PrintOrPreviewClick(false); });
    wire(PrintPreviewSBtn, [this] { printCommands_->PrintOrPreviewClick(true); });
    for (const auto& [item, preview] :
         {std::pair{smTasksSeasonalSchedulePrint, false}, std::pair{smTasksSeasonalSchedulePreview, true}}) {
        wire(item, [this, preview = preview] { printCommands_->SchedulePrintClick(*viewManager_, preview); });
        setCommandEnabled(item, true);
    }
}

void TMainForm::smFileExitClick()
{
    close();
}

void TMainForm::mmFileClick()
{
    const bool loaded = state_.Rankings != nullptr;
    setCommandEnabled(smFilePrint, loaded);
    setCommandEnabled(smFilePrintPreview, loaded);
    setCommandEnabled(smFileReplaceMain, loaded && state_.Rankings->Kind == KindArchive);
}

void TMainForm::mmEditClick()
{
    setCommandEnabled(smEditCopy, !mdiArea_->subWindowList().isEmpty());
    const auto* active = qobject_cast<const TDisplayForm*>(mdiArea_->activeSubWindow());
    const bool sort = active != nullptr && active->Kind() == ViewTeamRank;
    setCommandEnabled(smEditSort, sort);
    // Their shortcuts too work only while the team view is active.
    for (QAction* action : smEditSort->actions())
        setCommandEnabled(action, sort);
}

void TMainForm::mmViewClick()
{
    setCommandEnabled(smViewSchedule, ViewMenuState(state_).Schedule);
}

void TMainForm::mmWindowClick()
{
    const tViewMenuState views = ViewMenuState(state_);
    setCommandEnabled(smWindowTeamRank, views.TeamRank);
    setCommandEnabled(smWindowDivRank, views.DivRank);
    setCommandEnabled(smWindowCatRank, views.CatRank);
    setCommandEnabled(smWindowSpreads, views.Spreads);
    setCommandEnabled(smWindowArchScores, views.ArchScores);
    setCommandEnabled(smWindowArchSpreads, views.ArchSpreads);
    for (QAction* action : restoreLayoutItems())
        setCommandEnabled(action, views.RestoreLayouts);
    if (views.SaveLayout)
        setCommandEnabled(smWindowSaveLayout, *views.SaveLayout);

    // The arrangement items follow the number of open view windows.
    const qsizetype n = mdiArea_->subWindowList().size();
    const bool usable = mmWindow->menuAction()->isEnabled();
    setCommandEnabled(smWindowCascade, usable && n >= 1);
    setCommandEnabled(smWindowTile, usable && n >= 1);
    setCommandEnabled(smWindowNext, usable && n >= 2);
    setCommandEnabled(smWindowPrevious, usable && n >= 2);
    windowCommands_->UpdateWindowList();
}

// --- Shutdown ---

void TMainForm::closeEvent(QCloseEvent* event)
{
    if (!closed_ && !formCloseQuery()) {
        event->ignore();
        return;
    }
    formClose();
    event->accept();
}

bool TMainForm::formCloseQuery()
{
    return !(DataUnsaved(state_) && promptToSaveChanges() == IdCancel);
}

int TMainForm::promptToSaveChanges()
{
    return weeklyTask_->PromptToSaveChanges();
}

void TMainForm::closeSplash()
{
    if (splash_.SplashActive && library_.IsBound())
        library_.CloseSplashScreen();
    splash_.SplashActive = false;
}

void TMainForm::formClose()
{
    if (closed_)
        return;
    closed_ = true;
    tWaitCursor wait;

    mainTimer_->stop();
    closeSplash();
    mdiArea_->closeAllSubWindows();
    FreeSeasonData(state_);
    // Preferences are written at every close, once they were read.
    if (prefsRead_)
        WritePrefs(state_.ConfigPath, state_.Prefs, state_.SchedPrintLayouts);
    // Only the reversion copy of this run goes: a revert that did not finish
    // keeps the only copy of the season as it was at start, and a copy an
    // earlier run left is not this run's to remove unless it served it.
    if (revertCopyMade_ && !(seasonalTasks_ != nullptr && seasonalTasks_->RevertUnfinished()))
        DeleteRevertCopy(state_.DataFolder);
    ClearSeasonStrings(state_);
    CloseHelp();
    // Windows of the library that are closing go before the code behind them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    library_.Unload();
    folderLock_.Release();
}

}  // namespace prognova
