// The hourglass for as long as the guard lives, however the scope is left.
#pragma once

#include <QApplication>

namespace prognova {

class tWaitCursor {
public:
    tWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~tWaitCursor() { QApplication::restoreOverrideCursor(); }
    tWaitCursor(const tWaitCursor&) = delete;
    tWaitCursor& operator=(const tWaitCursor&) = delete;
};

}  // namespace prognova
