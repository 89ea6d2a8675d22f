/*
 * Tests the week captions, each built as "<label>: <caption>" followed by two blanks.
 * WeekCaptionText names regular weeks by number and codes from 100 upward by the league's round
 * names. WeekCaption chooses which season label to show from the save flags. NextWeekCaption
 * derives the following week from an archive file name and its number of forecasts.
 */
#include "weekcaptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

using namespace prognova;

namespace {

// Four playoff rounds; both slots past the last round name hold "Week__".
tLeagueStructure FourRounds()
{
    tLeagueStructure s;
    // Six slots, so codes one or two past the fourth round still read a filled entry.
    const char* names[] = {"Wild Card", "Division", "Conference", "Super Bowl", "Week__", "Week__"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const std::string name = names[i];
        std::copy(name.begin(), name.end(), s.RoundNames[i].begin());
    }
    return s;
}

TEST(WeekCaption, CurrentAndNextWeekOfEveryKindOfCode)
{
    const tLeagueStructure s = FourRounds();
    // N is the number of regular weeks.
    constexpr std::int32_t N = 18;
    struct Case {
        std::int32_t week;
        const char* current;
        const char* next;
    };
    // A current caption names the week just finished, so week w shows "Week w-1" and its next
    // caption shows "Week w". Code 100 follows the last regular week, and codes 101 to 104 are the
    // four rounds, so the next caption of 104 reads the first "Week__" slot.
    const Case cases[] = {
        {1, "Before Week 1", "Week 1"},    {2, "Week 1", "Week 2"},       {5, "Week 4", "Week 5"},
        {N, "Week 17", "Week 18"},         {100, "Week 18", "Wild Card"}, {101, "Wild Card", "Division"},
        {103, "Conference", "Super Bowl"}, {104, "Super Bowl", "Week__"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WeekCaptionText(false, c.week, "2026-27", s, N), std::string("2026-27: ") + c.current + "  ");
        EXPECT_EQ(WeekCaptionText(true, c.week, "2026-27", s, N), std::string("2026-27: ") + c.next + "  ");
    }
    // Codes beyond the round-name table name nothing rather than read past it.
    EXPECT_EQ(WeekCaptionText(true, 110, "2026-27", s, N), "2026-27:   ");
    EXPECT_EQ(WeekCaptionText(true, std::numeric_limits<std::int32_t>::max(), "L", s, N), "L:   ");
    EXPECT_EQ(WeekCaptionText(false, 111, "L", s, N), "L:   ");
}

TEST(WeekCaption, LabelIsTheWeekRecordsOnceTheWeekWasWorkedOn)
{
    const tLeagueStructure s = FourRounds();
    tQuickRec quick;
    quick.SeasonLabel = "2026-27";
    tRankings rankings;
    rankings.SeasonLabel = "2025-26";
    tSaveFlags flags;
    // Until the forecast or rankings step has run, the caption shows the rankings' season label.
    // Once either flag is set, it shows the quick record's label instead.
    EXPECT_EQ(WeekCaption(false, 1, flags, quick, rankings, s, 18), "2025-26: Before Week 1  ");
    flags.ForecastDone = true;
    EXPECT_EQ(WeekCaption(false, 1, flags, quick, rankings, s, 18), "2026-27: Before Week 1  ");
    flags = tSaveFlags{};
    flags.RankingsUpdated = true;
    EXPECT_EQ(WeekCaption(true, 2, flags, quick, rankings, s, 18), "2026-27: Week 2  ");
}

TEST(NextWeekCaption, FromTheArchiveNameAndItsForecasts)
{
    struct Case {
        const char* name;
        std::int32_t spreads;
        const char* caption;
    };
    // "WEEK-nn.yy" gives week nn+1 of the two-digit year, with 89 read as 1989 and 03 read as
    // 2003. The spread count must suit the week, or the fallback is used (WEEK-05.03 with 8
    // spreads is an example). Round names match regardless of case or blanks. Any name that does
    // not parse gives "week after <name>".
    const Case cases[] = {
        {"WEEK-05.03", 14, "2003: Week 6"},
        {"WEEK-05.03", 8, "week after WEEK-05.03"},
        {"WEEK-17.03", 6, "2003: Wild Card"},
        {"WEEK-16.03", 14, "2003: Week 17"},
        {"WEEK-16.89", 6, "1989: Wild Card"},
        {"WEEK-16.89", 14, "week after WEEK-16.89"},
        {"WEEK-15.89", 14, "1989: Week 16"},
        {"WEEK-00.26", 16, "2026: Week 1"},
        {"Wild Card.03", 4, "2003: Division"},
        {"WILDCARD.03", 4, "2003: Division"},
        {"Divisional.99", 4, "1999: Championship"},
        {"division.99", 4, "1999: Championship"},
        {"Championship.99", 2, "1999: Super Bowl"},
        {"Super Bowl.99", 1, "week after Super Bowl.99"},
        {"WEEK-05", 14, "week after WEEK-05"},
        {"WEEK-05.ab", 14, "week after WEEK-05.ab"},
        {"WEEK-05.", 14, "week after WEEK-05."},
        {"WEEK-05.100", 14, "week after WEEK-05.100"},
        {"5.03", 14, "week after 5.03"},
        {"", 0, "week after "},
    };
    for (const Case& c : cases) {
        tRankings rankings;
        rankings.FileName = c.name;
        rankings.NumArchiveSpreads = c.spreads;
        EXPECT_EQ(NextWeekCaption(rankings), c.caption) << c.name << " " << c.spreads;
    }
}

}  // namespace
