// The help topics: the context number of every page of the help file, each
// written here once and named after its page. The program's windows, menus
// and dialogs and the printing windows name their topics from this table; a
// topic's page is "<number>.html" in data/help.
#pragma once

namespace prognova {

// The view windows.
constexpr int HelpTopicViewWindows = 30;  // the base of every view; the Window menu's view items
constexpr int HelpTopicTeamRankings = 40;
constexpr int HelpTopicDivisionRankings = 50;
constexpr int HelpTopicCategoryRankings = 60;  // also its informal forecast items
constexpr int HelpTopicSpreads = 70;
constexpr int HelpTopicViewArchive = 80;   // the archive views and View|Archive
constexpr int HelpTopicViewSchedule = 90;  // the schedule view and View|Schedule

// The printed reports, one page per family (printing's ReportHelpTopic picks by kind).
constexpr int HelpTopicSpreadsReports = 110;
constexpr int HelpTopicTeamRankingsReport = 120;
constexpr int HelpTopicCategoryRankingsReport = 130;
constexpr int HelpTopicDivisionRankingsReport = 140;
constexpr int HelpTopicArchiveReports = 150;
constexpr int HelpTopicReportOptions = 158;  // the report options dialog

constexpr int HelpTopicInformalForecasts = 230;

// The File menu and its dialogs.
constexpr int HelpTopicFileMenu = 250;
constexpr int HelpTopicViewCurrent = 260;
constexpr int HelpTopicLoadArchive = 270;  // the file dialog of View|Archive
constexpr int HelpTopicSaveArchive = 280;  // the file dialog that names a week's archive
constexpr int HelpTopicReplaceMainData = 290;
constexpr int HelpTopicPrint = 310;         // File|Print and the report choice dialog
constexpr int HelpTopicPrintPreview = 315;  // File|Print Preview and the report window
constexpr int HelpTopicPrinterSetup = 320;
constexpr int HelpTopicRevert = 330;
constexpr int HelpTopicFileLocations = 335;
constexpr int HelpTopicExit = 340;

// The Tasks menu and its dialogs. The week chooser of the Pigskan library
// opens the weekly tasks page too (PigskanWeeklyTasksHelpContext).
constexpr int HelpTopicTasksMenu = 350;
constexpr int HelpTopicWeeklyTasks = 360;
constexpr int HelpTopicSeasonalTasks = 370;
constexpr int HelpTopicZeroMainData = 380;

// The Edit and Options menus, the preferences and the views' menu items.
constexpr int HelpTopicEditMenu = 410;
constexpr int HelpTopicCopy = 420;
constexpr int HelpTopicSort = 430;
constexpr int HelpTopicOptionsMenu = 440;
constexpr int HelpTopicFont = 450;
constexpr int HelpTopicPreferences = 460;
constexpr int HelpTopicPrefsGeneral = 470;
constexpr int HelpTopicToolbars = 480;
constexpr int HelpTopicStatusLine = 490;
constexpr int HelpTopicFlybyHints = 500;
constexpr int HelpTopicPrefsWindows = 510;
constexpr int HelpTopicPrintDialog = 520;
constexpr int HelpTopicHorzGridLines = 530;
constexpr int HelpTopicVertGridLines = 540;
constexpr int HelpTopicRowHighlighting = 550;
constexpr int HelpTopicTeamToolbar = 570;
constexpr int HelpTopicCategoryToolbar = 580;
constexpr int HelpTopicScheduleToolbar = 590;
constexpr int HelpTopicNames = 600;
constexpr int HelpTopicTile = 610;

// The Window menu.
constexpr int HelpTopicWindowMenu = 670;
constexpr int HelpTopicArrangeWindows = 680;
constexpr int HelpTopicRestoreUserLayout = 690;
constexpr int HelpTopicSaveLayout = 700;
constexpr int HelpTopicDefaultLayoutDefaultFont = 710;
constexpr int HelpTopicDefaultLayoutCurrentFont = 720;

// The Help menu, the welcome dialog's topics and the pages they lead to.
constexpr int HelpTopicHelpOnHelp = 740;
constexpr int HelpTopicIntroduction = 800;
constexpr int HelpTopicOverview = 810;  // the main window and the welcome dialog
constexpr int HelpTopicWhatsNew = 840;
constexpr int HelpTopicCatchingUp = 890;
constexpr int HelpTopicChoosingTeams = 900;
constexpr int HelpTopicNewUsers = 910;
constexpr int HelpTopicInterpretingForecasts = 940;

constexpr int HelpTopicPrintSchedule = 1400;
constexpr int HelpTopicErrors = 1970;  // the error dialog; each error has its anchor there

}  // namespace prognova
