/*
 * Runs the season operations of the data-file and caption code on the program's state by passing
 * its fields to the lower-level calls. Writing and saving report an error and return false when no
 * rankings are loaded, while loading just returns false. A missing schedule or rankings is
 * replaced by an empty static object, so captions and writes still receive a reference.
 */
#include "seasonstate.h"

#include "datafile.h"
#include "messages.h"
#include "weekcaptions.h"

namespace prognova {

namespace {

const tSchedule70& CurrentSchedule(const tProgramState& state)
{
    // Function-local static: made once on first use and kept to program end, so the returned
    // reference never dangles.
    static const tSchedule70 none;
    return state.Schedule ? *state.Schedule : none;
}

const tRankings& CurrentRankings(const tProgramState& state)
{
    static const tRankings none;
    return state.Rankings ? *state.Rankings : none;
}

}  // namespace

std::int32_t RegularWeeks(const tProgramState& state)
{
    // With no game counts loaded there are no regular weeks, so an empty vector gives 0.
    return state.WeekGameCounts.empty() ? 0 : state.WeekGameCounts[0];
}

bool WriteDataFile(tProgramState& state, tWriteMode mode, const std::string& path)
{
    if (!state.Rankings) {
        // Archive writes report ErrArchiveWrite; every other mode reports ErrMainDataWrite.
        SayError(mode == WriteModeArchive ? ErrArchiveWrite : ErrMainDataWrite, "No data loaded");
        return false;
    }
    return WriteDataFile(mode, path, *state.Rankings, state.Quick, state.Flags, state.SortCategory, state.EraIndex,
                         CurrentSchedule(state), state.LeagueStructure);
}

bool SaveWeekFiles(tProgramState& state)
{
    // The archive's name is built from the week number, the regular week count and the archive
    // extension, and is placed in the data folder.
    return SaveWeekFiles(
        state, state.DataFolder + ArchiveFileName(state.Quick.WeekNumber, RegularWeeks(state), state.Quick.ArchiveExt));
}

bool SaveWeekFiles(tProgramState& state, const std::string& archivePath)
{
    if (!state.Rankings) {
        SayError(ErrMainDataWrite, "No data loaded");
        return false;
    }
    return SaveWeekFilesTo(state.DataFolder, archivePath, *state.Rankings, state.Quick, state.Flags, state.SortCategory,
                           state.EraIndex, CurrentSchedule(state), state.LeagueStructure);
}

bool LoadDataFile(tProgramState& state, const std::string& path, tDataKind kind)
{
    if (!state.Rankings)
        return false;
    return LoadDataFile(path, kind, *state.Rankings, state.Quick, state.Flags, state.SortCategory,
                        state.PrevSortCategory, state.EraIndex, state.LeagueStructure);
}

bool DataUnsaved(const tProgramState& state)
{
    return DataUnsaved(state.Flags);
}

int AskSaveData(const tProgramState& state)
{
    return AskSaveData(state.Flags, state.Quick.WeekNumber, RegularWeeks(state),
                       PlayoffRounds(state.LeagueStructure, state.EraIndex));
}

std::string WeekCaption(const tProgramState& state, bool next, std::int32_t week)
{
    return WeekCaption(next, week, state.Flags, state.Quick, CurrentRankings(state), state.LeagueStructure,
                       RegularWeeks(state));
}

std::string NextWeekCaption(const tProgramState& state)
{
    return NextWeekCaption(CurrentRankings(state));
}

}  // namespace prognova
