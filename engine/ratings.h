// Rating update: adds a week's final scores to the teams' season records and
// moves their offense, defense and total ratings towards what the games showed.
#pragma once

#include "defines.h"

#include <cstdint>

namespace prognova {

// Rating constants: points of rating per standard deviation, the average
// rating, and the winner's bonus.
constexpr double RatingScale = 20.371;
constexpr double RatingCentre = 100.0;
constexpr double WinnerBonus = 3.35;

// State kept between the calls of one update.
struct tRatingState {
    std::int32_t WeekPointsTotal = 0;  // points of the week's games added so far
    double PointsForMean = 0.0;        // mean season points scored of the week's teams
    double PointsForStdDev = 1.0;      // their population deviation; 1 when it is 0
};

// Applies games 1..NumScored of the week record: adds every game to both
// teams' records, then rates every game in order, sets WeekAvg and
// RankingsUpdated. With no scored games, or a week record whose games or team
// numbers do not fit rankings, nothing changes and false is returned.
bool UpdateRankings(tRankings& rankings, const tQuickRec& quick, tSaveFlags& flags);

// Adds one game (a visitor, b home) to both records and to the week total;
// numScored is the week's count of games, for WeekAvg.
void AddGameResult(tRankings& rankings, tRatingState& state, std::int32_t numScored, std::int32_t teamA,
                   std::int32_t teamB, std::int32_t scoreA, std::int32_t scoreB);

// Moves both teams' ratings for one game, using the week's mean and deviation.
void RateGame(tRankings& rankings, const tRatingState& state, std::int32_t teamA, std::int32_t teamB,
              std::int32_t scoreA, std::int32_t scoreB);

}  // namespace prognova
