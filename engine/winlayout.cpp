/*
 * Converts the saved window layout to and from an INI file: the Font, General and Category
 * sections and one section per view kind, checking every value read. Column lists and the stacking
 * order are stored as a tag letter followed by blank-separated numbers, written by FormatIntList
 * and read back by ParseIntList. ReadWinLayoutFromIni repairs what it can and marks each window
 * record usable or not through CheckWindowRec. It keeps the first fault that concerns a view
 * listed in ZOrder. SaveWinLayout and LoadWinLayout wrap this in loading and saving the file,
 * turning exceptions or faults into one shown error.
 */
#include "winlayout.h"

#include "defines.h"
#include "messages.h"
#include "numbertext.h"
#include "prefs.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace prognova {

namespace {

constexpr const char* FontSection = "Font";
constexpr const char* GeneralSection = "General";
constexpr const char* CategorySection = "Category";
constexpr const char* DefaultFontName = "Arial";
constexpr std::int32_t DefaultFontSize = 10;
// At most 13 numbers are parsed into a list, filling entries 0..12; ZOrder counts are clamped to
// 12 so the kinds after the count stay within those entries.
constexpr std::size_t MaxListNumbers = 13;

std::string Quote(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

std::string Number(std::int32_t value)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::size_t ColumnCount(TViewKind kind)
{
    // Highest column index plus one, so 6 columns for the schedule view.
    return static_cast<std::size_t>(MaxColIndex[static_cast<std::size_t>(kind)]) + 1;
}

bool InRange(std::int32_t value, std::int32_t low, std::int32_t high)
{
    return value >= low && value <= high;
}

// Keeps the kinds 1..7 of the listed ones, each once, in their order. Returns
// false when anything had to be changed.
bool CleanZOrder(tColumnList& zorder)
{
    const std::int32_t count = zorder[0];
    bool clean = InRange(count, 0, NumViewKinds);
    // The count is clamped only to choose how many entries to scan, keeping indexes within 1..12;
    // a count above 7 has already made the list unclean.
    const std::size_t listed = static_cast<std::size_t>(std::clamp<std::int32_t>(count, 0, MaxListNumbers - 1));
    std::array<bool, NumViewKinds + 1> seen{};
    std::vector<std::int32_t> kinds;
    for (std::size_t i = 1; i <= listed; ++i) {
        const std::int32_t kind = zorder[i];
        // A number that is not a kind, or a kind already seen, is dropped; entries past the count
        // are never looked at.
        if (!IsViewKind(kind) || seen[static_cast<std::size_t>(kind)]) {
            clean = false;
            continue;
        }
        seen[static_cast<std::size_t>(kind)] = true;
        kinds.push_back(kind);
    }
    if (clean)
        return true;
    // Rebuilt from the kept kinds, at most 7 of them since each kind is kept once. Example: {3, 2,
    // 2, 9} becomes {1, 2} followed by zeros.
    zorder.fill(0);
    zorder[0] = static_cast<std::int32_t>(kinds.size());
    std::copy(kinds.begin(), kinds.end(), zorder.begin() + 1);
    return false;
}

}  // namespace

bool ParseIntList(std::string_view value, tColumnList& list)
{
    list.fill(0);
    // Fields lie between the blanks found from the second character to the
    // last but one; the tag before the first blank is not read.
    std::vector<std::size_t> marks;
    // At most 13 blanks are marked, so a 14th number stays joined to the 13th field, which then
    // fails to parse. Example: "H 2 0 1" marks positions 1, 3 and 5, giving the fields 2, 0 and 1.
    for (std::size_t i = 1; i + 1 < value.size() && marks.size() < MaxListNumbers; ++i) {
        if (value[i] == ' ')
            marks.push_back(i);
    }
    // A value with no inner blank, such as a bare tag or an empty string, gives all zeros and
    // counts as valid.
    if (marks.empty())
        return true;
    // The end of the value closes the last field, so a trailing blank stays inside it and makes it
    // fail.
    marks.push_back(value.size());

    tColumnList parsed{};
    for (std::size_t k = 0; k + 1 < marks.size(); ++k) {
        const auto number = ReadWholeNumber(value.substr(marks[k] + 1, marks[k + 1] - marks[k] - 1));
        if (!number)
            return false;
        parsed[k] = *number;
    }
    // list is assigned only here; on failure it keeps the zeros set above.
    list = parsed;
    return true;
}

std::string FormatIntList(char tag, const tColumnList& list, std::size_t count)
{
    std::string text(1, tag);
    // count is capped at the list's 14 entries.
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        text += ' ';
        text += Number(list[i]);
    }
    return text;
}

bool CheckWindowRec(tWindowRec& window, TViewKind kind, std::string& problem)
{
    if (!IsViewKind(kind)) {
        problem = "View kind " + Number(kind) + " does not exist";
        return false;
    }
    const std::string name = WindowSectionNames[static_cast<std::size_t>(kind)];
    // State is an unsigned byte, so only values above 2 can fail.
    if (window.State > WindowMaximised) {
        problem = name + " window state " + Number(window.State) + " is not 0, 1 or 2";
        return false;
    }
    if (!InRange(window.Width, 1, MaxWindowExtent) || !InRange(window.Height, 1, MaxWindowExtent)) {
        problem = name + " window size " + Number(window.Width) + " x " + Number(window.Height) + " is out of range";
        return false;
    }
    if (!InRange(window.Left, -MaxWindowExtent, MaxWindowExtent) ||
        !InRange(window.Top, -MaxWindowExtent, MaxWindowExtent)) {
        problem = name + " window position " + Number(window.Left) + ", " + Number(window.Top) + " is out of range";
        return false;
    }
    const std::size_t columns = ColumnCount(kind);
    std::array<bool, std::tuple_size_v<tColumnList>> seen{};
    for (std::size_t p = 0; p < columns; ++p) {
        const std::int32_t logical = window.ColHeaders[p];
        // Each heading must be a distinct column number below the column count, which makes the
        // headings a permutation of the view's columns.
        if (!InRange(logical, 0, static_cast<std::int32_t>(columns) - 1) || seen[static_cast<std::size_t>(logical)]) {
            problem = name + " column headings " + Quote(FormatIntList('H', window.ColHeaders, columns)) +
                      " are not an order of the view's columns";
            return false;
        }
        seen[static_cast<std::size_t>(logical)] = true;
        if (!InRange(window.ColWidths[p], 1, MaxWindowExtent)) {
            problem = name + " column width " + Number(window.ColWidths[p]) + " is out of range";
            return false;
        }
    }
    // The column order is the inverse of the headings; unused entries keep
    // the identity a new view starts with.
    for (std::size_t l = 0; l < window.ColOrder.size(); ++l)
        window.ColOrder[l] = static_cast<std::int32_t>(l);
    // Example: headings {2, 0, 1} give ColOrder {1, 2, 0, 3, 4, ...}. Any ColOrder read from the
    // file is replaced on success; on failure it stays as read.
    for (std::size_t p = 0; p < columns; ++p)
        window.ColOrder[static_cast<std::size_t>(window.ColHeaders[p])] = static_cast<std::int32_t>(p);
    return true;
}

void WriteWinLayoutToIni(tIniFile& ini, const tWinLayoutRec& layout, std::int32_t namesLength)
{
    ini.WriteString(FontSection, "Name", layout.FontName);
    ini.WriteInteger(FontSection, "Size", layout.FontSize);
    ini.WriteInteger(FontSection, "Color", layout.FontColor);
    ini.WriteInteger(FontSection, "Style", layout.FontStyle);
    // The count is clamped as on reading, and count + 1 entries are written so the count comes
    // first: {2, 5, 1} is written "Z 2 5 1". ParseIntList skips the tag, so the 2 lands back in
    // entry 0.
    const std::size_t count =
        static_cast<std::size_t>(std::clamp<std::int32_t>(layout.ZOrder[0], 0, MaxListNumbers - 1));
    ini.WriteString(GeneralSection, "ZOrder", FormatIntList('Z', layout.ZOrder, count + 1));
    ini.WriteInteger(CategorySection, "NamesLength", namesLength);
    for (const TViewKind kind : AllViewKinds) {
        const char* const section = WindowSectionNames[static_cast<std::size_t>(kind)];
        const tWindowRec& window = layout.Windows[static_cast<std::size_t>(kind)];
        const std::size_t columns = ColumnCount(kind);
        ini.WriteInteger(section, "State", window.State);
        ini.WriteInteger(section, "Top", window.Top);
        ini.WriteInteger(section, "Left", window.Left);
        ini.WriteInteger(section, "Width", window.Width);
        ini.WriteInteger(section, "Height", window.Height);
        ini.WriteString(section, "ColOrder", FormatIntList('O', window.ColOrder, columns));
        ini.WriteString(section, "ColWidths", FormatIntList('W', window.ColWidths, columns));
        ini.WriteString(section, "ColHeaders", FormatIntList('H', window.ColHeaders, columns));
    }
}

std::string ReadWinLayoutFromIni(const tIniFile& ini, tWinLayoutRec& layout, std::int32_t& namesLength)
{
    std::string problem;
    // Only the first fault is kept; later values are still repaired but not described.
    const auto note = [&problem](std::string text) {
        if (problem.empty())
            problem = std::move(text);
    };

    layout.FontName = ini.ReadString(FontSection, "Name", DefaultFontName);
    if (layout.FontName.size() > MaxFontNameLength) {
        note("Font name " + QuotedValue(layout.FontName) + " is longer than " +
             Number(static_cast<std::int32_t>(MaxFontNameLength)) + " characters");
        layout.FontName = DefaultFontName;
    }
    layout.FontSize = ini.ReadInteger(FontSection, "Size", DefaultFontSize);
    if (!InRange(layout.FontSize, MinFontSize, MaxFontSize)) {
        note("Font size " + Number(layout.FontSize) + " is out of range");
        layout.FontSize = DefaultFontSize;
    }
    layout.FontColor = ini.ReadInteger(FontSection, "Color", 0);
    // Only the low byte of the stored style is kept.
    layout.FontStyle = static_cast<std::uint8_t>(ini.ReadInteger(FontSection, "Style", 0) & 0xFF);

    const std::string zorder = ini.ReadString(GeneralSection, "ZOrder", "");
    // A list that fails to parse is left all zeros, a count of 0, so no view counts as listed.
    if (!ParseIntList(zorder, layout.ZOrder))
        note("ZOrder " + QuotedValue(zorder) + " is not a list of numbers");
    else if (!CleanZOrder(layout.ZOrder))
        note("ZOrder " + QuotedValue(zorder) + " does not list each view at most once");

    namesLength = ini.ReadInteger(CategorySection, "NamesLength", DefaultNamesLength);
    if (!InRange(namesLength, MinNamesLength, MaxNamesLength)) {
        note("Name length " + Number(namesLength) + " is out of range");
        namesLength = DefaultNamesLength;
    }

    // After cleaning, ZOrder holds at most 7 distinct valid kinds after its count, so these
    // indexes stay within 1..7.
    std::array<bool, NumViewKinds + 1> listed{};
    for (std::int32_t i = 1; i <= layout.ZOrder[0]; ++i)
        listed[static_cast<std::size_t>(layout.ZOrder[static_cast<std::size_t>(i)])] = true;

    for (const TViewKind kind : AllViewKinds) {
        const char* const section = WindowSectionNames[static_cast<std::size_t>(kind)];
        tWindowRec& window = layout.Windows[static_cast<std::size_t>(kind)];
        window.State = static_cast<tWindowState>(ini.ReadInteger(section, "State", 0) & 0xFF);
        // Missing positions default to a cascade 10 pixels apart per kind; missing sizes default
        // to 200 by 200.
        window.Top = ini.ReadInteger(section, "Top", 10 * kind);
        window.Left = ini.ReadInteger(section, "Left", 10 * kind);
        window.Width = ini.ReadInteger(section, "Width", 200);
        window.Height = ini.ReadInteger(section, "Height", 200);

        std::string fault;
        const std::pair<const char*, tColumnList*> lists[] = {
            {"ColOrder", &window.ColOrder}, {"ColWidths", &window.ColWidths}, {"ColHeaders", &window.ColHeaders}};
        for (const auto& [key, list] : lists) {
            const std::string value = ini.ReadString(section, key, "");
            // All three lists are read even after a fault, but only the first fault is described.
            if (!ParseIntList(value, *list) && fault.empty())
                fault = std::string(section) + " " + key + " " + QuotedValue(value) + " is not a list of numbers";
        }
        // CheckWindowRec runs only when all three lists parsed, so a parse fault keeps its own
        // text.
        window.Usable = fault.empty() && CheckWindowRec(window, kind, fault);
        // A record of a view not in ZOrder is not applied, so its fault is not reported.
        if (!window.Usable && listed[static_cast<std::size_t>(kind)])
            note(fault);
    }
    return problem;
}

bool SaveWinLayout(const std::string& path, const tWinLayoutRec& layout, std::int32_t namesLength)
{
    try {
        tIniFile ini(path);
        // Loading first keeps the file's other sections and keys when it is saved again.
        ini.Load();
        WriteWinLayoutToIni(ini, layout, namesLength);
        ini.Save();
        return true;
    } catch (const std::exception& e) {
        SayError(ErrLayoutSave, e.what());
        return false;
    }
}

bool LoadWinLayout(const std::string& path, tWinLayoutRec& layout, std::int32_t& namesLength)
{
    std::string problem;
    try {
        tIniFile ini(path);
        ini.Load();
        // The copies are assigned back only after reading returns, so an exception leaves the
        // caller's layout and namesLength untouched. Value faults still return the repaired
        // copies.
        tWinLayoutRec newLayout = layout;
        std::int32_t newNamesLength = namesLength;
        problem = ReadWinLayoutFromIni(ini, newLayout, newNamesLength);
        layout = std::move(newLayout);
        namesLength = newNamesLength;
    } catch (const std::exception& e) {
        problem = e.what();
    }
    if (problem.empty())
        return true;
    SayError(ErrLayoutLoad, problem);
    return false;
}

}  // namespace prognova
