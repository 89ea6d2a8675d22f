// Captions that say which week a view or report shows: the season label and
// the week, for the week whose scores a week code stands for or for the week
// it forecasts.
#pragma once

#include "defines.h"
#include "structure.h"

#include <cstdint>
#include <string>

namespace prognova {

// The label captions use: the week record's when the week was worked on since
// the last load (rankings updated or a forecast made), else the loaded file's.
std::string CaptionLabel(const tSaveFlags& flags, const tQuickRec& quick, const tRankings& rankings);

// label + ": " + the week + two blanks. next false: the week whose results week
// stands for ("Before Week 1", "Week n", a round name); next true: the week it
// forecasts. regularWeeks is element 0 of the week game counts.
std::string WeekCaptionText(bool next, std::int32_t week, const std::string& label, const tLeagueStructure& structure,
                            std::int32_t regularWeeks);
std::string WeekCaption(bool next, std::int32_t week, const tSaveFlags& flags, const tQuickRec& quick,
                        const tRankings& rankings, const tLeagueStructure& structure, std::int32_t regularWeeks);

// Names the week after a loaded archive from its file name and its count of
// archived forecasts: "2003: Week 6", "2003: Wild Card", ..., or "week after "
// and the file name when the name says nothing usable.
std::string NextWeekCaption(const tRankings& rankings);

}  // namespace prognova
