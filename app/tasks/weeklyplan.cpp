/*
 * Maps a week's row to a week code, chooses the steps of the weekly task for that code, and
 * prepares and fills the week record's game lists. PresetWeekRecord must run before FillWeekGames:
 * it sizes the arrays and fills them with NoEntry, so slots CopyGames does not reach stay NoEntry
 * and CountGames stops there. Team pairs sit at elements 1 and 2, 3 and 4, and so on; element 0 is
 * left unused.
 */
#include "tasks/weeklyplan.h"

#include <algorithm>
#include <cstddef>

namespace prognova {

std::int32_t WeekCodeFromRow(std::int32_t row, std::int32_t regularWeeks)
{
    const std::int32_t code = row + 1;
    // With 17 regular weeks, row 16 gives code 17 and row 17 gives 18 - 17 + 99 = 100.
    return code > regularWeeks ? code - regularWeeks + 99 : code;
}

tWeeklyPlan WeeklyPlanFor(std::int32_t weekCode, std::int32_t playoffRounds)
{
    tWeeklyPlan plan;
    const std::int32_t finalCode = WeekPlayoffBase + playoffRounds;
    // The branches are tried in order; fields a branch leaves alone keep the plan's defaults.
    if (weekCode <= WeekBeforeFirst) {
        plan.ForecastAll = true;
        plan.Additional = tAdditionalStep::IfAsked;
        plan.SaveQuestion = QuestionSaveForecasts;
    } else if (weekCode < WeekPlayoffBase) {
        plan.Scores = tScoreStep::Schedule;
        plan.ForecastAll = true;
        plan.Additional = tAdditionalStep::IfAsked;
        plan.SaveQuestion = QuestionSaveUpdated;
    } else if (weekCode == WeekPlayoffBase) {
        plan.Scores = tScoreStep::Schedule;
        plan.Additional = tAdditionalStep::Always;
    } else if (weekCode == finalCode) {
        plan.Scores = tScoreStep::Playoff;
        plan.SaveQuestion = QuestionSaveRankings;
        plan.Save = tSaveStep::WeekAs;
    } else {
        plan.Scores = tScoreStep::Playoff;
        plan.Additional = tAdditionalStep::Always;
        plan.Save = tSaveStep::WeekAs;
    }
    return plan;
}

int SaveQuestionAfter(const tWeeklyPlan& plan, bool additionalAccepted)
{
    // A nonzero question set by the plan wins; otherwise it follows whether the additional step
    // was accepted.
    if (plan.SaveQuestion != 0)
        return plan.SaveQuestion;
    return additionalAccepted ? QuestionSaveUpdated : QuestionSaveRankings;
}

void PresetWeekRecord(tQuickRec& quick, std::int32_t numTeams, std::int32_t gamesPerWeek)
{
    // Negative counts are taken as 0, giving one-element team lists.
    const auto teams = static_cast<std::size_t>(std::max(numTeams, 0));
    const auto games = static_cast<std::size_t>(std::max(gamesPerWeek, 0));
    quick.ScoreTeams.assign(teams + 1, NoEntry);
    quick.Scores.assign(teams + 1, NoEntry);
    quick.SpreadTeams.assign(teams + 5, NoEntry);
    quick.Spreads.assign(games + 3, NoSpread);
    quick.NumSpreads = 0;
}

std::int32_t CopyGames(const tSchedule70& schedule, tGameRange range, std::vector<std::int32_t>& teams,
                       std::int32_t lastSlot)
{
    const auto gameCount = static_cast<std::int64_t>(schedule.Games.size());
    // A pair is copied only while its second element fits both lastSlot and the vector: lastSlot 6
    // allows at most 3 games.
    const std::int64_t slots = std::min<std::int64_t>(lastSlot, static_cast<std::int64_t>(teams.size()) - 1);
    std::int32_t copied = 0;
    // range.Last is exclusive; a negative First starts at 0, and the copy also ends at the
    // schedule's last game.
    for (std::int64_t p = std::max<std::int32_t>(range.First, 0); p < range.Last && p < gameCount; ++p) {
        const std::int64_t home = 2 * (static_cast<std::int64_t>(copied) + 1);
        if (home > slots)
            break;
        const tGameRec& game = schedule.Games[static_cast<std::size_t>(p)];
        // Schedule team numbers are stored two less.
        teams[static_cast<std::size_t>(home - 1)] = game.Team1 - 2;
        teams[static_cast<std::size_t>(home)] = game.Team2 - 2;
        ++copied;
    }
    return copied;
}

std::int32_t CountGames(const std::vector<std::int32_t>& teams, std::int32_t numTeams, std::int32_t gamesPerWeek)
{
    // Counts pairs from the start up to the first whose second element is NoEntry, capped at
    // gamesPerWeek (a negative cap gives 0).
    const std::int64_t last = std::min<std::int64_t>(numTeams, static_cast<std::int64_t>(teams.size()) - 1);
    std::int32_t games = 0;
    for (std::int64_t home = 2; home <= last; home += 2) {
        if (teams[static_cast<std::size_t>(home)] == NoEntry)
            break;
        ++games;
    }
    return std::min(games, std::max(gamesPerWeek, 0));
}

void FillWeekGames(tQuickRec& quick, const tSchedule70& schedule, std::int32_t row, std::int32_t regularWeeks,
                   tGameRange scoreRange, tGameRange forecastRange)
{
    // Rows past the regular weeks leave the record as preset.
    if (row > regularWeeks)
        return;
    if (row > 0)
        CopyGames(schedule, scoreRange, quick.ScoreTeams, schedule.NumTeams);
    if (row < regularWeeks)
        CopyGames(schedule, forecastRange, quick.SpreadTeams, schedule.NumTeams);
    // Both counts always run; a list that was not copied counts 0 when the record was preset.
    quick.NumToForecast = CountGames(quick.SpreadTeams, schedule.NumTeams, schedule.GamesPerWeek);
    quick.NumScored = CountGames(quick.ScoreTeams, schedule.NumTeams, schedule.GamesPerWeek);
}

}  // namespace prognova
