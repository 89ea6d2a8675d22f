// The seasonal family of commands: zeroing the main data for a new season,
// reverting the main data file to its start-up state, and replacing it with
// the loaded archive.
#pragma once

#include "programstate.h"

#include <QObject>

#include <functional>
#include <string>

class QWidget;

namespace prognova {

class tDialogSeam;

// What reverting did, for the box that ends it.
enum class tRevertOutcome {
    Done,        // the main data file is the reversion copy again
    Incomplete,  // reading the copy or writing the main data file failed; the
                 // main data file is unchanged
    Invalid,     // the copy is no valid main data file; nothing was written
};

// Copies the reversion copy of dataFolder over its main data file, bytes and
// line ends as they are, through a temporary file. Reports ErrRevertFileOpen,
// ErrRevertFileInvalid or ErrRevert.
tRevertOutcome RevertMainDataFile(const std::string& dataFolder);

class tSeasonalTasks : public QObject {
    Q_OBJECT

public:
    tSeasonalTasks(tProgramState& state, tDialogSeam& dialogs, QWidget* owner);

    // What the main window does for these commands.
    std::function<void(bool freeRankings)> CloseAllViews;
    std::function<int()> PromptToSaveChanges;  // IdYes, IdNo or IdCancel
    std::function<void()> DataUnloaded;        // caption and tool buttons after the views closed

    void smTasksSeasonalZeroClick();
    void smFileRevertClick();
    // File|Replace Main Data File.
    void FileSaveAs();

    // A revert was started and did not finish: the reversion copy is kept.
    bool RevertUnfinished() const { return revertUnfinished_; }

private:
    bool revertUnfinished_ = false;
    tProgramState& state_;
    tDialogSeam& dialogs_;
    QWidget* owner_;
};

}  // namespace prognova
