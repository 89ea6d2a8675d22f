// The weekly task, Tasks|Weekly and the Quick tool button: choose a week,
// enter the scores of the games just played, forecast the coming games,
// choose further games, write the main data and archive files, and
// offer the reports. Also the save-before-continuing question that the other
// commands ask. Every modal step goes through the dialog seam; the views are
// closed at the start and reopened in the default layout at the end.
#pragma once

#include "programstate.h"
#include "tasks/weeklyhooks.h"
#include "tasks/weeklyplan.h"

#include <QObject>

class QWidget;

namespace prognova {

class tDialogSeam;
class tPigskanLibrary;
class tViewHost;

class tWeeklyTask : public QObject {
    Q_OBJECT

public:
    tWeeklyTask(tProgramState& state, tDialogSeam& dialogs, const tPigskanLibrary& library, tViewHost& views,
                QWidget* owner);

    tWeeklyHooks Hooks;

    // Every modal step runs through dialogs from now on.

    // The whole task.
    void smTasksWeeklyClick();

    // Asks whether to save the unsaved data and saves: IdYes, IdNo or
    // IdCancel. A failed save (reported by number) or a cancelled save dialog
    // gives IdCancel, so the caller does not go on and lose the data.
    int PromptToSaveChanges();

private:
    // Asks for the week, reloads the main data file and fills the week record
    // the plan runs on; false when the task stops here.
    bool prepareWeek();
    // Runs the score entry dialog of scheduled games; true when it ended OK
    // or the week has no game to score.
    bool runScoreEntry();
    bool runPlayoffScores();
    // Runs the forecast choice dialog; true when it ended OK.
    bool runForecastChoice();
    void runPlan(const tWeeklyPlan& plan);
    void setCaption(const QString& caption);
    void layoutCommandsEnabled(bool enabled);

    tProgramState& state_;
    tDialogSeam* dialogs_;
    const tPigskanLibrary& library_;
    tViewHost& views_;
    QWidget* owner_;
};

}  // namespace prognova
