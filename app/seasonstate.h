// The season operations the program runs on its own state: loading and
// writing data files, the save test and question, and the week captions.
#pragma once

#include "datafile.h"
#include "programstate.h"

#include <cstdint>
#include <string>

namespace prognova {

// The number of regular weeks of the schedule (element 0 of its game counts).
std::int32_t RegularWeeks(const tProgramState& state);

// The data-file writer on the state; ErrMainDataWrite or ErrArchiveWrite when no data is loaded.
bool WriteDataFile(tProgramState& state, tWriteMode mode, const std::string& path);
// The main data file and the week's archive in the data folder.
bool SaveWeekFiles(tProgramState& state);
// The main data file and the week's archive at archivePath, archive first and
// main data file last; the one save of a week for every caller.
bool SaveWeekFiles(tProgramState& state, const std::string& archivePath);
// Reads a data file into the loaded rankings; false when none exist.
bool LoadDataFile(tProgramState& state, const std::string& path, tDataKind kind);
bool DataUnsaved(const tProgramState& state);
// The save question that fits the week; IdYes, IdNo or IdCancel.
int AskSaveData(const tProgramState& state);

std::string WeekCaption(const tProgramState& state, bool next, std::int32_t week);
std::string NextWeekCaption(const tProgramState& state);

}  // namespace prognova
