// One lifetime of the program's main window for the tests: its state, a
// dialog seam (the test double, or the real dialogs where a test drives them
// under a window manager) and the window over a pair of test folders.
#pragma once

#include "testdialogs.h"
#include "testfolders.h"

#include "datafile.h"
#include "mainform.h"
#include "seasonstate.h"
#include "views/displayform.h"
#include "views/viewmanager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSize>

#include <gtest/gtest.h>

#include <string>

namespace prognova::testing {

// The window is built, not started: Start() runs start-up as the program
// does, and a test that looks at the steps between runs them itself. The
// test's message recorder is made before the run, so that it sees the
// window's last messages as it closes.
template <class tDialogs>
struct tRunOf {
    tProgramState state;
    tDialogs dialogs;
    TMainForm form;

    explicit tRunOf(const tTestFolders& folders) : tRunOf(folders, folders.dataFolder()) {}
    // Over another data folder; "" lets the program take the user's own.
    tRunOf(const tTestFolders& folders, const std::string& dataFolder)
        : form(state, dialogs, {folders.programFolder(), dataFolder})
    {
    }
    tRunOf(const tRunOf&) = delete;
    tRunOf& operator=(const tRunOf&) = delete;

    // Start-up, the window shown (at `size`, when given) and the timer ticked
    // past the splash.
    void Start(QSize size = QSize())
    {
        if (size.isValid())
            form.resize(size);
        form.FormCreate();
        form.show();
        form.MainTimerClick();
        form.MainTimerClick();
        QCoreApplication::processEvents();
    }

    tViewManager& views() const { return form.viewManager(); }
    QMdiArea& area() const { return *form.mdiArea(); }
    TDisplayForm* view(TViewKind kind) const { return views().View(kind); }

    void Activate(TViewKind kind)
    {
        QMdiSubWindow* window = view(kind);
        ASSERT_NE(window, nullptr) << kind;
        area().setActiveSubWindow(window);
        QCoreApplication::processEvents();
    }
    void CloseViews()
    {
        area().closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // An archive of the loaded data written beside the main data file.
    std::string WriteArchive(const char* name)
    {
        state.Quick.ArchiveExt = ".26";
        const std::string path = state.DataFolder + name;
        EXPECT_TRUE(WriteDataFile(state, WriteModeArchive, path));
        return path;
    }
};

using tRun = tRunOf<tTestDialogs>;

}  // namespace prognova::testing
