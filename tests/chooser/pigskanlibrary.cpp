/*
 * Loads the library and binds its nine functions before each test, and unloads it after.
 */
#include "pigskanlibrary.h"

namespace {

// Resolves the function by name into fn. A null result is a fatal failure, so gtest skips the test
// body.
template <typename Fn>
void bind(QLibrary& library, const char* name, Fn& fn)
{
    fn = reinterpret_cast<Fn>(library.resolve(name));
    ASSERT_NE(fn, nullptr) << name;
}

}  // namespace

void PigskanLibraryTest::SetUp()
{
    ASSERT_TRUE(library.load()) << qPrintable(library.errorString());
    bind(library, PigskanNameShowSplashScreen, showSplashScreen);
    bind(library, PigskanNameCloseSplashScreen, closeSplashScreen);
    bind(library, PigskanNameShowAboutDlg, showAboutDlg);
    bind(library, PigskanNameShowGetWeekDlg, showGetWeekDlg);
    bind(library, PigskanNameSetWGC, setWGC);
    bind(library, PigskanNameGetFGames, getFGames);
    bind(library, PigskanNameGetSGames, getSGames);
    bind(library, PigskanNameWeekMap, weekMap);
    bind(library, PigskanNameSetPlayOffNames, setPlayOffNames);
}

void PigskanLibraryTest::TearDown()
{
    // The check is needed because SetUp may have failed to load the library.
    if (library.isLoaded())
        library.unload();
}
