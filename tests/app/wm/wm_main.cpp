// The tests that run the program's windows under a real window manager: the
// keyboard after dialogs close, the main window restored. Each test program
// starts an X server and openbox of its own (wmdisplay.h) on a screen of the
// size PROGNOVA_WM_SCREEN gives ("1600x1000" unless set) and runs the
// program's own application object there, at the scale QT_SCALE_FACTOR asks.
#include "printenvironment.h"
#include "prognovaapplication.h"
#include "wmdisplay.h"

#include <QSize>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || std::strcmp(argv[i], "--gtest_list_tests") == 0;
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (listing)
        return RUN_ALL_TESTS();

    const prognova::testing::tPrintEnvironment printers;
    QSize screen(1600, 1000);
    if (const char* size = std::getenv("PROGNOVA_WM_SCREEN"); size != nullptr) {
        int width = 0;
        int height = 0;
        if (std::sscanf(size, "%dx%d", &width, &height) == 2 && width > 0 && height > 0)
            screen = QSize(width, height);
    }
    const prognova::testing::tWindowManagerDisplay display(screen);
    if (!display.Failure().empty()) {
        std::fprintf(stderr, "no display with a window manager: %s\n", display.Failure().c_str());
        return 1;
    }
    qputenv("DISPLAY", QByteArray::fromStdString(display.Display()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    int result = 0;
    {
        prognova::TPrognovaApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    return result;
}
