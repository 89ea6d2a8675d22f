// Feeds arbitrary bytes to the schedule reader, both as expanded bytes and
// through the container, and checks what it accepts against the rules the
// program relies on.
#include "schedule.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

void Require(bool ok)
{
    if (!ok)
        std::abort();
}

// Inputs the reader refuses (a nonzero Number) are skipped. Anything it accepts must meet every
// rule below.
void ReadAndCheck(std::span<const std::uint8_t> bytes)
{
    using namespace prognova;
    tScheduleContent c;
    if (ReadScheduleContent(bytes, c).Number != 0)
        return;
    const tSchedule70& s = c.Schedule;
    // GamesPerWeek is half the team count, rounded down. For example, 7 teams allow 3 games a
    // week.
    Require(!s.Games.empty() && s.NumTeams >= 2 && s.GamesPerWeek == s.NumTeams / 2);
    Require(IsBareFileName(s.NamesFile));
    // Slot 0 holds the week count (1..MaxRegularWeeks), followed by one count per week. For
    // example, a 2 in slot 0 means a size of 3.
    Require(c.WeekGameCounts.size() >= 2 && c.WeekGameCounts[0] >= 1 && c.WeekGameCounts[0] <= MaxRegularWeeks &&
            c.WeekGameCounts.size() == static_cast<std::size_t>(c.WeekGameCounts[0]) + 1);
    std::size_t sum = 0;
    for (std::size_t w = 1; w < c.WeekGameCounts.size(); ++w) {
        Require(c.WeekGameCounts[w] >= 0 && c.WeekGameCounts[w] <= s.GamesPerWeek);
        sum += static_cast<std::size_t>(c.WeekGameCounts[w]);
    }
    // The per-week counts together may not exceed the number of games read.
    Require(sum <= s.Games.size());
    for (const tGameRec& g : s.Games)
        Require(g.Team1 >= 0 && g.Team2 >= 0 && std::isfinite(g.Date));
    Require(c.ArchiveExt.size() == 3 && c.SeasonLabel.size() == 7);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> input(data, size);
    // The same bytes are tried raw and then after DecompressToMemory has expanded them.
    ReadAndCheck(input);
    prognova::tMemStream expanded;
    prognova::DecompressToMemory(input, expanded);
    ReadAndCheck(expanded.Bytes);
    return 0;
}
