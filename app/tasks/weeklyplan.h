// The plain rules of the weekly task, kept out of the widgets: the week code
// of a chooser row, the steps each week code runs, the save question that
// follows, and filling the week record from the schedule's game ranges.
#pragma once

#include "defines.h"
#include "messages.h"
#include "schedule.h"

#include <cstdint>
#include <vector>

namespace prognova {

// The week code of a chooser row (0 to N+5) for N regular weeks: row + 1 up
// to N, then 100 for row N and 100 + k for row N + k.
std::int32_t WeekCodeFromRow(std::int32_t row, std::int32_t regularWeeks);

// Which score dialog a week runs first.
enum class tScoreStep {
    None,      // week code 1: nothing to score
    Schedule,  // the scheduled games of the week (score entry dialog)
    Playoff,   // a playoff round or other games (teams picked in the dialog)
};

// Whether the forecast choice dialog runs.
enum class tAdditionalStep {
    None,     // never (the final)
    IfAsked,  // when the user answers Yes to QuestionAdditional; its result is not used
    Always,   // always; its result chooses the save question
};

// Which save follows a Yes to the save question.
enum class tSaveStep {
    WeekFiles,  // the main data file and the week's archive in the data folder
    WeekAs,     // both files under a name the user confirms
};

// The steps of one week code, in this order: the score dialog (the task stops
// unless it ends with OK), forecasting the scheduled games, the forecast
// choice dialog, reopening the views, the save question and save, the print
// question.
struct tWeeklyPlan {
    tScoreStep Scores = tScoreStep::None;
    bool ForecastAll = false;
    tAdditionalStep Additional = tAdditionalStep::None;
    // The save question; 0 means QuestionSaveUpdated when the forecast choice
    // ended with OK, else QuestionSaveRankings.
    int SaveQuestion = 0;
    tSaveStep Save = tSaveStep::WeekFiles;

    bool operator==(const tWeeklyPlan&) const = default;
};

// The plan of a week code for the era's R playoff rounds.
tWeeklyPlan WeeklyPlanFor(std::int32_t weekCode, std::int32_t playoffRounds);

// The save question of a plan once the forecast choice has ended (its result
// is ignored when the plan names a fixed question).
int SaveQuestionAfter(const tWeeklyPlan& plan, bool additionalAccepted);

// Game positions [First, Last) of the schedule's game list.
struct tGameRange {
    std::int32_t First = 0;
    std::int32_t Last = 0;
};

// Sizes and presets the arrays of the week record for T teams and
// GamesPerWeek: ScoreTeams and Scores T + 1 elements of 99, SpreadTeams T + 5
// of 99, Spreads GamesPerWeek + 3 of 99.0; NumSpreads 0.
void PresetWeekRecord(tQuickRec& quick, std::int32_t numTeams, std::int32_t gamesPerWeek);

// Copies the games of range into teams as pairs from element 1 (visitor at
// 2g-1, home at 2g), each team as its schedule value less 2. Stops at the end
// of the game list and where the next pair would pass element `lastSlot` of
// teams. Returns the number of games copied.
std::int32_t CopyGames(const tSchedule70& schedule, tGameRange range, std::vector<std::int32_t>& teams,
                       std::int32_t lastSlot);

// The games of a filled pair list: the pairs before the first whose home team
// is 99, looking no further than element T, and never more than
// GamesPerWeek.
std::int32_t CountGames(const std::vector<std::int32_t>& teams, std::int32_t numTeams, std::int32_t gamesPerWeek);

// Fills the match-ups of chooser row r for N regular weeks: when r > 0 the
// scores of week r from scoreRange into ScoreTeams; when r < N the forecasts
// of week r + 1 from forecastRange into SpreadTeams; rows above N fill
// nothing. Then, for rows up to N, counts NumScored and NumToForecast. The
// week record must have been preset.
void FillWeekGames(tQuickRec& quick, const tSchedule70& schedule, std::int32_t row, std::int32_t regularWeeks,
                   tGameRange scoreRange, tGameRange forecastRange);

}  // namespace prognova
