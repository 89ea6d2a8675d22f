// The Pigskan library as the program uses it: loaded by absolute path from the
// program's folder, its nine functions bound by name.
#pragma once

#include "pigskan_api.h"
#include "programstate.h"

#include <QLibrary>

#include <string>

namespace prognova {

class tPigskanLibrary {
public:
    tPigskanLibrary() = default;
    ~tPigskanLibrary();
    tPigskanLibrary(const tPigskanLibrary&) = delete;
    tPigskanLibrary& operator=(const tPigskanLibrary&) = delete;

    // The file looked for: folder + "libPigskan.so".
    static std::string LibraryPath(const std::string& folder);

    // Loads the library from folder and binds the nine functions in their
    // order. False when the file cannot be loaded or any function is missing;
    // the library is then not kept loaded.
    bool Load(const std::string& folder);
    // Forgets the functions and frees the library.
    void Unload();
    // The library is loaded and all nine functions are bound.
    bool IsBound() const { return bound_; }

    ShowSplashScreenFn ShowSplashScreen = nullptr;
    CloseSplashScreenFn CloseSplashScreen = nullptr;
    ShowAboutDlgFn ShowAboutDlg = nullptr;
    ShowGetWeekDlgFn ShowGetWeekDlg = nullptr;
    SetWGCFn SetWGC = nullptr;
    GetFGamesFn GetFGames = nullptr;
    GetSGamesFn GetSGames = nullptr;
    WeekMapFn WeekMap = nullptr;
    SetPlayOffNamesFn SetPlayOffNames = nullptr;

private:
    void clearFunctions();

    QLibrary library_;
    bool bound_ = false;
};

// Gives the library the week game counts and the round names of state.
void HandTablesToLibrary(const tPigskanLibrary& library, const tProgramState& state);

// The detail of ErrLibraryLoad: the library file in double quotes and the reason
// the program cannot go on.
std::string LibraryFailureDetail(const std::string& libraryPath);

}  // namespace prognova
