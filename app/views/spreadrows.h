// Rows of the three game lists: the spreads forecast for the week being
// worked on, the spreads stored in a loaded archive, and its scores.
#pragma once

#include "views/viewrows.h"

namespace prognova {

// A spread row: the first team, " over" (or " vs" for an even game), the
// second team, " by" (or nothing) and the spread rounded to whole points,
// halves to even, in five places (or " Even").
tViewRow SpreadRow(const tProgramState& state, std::int32_t first, std::int32_t second, double spread);

// Games 1..Quick.NumSpreads of the week record.
tViewRows BuildSpreadsRows(const tProgramState& state);
// The archive's stored spreads.
tViewRows BuildArchiveSpreadsRows(const tProgramState& state);
// The archive's stored scores: each team with its score in three places.
tViewRows BuildArchiveScoresRows(const tProgramState& state);

}  // namespace prognova
