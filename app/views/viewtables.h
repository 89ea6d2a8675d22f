// The tables of the view kinds: header texts, width samples, connector
// words, the sort key's column, and each kind's captions, help contexts,
// default place and what it allows (moving columns, a toolbar).
#pragma once

#include "defines.h"
#include "rankorders.h"
#include "viewkind.h"
#include "winlayout.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace prognova {

// Columns per table row.
constexpr int MaxTableColumns = 13;
static_assert(std::ranges::max(MaxColIndex) + 1 == MaxTableColumns, "a row for the widest kind");
using tColumnTexts = std::array<const char*, MaxTableColumns>;

// Header text of each logical column, by kind 1..7 (row 0 unused).
extern const std::array<tColumnTexts, NumViewKinds + 1> ColTitles;
// Width sample of each logical column, by kind 1..7 (row 0 unused). "--"
// marks a name column, which also gets the widest name's width.
extern const std::array<tColumnTexts, NumViewKinds + 1> ColSamples;
// The samples of the weekly task's grids: the score-entry grid's columns
// (both teams and their scores) and the forecast choice's spreads.
inline constexpr std::array<const char*, 4> ScoreGridSamples = {"_San Franciscox_", "_x88_", "_San Franciscox_",
                                                                "_88x_"};
inline constexpr std::array<const char*, 5> ForecastGridSamples = {"_San Francisco_", "_over_", "_San Francisco_",
                                                                   "_by_", "_99.9_"};
// " over", " vs", " by", "".
extern const std::array<const char*, 4> Connectors;
// For each sort key 1..8, its logical column in the team and division views:
// the categories stand side by side from column 2 on in the order the
// rankings show them.
constexpr std::array<int, NumSortCategories + 1> SortKeyColumn = {0, 2, 3, 4, 5, 6, 9, 7, 8};
static_assert(
    [] {
        for (std::size_t i = 0; i < ShownCategoryOrder.size(); ++i)
            if (SortKeyColumn[static_cast<std::size_t>(ShownCategoryOrder[i])] != static_cast<int>(i) + 2)
                return false;
        return true;
    }(),
    "the sort keys' columns follow the shown order");
// Whether logicalColumn of the team and division views is the column of key.
constexpr bool IsSortKeyColumn(SortKey key, int logicalColumn)
{
    return IsSortKey(key) && SortKeyColumn[static_cast<std::size_t>(key)] == logicalColumn;
}
// The logical column of the division view's win fraction.
constexpr int WinPctColumn = 9;

// Column count of a view kind.
constexpr int ColumnCount(TViewKind kind)
{
    return IsViewKind(kind) ? MaxColIndex[static_cast<std::size_t>(kind)] + 1 : 0;
}

struct tViewKindInfo {
    const char* FormName;       // the window's object name
    const char* DesignCaption;  // the caption the data is added to
    int HelpContext;            // of the window
    int PrintHelpContext;       // of the popup's print item: the page of the report it prints
    bool ColumnsMove;           // the user may drag columns
    bool HasToolbar;            // a toolbar the popup menu shows and hides
    int Left, Top;              // default place in the MDI area
    const char* ReportName;     // after "&Print " and "Previe&w " in the popup menu
};
// By kind 1..7 (row 0 stands for no kind).
extern const std::array<tViewKindInfo, NumViewKinds + 1> ViewKindInfo;

inline const tViewKindInfo& KindInfo(TViewKind kind)
{
    return ViewKindInfo[IsViewKind(kind) ? static_cast<std::size_t>(kind) : 0];
}

}  // namespace prognova
