/*
 * Fills the per-kind tables declared in the header: header titles, width samples, connector words
 * and each kind's window details, all indexed by view kind with row 0 standing for no kind. The
 * static_assert ties the title and sample rows to ColumnCount at compile time, so a column added
 * to or removed from a kind means editing both tables and MaxColIndex together.
 */
#include "views/viewtables.h"

#include "helptopics.h"
#include "reportkind.h"

#include <algorithm>
#include <string_view>

namespace prognova {

// Every row has thirteen entries; entries past the kind's columns stay empty, while a used column
// may also have an empty title, as the connector columns here do.
constexpr std::array<tColumnTexts, NumViewKinds + 1> ColTitles = {{
    {},
    {" Team 1", "", " Team 2", " Day", " Date", " Time", "", "", "", "", "", "", ""},
    {" Rank", " Team", " Total", " Off", " Def", " Pts+", " Pts-", " Avg+", " Avg-", "  %", " W", " L", " T"},
    {" Rank", " Team", " Total", " Off", " Def", " Pts+", " Pts-", " Avg+", " Avg-", "  *%", " W", " L", " T"},
    {" Rank", " Total", " Off", " Def", " Pts+", " Pts-", " Avg+", " Avg-", "  %", "", "", "", ""},
    {" Team 1", "", " Team 2", "", " Spread", "", "", "", "", "", "", "", ""},
    {" Team 1", "", " Team 2", "", " Spread", "", "", "", "", "", "", "", ""},
    {" Team 1 ", "", " Team 2 ", "", "", "", "", "", "", "", "", "", ""},
}};

// A kind's samples are non-empty for exactly its used columns: the row for kind 4 holds nine
// samples, so ColumnCount must give 9 for that kind.
constexpr std::array<tColumnTexts, NumViewKinds + 1> ColSamples = {{
    {},
    {"--", " ww ", "--", " MMM ", " MMM 88 ", " 88:88 MM ", "", "", "", "", "", "", ""},
    {" Rank ", "--", "_888.8_", "_888_", "_888_", "_Pts+_", "_Pts-_", "_Avg+_", "_Avg-_", "_0.888_", "_88_", "_88_",
     "_88_"},
    {" Rank ", "--", "_888.8_", "_888_", "_888_", "_Pts+_", "_Pts-_", "_Avg+_", "_Avg-_", "_0.888_", "_88_", "_88_",
     "_88_"},
    {" Rank ", " 888.8   ", " 888   ", " 888   ", " 888   ", " 888   ", " 88.8   ", " 88.8   ", " 0.888   ", "", "", "",
     ""},
    {"--", "_over_", "--", "_by_", "_Spread_", "", "", "", "", "", "", "", ""},
    {"--", "_over_", "--", "_by_", "_Spread_", "", "", "", "", "", "", "", ""},
    {"--", "_88_", "--", "_88_", "", "", "", "", "", "", "", "", ""},
}};

// Each kind's samples fill exactly its columns, and neither table names a
// column beyond them.
static_assert(std::ranges::all_of(AllViewKinds, [](TViewKind kind) {
    const auto k = static_cast<std::size_t>(kind);
    for (int column = 0; column < MaxTableColumns; ++column) {
        const auto c = static_cast<std::size_t>(column);
        const bool used = column < ColumnCount(kind);
        // A column fails when its sample's emptiness matches whether it is used, meaning a used
        // column with no sample or an unused one with a sample, or when an unused column still has
        // a title.
        if (std::string_view(ColSamples[k][c]).empty() == used || (!used && !std::string_view(ColTitles[k][c]).empty()))
            return false;
    }
    return true;
}));

const std::array<const char*, 4> Connectors = {" over", " vs", " by", ""};

// Fields in order: form name, design caption, window help, print help, whether columns move,
// whether there is a toolbar, default left and top, and report name. Row 0 is what KindInfo
// returns for a kind outside 1..7.
const std::array<tViewKindInfo, NumViewKinds + 1> ViewKindInfo = {{
    {"DisplayForm", "Ancestor Display Form", HelpTopicViewWindows, 0, false, false, 1, 1, ""},
    {"ScheduleForm", " Schedule", HelpTopicViewSchedule, HelpTopicPrintSchedule, false, true, 51, 101, "Schedule..."},
    {"TeamRankForm", " Team Rankings ", HelpTopicTeamRankings, ReportHelpTopic(TReportKind::Team), true, true, 21, 41,
     "Team Rankings..."},
    {"DivisionRankForm", " Division Rankings ", HelpTopicDivisionRankings, ReportHelpTopic(TReportKind::Div), true,
     false, 11, 21, "Division Rankings..."},
    {"CategoryRankForm", " Category Rankings ", HelpTopicCategoryRankings, ReportHelpTopic(TReportKind::Cat), true,
     true, 1, 1, "Category Rankings..."},
    {"SpreadsForm", " Spreads ", HelpTopicSpreads, ReportHelpTopic(TReportKind::SpreadsPlain), false, false, 31, 61,
     "Spreads Plain..."},
    {"ArchiveSpreadsForm", " Spreads for ", HelpTopicViewArchive, ReportHelpTopic(TReportKind::ArchiveSpreadsPlain),
     false, false, 41, 81, "Spreads Plain..."},
    {"ArchiveScoresForm", " Scores for ", HelpTopicViewArchive, ReportHelpTopic(TReportKind::ArchiveScores), false,
     false, 31, 61, "Scores..."},
}};

}  // namespace prognova
