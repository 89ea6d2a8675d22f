/*
 * Runs the weekly task in a fixed order. smTasksWeeklyClick first settles unsaved data through
 * PromptToSaveChanges. prepareWeek then asks for a chooser row, closes the views, reloads the main
 * data file into fresh rankings and fills the week record. Last, runPlan walks the plan that
 * WeeklyPlanFor gives for the week code prepareWeek stored. Every step reads and writes the shared
 * program state, so the plan runs only after prepareWeek has returned true. The Hooks callbacks
 * supply the caption, layout commands, playoff scores, save-as and printing; an absent hook is
 * skipped or counted as a refusal, except the caption, which falls back to the owner's window
 * title.
 */
#include "tasks/weeklytask.h"

#include "datafile.h"
#include "dialogs/dialogseam.h"
#include "forecast.h"
#include "maincaption.h"
#include "messages.h"
#include "pigskanlibrary.h"
#include "seasonstate.h"
#include "tasks/forecastchoicedlg.h"
#include "tasks/scoreentrydlg.h"
#include "views/viewhost.h"
#include "waitcursor.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>

#include <memory>

namespace prognova {

tWeeklyTask::tWeeklyTask(tProgramState& state, tDialogSeam& dialogs, const tPigskanLibrary& library, tViewHost& views,
                         QWidget* owner)
    : QObject(owner), state_(state), dialogs_(&dialogs), library_(library), views_(views), owner_(owner)
{
}

void tWeeklyTask::setCaption(const QString& caption)
{
    // The hook comes first; without it the title goes to the owner's top-level window, and with
    // neither the caption is not shown anywhere.
    if (Hooks.SetCaption)
        Hooks.SetCaption(caption);
    else if (owner_)
        owner_->window()->setWindowTitle(caption);
}

void tWeeklyTask::layoutCommandsEnabled(bool enabled)
{
    if (Hooks.LayoutCommandsEnabled)
        Hooks.LayoutCommandsEnabled(enabled);
}

int tWeeklyTask::PromptToSaveChanges()
{
    const int answer = AskSaveData(state_);
    if (answer != IdYes)
        return answer;
    if (state_.Quick.WeekNumber <= WeekPlayoffBase) {
        // A failed save has been reported by number; the data stay unsaved
        // and the caller does not go on to lose them.
        return SaveWeekFiles(state_) ? IdYes : IdCancel;
    }
    // Week codes above WeekPlayoffBase can only be saved through the save-as hook, so without it
    // the answer becomes IdCancel and the caller stops.
    if (!Hooks.SaveWeekAs)
        return IdCancel;
    return Hooks.SaveWeekAs(state_, *dialogs_, owner_) == IdYes ? IdYes : IdCancel;
}

void tWeeklyTask::smTasksWeeklyClick()
{
    // Cancel, or a save that fails, ends the task before anything is reloaded; IdNo goes on, and
    // the reload below replaces the unsaved data.
    if (DataUnsaved(state_) && PromptToSaveChanges() == IdCancel)
        return;
    if (!prepareWeek())
        return;
    // The plan is chosen from the week code that prepareWeek has just stored, so the two calls
    // must keep this order.
    runPlan(WeeklyPlanFor(state_.Quick.WeekNumber, PlayoffRounds(state_.LeagueStructure, state_.EraIndex)));
}

bool tWeeklyTask::prepareWeek()
{
    const std::int32_t weeks = RegularWeeks(state_);
    // With no schedule, no regular week or no week map there is nothing to choose, so the task
    // ends before any view is closed.
    if (!state_.Schedule || weeks < 1 || !library_.WeekMap)
        return false;
    std::int32_t row = -1;
    if (!dialogs_->ChooseWeek(library_, owner_, weeks, row))
        return false;
    // The library turns the dialog's row into a chooser row; for N = 17 only rows 0 to 22 pass the
    // check below.
    const std::int32_t r = library_.WeekMap(row);
    // The chooser has rows 0 to N + 5.
    if (r < 0 || r > weeks + 5)
        return false;

    views_.CloseAllViews(true);
    // The closed views are destroyed before the data they showed are replaced.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    layoutCommandsEnabled(false);

    {
        const tWaitCursor wait;
        // The file is loaded into a fresh rankings object; if the load fails, that object is
        // dropped and the caption says no file is loaded.
        state_.Rankings = std::make_unique<tRankings>();
        if (!LoadDataFile(state_, state_.DataFolder + MainDataFileName, KindMain)) {
            setCaption(NoFileLoadedCaption());
            state_.Rankings.reset();
            return false;
        }
    }
    const tSchedule70& schedule = *state_.Schedule;
    // The week arrays are sized from the schedule's team count, so a file with a different count
    // is refused.
    if (state_.Rankings->NumTeams != schedule.NumTeams) {
        SayError(ErrScheduleMismatch);
        return false;
    }

    tQuickRec& quick = state_.Quick;
    PresetWeekRecord(quick, schedule.NumTeams, schedule.GamesPerWeek);
    // Rows above N (playoff and other week codes) keep the preset arrays with nothing filled.
    if (r <= weeks) {
        tGameRange score;
        tGameRange forecast;
        // Both ranges are asked for with r + 1; for row 3 that is the scores of week 3 and the
        // forecasts of week 4. A missing getter leaves the range at [0, 0), and no game is copied.
        if (r > 0 && library_.GetSGames)
            library_.GetSGames(r + 1, &score.First, &score.Last);
        if (r < weeks && library_.GetFGames)
            library_.GetFGames(r + 1, &forecast.First, &forecast.Last);
        FillWeekGames(quick, schedule, r, weeks, score, forecast);
    }
    layoutCommandsEnabled(true);
    setCaption(LoadedFileCaption(state_.Rankings->FileName));
    // The code is stored last, after the fill: with 17 weeks, row 3 gives 4, row 17 gives 100 and
    // row 19 gives 102.
    quick.WeekNumber = WeekCodeFromRow(r, weeks);
    return true;
}

bool tWeeklyTask::runScoreEntry()
{
    // No game to score: there is nothing the dialog could show.
    if (state_.Quick.NumScored < 1)
        return true;
    TQGetScoresDlg dialog(state_, owner_);
    return dialogs_->Exec(dialog) == QDialog::Accepted;
}

bool tWeeklyTask::runPlayoffScores()
{
    // A missing playoff hook counts as a cancel, so the plan stops before any forecast or save.
    return Hooks.RunPlayoffScores && Hooks.RunPlayoffScores(state_, *dialogs_, owner_) == QDialog::Accepted;
}

bool tWeeklyTask::runForecastChoice()
{
    TSlowForecastsForm dialog(state_, owner_);
    return dialogs_->Exec(dialog) == QDialog::Accepted;
}

void tWeeklyTask::runPlan(const tWeeklyPlan& plan)
{
    switch (plan.Scores) {
        case tScoreStep::None:
            break;
        case tScoreStep::Schedule:
            // A score dialog that does not end with OK stops the plan here, so no forecast, save
            // or print question follows.
            if (!runScoreEntry())
                return;
            break;
        case tScoreStep::Playoff:
            if (!runPlayoffScores())
                return;
            break;
    }

    // No scheduled game to forecast: nothing is forecast.
    if (plan.ForecastAll && state_.Quick.NumToForecast > 0)
        ForecastAllGames(*state_.Rankings, state_.Quick, state_.Flags);

    bool additionalAccepted = false;
    switch (plan.Additional) {
        case tAdditionalStep::None:
            break;
        case tAdditionalStep::IfAsked:
            // The dialog's result is discarded, so additionalAccepted stays false for this step.
            if (AskYesNo(QuestionAdditional))
                runForecastChoice();
            break;
        case tAdditionalStep::Always:
            // When the plan's SaveQuestion is 0, this result picks between the updated and
            // rankings save questions.
            additionalAccepted = runForecastChoice();
            break;
    }

    // The views reopen in the default layout before the save and print questions are asked.
    views_.RestoreDefaultLayout(FontModeCurrent);

    // The saves report their own failures; a failed save leaves the data
    // marked unsaved, so the question comes again.
    if (AskYesNo(SaveQuestionAfter(plan, additionalAccepted))) {
        // With the save-as hook absent, a Yes to the question saves nothing.
        if (plan.Save == tSaveStep::WeekFiles)
            SaveWeekFiles(state_);
        else if (Hooks.SaveWeekAs)
            Hooks.SaveWeekAs(state_, *dialogs_, owner_);
    }

    // Yes: the main window's report request, printed without preview.
    if (AskYesNo(QuestionPrint) && Hooks.PrintReports)
        Hooks.PrintReports();
}

}  // namespace prognova
