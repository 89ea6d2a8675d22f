// The eight report kinds, as the print request, the report window and the
// view windows pass them; the preferences keep a layout for each.
#pragma once

#include "helptopics.h"
#include "kindlist.h"

#include <array>
#include <cstdint>

namespace prognova {

// The report kinds; each name doubles as the preferences key prefix of that
// kind's layout (ReportKindNames), and each number (ReportKindNumber) indexes
// the layouts of tReportsRec.
enum class TReportKind : std::int32_t {
    None = 0,                 // an empty slot of tReportIndex
    Team = 1,                 // team rankings
    Div = 2,                  // division standings
    Cat = 3,                  // category rankings
    SpreadsPlain = 4,         // forecast spreads, plain list
    SpreadsGrid = 5,          // forecast spreads, pick grid
    ArchiveSpreadsPlain = 6,  // archived spreads, plain list
    ArchiveSpreadsGrid = 7,   // archived spreads, pick grid
    ArchiveScores = 8,        // archived scores with the week's average
};
constexpr int NumReportKinds = 8;

// The kind's number 1..8, as the preferences store it and index their per-kind
// tables by it.
constexpr std::int32_t ReportKindNumber(TReportKind kind)
{
    return static_cast<std::int32_t>(kind);
}
static_assert(ReportKindNumber(TReportKind::ArchiveScores) == NumReportKinds, "the kinds run 1..NumReportKinds");

// One of the eight reports: not an empty slot nor a value beyond them.
constexpr bool IsReportKind(TReportKind kind)
{
    return ReportKindNumber(kind) >= 1 && ReportKindNumber(kind) <= NumReportKinds;
}

// Every kind, 1..8 in that order.
inline constexpr auto AllReportKinds = KindsFromOne<TReportKind, NumReportKinds>();

// The rankings reports (team, division, category) offer vertical rules and
// row highlighting; the two pick grids print the user's initials. The
// preferences keep those settings for these kinds only.
constexpr bool OffersRuleOptions(TReportKind kind)
{
    return kind == TReportKind::Team || kind == TReportKind::Div || kind == TReportKind::Cat;
}
constexpr bool OffersInitials(TReportKind kind)
{
    return kind == TReportKind::SpreadsGrid || kind == TReportKind::ArchiveSpreadsGrid;
}

// The name of each kind 1..8 (0 unused), which prefixes its layout keys in
// section "Print" of the preferences.
inline constexpr auto ReportKindNames =
    std::to_array<const char*>({"", "Team", "Div", "Cat", "SpreadsPlain", "SpreadsGrid", "ArchiveSpreadsPlain",
                                "ArchiveSpreadsGrid", "ArchiveScores"});
static_assert(ReportKindNames.size() == NumReportKinds + 1, "a name for each report kind");

// The help page of a report kind: one page per family of reports, which the
// report choice's boxes and the views' print items open.
constexpr int ReportHelpTopic(TReportKind kind)
{
    switch (kind) {
        case TReportKind::Team:
            return HelpTopicTeamRankingsReport;
        case TReportKind::Div:
            return HelpTopicDivisionRankingsReport;
        case TReportKind::Cat:
            return HelpTopicCategoryRankingsReport;
        case TReportKind::SpreadsPlain:
        case TReportKind::SpreadsGrid:
            return HelpTopicSpreadsReports;
        case TReportKind::ArchiveSpreadsPlain:
        case TReportKind::ArchiveSpreadsGrid:
        case TReportKind::ArchiveScores:
            return HelpTopicArchiveReports;
        case TReportKind::None:
            break;
    }
    return 0;
}

}  // namespace prognova
