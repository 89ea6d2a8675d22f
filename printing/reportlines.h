// The report line builders: the loaded season turned into the text lines of
// each report kind, one report after another in one shared line list, with the
// index of every report's first and last line. Lines are cells separated by
// "|"; a line that starts with "{$B}" prints bold. Layout (widths, fonts,
// rules, titles) belongs to the report window, not here.
#pragma once

#include "defines.h"
#include "reportkind.h"
#include "structure.h"
#include "teamnames.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace prognova {

struct tProgramState;

// Which reports a request holds and where their lines lie. Slots 1..8; element
// 0 is not used. The chosen ones occupy slots 1..Count, in printing order; a slot of
// kind None is empty. Line numbers count from 0 in the shared line list.
struct tReportIndex {
    std::array<TReportKind, NumReportKinds + 1> Kind{};
    std::array<std::int32_t, NumReportKinds + 1> FirstLine{};  // the report's caption line
    std::array<std::int32_t, NumReportKinds + 1> LastLine{};
    std::int32_t Count = 0;

    bool operator==(const tReportIndex&) const = default;
};

using tReportLines = std::vector<std::string>;

// What the builders read: the loaded season and the week record, the league
// tables and names that give each team its name, and the sort key. Building
// the team and division reports re-sorts Rankings.Order, the division report
// writes DivisionOrder and every team's Rank, the category report
// CategoryOrders.
struct tReportSource {
    tRankings* Rankings;  // null when no data is loaded
    const tQuickRec& Quick;
    const tSaveFlags& Flags;  // choose the label of the week captions
    SortKey SortCategory;
    const tLeagueStructure& LeagueStructure;
    std::int32_t EraIndex;
    const tNamesLists& NamesLists;
    const tNamesIndexArray& SortedNamesIndex;
    tNameStyle NameStyle;
    std::int32_t RegularWeeks;  // element 0 of the week game counts
};

// The source over the running program's state.
tReportSource ReportSourceOf(tProgramState& state);

// Data the builders cannot use (no data loaded, an order or team number
// outside the season); the request shows its text with ErrStringList.
class tReportDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The displayed name of a team: its row in the shown name list; empty when it
// has none.
std::string ReportTeamName(const tReportSource& source, std::int32_t team);

// Appends the caption line of a report; nextWeek: the report shows forecasts
// of the week to come.
void AddReportHeader(const tReportSource& source, bool nextWeek, tReportLines& lines);

// One builder per kind; each appends its report, caption line first.
void BuildTeamRankingsReport(const tReportSource& source, tReportLines& lines);
void BuildDivisionRankingsReport(const tReportSource& source, tReportLines& lines);
void BuildCategoryRankingsReport(const tReportSource& source, tReportLines& lines);
void BuildSpreadsPlainReport(const tReportSource& source, tReportLines& lines);
void BuildSpreadsGridReport(const tReportSource& source, tReportLines& lines);
void BuildArchiveSpreadsPlainReport(const tReportSource& source, tReportLines& lines);
void BuildArchiveSpreadsGridReport(const tReportSource& source, tReportLines& lines);
void BuildArchiveScoresReport(const tReportSource& source, tReportLines& lines);

// The builder of kind; an empty slot or a value beyond the kinds appends nothing.
void BuildReport(TReportKind kind, const tReportSource& source, tReportLines& lines);

// Builds the reports of slots 1..8 in slot order into lines (appending) and
// sets FirstLine and LastLine of every slot built; slots of other kinds are
// skipped and keep their line numbers. Kind and Count are not changed. Throws
// tReportDataError when the data cannot be reported; index is then unchanged.
void BuildReportLines(const tReportSource& source, tReportIndex& index, tReportLines& lines);

}  // namespace prognova
