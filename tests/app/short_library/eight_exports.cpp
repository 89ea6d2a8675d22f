// A library with eight of the nine Pigskan exports: WeekMap is missing, so the
// program must refuse it as it refuses a missing library.
#include <cstdint>

extern "C" {

__attribute__((visibility("default"))) void GetSGames(std::int32_t, std::int32_t* first, std::int32_t* last)
{
    *first = 0;
    *last = 0;
}

__attribute__((visibility("default"))) void GetFGames(std::int32_t, std::int32_t* first, std::int32_t* last)
{
    *first = 0;
    *last = 0;
}

__attribute__((visibility("default"))) void SetWGC(const std::int32_t*, std::int32_t) {}

__attribute__((visibility("default"))) std::int32_t ShowGetWeekDlg(void*, const std::int32_t*, std::int32_t*,
                                                                   const std::int32_t*)
{
    return 0;
}

__attribute__((visibility("default"))) void SetPlayOffNames(const void*) {}
__attribute__((visibility("default"))) void CloseSplashScreen() {}
__attribute__((visibility("default"))) void ShowSplashScreen(void*) {}
__attribute__((visibility("default"))) void ShowAboutDlg(void*) {}

}  // extern "C"
