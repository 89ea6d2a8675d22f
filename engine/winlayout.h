// The saved arrangement of the view windows (the view font, each view's
// bounds, state and columns, and the stacking order) and its sections of the
// preferences file.
#pragma once

#include "inifile.h"
#include "viewkind.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace prognova {

// Fourteen entries; the column lists use 0..MaxColIndex[kind].
using tColumnList = std::array<std::int32_t, 14>;

// The highest column index of each view kind 1..7 (0 unused). The views'
// column tables are checked against it.
inline constexpr auto MaxColIndex = std::to_array<std::int32_t>({0, 5, 12, 12, 8, 4, 4, 3});
static_assert(MaxColIndex.size() == NumViewKinds + 1, "an entry for each view kind");
static_assert(std::ranges::all_of(AllViewKinds,
                                  [](TViewKind kind) {
                                      const std::int32_t last = MaxColIndex[static_cast<std::size_t>(kind)];
                                      return last > 0 &&
                                             static_cast<std::size_t>(last) < std::tuple_size_v<tColumnList>;
                                  }),
              "every view kind has columns, within a column list");

// Section of each view kind's window record, indexed by kind 1..7.
inline constexpr auto WindowSectionNames = std::to_array<const char*>(
    {"", "Schedule", "Team", "Division", "Category", "Spreads", "ArchiveSpreads", "ArchiveScores"});
static_assert(WindowSectionNames.size() == NumViewKinds + 1, "an entry for each view kind");
static_assert(std::ranges::all_of(AllViewKinds,
                                  [](TViewKind kind) {
                                      const std::string_view name = WindowSectionNames[kind];
                                      return !name.empty() && std::ranges::count(WindowSectionNames, name) == 1;
                                  }),
              "every view kind has a section of its own");

// Bounds of what a layout may hold: window and column extents in pixels, and
// the range of the category view's name length control.
constexpr std::int32_t MaxWindowExtent = 32767;
constexpr std::int32_t MinNamesLength = 3;
constexpr std::int32_t MaxNamesLength = 20;
constexpr std::int32_t DefaultNamesLength = 13;

// Window states, as a layout stores them (a byte read may hold any value).
enum tWindowState : std::uint8_t {
    WindowNormal = 0,
    WindowMinimised = 1,
    WindowMaximised = 2,
};

struct tWindowRec {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    tWindowState State = WindowNormal;
    tColumnList ColOrder{};    // display position of each logical column
    tColumnList ColWidths{};   // pixel width of each display position
    tColumnList ColHeaders{};  // logical column at each display position
    // Set when the record is read: it passed every check and may be applied
    // to its view. A view whose record is not usable keeps its own
    // arrangement.
    bool Usable = false;

    bool operator==(const tWindowRec&) const = default;
};

struct tWinLayoutRec {
    std::string FontName;
    std::int32_t FontSize = 0;
    std::uint8_t FontStyle = 0;  // bit 0 bold, 1 italic, 2 underline, 3 strike-out
    std::int32_t FontColor = 0;
    std::array<tWindowRec, NumViewKinds + 1> Windows{};  // 1..7 by view kind; 0 unused
    tColumnList ZOrder{};                                // [0] view count, [1..count] view kinds from the top down

    bool operator==(const tWinLayoutRec&) const = default;
};

// Fills list from a list value: a tag, then numbers each after one blank.
// Entries not given are 0; at most 13 numbers are read. Returns false, with
// every entry 0, when a field is not a decimal integer (double blank,
// a trailing blank, a letter, more than 13 numbers).
bool ParseIntList(std::string_view value, tColumnList& list);
// The tag followed by the first count entries, each after one blank.
std::string FormatIntList(char tag, const tColumnList& list, std::size_t count);

// Checks one window record of a view kind: state, bounds, column headings a
// permutation of the kind's columns, column widths. On success derives
// ColOrder from ColHeaders; otherwise describes the fault in problem.
bool CheckWindowRec(tWindowRec& window, TViewKind kind, std::string& problem);

// Writes the layout and namesLength into an INI file in memory.
void WriteWinLayoutToIni(tIniFile& ini, const tWinLayoutRec& layout, std::int32_t namesLength);
// Reads the layout and namesLength from an INI file already loaded. Every
// value is checked: a bad font size or name length takes its default, kinds
// in ZOrder outside 1..7 or repeated are dropped, and a bad window record is
// marked not usable. Returns the description of the first fault that matters
// (records of views not in ZOrder are not applied, so their faults do not),
// or an empty string.
std::string ReadWinLayoutFromIni(const tIniFile& ini, tWinLayoutRec& layout, std::int32_t& namesLength);

// Writes the layout into the file at path, keeping everything else in it.
// Failure: ErrLayoutSave, the file left as it was, false.
bool SaveWinLayout(const std::string& path, const tWinLayoutRec& layout, std::int32_t namesLength);
// Reads the layout from the file at path. A file that cannot be read gives
// ErrLayoutLoad and changes nothing; a bad value gives ErrLayoutLoad and falls back as
// ReadWinLayoutFromIni says. Returns false when an error was shown.
bool LoadWinLayout(const std::string& path, tWinLayoutRec& layout, std::int32_t& namesLength);

}  // namespace prognova
