// The main window: MDI frame with the menu bar, tool bar and status line, the
// start-up sequence with its splash phase, the failure lock and the shutdown.
#pragma once

#include "pigskanlibrary.h"
#include "programstate.h"
#include "startup.h"
#include "views/viewtables.h"

#include <QFont>
#include <QMainWindow>

#include <array>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QMdiArea;
class QMenu;
class QPrinter;
class QTimer;
class QToolBar;

namespace prognova {

class tDialogSeam;
class tHelpCommands;
class tOptionsCommands;
class tPrintCommands;
class tSeasonalTasks;
class tViewManager;
class tWeeklyTask;
class tWindowCommands;

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // Every modal step of the window and its rooms goes through dialogs.
    TMainForm(tProgramState& state, tDialogSeam& dialogs, const tStartupOptions& options = tStartupOptions(),
              QWidget* parent = nullptr);
    ~TMainForm() override;

    // The start-up sequence; the window is shown afterwards by the caller.
    void FormCreate();
    // One tick of MainTimer (public so the splash phase can be driven directly).
    void MainTimerClick();
    // Sets StartupFailed and leaves only File (without Printer Setup) and Help usable.
    void LockMenusAfterStartupFailure();

    bool startupFailed() const { return startupFailed_; }
    // Another copy of the program holds the data folder, or it cannot be
    // locked: this one ends without touching it.
    bool dataFolderRefused() const { return dataFolderRefused_; }
    bool splashActive() const { return splash_.SplashActive; }
    int timerTicks() const { return splash_.TimerTicks; }
    QTimer* mainTimer() const { return mainTimer_; }
    QMdiArea* mdiArea() const { return mdiArea_; }
    const tPigskanLibrary& library() const { return library_; }
    tDialogSeam& dialogs() const { return dialogs_; }
    // The printer chosen in File|Printer Setup.
    QPrinter& printer();
    // The font the views' grids take.
    QFont viewFont() const;
    // The view windows: creating, closing, redrawing, loading data for viewing.
    tViewManager& viewManager() const { return *viewManager_; }
    // The state the start-up, the timer and the enablers ask of a command,
    // before its availability is taken into account: a command whose handler
    // is not connected yet stays disabled whatever is asked of it.
    bool commandWanted(const QString& name) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void smFileExitClick();
    void mmFileClick();
    void mmEditClick();
    void mmViewClick();
    void mmWindowClick();
    void ApplicationIdleHandler();

private:
    void createActions();
    void createMenus();
    void createFileMenu();
    void createTasksMenu();
    void createViewMenu();
    void createEditMenu();
    void createOptionsMenu();
    void createWindowMenu();
    void createHelpMenu();
    void createToolBar();
    void createStatusBar();
    void wireViewCommands();
    void wireWeeklyTask();
    void wirePrintCommands();
    void wireOptionsAndSeasonal();
    // Computes every menu item's and tool button's state from the program's
    // state; run after every command, when the views change and when a menu
    // drops down.
    void updateCommandStates();
    // Restore User Layout, the two default restores and the restore button.
    void offerLayoutCommands(bool offered);
    // Restore User Layout and the two default restores, offered together.
    std::array<QAction*, 3> restoreLayoutItems() const;

    QMenu* addTopMenu(const char* name, const QString& caption, int context, const QString& hint);
    QAction* addItem(QMenu* menu, const char* name, const QString& caption, int context, const QString& hint,
                     const QKeySequence& shortcut = QKeySequence());
    QAction* addButton(const char* name, const QIcon& icon, const QString& hint);
    // Connects a command and marks it available.
    template <typename Slot>
    void wire(QAction* action, Slot slot);
    void setCommandEnabled(QAction* action, bool enabled);
    void setCommandEnabled(QMenu* menu, bool enabled);

    void applyPrefs();
    // The tool bar, status line and tile mode the preferences ask for.
    void applyWindowPrefs();
    // Shows or hides the own tool bar of the open view of kind.
    void setViewToolbar(TViewKind kind, bool visible);
    void installIdleHandler();
    bool formCloseQuery();
    int promptToSaveChanges();
    void formClose();
    void closeSplash();

    tProgramState& state_;
    tDialogSeam& dialogs_;
    tStartupOptions options_;
    tPigskanLibrary library_;
    tSplashTimer splash_;
    bool startupFailed_ = false;
    bool dataFolderRefused_ = false;
    tDataFolderLock folderLock_;  // held from start-up to the end of the close
    bool formCreated_ = false;
    bool prefsRead_ = false;
    bool idleHandlerInstalled_ = false;
    bool closed_ = false;
    bool menusOpened_ = false;     // the start-up timer has seen a good start
    bool revertCopyMade_ = false;  // File|Revert has a reversion copy to use, made or kept at start
    bool layoutsOffered_ = false;  // a data load offered the layout commands

    QMdiArea* mdiArea_ = nullptr;
    QToolBar* mainToolBar_ = nullptr;
    QTimer* mainTimer_ = nullptr;

    QMenu* mmFile = nullptr;
    QMenu* mmTasks = nullptr;
    QMenu* mmView = nullptr;
    QMenu* mmEdit = nullptr;
    QMenu* mmOptions = nullptr;
    QMenu* mmWindow = nullptr;
    QMenu* mmHelp = nullptr;

    // The rooms that own the families of commands.
    tHelpCommands* helpCommands_ = nullptr;
    tPrintCommands* printCommands_ = nullptr;
    tWindowCommands* windowCommands_ = nullptr;
    tViewManager* viewManager_ = nullptr;
    tWeeklyTask* weeklyTask_ = nullptr;
    tOptionsCommands* optionsCommands_ = nullptr;
    tSeasonalTasks* seasonalTasks_ = nullptr;
    // Every menu item with the top-level menu it belongs to.
    std::vector<std::pair<QAction*, QMenu*>> menuItems_;

    // The menu items and tool buttons, set as the menus and the tool bar are built.
    QAction* smFilePrint = nullptr;
    QAction* smFilePrintPreview = nullptr;
    QAction* smFilePrinterSetup = nullptr;
    QAction* smFileReplaceMain = nullptr;
    QAction* smFileRevert = nullptr;
    QAction* smFileLocations = nullptr;
    QAction* smFileExit = nullptr;
    QAction* smTasksWeekly = nullptr;
    QMenu* smTasksSeasonal = nullptr;
    QAction* smTasksSeasonalZero = nullptr;
    QAction* smTasksSeasonalSchedulePrint = nullptr;
    QAction* smTasksSeasonalSchedulePreview = nullptr;
    QAction* smViewCurrent = nullptr;
    QAction* smViewArchive = nullptr;
    QAction* smViewSchedule = nullptr;
    QAction* smEditCopy = nullptr;
    QMenu* smEditSort = nullptr;
    std::vector<std::pair<QAction*, SortKey>> smEditSortItems;  // each item with the key it sets
    QAction* smOptionsPreferences = nullptr;
    QAction* smOptionsFont = nullptr;
    QAction* smWindowCascade = nullptr;
    QAction* smWindowTile = nullptr;
    QAction* smWindowNext = nullptr;
    QAction* smWindowPrevious = nullptr;
    QAction* smWindowRestoreLayout = nullptr;
    QAction* smWindowSaveLayout = nullptr;
    QAction* smWindowRestoreDefaultWithDefaultFont = nullptr;
    QAction* smWindowRestoreDefaultWithCurrentFont = nullptr;
    QAction* smWindowTeamRank = nullptr;
    QAction* smWindowDivRank = nullptr;
    QAction* smWindowCatRank = nullptr;
    QAction* smWindowSpreads = nullptr;
    QAction* smWindowArchScores = nullptr;
    QAction* smWindowArchSpreads = nullptr;
    QAction* smHelpOnPrognova = nullptr;
    QAction* smHelpContents = nullptr;
    QAction* smHelpIntroduction = nullptr;
    QAction* smHelpOverview = nullptr;
    QAction* smHelpNewUsers = nullptr;
    QAction* smHelpCatchingUp = nullptr;
    QAction* smHelpVisitWebSite = nullptr;
    QAction* smHelpAbout = nullptr;

    QAction* QuickSBtn = nullptr;
    QAction* RestoreLayoutSBtn = nullptr;
    QAction* XversusYSBtn = nullptr;
    QAction* Copy2ClipSBtn = nullptr;
    QAction* PrintSBtn = nullptr;
    QAction* PrintPreviewSBtn = nullptr;
};

}  // namespace prognova
