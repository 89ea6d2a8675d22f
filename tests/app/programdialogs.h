// Every dialog of the program and of its printing, built as the program
// builds it, over the shipped season's state: for tests that look at each
// window in turn.
#pragma once

#include "dialogs/fontdlg.h"
#include "dialogs/locationsdlg.h"
#include "dialogs/prefsdlg.h"
#include "dialogs/welcomedlg.h"
#include "printchoicedlg.h"
#include "printdlg.h"
#include "reportoptionsdlg.h"
#include "sayerrordlg.h"
#include "tasks/forecastchoicedlg.h"
#include "tasks/playoffdlg.h"
#include "tasks/scoreentrydlg.h"
#include "tasks/weeklyplan.h"
#include "tasks/zeromaindatadlg.h"
#include "views/sixweeksdlg.h"

#include "testdialogs.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace prognova::testing {

// `name` labels a dialog, and `make` builds a new one on each call, owned by the caller.
struct tProgramDialog {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
};

// The dialogs; the weekly task's ones set the state's week record as they
// need it. The state must hold a loaded season.
inline std::vector<tProgramDialog> ProgramDialogs(tProgramState& state, tTestDialogs& seam)
{
    // Each call resets the week record and then sets two scored teams, one game scored and week 2
    // before the dialog is built. So every build starts from the same record, whatever an earlier
    // factory left.
    const auto scores = [&state]() -> std::unique_ptr<QWidget> {
        PresetWeekRecord(state.Quick, state.Rankings->NumTeams, state.Schedule->GamesPerWeek);
        state.Quick.ScoreTeams[1] = 1;
        state.Quick.ScoreTeams[2] = 2;
        state.Quick.NumScored = 1;
        state.Quick.WeekNumber = 2;
        return std::make_unique<TQGetScoresDlg>(state, nullptr);
    };
    const auto playoff = [&state]() -> std::unique_ptr<QWidget> {
        // The week number is set on each call, before the form is built over the state.
        state.Quick.WeekNumber = 101;
        return std::make_unique<TSlowScoresForm>(state);
    };
    const auto forecasts = [&state]() -> std::unique_ptr<QWidget> {
        PresetWeekRecord(state.Quick, state.Rankings->NumTeams, state.Schedule->GamesPerWeek);
        // The week record is reset and the week number set before the form is built.
        state.Quick.WeekNumber = 100;
        return std::make_unique<TSlowForecastsForm>(state, nullptr);
    };
    // `state` and `seam` are captured by reference, so both must outlive every call to these
    // factories.
    return {
        {"welcome", [] { return std::make_unique<TWelcomeDlg>(); }},
        {"preferences", [] { return std::make_unique<TPrefsDlg>(tPrefsChoice{}); }},
        {"file locations", [&state] { return std::make_unique<TLocationsDlg>(state); }},
        {"score entry", scores},
        {"playoff entry", playoff},
        {"forecast choice", forecasts},
        {"zero main data",
         [&seam] {
             // Only this dialog is built over the test seam; its paths are fixed strings.
             return std::make_unique<TZeroMainDataDlg>(seam, tLeagueStructure{}, QStringLiteral("/a/WEEK-17."), nullptr,
                                                       "/a/");
         }},
        {"schedule columns", [] { return std::make_unique<TSixWeeksDlg>(); }},
        {"font",
         [] {
             return std::make_unique<TFontDlg>(tFontChoice{QFont(), Qt::black}, QStringLiteral("Font"), HelpTopicFont);
         }},
        {"error", [] { return std::make_unique<TSayErrorDlg>(-23, QStringLiteral("A score"), true); }},
        {"print choice", [] { return std::make_unique<TPrintChoiceDlg>(tReportChoice{}); }},
        {"print", [] { return std::make_unique<TMyPrintDialog>(); }},
        {"report options", [] { return std::make_unique<TPrintPrefsDlg>(tReportLayoutRec{}, TReportKind::Team); }},
    };
}

}  // namespace prognova::testing
