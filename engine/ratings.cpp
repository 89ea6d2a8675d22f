/*
 * Applies a week of final scores in two passes over the same tRatingState. AddGameResult first
 * adds every game to both teams' season records and to the week's point total. RateGame then moves
 * each team's ratings, using the mean and deviation of season points scored over the week's teams.
 * The order matters: those statistics must include the whole week before any rating moves.
 */
#include "ratings.h"

#include <cmath>
#include <cstddef>

namespace prognova {

namespace {

// Scores as the score-entry dialogs accept them.
bool ValidScore(std::int32_t score)
{
    // Any score outside 0..98 makes WeekFits refuse the whole week.
    return score >= 0 && score <= 98;
}

bool WeekFits(const tRankings& rankings, const tQuickRec& quick)
{
    const auto slots = static_cast<std::size_t>(quick.NumScored) * 2;
    // Games use the 1-based slots 1..2×NumScored, so both arrays need more entries than that.
    if (quick.ScoreTeams.size() <= slots || quick.Scores.size() <= slots)
        return false;
    for (std::size_t j = 1; j <= slots; ++j) {
        if (!ValidTeam(rankings, quick.ScoreTeams[j]) || !ValidScore(quick.Scores[j]))
            return false;
    }
    return true;
}

tTeamsRec& Team(tRankings& rankings, std::int32_t team)
{
    return rankings.Teams[static_cast<std::size_t>(team)];
}

void UpdateAverages(tTeamsRec& t)
{
    const int games = t.Wins + t.Losses + t.Ties;
    if (games == 0)
        return;
    // A tie counts as half a win. Example: 5 wins, 3 losses and 2 ties give 6/10 = 0.6.
    t.WinPct = (t.Wins + 0.5 * t.Ties) / games;
    t.AvgFor = static_cast<double>(t.PtsFor) / games;
    t.AvgAgainst = static_cast<double>(t.PtsAgainst) / games;
}

void RateTeam(tTeamsRec& t, double mean, double deviation)
{
    const double zOff = (t.PtsFor - mean) / deviation;
    // The new rating is the mean of the old one and this week's estimate. Example: PtsFor 250,
    // mean 230 and deviation 20 give z 1 and an estimate of 120.371, so an old Off of 100 becomes
    // about 110.19.
    t.Off = (RatingScale * zOff + RatingCentre + t.Off) / 2;
    // Defense is measured against the statistics of points scored.
    const double zDef = -((t.PtsAgainst - mean) / deviation);
    // The minus sign makes allowing fewer points than the mean raise the defense.
    t.Def = (RatingScale * zDef + RatingCentre + t.Def) / 2;
}

}  // namespace

bool UpdateRankings(tRankings& rankings, const tQuickRec& quick, tSaveFlags& flags)
{
    // Without games the mean would divide by zero.
    if (quick.NumScored < 1 || !WeekFits(rankings, quick))
        return false;

    tRatingState state;
    state.WeekPointsTotal = 0;
    // Reset here; each AddGameResult rewrites it, so it ends as the week's total over 2×NumScored.
    // Example: 21-14 and 10-10 give 55/4 = 13.75.
    rankings.WeekAvg = 0;
    for (std::int32_t g = 1; g <= quick.NumScored; ++g) {
        const auto v = static_cast<std::size_t>(2 * g - 1);
        AddGameResult(rankings, state, quick.NumScored, quick.ScoreTeams[v], quick.ScoreTeams[v + 1], quick.Scores[v],
                      quick.Scores[v + 1]);
    }

    // Mean and deviation over the week's team slots: a team counts once per game.
    const auto n = static_cast<std::size_t>(quick.NumScored) * 2;
    double sum = 0;
    for (std::size_t j = 1; j <= n; ++j)
        sum += Team(rankings, quick.ScoreTeams[j]).PtsFor;
    state.PointsForMean = sum / static_cast<double>(n);
    double squares = 0;
    for (std::size_t j = 1; j <= n; ++j) {
        const double diff = Team(rankings, quick.ScoreTeams[j]).PtsFor - state.PointsForMean;
        squares += diff * diff;
    }
    state.PointsForStdDev = std::sqrt(squares / static_cast<double>(n));
    // If every team has the same season points, each z-score would divide by zero; a deviation of
    // 1 leaves them all 0.
    if (state.PointsForStdDev == 0)
        state.PointsForStdDev = 1;

    // Rated only after every game was added, so all games use the same mean and deviation.
    for (std::int32_t g = 1; g <= quick.NumScored; ++g) {
        const auto v = static_cast<std::size_t>(2 * g - 1);
        RateGame(rankings, state, quick.ScoreTeams[v], quick.ScoreTeams[v + 1], quick.Scores[v], quick.Scores[v + 1]);
    }
    flags.RankingsUpdated = true;
    return true;
}

void AddGameResult(tRankings& rankings, tRatingState& state, std::int32_t numScored, std::int32_t teamA,
                   std::int32_t teamB, std::int32_t scoreA, std::int32_t scoreB)
{
    if (!ValidTeam(rankings, teamA) || !ValidTeam(rankings, teamB))
        return;
    tTeamsRec& a = Team(rankings, teamA);
    tTeamsRec& b = Team(rankings, teamB);
    a.PtsFor = static_cast<std::int16_t>(a.PtsFor + scoreA);
    b.PtsFor = static_cast<std::int16_t>(b.PtsFor + scoreB);
    a.PtsAgainst = static_cast<std::int16_t>(a.PtsAgainst + scoreB);
    b.PtsAgainst = static_cast<std::int16_t>(b.PtsAgainst + scoreA);
    if (scoreA > scoreB) {
        ++a.Wins;
        ++b.Losses;
    } else if (scoreB > scoreA) {
        ++b.Wins;
        ++a.Losses;
    } else {
        ++a.Ties;
        ++b.Ties;
    }
    UpdateAverages(a);
    UpdateAverages(b);

    state.WeekPointsTotal += scoreA + scoreB;
    if (numScored > 0)
        rankings.WeekAvg = static_cast<double>(state.WeekPointsTotal) / (2.0 * numScored);
}

void RateGame(tRankings& rankings, const tRatingState& state, std::int32_t teamA, std::int32_t teamB,
              std::int32_t scoreA, std::int32_t scoreB)
{
    if (!ValidTeam(rankings, teamA) || !ValidTeam(rankings, teamB) || state.PointsForStdDev == 0)
        return;
    tTeamsRec& a = Team(rankings, teamA);
    tTeamsRec& b = Team(rankings, teamB);
    RateTeam(a, state.PointsForMean, state.PointsForStdDev);
    RateTeam(b, state.PointsForMean, state.PointsForStdDev);

    // A tie gives no bonus; otherwise the winner gains WinnerBonus and the loser loses it, on both
    // offense and defense.
    if (scoreA != scoreB) {
        tTeamsRec& winner = scoreA > scoreB ? a : b;
        tTeamsRec& loser = scoreA > scoreB ? b : a;
        winner.Off += WinnerBonus;
        loser.Off -= WinnerBonus;
        winner.Def += WinnerBonus;
        loser.Def -= WinnerBonus;
    }
    // Total moves to the mean of its old value and the new Off and Def. Example: 100, 110 and 104
    // give about 104.67.
    a.Total = (a.Total + a.Off + a.Def) / 3;
    b.Total = (b.Total + b.Off + b.Def) / 3;
}

}  // namespace prognova
