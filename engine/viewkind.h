// The seven kinds of view window. A kind indexes which views are open, the
// window records of a saved layout and the views' own tables; a layout file
// stores it as its number.
#pragma once

#include "kindlist.h"

#include <array>
#include <optional>

namespace prognova {

enum TViewKind : int {
    ViewSchedule = 1,
    ViewTeamRank = 2,
    ViewDivisionRank = 3,
    ViewCategoryRank = 4,
    ViewSpreads = 5,
    ViewArchiveSpreads = 6,
    ViewArchiveScores = 7,
};
constexpr int NumViewKinds = 7;
static_assert(ViewArchiveScores == NumViewKinds, "the kinds run 1..NumViewKinds");

// Every kind, 1..7 in that order.
inline constexpr auto AllViewKinds = KindsFromOne<TViewKind, NumViewKinds>();

constexpr bool IsViewKind(int kind)
{
    return kind >= ViewSchedule && kind <= NumViewKinds;
}

// The kind a stored number names, if any.
constexpr std::optional<TViewKind> ViewKindOf(int number)
{
    return IsViewKind(number) ? std::optional<TViewKind>(static_cast<TViewKind>(number)) : std::nullopt;
}

}  // namespace prognova
