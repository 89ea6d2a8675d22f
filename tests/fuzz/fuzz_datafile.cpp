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
    Require(n >= 1 && n <= MaxDataFileTeams);
    Require(r.Teams.size() == static_cast<std::size_t>(n) + 1 && r.Order.size() == r.Teams.size());
    std::vector<bool> seen(r.Order.size(), false);
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t t = r.Order[static_cast<std::size_t>(i)];
        Require(t >= 1 && t <= n && !seen[static_cast<std::size_t>(t)]);
        seen[static_cast<std::size_t>(t)] = true;
    }
    Require(out.EraIndex >= 0 && static_cast<std::size_t>(out.EraIndex) < Structure().Eras.size());
    Require(Structure().Eras[static_cast<std::size_t>(out.EraIndex)].NumTeams == n);
    // Only what the writer can write back and the program can show.
    // The label's bound counts characters as the file stores them (UTF-8).
    std::size_t labelCharacters = 0;
    for (const char c : r.SeasonLabel)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++labelCharacters;
    Require(labelCharacters <= MaxSeasonLabelLength);
    for (std::int32_t i = 1; i <= n; ++i) {
        const tTeamsRec& t = r.Teams[static_cast<std::size_t>(i)];
        for (double rating : {t.Total, t.Off, t.Def, r.StoredAvg})
            Require(rating >= -MaxRating && rating <= MaxRating);
        Require(t.WinPct >= 0.0 && t.WinPct <= 1.0);
    }
    Require(r.NumArchiveScores == static_cast<std::int32_t>(r.ArchiveScores.size()));
    Require(r.NumArchiveSpreads == static_cast<std::int32_t>(r.ArchiveSpreads.size()));
    for (const tArchiveScoresRec& g : r.ArchiveScores)
        Require(g.Team1 >= 1 && g.Team1 <= n && g.Team2 >= 1 && g.Team2 <= n);
    for (const tArchiveSpreadsRec& g : r.ArchiveSpreads)
        Require(g.Team1 >= 1 && g.Team1 <= n && g.Team2 >= 1 && g.Team2 <= n && g.Spread >= -MaxRating &&
                g.Spread <= MaxRating);
    Require(out.SpreadTeams.size() == 2 * static_cast<std::size_t>(out.NumSpreads) + 1 ||
            (out.NumSpreads == 0 && out.SpreadTeams.empty()));
    for (std::size_t i = 1; i < out.SpreadTeams.size(); ++i)
        Require(out.SpreadTeams[i] >= 1 && out.SpreadTeams[i] <= n);
    return 0;
}
