// The view kinds and their column tables: header texts, width samples,
// connector words, the sort key's column, and each kind's captions, help
// contexts, default place and what it allows (moving columns, a toolbar).
#pragma once

#include "defines.h"

#include <array>
#include <cstdint>
#include <string>

namespace prognova {

// View kinds; a kind indexes ViewOpen, the column tables and the layout records.
enum TViewKind : int {
    ViewSchedule = 1,
    ViewTeamRank = 2,
    ViewDivisionRank = 3,
    ViewCategoryRank = 4,
    ViewSpreads = 5,
    ViewArchiveSpreads = 6,
    ViewArchiveScores = 7,
};
constexpr int FirstViewKind = 1;
constexpr int LastViewKind = 7;

constexpr bool IsViewKind(int kind)
{
    return kind >= FirstViewKind && kind <= LastViewKind;
}

// Columns per table row; rows 8 and 9 of the samples serve the score-entry
// and forecast-choice grids.
constexpr int MaxTableColumns = 13;
using tColumnTexts = std::array<const char*, MaxTableColumns>;

// Header text of each logical column, by kind 1..7 (row 0 unused).
extern const std::array<tColumnTexts, 8> ColTitles;
// Width sample of each logical column, by kind 1..9 (row 0 unused). "--"
// marks a name column, which also gets the widest name's width.
extern const std::array<tColumnTexts, 10> ColSamples;
// " over", " vs", " by", "".
extern const std::array<const char*, 4> Connectors;
// For each sort key 1..8, its logical column in the team and division views.
constexpr std::array<int, NumSortCategories + 1> SortKeyColumn = {0, 2, 3, 4, 5, 6, 9, 7, 8};
// The logical column of the division view's win fraction.
constexpr int WinPctColumn = 9;

// Column count of a kind 1..9.
constexpr int ColumnCount(int kind)
{
    return kind >= 1 && kind < static_cast<int>(MaxColIndex.size()) ? MaxColIndex[kind] + 1 : 0;
}

struct tViewKindInfo {
    const char* FormName;       // the window's object name
    const char* DesignCaption;  // the caption the data is added to
    int HelpContext;            // of the window
    int PrintHelpContext;       // of the popup's print item
    bool ColumnsMove;           // the user may drag columns
    bool HasToolbar;            // a toolbar the popup menu shows and hides
    int Left, Top;              // default place in the MDI area
    const char* ReportName;     // after "&Print " and "Previe&w " in the popup menu
};
// By kind 1..7 (row 0 unused).
extern const std::array<tViewKindInfo, 8> ViewKindInfo;

inline const tViewKindInfo& KindInfo(int kind)
{
    return ViewKindInfo[IsViewKind(kind) ? static_cast<std::size_t>(kind) : 0];
}

}  // namespace prognova
