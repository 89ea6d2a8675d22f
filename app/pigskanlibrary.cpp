/*
 * Loads a shared library by absolute path and resolves a fixed set of named entry points into the
 * class's function pointers, keeping the library loaded only when every one resolves. Load and the
 * destructor both go through Unload, so the pointers and bound_ are reset before any new attempt
 * and when the object goes away. HandTablesToLibrary sends data only while IsBound holds.
 */
#include "pigskanlibrary.h"

#include "startup.h"

namespace prognova {

namespace {

// Casts the resolved address to the pointer type and reports whether the name was found; a missing
// name leaves function null.
template <typename Fn>
bool Bind(QLibrary& library, const char* name, Fn& function)
{
    function = reinterpret_cast<Fn>(library.resolve(name));
    return function != nullptr;
}

}  // namespace

tPigskanLibrary::~tPigskanLibrary()
{
    Unload();
}

std::string tPigskanLibrary::LibraryPath(const std::string& folder)
{
    // Plain concatenation, so folder must end in its separator: "/opt/app/" gives "/opt/app/"
    // followed by the file name.
    return folder + PigskanLibraryFileName;
}

bool tPigskanLibrary::Load(const std::string& folder)
{
    // Earlier pointers and any loaded file are dropped first, so a failed reload never leaves old
    // functions callable.
    Unload();
    // An absolute file name: the library is never searched for elsewhere.
    library_.setFileName(QString::fromStdString(LibraryPath(folder)));
    if (!library_.load())
        return false;
    // The && chain stops at the first name that is not found, so later pointers stay null from the
    // Unload above.
    const bool all = Bind(library_, PigskanNameShowSplashScreen, ShowSplashScreen) &&
                     Bind(library_, PigskanNameCloseSplashScreen, CloseSplashScreen) &&
                     Bind(library_, PigskanNameShowAboutDlg, ShowAboutDlg) &&
                     Bind(library_, PigskanNameShowGetWeekDlg, ShowGetWeekDlg) &&
                     Bind(library_, PigskanNameSetWGC, SetWGC) && Bind(library_, PigskanNameGetFGames, GetFGames) &&
                     Bind(library_, PigskanNameGetSGames, GetSGames) && Bind(library_, PigskanNameWeekMap, WeekMap) &&
                     Bind(library_, PigskanNameSetPlayOffNames, SetPlayOffNames);
    if (!all) {
        // Clears the pointers bound before the failure, so no partial set survives the unload.
        clearFunctions();
        library_.unload();
        return false;
    }
    bound_ = true;
    return true;
}

void tPigskanLibrary::Unload()
{
    clearFunctions();
    if (library_.isLoaded())
        library_.unload();
}

void tPigskanLibrary::clearFunctions()
{
    bound_ = false;
    ShowSplashScreen = nullptr;
    CloseSplashScreen = nullptr;
    ShowAboutDlg = nullptr;
    ShowGetWeekDlg = nullptr;
    SetWGC = nullptr;
    GetFGames = nullptr;
    GetSGames = nullptr;
    WeekMap = nullptr;
    SetPlayOffNames = nullptr;
}

void HandTablesToLibrary(const tPigskanLibrary& library, const tProgramState& state)
{
    if (!library.IsBound())
        return;
    // An empty table is skipped; otherwise the count passed is one less than the size, e.g. 18
    // entries pass 17.
    if (!state.WeekGameCounts.empty())
        library.SetWGC(state.WeekGameCounts.data(), static_cast<std::int32_t>(state.WeekGameCounts.size() - 1));
    library.SetPlayOffNames(state.LeagueStructure.RoundNames.data());
}

std::string LibraryFailureDetail(const std::string& libraryPath)
{
    return CannotFunctionDetail(libraryPath);
}

}  // namespace prognova
