// Loading a data file into the season: the file read whole and parsed, and
// taken over only when all of it read well.
#include "datafile.h"

#include "atomicfile.h"

#include <utility>

namespace prognova {

namespace {

std::string FileNamePart(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool LoadDataFile(const std::string& path, tDataKind kind, tRankings& rankings, tQuickRec& quick, tSaveFlags& flags,
                  SortKey& sortCategory, SortKey& prevSortCategory, std::int32_t& eraIndex,
                  const tLeagueStructure& structure)
{
    const int openError = kind == KindMain ? ErrMainDataOpen : ErrArchiveOpen;
    const int readError = kind == KindMain ? ErrMainDataRead : ErrArchiveRead;

    std::string text;
    if (const tFileError failure = ReadWholeFile(path, MaxDataFileBytes, {openError, readError}, text)) {
        SayError(failure);
        return false;
    }

    tDataFileContent content;
    const tFileError result = ParseDataFile(text, kind, FileNamePart(path), structure, content);
    if (result) {
        SayError(result);
        return false;
    }

    // The whole file read well: take it over.
    rankings = std::move(content.Rankings);
    prevSortCategory = sortCategory;
    sortCategory = content.SortCategory;
    eraIndex = content.EraIndex;
    quick.ArchiveWeek = WeekNone;
    if (kind == KindMain) {
        quick.WeekNumber = content.WeekCode;
        quick.NumSpreads = content.NumSpreads;
        if (content.NumSpreads > 0) {
            quick.SpreadTeams = std::move(content.SpreadTeams);
            quick.Spreads = std::move(content.Spreads);
        } else {
            // No forecasts in this file: the marker says so, so nothing offers
            // the pairs of a file loaded before it.
            if (quick.Spreads.size() < 2)
                quick.Spreads.resize(2, NoSpread);
            quick.Spreads[1] = NoSpread;
        }
    } else {
        quick.NumSpreads = 0;
        quick.ArchiveWeek = content.WeekCode;
    }
    flags.MainSaved = false;
    flags.ArchiveSaved = false;
    flags.RankingsUpdated = false;
    flags.ForecastDone = false;
    return true;
}

}  // namespace prognova
