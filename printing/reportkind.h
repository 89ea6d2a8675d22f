// The eight report kinds, as the print request, the report window and the
// view windows pass them.
#pragma once

#include "helptopics.h"

#include <cstdint>

namespace prognova {

// The report kinds; each name doubles as the preferences key prefix of that
// kind's layout, and each number (ReportKindNumber) indexes the layouts of
// tReportsRec.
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
constexpr int ReportSlots = 8;

// The kind's number 1..8, as the preferences store it and index their per-kind
// tables by it.
constexpr std::int32_t ReportKindNumber(TReportKind kind)
{
    return static_cast<std::int32_t>(kind);
}

// One of the eight reports: not an empty slot nor a value beyond them.
constexpr bool IsReportKind(TReportKind kind)
{
    return ReportKindNumber(kind) >= 1 && ReportKindNumber(kind) <= ReportSlots;
}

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
