// Feeds arbitrary text to the league structure parser and exercises the
// lookups on whatever it accepts.
#include "structure.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace prognova;
    tLeagueStructure s;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Only structures the parser accepts are probed. The lookups' results are discarded, so only
    // crashes and sanitizer reports count.
    if (ParseLeagueStructure(text, s) != tStructureStatus::Ok)
        return 0;
    // Eras run from one below the first to one past the last. Divisions, teams and rounds likewise
    // go one beyond their counts, so out-of-range indexes reach every lookup.
    for (int era = -1; era <= EraCount(s); ++era) {
        const int divisions = DivisionCount(s, era);
        for (int div = -1; div <= divisions; ++div) {
            for (int pos = 0; pos <= 3; ++pos)
                (void)DivisionTeam(s, era, div, pos);
            (void)DivisionName(s, era, div);
        }
        for (std::int32_t team = 0; team <= EraTeamCount(s, era) + 1; ++team) {
            int d = 0;
            int p = 0;
            (void)FindTeamDivision(s, era, d, p, team);
            (void)TeamId(s, era, team);
        }
        for (int round = 0; round <= PlayoffRounds(s, era) + 1; ++round)
            (void)PlayoffRoundGames(s, era, round);
    }
    // Each code from 100 to 111 is passed to RoundName.
    for (int code = 100; code <= 111; ++code)
        (void)RoundName(s, code);
    return 0;
}
