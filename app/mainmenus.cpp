// The main window's menus, tool buttons and status line: captions, help
// contexts, hints and shortcuts, and the commands wired as they are built.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include "defines.h"
#include "help/helpcommands.h"
#include "help/helpsystem.h"
#include "mainform.h"
#include "mainformwire.h"
#include "reports/printcommands.h"
#include "toolglyphs.h"
#include "views/windowcommands.h"

namespace prognova {

// --- Building the window ---

void TMainForm::createActions()
{
    // Each hint is split by addButton at its first '|' into the tool tip and the status-bar text;
    // every button starts disabled, like the menu items.
    QuickSBtn = addButton("QuickSBtn", ToolGlyph(tToolGlyph::WeeklyTasks),
                          tr("Weekly Tasks|Quickly enter scores, obtain forecasts, save data, print reports"));
    RestoreLayoutSBtn = addButton("RestoreLayoutSBtn", ToolGlyph(tToolGlyph::RestoreLayout),
                                  tr("Restore windows|Open view windows to the saved sizes and positions"));
    XversusYSBtn =
        addButton("XversusYSBtn", ToolGlyph(tToolGlyph::Schedule), tr("View schedule|View the current schedule"));
    Copy2ClipSBtn = addButton("Copy2ClipSBtn", ToolGlyph(tToolGlyph::Copy),
                              tr("Copy to clipboard|Copy the contents of the active view window to the clipboard"));
    PrintSBtn = addButton("PrintSBtn", ToolGlyph(tToolGlyph::Print), tr("Print|Print the rankings"));
    // With no '|' in the hint, tip and status text are both "Print Preview".
    PrintPreviewSBtn = addButton("PrintPreviewSBtn", ToolGlyph(tToolGlyph::PrintPreview), tr("Print Preview"));
}

// Each addTopMenu appends to the menu bar, so the call order below is the order the menus appear
// in, left to right.
void TMainForm::createMenus()
{
    createFileMenu();
    createTasksMenu();
    createViewMenu();
    createEditMenu();
    createOptionsMenu();
    createWindowMenu();
    createHelpMenu();

    // A menu's items are right whenever it drops down (also when one of its
    // shortcuts is pressed, before the item's command).
    for (QMenu* menu : {mmFile, mmTasks, mmView, mmEdit, mmOptions, mmWindow, mmHelp})
        connect(menu, &QMenu::aboutToShow, this, &TMainForm::updateCommandStates);
}

// Items and separators appear in the order they are added. Only printer setup and exit are wired
// here, so the other items stay disabled unless wire is later called for them.
void TMainForm::createFileMenu()
{
    mmFile = addTopMenu("mmFile", tr("&File"), HelpTopicFileMenu, tr("Load/Save Data; Print/Preview Reports"));
    smFilePrint =
        addItem(mmFile, "smFilePrint", tr("&Print..."), HelpTopicPrint, tr("Print rankings, spreads, scores reports"));
    smFilePrintPreview = addItem(mmFile, "smFilePrintPreview", tr("Print Pre&view..."), HelpTopicPrintPreview,
                                 tr("Preview printed reports"));
    smFilePrinterSetup = addItem(mmFile, "smFilePrinterSetup", tr("Printer &Setup..."), HelpTopicPrinterSetup,
                                 tr("Select and/or set up a printer"));
    mmFile->addSeparator();
    smFileReplaceMain = addItem(mmFile, "smFileReplaceMain", tr("Replace &Main Data File..."), HelpTopicReplaceMainData,
                                tr("Replace data in main data file with archive data"));
    mmFile->addSeparator();
    smFileRevert =
        addItem(mmFile, "smFileRevert", tr("Rever&t"), HelpTopicRevert, tr("Return main-dta.grx to start-up state"));
    mmFile->addSeparator();
    smFileLocations = addItem(mmFile, "smFileLocations", tr("File &Locations..."), HelpTopicFileLocations, QString());
    smFileExit = addItem(mmFile, "smFileExit", tr("E&xit"), HelpTopicExit, tr("Exit GRX Prognova"));
    // Wiring happens after the item exists. wire enables it only if its wanted property is already
    // true; an unset property reads as false, so the item stays disabled until the enablers ask
    // for it.
    wire(smFilePrinterSetup, [this] { printCommands_->PrinterSetupClick(); });
    wire(smFileExit, &TMainForm::smFileExitClick);
}

void TMainForm::createTasksMenu()
{
    mmTasks = addTopMenu("mmTasks", tr("&Tasks"), HelpTopicTasksMenu, tr("Quickly handle weekly & seasonal tasks"));
    smTasksWeekly = addItem(mmTasks, "smTasksWeekly", tr("&Weekly..."), HelpTopicWeeklyTasks,
                            tr("Each week: enter scores, obtain forecasts, save and print"));
    // The submenu hangs off mmTasks rather than the menu bar, so it is built by hand. Its menu and
    // its menu action carry the same name, status tip and help context, just as addTopMenu does
    // for top menus.
    QMenu* seasonal = mmTasks->addMenu(tr("&Seasonal"));
    smTasksSeasonal = seasonal;
    seasonal->setObjectName(QStringLiteral("smTasksSeasonal"));
    seasonal->menuAction()->setObjectName(QStringLiteral("smTasksSeasonal"));
    seasonal->menuAction()->setStatusTip(tr("Once-a-year tasks"));
    SetHelpContext(seasonal, HelpTopicSeasonalTasks);
    SetHelpContext(seasonal->menuAction(), HelpTopicSeasonalTasks);
    // The submenu's parent widget is mmTasks, so addItem climbs from it and records mmTasks as the
    // top menu of these items.
    smTasksSeasonalZero = addItem(seasonal, "smTasksSeasonalZero", tr("&Zero Main Data File..."), HelpTopicZeroMainData,
                                  tr("Prepare a new main-dta.grx file for a new season"));
    smTasksSeasonalSchedulePrint = addItem(seasonal, "smTasksSeasonalSchedulePrint", tr("&Print Schedule..."),
                                           HelpTopicPrintSchedule, tr("Print the current schedule"));
    smTasksSeasonalSchedulePreview = addItem(seasonal, "smTasksSeasonalSchedulePreview", tr("Pre&view Schedule..."), 0,
                                             tr("Preview the current schedule"));
}

void TMainForm::createViewMenu()
{
    // The View menu and its items are not wired here, so they stay disabled as addItem left them.
    mmView = addTopMenu("mmView", tr("&View"), 0, tr("View rankings, scores and schedule"));
    smViewCurrent = addItem(mmView, "smViewCurrent", tr("&Current rankings and spreads"), HelpTopicViewCurrent,
                            tr("View the current rankings (and spreads if any)"));
    smViewArchive = addItem(mmView, "smViewArchive", tr("&Archive rankings, spreads and scores"), HelpTopicViewArchive,
                            tr("View rankings, spreads and scores from previous weeks"));
    smViewSchedule =
        addItem(mmView, "smViewSchedule", tr("&Schedule"), HelpTopicViewSchedule, tr("View the current schedule"));
}

void TMainForm::createEditMenu()
{
    mmEdit = addTopMenu("mmEdit", tr("&Edit"), HelpTopicEditMenu, tr("Copy to clipboard & sort rankings"));
    // Besides its menu item, copy gets the Ctrl+Insert shortcut.
    smEditCopy =
        addItem(mmEdit, "smEditCopy", tr("&Copy"), HelpTopicCopy,
                tr("Copy contents of the active window to the clipboard"), QKeySequence(Qt::CTRL | Qt::Key_Insert));
    QMenu* sort = mmEdit->addMenu(tr("&Sort"));
    smEditSort = sort;
    sort->setObjectName(QStringLiteral("smEditSort"));
    sort->menuAction()->setObjectName(QStringLiteral("smEditSort"));
    sort->menuAction()->setStatusTip(tr("Sort team rankings"));
    SetHelpContext(sort, HelpTopicSort);
    SetHelpContext(sort->menuAction(), HelpTopicSort);
    // One row per sort item: the object name, caption and hint go to addItem, the key becomes its
    // shortcut, and the tag is kept beside the action.
    struct tSortItem {
        const char* name;
        const char* caption;
        QKeyCombination key;
        SortKey tag;
        const char* hint;
    };
    // Rows are added in table order, which is the order of the submenu. Each row gets its own
    // Ctrl+letter shortcut.
    const tSortItem sortItems[] = {
        {"smEditSortTotal", "&Total", Qt::CTRL | Qt::Key_T, SortTotal, "Sort rankings by TOTAL category"},
        {"smEditSortOff", "&Offense", Qt::CTRL | Qt::Key_O, SortOff, "Sort rankings by OFFENSE category"},
        {"smEditSortDef", "&Defense", Qt::CTRL | Qt::Key_D, SortDef, "Sort rankings by DEFENSE category"},
        {"smEditSortPtsPlus", "&Pts+", Qt::CTRL | Qt::Key_P, SortPtsFor, "Sort rankings by TOTAL POINTS FOR category"},
        {"smEditSortPtsMinus", "Pt&s-", Qt::CTRL | Qt::Key_S, SortPtsAgainst,
         "Sort rankings by TOTAL POINTS AGAINST category"},
        {"smEditSortAvgPlus", "&Avg+", Qt::CTRL | Qt::Key_A, SortAvgFor,
         "Sort rankings by AVERAGE POINTS FOR PER GAME category"},
        {"smEditSortAvgMinus", "A&vg-", Qt::CTRL | Qt::Key_V, SortAvgAgainst,
         "Sort rankings by AVERAGE POINTS AGAINST PER GAME category"},
        {"smEditSortPercent", "Percenta&ge", Qt::CTRL | Qt::Key_G, SortWinPct,
         "Sort rankings by WIN/LOSS PERCENTAGE category"},
    };
    // An exclusive group keeps exactly one sort item checked: checking one unchecks the previous
    // one.
    auto* sortGroup = new QActionGroup(this);
    sortGroup->setExclusive(true);
    for (const tSortItem& item : sortItems) {
        QAction* action =
            addItem(sort, item.name, tr(item.caption), HelpTopicSort, tr(item.hint), QKeySequence(item.key));
        action->setCheckable(true);
        // Only the row tagged SortTotal starts checked, so the menu opens with Total selected.
        action->setChecked(item.tag == SortTotal);
        sortGroup->addAction(action);
        // Keeps each action with its SortKey, so the checked action can be mapped back to its key
        // without reading captions.
        smEditSortItems.emplace_back(action, item.tag);
    }
}

void TMainForm::createOptionsMenu()
{
    // Options items are created disabled and are not wired here.
    mmOptions = addTopMenu("mmOptions", tr("&Options"), HelpTopicOptionsMenu, tr("Font, display, printing options"));
    smOptionsPreferences = addItem(mmOptions, "smOptionsPreferences", tr("&Preferences..."), HelpTopicPreferences,
                                   tr("Change general and viewing preferences"));
    smOptionsFont = addItem(mmOptions, "smOptionsFont", tr("&Font..."), HelpTopicFont, tr("Choose a font for viewing"));
}

// The arrange items come first, then layout items and window-opening items, each block set off by
// a separator.
void TMainForm::createWindowMenu()
{
    mmWindow = addTopMenu("mmWindow", tr("&Window"), HelpTopicWindowMenu, tr("Manipulate the windows"));
    smWindowCascade =
        addItem(mmWindow, "smWindowCascade", tr("&Cascade"), HelpTopicArrangeWindows, tr("Cascade the open windows"));
    smWindowTile = addItem(mmWindow, "smWindowTile", tr("&Tile"), HelpTopicArrangeWindows, tr("Tile the open windows"));
    smWindowNext = addItem(mmWindow, "smWindowNext", tr("&Next"), HelpTopicArrangeWindows,
                           tr("Display next open window"), QKeySequence(Qt::CTRL | Qt::Key_F6));
    smWindowPrevious = addItem(mmWindow, "smWindowPrevious", tr("&Previous"), HelpTopicArrangeWindows,
                               tr("Display previous open window"), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F6));
    mmWindow->addSeparator();
    smWindowRestoreLayout =
        addItem(mmWindow, "smWindowRestoreLayout", tr("Restore &User Layout"), HelpTopicRestoreUserLayout,
                tr("Open windows to saved sizes & positions"), QKeySequence(Qt::CTRL | Qt::Key_U));
    smWindowSaveLayout = addItem(mmWindow, "smWindowSaveLayout", tr("&Save Layout"), HelpTopicSaveLayout,
                                 tr("Save the sizes & positions of windows"));
    smWindowRestoreDefaultWithDefaultFont =
        addItem(mmWindow, "smWindowRestoreDefaultWithDefaultFont", tr("&Restore Default Layout w/ Default Font"),
                HelpTopicDefaultLayoutDefaultFont, tr("Open windows to default sizes & positions with default font"),
                QKeySequence(Qt::CTRL | Qt::Key_R));
    smWindowRestoreDefaultWithCurrentFont =
        addItem(mmWindow, "smWindowRestoreDefaultWithCurrentFont", tr("Restore Default Layout w/ Current &Font"),
                HelpTopicDefaultLayoutCurrentFont, tr("Open windows to default sizes & positions with current font"),
                QKeySequence(Qt::CTRL | Qt::Key_F));
    mmWindow->addSeparator();
    smWindowTeamRank = addItem(mmWindow, "smWindowTeamRank", tr("Tea&m Rankings"), HelpTopicViewWindows,
                               tr("Open Team rankings window"));
    smWindowDivRank = addItem(mmWindow, "smWindowDivRank", tr("Di&vision Rankings"), HelpTopicViewWindows,
                              tr("Open Division rankings window"));
    smWindowCatRank = addItem(mmWindow, "smWindowCatRank", tr("Cate&gory Rankings"), HelpTopicViewWindows,
                              tr("Open Category rankings window"));
    smWindowSpreads =
        addItem(mmWindow, "smWindowSpreads", tr("Spr&eads"), HelpTopicViewWindows, tr("Open spreads window"));
    smWindowArchScores = addItem(mmWindow, "smWindowArchScores", tr("Archive Sc&ores"), HelpTopicViewWindows,
                                 tr("Open Archive Scores window"));
    smWindowArchSpreads = addItem(mmWindow, "smWindowArchSpreads", tr("Archive Spre&ads"), HelpTopicViewWindows,
                                  tr("Open Archive Spreads window"));
    // The lambdas wired below read windowCommands_ only when triggered, so it has to be set before
    // any of those items can run. It is given the window menu itself as well as the MDI area.
    windowCommands_ = new tWindowCommands(mdiArea_, mmWindow, this);
    wire(smWindowCascade, [this] { windowCommands_->Cascade(); });
    wire(smWindowTile, [this] { windowCommands_->Tile(); });
    wire(smWindowNext, [this] { windowCommands_->Next(); });
    wire(smWindowPrevious, [this] { windowCommands_->Previous(); });
}

// The help items share one handler keyed by HelpItem; the web and about items have handlers of
// their own.
void TMainForm::createHelpMenu()
{
    mmHelp = addTopMenu("mmHelp", tr("&Help"), HelpTopicHelpOnHelp, tr("Access On-line Help"));
    smHelpOnPrognova = addItem(mmHelp, "smHelpOnPrognova", tr("Help on &Prognova Help"), HelpTopicHelpOnHelp,
                               tr("How to use Prognova's on-line help"));
    mmHelp->addSeparator();
    smHelpContents = addItem(mmHelp, "smHelpContents", tr("&Contents"), 0, tr("Table of Contents of on-line help"));
    smHelpIntroduction = addItem(mmHelp, "smHelpIntroduction", tr("&Introduction"), HelpTopicIntroduction,
                                 tr("General introduction to GRX Prognova"));
    smHelpOverview = addItem(mmHelp, "smHelpOverview", tr("&Overview"), HelpTopicOverview,
                             tr("Overview of how GRX Prognova works & how to use it"));
    smHelpNewUsers = addItem(mmHelp, "smHelpNewUsers", tr("&New Users"), HelpTopicErrors,
                             tr("Explanation of GRX Prognova error & warning messages"));
    smHelpCatchingUp = addItem(mmHelp, "smHelpCatchingUp", tr("Catching &up"), HelpTopicCatchingUp,
                               tr("What to do if you obtained GRX Prognova after the season began"));
    mmHelp->addSeparator();
    smHelpVisitWebSite = addItem(mmHelp, "smHelpVisitWebSite", tr("&Visit Web Site..."), 0, QString());
    mmHelp->addSeparator();
    smHelpAbout =
        addItem(mmHelp, "smHelpAbout", tr("&About..."), 0, tr("GRX Prognova version & copyright information"));

    // Pairs each help action with the HelpItem its handler receives. Items missing from this table
    // are wired separately below.
    const std::pair<QAction*, HelpItem> helpItems[] = {
        {smHelpOnPrognova, HelpItem::OnPrognova},     {smHelpContents, HelpItem::Contents},
        {smHelpIntroduction, HelpItem::Introduction}, {smHelpOverview, HelpItem::Overview},
        {smHelpNewUsers, HelpItem::NewUsers},         {smHelpCatchingUp, HelpItem::CatchingUp},
    };
    for (const auto& [action, item] : helpItems) {
        // A structured binding cannot be captured by a lambda before C++20, so item is first
        // copied into a plain variable that can be captured by value.
        const HelpItem which = item;
        wire(action, [this, which] { helpCommands_->HelpItemsClick(which); });
    }
    wire(smHelpVisitWebSite, [this] { helpCommands_->HelpWebClick(); });
    wire(smHelpAbout, [this] { helpCommands_->AboutClick(); });
}

// The tool bar is fixed in place: it cannot be moved, floated or hidden, since its toggle action
// is disabled and its context menu is suppressed. The 31-pixel height leaves room for the 25-pixel
// buttons with their 20-pixel icons.
void TMainForm::createToolBar()
{
    mainToolBar_ = new QToolBar(tr("Tool bar"), this);
    mainToolBar_->setObjectName(QStringLiteral("MainToolBar"));
    mainToolBar_->setMovable(false);
    mainToolBar_->setFloatable(false);
    mainToolBar_->setIconSize(QSize(20, 20));
    mainToolBar_->setFixedHeight(31);
    mainToolBar_->toggleViewAction()->setEnabled(false);
    mainToolBar_->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, mainToolBar_);

    // Adds the actions made by createActions, which therefore has to run first; the buttons are
    // grouped by separators.
    mainToolBar_->addAction(QuickSBtn);
    mainToolBar_->addAction(RestoreLayoutSBtn);
    mainToolBar_->addSeparator();
    mainToolBar_->addAction(XversusYSBtn);
    mainToolBar_->addSeparator();
    mainToolBar_->addAction(Copy2ClipSBtn);
    mainToolBar_->addAction(PrintSBtn);
    mainToolBar_->addAction(PrintPreviewSBtn);
    // Each button widget takes its action's object name, so it can be found by name, and a fixed
    // 25-by-25 size. Actions with no widget are skipped.
    for (QAction* action : mainToolBar_->actions()) {
        if (QWidget* button = mainToolBar_->widgetForAction(action)) {
            button->setObjectName(action->objectName());
            button->setFixedSize(25, 25);
        }
    }
}

// The status line has a fixed 20-pixel height and no size grip.
void TMainForm::createStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("MainStatusLine"));
    statusBar()->setFixedHeight(20);
    statusBar()->setSizeGripEnabled(false);
}

// Both the menu and its menu-bar action carry the same object name and help context. The hint goes
// to the status tip, because tool tips are turned off for the menu.
QMenu* TMainForm::addTopMenu(const char* name, const QString& caption, int context, const QString& hint)
{
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setStatusTip(hint);
    menu->setToolTipsVisible(false);
    SetHelpContext(menu, context);
    SetHelpContext(menu->menuAction(), context);
    return menu;
}

// The action's parent is the form, not the menu, so the form owns it. Each action is recorded in
// menuItems_ with its top-level menu.
QAction* TMainForm::addItem(QMenu* menu, const char* name, const QString& caption, int context, const QString& hint,
                            const QKeySequence& shortcut)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setStatusTip(hint);
    // An empty sequence leaves the action without a shortcut rather than setting an empty one.
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    SetHelpContext(action, context);
    // A command whose handler arrives later stays disabled until it is wired.
    action->setEnabled(false);
    menu->addAction(action);
    // Climbs parent widgets while they are menus. For a sort item, the path is the Sort submenu,
    // then mmEdit, and it stops at the menu bar, so mmEdit is recorded.
    QMenu* top = menu;
    while (auto* outer = qobject_cast<QMenu*>(top->parentWidget()))
        top = outer;
    menuItems_.emplace_back(action, top);
    return action;
}

// Example: "Print|Print the rankings" gives the tip "Print" and the status text "Print the
// rankings". Only the first '|' splits the hint, so any later bar stays in the status text.
QAction* TMainForm::addButton(const char* name, const QIcon& icon, const QString& hint)
{
    // hint is "tip|status": the tool tip, then the longer status-bar text.
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    const QString tip = bar < 0 ? hint : hint.left(bar);
    const QString status = bar < 0 ? hint : hint.mid(bar + 1);
    auto* action = new QAction(icon, tip, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(tip);
    action->setStatusTip(status);
    action->setEnabled(false);
    return action;
}

}  // namespace prognova
