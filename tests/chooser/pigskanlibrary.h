#ifndef PIGSKANLIBRARY_H
#define PIGSKANLIBRARY_H

#include "pigskan_api.h"

#include <QLibrary>

#include <gtest/gtest.h>

// The built library loaded by absolute path with its nine functions bound by name, as the program
// does it. Each test loads and unloads it, so no test sees another's state.
class PigskanLibraryTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QLibrary library{QStringLiteral(PIGSKAN_LIBRARY_PATH)};
    ShowSplashScreenFn showSplashScreen = nullptr;
    CloseSplashScreenFn closeSplashScreen = nullptr;
    ShowAboutDlgFn showAboutDlg = nullptr;
    ShowGetWeekDlgFn showGetWeekDlg = nullptr;
    SetWGCFn setWGC = nullptr;
    GetFGamesFn getFGames = nullptr;
    GetSGamesFn getSGames = nullptr;
    WeekMapFn weekMap = nullptr;
    SetPlayOffNamesFn setPlayOffNames = nullptr;
};

#endif  // PIGSKANLIBRARY_H
