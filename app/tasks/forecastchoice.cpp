/*
 * Applies the forecast choice's rules to the week record (tQuickRec) and the save flags. The
 * constructor notes where this dialog's forecasts begin and how ForecastDone stood, which TakeBack
 * later restores. Each forecast takes the next slot s = NumSpreads + 1: its two teams go to
 * SpreadTeams[2s-1] and [2s], and ForecastGame fills in the spread. A refused forecast leaves the
 * slot as it was. Done, the Cancel question and SpreadRow's texts are all derived from that same
 * record.
 */
#include "tasks/forecastchoice.h"

#include "displayformat.h"
#include "forecast.h"
#include "tasks/teampicker.h"

#include <algorithm>
#include <cstddef>

namespace prognova {

tForecastChoice::tForecastChoice(tQuickRec& quick, tSaveFlags& flags, std::int32_t weekCode, int playoffRounds,
                                 std::int32_t roundGames)
    : quick_(quick),
      flags_(flags),
      chooseAllMode_(quick.NumSpreads == 0),
      firstNewSpread_(quick.NumSpreads + 1),
      forecastDoneBefore_(flags.ForecastDone),
      round_(ForecastRound(weekCode, playoffRounds)),
      neutral_(ForecastOnNeutralGround(weekCode, playoffRounds)),
      roundGames_(roundGames)
{
}

std::int32_t tForecastChoice::Capacity() const
{
    // Spreads is indexed from 1, so its last index is the count. For example, Spreads of 17
    // elements and SpreadTeams of 33 give min(16, 16) = 16; empty vectors give -1, which is
    // clamped to 0.
    const auto spreads = static_cast<std::int64_t>(quick_.Spreads.size()) - 1;
    const auto pairs = (static_cast<std::int64_t>(quick_.SpreadTeams.size()) - 1) / 2;
    return static_cast<std::int32_t>(std::max<std::int64_t>(std::min(spreads, pairs), 0));
}

bool tForecastChoice::Full() const
{
    return SpreadListFull(quick_.NumSpreads, Capacity(), round_, roundGames_);
}

tForecastChoice::tForecast tForecastChoice::ForecastTeams(const tRankings& rankings, std::int32_t team1,
                                                          std::int32_t team2)
{
    if (team1 == NoPick || team2 == NoPick || team1 < 0 || team2 < 0 || team1 == team2)
        return tForecast::NotTwoTeams;
    if (Full())
        return tForecast::ListFull;
    // For example, with 2 forecasts the new one is s = 3: its visitor goes to index 5 and its home
    // team to index 6.
    const std::int32_t s = quick_.NumSpreads + 1;
    const auto visitor = static_cast<std::size_t>(s) * 2 - 1;
    // The old pair is kept so that a refusal restores the slot exactly, and not just the count.
    const std::int32_t oldVisitor = quick_.SpreadTeams[visitor];
    const std::int32_t oldHome = quick_.SpreadTeams[visitor + 1];
    // The count is raised before ForecastGame, because ForecastGame reads the new game through
    // quick_.NumSpreads.
    quick_.NumSpreads = s;
    quick_.SpreadTeams[visitor] = team1;
    quick_.SpreadTeams[visitor + 1] = team2;
    if (!ForecastGame(rankings, quick_, flags_, neutral_)) {
        quick_.NumSpreads = s - 1;
        quick_.SpreadTeams[visitor] = oldVisitor;
        quick_.SpreadTeams[visitor + 1] = oldHome;
        return tForecast::Refused;
    }
    forecastMade_ = true;
    // In a playoff round Done becomes possible only here, once every game of the round is
    // forecast.
    if (Full()) {
        doneEnabled_ = true;
        return tForecast::Full;
    }
    // Outside the playoff rounds any forecast may stand alone.
    if (round_ == 0)
        doneEnabled_ = true;
    return tForecast::Forecast;
}

bool tForecastChoice::DoneEnabled() const
{
    return doneEnabled_;
}

int tForecastChoice::CancelQuestion() const
{
    // A dialog that opened with forecasts already made and added none closes without a question.
    if (!forecastMade_)
        return chooseAllMode_ ? QuestionNoTeamsChosen : 0;
    return chooseAllMode_ ? QuestionDiscardAllForecasts : QuestionDiscardAdditionalForecasts;
}

void tForecastChoice::TakeBack()
{
    // The max keeps element 0, which is not a forecast, out of the fill.
    const auto first = static_cast<std::size_t>(std::max(firstNewSpread_, 1));
    if (first < quick_.Spreads.size())
        std::fill(quick_.Spreads.begin() + static_cast<std::ptrdiff_t>(first), quick_.Spreads.end(), NoSpread);
    quick_.NumSpreads = firstNewSpread_ - 1;
    flags_.ForecastDone = forecastDoneBefore_;
    forecastMade_ = false;
    doneEnabled_ = false;
}

tSpreadRow SpreadRow(const tQuickRec& quick, std::int32_t s)
{
    tSpreadRow row;
    const auto visitor = static_cast<std::size_t>(s) * 2 - 1;
    // Out of range, the row keeps its defaults: NoEntry teams and empty texts.
    if (s < 1 || visitor + 1 >= quick.SpreadTeams.size() || static_cast<std::size_t>(s) >= quick.Spreads.size())
        return row;
    row.Team1 = quick.SpreadTeams[visitor];
    row.Team2 = quick.SpreadTeams[visitor + 1];
    const double spread = quick.Spreads[static_cast<std::size_t>(s)];
    // Only a spread of exactly 0.0 counts as even. For example, 3.5 shows as "  3.5" in five
    // characters, after " over" and " by".
    const bool even = spread == 0.0;
    row.Connector = even ? " vs" : " over";
    row.By = even ? "" : " by";
    row.Spread = even ? " Even" : FormatFixed(spread, 5, 1);
    return row;
}

}  // namespace prognova
