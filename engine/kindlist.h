// The list of every value of a kind numbered 1..count, as the program's kinds
// (sort keys, view kinds, report kinds) are.
#pragma once

#include <array>
#include <cstddef>

namespace prognova {

// Every kind 1..Count, in that order.
template <typename Kind, int Count>
constexpr std::array<Kind, Count> KindsFromOne()
{
    std::array<Kind, Count> kinds{};
    for (int kind = 1; kind <= Count; ++kind)
        kinds[static_cast<std::size_t>(kind) - 1] = static_cast<Kind>(kind);
    return kinds;
}

}  // namespace prognova
