// What the rest of the program asks of the view windows: the tasks and
// dialogs close, redraw and reopen the views through this interface without
// knowing the view classes. The main window's view manager implements it.
#pragma once

namespace prognova {

// The font the views take when a layout opens them: the default font, the
// layout's, or the current one.
enum tFontMode : int {
    FontModeDefault = 0,
    FontModeLayout = 1,
    FontModeCurrent = 2,
};

class tViewHost {
public:
    virtual ~tViewHost() = default;

    // Closes every open view window; frees `Rankings` first when asked.
    virtual void CloseAllViews(bool freeRankings) = 0;
    // Redraws every open view window, the last one first.
    virtual void RedrawChildren(bool resetPosition, bool resetWidths) = 0;
    // Closes the views and opens the default list (FontModeDefault or
    // FontModeCurrent).
    virtual void RestoreDefaultLayout(tFontMode fontMode) = 0;
};

}  // namespace prognova
