// The steps of the weekly task that other rooms provide: the main window
// plugs each in when it creates the task (TMainForm::wireWeeklyTask). Each is a
// std::function; an unset step behaves as its comment says, which lets the
// task's tests run it with only the steps they need.
#pragma once

#include "programstate.h"

#include <QString>

#include <functional>

class QWidget;

namespace prognova {

class tDialogSeam;

struct tWeeklyHooks {
    // The score entry of a playoff round or of other games (week codes above
    // 100): fills ScoreTeams, Scores and NumScored of the week record, updates
    // the rankings on OK. Returns the dialog's result: QDialog::Accepted when
    // the scores were applied. Unset: the task stops as if it were cancelled.
    std::function<int(tProgramState& state, tDialogSeam& dialogs, QWidget* owner)> RunPlayoffScores;

    // Saves a week whose code is above 100 under a name the user confirms:
    // IdYes when both files were written, IdCancel when the dialog was
    // cancelled or a write failed. Unset: nothing is written, IdCancel.
    std::function<int(tProgramState& state, tDialogSeam& dialogs, QWidget* owner)> SaveWeekAs;

    // The report request after Yes to the print question. Unset: Yes does
    // nothing more than No.
    std::function<void()> PrintReports;

    // The main window's caption.
    std::function<void(const QString& caption)> SetCaption;
    // Restore User Layout, the two Restore Default Layout items and
    // RestoreLayoutSBtn: off while the data are reloaded.
    std::function<void(bool enabled)> LayoutCommandsEnabled;
};

}  // namespace prognova
