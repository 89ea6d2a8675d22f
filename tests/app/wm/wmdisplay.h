// An X server of the test's own (Xvfb, on a display number it finds free)
// with a real window manager (openbox) on it, for the tests that need to see
// what a window manager does with the program's windows: which window it
// makes active, where it puts a window it restores. Both are stopped when
// the object goes.
#pragma once

#include <QSize>

#include <string>

#include <sys/types.h>

namespace prognova::testing {

class tWindowManagerDisplay {
public:
    // Starts both and waits, for a bounded time, until the window manager
    // runs; Failure() says what went wrong otherwise.
    explicit tWindowManagerDisplay(QSize screen);
    ~tWindowManagerDisplay();
    tWindowManagerDisplay(const tWindowManagerDisplay&) = delete;
    tWindowManagerDisplay& operator=(const tWindowManagerDisplay&) = delete;

    // ":N", or empty when the server did not start.
    const std::string& Display() const { return display_; }
    const std::string& Failure() const { return failure_; }

private:
    bool startServer(QSize screen);
    bool startWindowManager();

    std::string display_;
    std::string failure_;
    pid_t server_ = -1;
    pid_t windowManager_ = -1;
};

}  // namespace prognova::testing
