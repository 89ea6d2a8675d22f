// The season data file reader on any text. The first byte picks the kind and
// the file name (for an old archive's era rule); the rest is the file. A file
// that reads well must hold what the program indexes with: sized arrays, an
// order that is a permutation, team numbers within the count, a known era.
#include "datafile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace prognova;

namespace {

const tLeagueStructure& Structure()
{
    static const tLeagueStructure s = [] {
        tLeagueStructure t;
        t.Eras = {{1990, 1999, 3}, {2000, 2030, 3}, {2000, 2030, 12}};
        return t;
    }();
    return s;
}

void Require(bool ok)
{
    if (!ok)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const char* const names[] = {"MAIN-DTA.GRX", "WEEK-05.99", "WEEK-05.03", "WEEK-05.x9"};
    const tDataKind kind = (data[0] & 1) != 0 ? KindArchive : KindMain;
    const std::string name = names[(data[0] >> 1) & 3];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    tDataFileContent out;
    const tFileError failure = ParseDataFile(text, kind, name, Structure(), out);
    if (failure.Number != 0)
        return 0;

    const tRankings& r = out.Rankings;
    const std::int32_t n = r.NumTeams;
    Require(Within(DataFileBounds.TeamCount, n));
    Require(r.Teams.size() == static_cast<std::size_t>(n) + 1 && r.Order.size() == r.Teams.size());
    std::vector<bool> seen(r.Order.size(), false);
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t t = r.Order[static_cast<std::size_t>(i)];
        Require(t >= 1 && t <= n && !seen[static_cast<std::size_t>(t)]);
        seen[static_cast<std::size_t>(t)] = true;
    }
    Require(EraFitsTeams(Structure(), out.EraIndex, n));
    // Only what the writer can write back and the program can show: every
    // value within the bounds the writer keeps too.
    const tDataFileBounds& b = DataFileBounds;
    const tBounds teams = TeamNumbers(n);
    Require(SeasonLabelCharacters(r.SeasonLabel) <= MaxSeasonLabelLength);
    Require(Within(b.WeekAverage, r.StoredAvg) && Within(b.SortCategory, out.SortCategory));
    for (std::int32_t i = 1; i <= n; ++i) {
        const tTeamsRec& t = r.Teams[static_cast<std::size_t>(i)];
        for (double rating : {t.Total, t.Off, t.Def})
            Require(Within(b.Rating, rating));
        Require(Within(b.WinPct, t.WinPct) && Within(b.Points, t.PtsFor) && Within(b.Points, t.PtsAgainst));
        Require(Within(b.Results, t.Wins) && Within(b.Results, t.Losses) && Within(b.Results, t.Ties));
    }
    Require(r.NumArchiveScores == static_cast<std::int32_t>(r.ArchiveScores.size()));
    Require(r.NumArchiveSpreads == static_cast<std::int32_t>(r.ArchiveSpreads.size()));
    for (const tArchiveScoresRec& g : r.ArchiveScores)
        Require(Within(teams, g.Team1) && Within(teams, g.Team2) && Within(b.Score, g.Score1) &&
                Within(b.Score, g.Score2));
    for (const tArchiveSpreadsRec& g : r.ArchiveSpreads)
        Require(Within(teams, g.Team1) && Within(teams, g.Team2) && Within(b.Spread, g.Spread));
    Require(out.SpreadTeams.size() == 2 * static_cast<std::size_t>(out.NumSpreads) + 1 ||
            (out.NumSpreads == 0 && out.SpreadTeams.empty()));
    for (std::size_t i = 1; i < out.SpreadTeams.size(); ++i)
        Require(Within(teams, out.SpreadTeams[i]));
    for (std::size_t i = 1; i < out.Spreads.size(); ++i)
        Require(Within(b.Spread, out.Spreads[i]));
    Require(out.WeekCode == WeekNone || Within(b.WeekCode, out.WeekCode));
    return 0;
}
