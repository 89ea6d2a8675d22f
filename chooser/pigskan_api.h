// The nine functions the Pigskan library exports, declared once for the library and the program.
//
// The program loads libPigskan.so from its own folder with QLibrary and binds each function by its
// name (the PigskanName* constants). Integers crossing the boundary are signed 32-bit; an owner
// window is a QWidget* passed as void*. Nothing allocated on one side is freed on the other.
#ifndef PIGSKAN_API_H
#define PIGSKAN_API_H

#include <cstdint>

#if defined(PIGSKAN_BUILDING_LIBRARY)
#define PIGSKAN_EXPORT __attribute__((visibility("default")))
#else
#define PIGSKAN_EXPORT
#endif

extern "C" {

// Maps a ShowGetWeekDlg result to a chooser row: rows 0..N+5 map to themselves, others to 0.
PIGSKAN_EXPORT std::int32_t WeekMap(std::int32_t row);

// Game positions [first, last) of the week before week (the week whose scores are entered).
PIGSKAN_EXPORT void GetSGames(std::int32_t week, std::int32_t* first, std::int32_t* last);

// Game positions [first, last) of week (the week to forecast).
PIGSKAN_EXPORT void GetFGames(std::int32_t week, std::int32_t* first, std::int32_t* last);

// Copies counts[1..high], the games of each regular week; counts[0] is not read.
PIGSKAN_EXPORT void SetWGC(const std::int32_t* counts, std::int32_t high);

// Runs the modal week chooser for *weeks regular weeks. On OK stores the chosen row in *row and
// returns 1; on Cancel, Esc or the close box leaves *row as it was and returns 0.
// playoffRow (the current era's playoff table row) is not read.
PIGSKAN_EXPORT std::int32_t ShowGetWeekDlg(void* owner, const std::int32_t* weeks, std::int32_t* row,
                                           const std::int32_t* playoffRow);

// Accepts the address of the program's round-name table; keeps nothing.
PIGSKAN_EXPORT void SetPlayOffNames(const void* names);

// Removes the splash screen; harmless when there is none.
PIGSKAN_EXPORT void CloseSplashScreen();

// Shows the modeless splash screen owned by owner (a QWidget*, may be null).
PIGSKAN_EXPORT void ShowSplashScreen(void* owner);

// Runs the modal About box owned by owner (a QWidget*, may be null).
PIGSKAN_EXPORT void ShowAboutDlg(void* owner);

}  // extern "C"

// Function-pointer types for binding with QLibrary::resolve.
using ShowSplashScreenFn = void (*)(void* owner);
using CloseSplashScreenFn = void (*)();
using ShowAboutDlgFn = void (*)(void* owner);
using ShowGetWeekDlgFn = std::int32_t (*)(void* owner, const std::int32_t* weeks, std::int32_t* row,
                                          const std::int32_t* playoffRow);
using SetWGCFn = void (*)(const std::int32_t* counts, std::int32_t high);
using GetFGamesFn = void (*)(std::int32_t week, std::int32_t* first, std::int32_t* last);
using GetSGamesFn = void (*)(std::int32_t week, std::int32_t* first, std::int32_t* last);
using WeekMapFn = std::int32_t (*)(std::int32_t row);
using SetPlayOffNamesFn = void (*)(const void* names);

// What the library and the program agree on about help. Both open the help file beside them, a
// topic's page lies in it at ":/help/<topic>.html", and a help window bears the title below (after
// its dialogs the library closes every window of that title). A window carries its topic in the
// property below, which the program's F1 handler reads; the week chooser's is the weekly-tasks page.
inline constexpr const char* PigskanHelpFileName = "Pigskan.rcc";
inline constexpr const char* PigskanHelpPagePattern = ":/help/%1.html";
inline constexpr const char* PigskanHelpWindowTitle = "GRX Prognova Help";
inline constexpr const char* PigskanHelpContextProperty = "helpContext";
inline constexpr int PigskanWeeklyTasksHelpContext = 360;

// The library's file name in the program's folder and the names the program binds, in binding order.
inline constexpr const char* PigskanLibraryFileName = "libPigskan.so";
inline constexpr const char* PigskanNameShowSplashScreen = "ShowSplashScreen";
inline constexpr const char* PigskanNameCloseSplashScreen = "CloseSplashScreen";
inline constexpr const char* PigskanNameShowAboutDlg = "ShowAboutDlg";
inline constexpr const char* PigskanNameShowGetWeekDlg = "ShowGetWeekDlg";
inline constexpr const char* PigskanNameSetWGC = "SetWGC";
inline constexpr const char* PigskanNameGetFGames = "GetFGames";
inline constexpr const char* PigskanNameGetSGames = "GetSGames";
inline constexpr const char* PigskanNameWeekMap = "WeekMap";
inline constexpr const char* PigskanNameSetPlayOffNames = "SetPlayOffNames";

inline constexpr const char* PigskanExportNames[9] = {
    PigskanNameShowSplashScreen, PigskanNameCloseSplashScreen, PigskanNameShowAboutDlg, PigskanNameShowGetWeekDlg,
    PigskanNameSetWGC,           PigskanNameGetFGames,         PigskanNameGetSGames,    PigskanNameWeekMap,
    PigskanNameSetPlayOffNames};

#endif  // PIGSKAN_API_H
