/*
 * Reads and writes the preferences and print layouts kept in a settings file with General, View
 * and Print sections. Key tables with pointers to members drive both reading and writing, so both
 * directions use the same key names. ReadPrefs loads into copies and commits them together, then
 * reports any values that were refused; if an exception is thrown, it falls back to
 * SetBuiltInPrefs. WritePrefs reloads the file, writes the keys and saves. Margins are millimetres
 * in the file and are converted to inches when inches is set.
 */
#include "prefs.h"

#include "messages.h"
#include "numbertext.h"

#include <charconv>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace prognova {

namespace {

// Margins are stored in millimetres; with inches set they are divided by this, so "19.05" becomes
// 0.75.
constexpr double MmPerInch = 25.4;
constexpr const char* DefaultFontName = "Arial";
// Used for the view font and, by SetBuiltInPrefs, for every report layout.
constexpr std::int32_t DefaultViewFontSize = 10;

constexpr const char* GeneralSection = "General";
constexpr const char* ViewSection = "View";
constexpr const char* PrintSection = "Print";

// A margin key's default text (what a missing key reads as) and the value
// used when the key's text is unreadable, both in millimetres.
struct tMarginDefault {
    // Passed to ReadString as the default, so a missing key goes through ReadMargin just as a
    // written one does.
    const char* text;
    // May differ from text: for report kind 1's left margin, a missing key gives 19.05 mm and an
    // unreadable one gives 25.4 mm.
    double fallback;
};

// Defaults for reading one report kind's keys; vertLines and rowHighlight are consulted only for
// kinds where OffersRuleOptions holds.
struct tKindDefaults {
    std::int32_t fontSize;
    std::uint8_t orientation;
    std::array<tMarginDefault, 4> margins;  // top, bottom, left, right
    bool vertLines;
    bool rowHighlight;
    bool frame;
};

// Indexed by report kind; 0 unused.
constexpr std::array<tKindDefaults, NumReportKinds + 1> KindDefaults = {{
    {0, 0, {{{"", 0}, {"", 0}, {"", 0}, {"", 0}}}, false, false, false},
    {14, 0, {{{"25.4", 25.4}, {"25.4", 25.4}, {"19.05", 25.4}, {"12.7", 25.4}}}, true, false, true},
    {12, 0, {{{"12.7", 12.7}, {"6.35", 12.7}, {"25.4", 25.4}, {"25.4", 25.4}}}, true, true, true},
    {9, 1, {{{"25.4", 25.4}, {"25.4", 25.4}, {"10.16", 12.7}, {"6.35", 12.7}}}, false, false, true},
    {14, 0, {{{"25.4", 25.4}, {"25.4", 25.4}, {"19.05", 12.7}, {"19.05", 12.7}}}, false, false, false},
    {14, 0, {{{"25.4", 25.4}, {"25.4", 25.4}, {"19.05", 12.7}, {"19.05", 12.7}}}, false, false, true},
    {14, 0, {{{"25.4", 25.4}, {"25.4", 25.4}, {"19.05", 25.4}, {"19.05", 25.4}}}, false, false, false},
    {14, 0, {{{"25.4", 25.4}, {"25.4", 25.4}, {"19.05", 25.4}, {"19.05", 25.4}}}, false, false, true},
    {14, 0, {{{"25.4", 25.4}, {"25.4", 25.4}, {"25.4", 25.4}, {"25.4", 25.4}}}, false, false, true},
}};

// element is the index passed to the schedule layouts (0, -1 or -2); prefix starts each of its key
// names.
struct tSchedDefaults {
    int element;
    const char* prefix;
    std::int32_t fontSize;
    std::array<tMarginDefault, 4> margins;
};

// In the order the keys are read and written.
constexpr std::array<tSchedDefaults, 3> SchedDefaults = {{
    {0, "Sched1Col", 12, {{{"19.05", 25.4}, {"19.05", 25.4}, {"25.4", 25.4}, {"25.4", 25.4}}}},
    {-1, "Sched2Col", 9, {{{"19.05", 25.4}, {"19.05", 20.32}, {"19.05", 25.4}, {"19.05", 19.05}}}},
    {-2, "Sched3Col", 7, {{{"12.7", 19.05}, {"6.35", 15.24}, {"8.89", 19.05}, {"6.35", 17.78}}}},
}};

// Uses the same top, bottom, left, right order as the margin defaults and the field arrays, so
// index m matches all three, as in "Sched2Col" + "LMargin".
constexpr std::array<const char*, 4> MarginSuffixes = {"TMargin", "BMargin", "LMargin", "RMargin"};

std::string Key(const char* prefix, const char* suffix)
{
    return std::string(prefix) + suffix;
}

// Where the values that could not be read are noted; null for nowhere.
using tRefused = std::vector<std::string>*;

// A text longer than its bound takes its default, as a missing key does, and
// is noted in refused; every other value of the file is read as usual.
std::string ReadBoundedString(const tIniFile& ini, std::string_view section, std::string_view key,
                              const std::string& def, std::size_t maxLength, tRefused refused)
{
    std::string text = ini.ReadString(section, key, def);
    // size() counts bytes, so text in multibyte UTF-8 reaches maxLength before its character count
    // does. An over-long text is dropped whole, not cut.
    if (text.size() <= maxLength)
        return text;
    if (refused != nullptr)
        refused->push_back(std::string(section) + " " + std::string(key) + ": " + std::to_string(text.size()) +
                           " characters, more than " + std::to_string(maxLength));
    return def;
}

std::string ReadFontName(const tIniFile& ini, std::string_view section, std::string_view key, tRefused refused)
{
    std::string name = ReadBoundedString(ini, section, key, DefaultFontName, MaxFontNameLength, refused);
    // A key that is present but blank reads as empty rather than as its default, so it is mapped
    // to the default name here.
    return name.empty() ? std::string(DefaultFontName) : name;
}

std::int32_t ReadFontSize(const tIniFile& ini, std::string_view section, std::string_view key, std::int32_t def)
{
    const std::int32_t size = ini.ReadInteger(section, key, def);
    // Out-of-range sizes are replaced by this key's default, not clamped.
    return (size >= MinFontSize && size <= MaxFontSize) ? size : def;
}

std::uint8_t ReadFontStyle(const tIniFile& ini, std::string_view section, std::string_view key)
{
    // Only the low byte is kept, so 257 reads as 1.
    return static_cast<std::uint8_t>(ini.ReadInteger(section, key, 0) & 0xFF);
}

// The nine keys both layout records share, Font to RMargin.
template <typename tLayout>
void ReadCommonLayout(const tIniFile& ini, const char* prefix, std::int32_t fontSize, std::uint8_t orientation,
                      const std::array<tMarginDefault, 4>& margins, bool inches, tLayout& layout, tRefused refused)
{
    layout.FontName = ReadFontName(ini, PrintSection, Key(prefix, "Font"), refused);
    layout.FontSize = ReadFontSize(ini, PrintSection, Key(prefix, "FontSize"), fontSize);
    layout.FontColor = ini.ReadInteger(PrintSection, Key(prefix, "FontColor"), 0);
    layout.FontStyle = ReadFontStyle(ini, PrintSection, Key(prefix, "FontStyle"));
    // Any nonzero value is stored as 1, so the field holds only 0 or 1.
    layout.Orientation = ini.ReadInteger(PrintSection, Key(prefix, "Orientation"), orientation) != 0 ? 1 : 0;
    double* const fields[4] = {&layout.TMargin, &layout.BMargin, &layout.LMargin, &layout.RMargin};
    for (std::size_t m = 0; m < 4; ++m) {
        // The margin is read as text, so the default text and a written value share ReadMargin's
        // trimming, range check and unit conversion.
        const std::string text = ini.ReadString(PrintSection, Key(prefix, MarginSuffixes[m]), margins[m].text);
        *fields[m] = ReadMargin(text, margins[m].fallback, inches);
    }
}

// Mirrors ReadCommonLayout key for key. The unit comes from layout.Inches, which the readers set
// from their inches argument, so a margin divided by 25.4 on reading is multiplied back on
// writing.
template <typename tLayout>
void WriteCommonLayout(tIniFile& ini, const char* prefix, const tLayout& layout)
{
    ini.WriteString(PrintSection, Key(prefix, "Font"), layout.FontName);
    ini.WriteInteger(PrintSection, Key(prefix, "FontSize"), layout.FontSize);
    ini.WriteInteger(PrintSection, Key(prefix, "FontColor"), layout.FontColor);
    ini.WriteInteger(PrintSection, Key(prefix, "FontStyle"), layout.FontStyle);
    ini.WriteInteger(PrintSection, Key(prefix, "Orientation"), layout.Orientation != 0 ? 1 : 0);
    const double fields[4] = {layout.TMargin, layout.BMargin, layout.LMargin, layout.RMargin};
    for (std::size_t m = 0; m < 4; ++m)
        ini.WriteString(PrintSection, Key(prefix, MarginSuffixes[m]), WriteMargin(fields[m], layout.Inches));
}

// The pointer to member lets ReportFlagKeys drive both ReadPrefsFromIni and WritePrefsToIni, so
// each key name is written only once.
struct tFlagKey {
    const char* key;
    bool tReportsRec::*field;
    bool def;
};

// One entry per report kind; the defaults are the values SetBuiltInPrefs gives the same flags.
constexpr std::array<tFlagKey, NumReportKinds> ReportFlagKeys = {{
    {"Team", &tReportsRec::Team, true},
    {"Div", &tReportsRec::Div, true},
    {"Cat", &tReportsRec::Cat, true},
    {"SpreadsPlain", &tReportsRec::SpreadsPlain, false},
    {"SpreadsGrid", &tReportsRec::SpreadsGrid, true},
    {"ArchiveSpreadsGrid", &tReportsRec::ArchiveSpreadsGrid, true},
    {"ArchiveSpreadsPlain", &tReportsRec::ArchiveSpreadsPlain, false},
    {"ArchiveScores", &tReportsRec::ArchiveScores, true},
}};

// Works like tFlagKey, with a section added because BoolKeys spans General and View.
struct tPrefKey {
    const char* section;
    const char* key;
    bool tPrefsRec::*field;
    bool def;
};

// The Boolean keys of General and View in file order. Flyby is written
// "FlyBy"; keys match without regard to case, so either spelling is read.
constexpr std::array<tPrefKey, 12> BoolKeys = {{
    {GeneralSection, "FlyBy", &tPrefsRec::Flyby, true},
    {GeneralSection, "Toolbar", &tPrefsRec::Toolbar, true},
    {GeneralSection, "StatusLine", &tPrefsRec::StatusLine, true},
    {GeneralSection, "Welcome", &tPrefsRec::Welcome, true},
    {ViewSection, "TeamToolbar", &tPrefsRec::TeamToolbar, true},
    {ViewSection, "CatToolbar", &tPrefsRec::CatToolbar, true},
    {ViewSection, "SchedToolbar", &tPrefsRec::SchedToolbar, true},
    {ViewSection, "CityNames", &tPrefsRec::CityNames, true},
    {ViewSection, "GridVertLines", &tPrefsRec::GridVertLines, true},
    {ViewSection, "GridHorzLines", &tPrefsRec::GridHorzLines, true},
    {ViewSection, "GridHighlight", &tPrefsRec::GridHighlight, true},
    {ViewSection, "TileVert", &tPrefsRec::TileVert, false},
}};

}  // namespace

// Blanks and tabs are trimmed because ReadRealNumber refuses them. Anything outside 0 to
// MaxMarginMm, or no number at all, gives fallbackMm before conversion, so "abc" with fallback
// 25.4 and inches set gives 1.0.
double ReadMargin(const std::string& text, double fallbackMm, bool inches)
{
    std::string_view number = text;
    while (!number.empty() && (number.front() == ' ' || number.front() == '\t'))
        number.remove_prefix(1);
    while (!number.empty() && (number.back() == ' ' || number.back() == '\t'))
        number.remove_suffix(1);
    double mm = fallbackMm;
    const std::optional<double> value = ReadRealNumber(number);
    // ReadRealNumber gives -0.0 for "-0", and that value passes this range test.
    if (value && *value >= 0.0 && *value <= MaxMarginMm)
        mm = *value == 0.0 ? 0.0 : *value;  // no negative zero
    return inches ? mm / MmPerInch : mm;
}

// Converts back to millimetres and prints 15 significant digits, so a margin read from "19.05" as
// 0.75 inches is written back as "19.05" without a rounding tail.
std::string WriteMargin(double margin, bool inches)
{
    double mm = inches ? margin * MmPerInch : margin;
    if (mm == 0.0)
        mm = 0.0;  // "0", never "-0"
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, mm, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}

// Fills the records key by key in file order. Each value goes through its bounding helper, so a
// bad value costs only its own key. Over-long texts are listed in refused when it is not null.
void ReadPrefsFromIni(const tIniFile& ini, bool inches, tPrefsRec& prefs, tSchedPrintLayouts& sched,
                      tNameStyle& nameStyle, std::vector<std::string>* refused)
{
    for (const tPrefKey& key : BoolKeys)
        prefs.*key.field = ini.ReadBool(key.section, key.key, key.def);
    // Must follow the Boolean loop, because it depends on the CityNames value just read.
    nameStyle = NameStyleFor(prefs.CityNames);

    prefs.FontName = ReadFontName(ini, ViewSection, "FontName", refused);
    prefs.FontSize = ReadFontSize(ini, ViewSection, "FontSize", DefaultViewFontSize);
    prefs.FontColor = ini.ReadInteger(ViewSection, "FontColor", 0);
    prefs.FontStyle = ReadFontStyle(ini, ViewSection, "FontStyle");

    tReportsRec& reports = prefs.ReportSettings;
    for (const tFlagKey& flag : ReportFlagKeys)
        reports.*flag.field = ini.ReadBool(PrintSection, flag.key, flag.def);

    for (const TReportKind kind : AllReportKinds) {
        // k is the kind's number, used alike for its key prefix, its KindDefaults row and its
        // Layouts slot.
        const auto k = static_cast<std::size_t>(ReportKindNumber(kind));
        const char* const name = ReportKindNames[k];
        const tKindDefaults& def = KindDefaults[k];
        tReportLayoutRec& layout = reports.Layouts[k];
        ReadCommonLayout(ini, name, def.fontSize, def.orientation, def.margins, inches, layout, refused);
        // Kinds without rule options neither read nor write these keys and are set false.
        if (OffersRuleOptions(kind)) {
            layout.VertLines = ini.ReadBool(PrintSection, Key(name, "VertLines"), def.vertLines);
            layout.RowHighlight = ini.ReadBool(PrintSection, Key(name, "RowHighlight"), def.rowHighlight);
        } else {
            layout.VertLines = false;
            layout.RowHighlight = false;
        }
        layout.Frame = ini.ReadBool(PrintSection, Key(name, "Frame"), def.frame);
        // DateTitle defaults to true for every kind, outside the KindDefaults table.
        layout.DateTitle = ini.ReadBool(PrintSection, Key(name, "DateTitle"), true);
        layout.Title =
            ReadBoundedString(ini, PrintSection, Key(name, "Title"), "Your Name", MaxStoredTitleLength, refused);
        // Kinds without initials get empty text, and WritePrefsToIni skips their key.
        layout.Initials = OffersInitials(kind) ? ReadBoundedString(ini, PrintSection, Key(name, "Initials"), "YOU",
                                                                   MaxStoredInitialsLength, refused)
                                               : "";
        // Records the unit the margins now hold; WriteCommonLayout converts back by it.
        layout.Inches = inches;
    }

    for (const tSchedDefaults& def : SchedDefaults) {
        tPrintLayoutRec& layout = sched[def.element];
        ReadCommonLayout(ini, def.prefix, def.fontSize, 0, def.margins, inches, layout, refused);
        layout.Inches = inches;
    }
}

// Writes the keys ReadPrefsFromIni reads, in the same order and under the same per-kind
// conditions. Values are written as held; range and length checks happen only on reading.
void WritePrefsToIni(tIniFile& ini, const tPrefsRec& prefs, const tSchedPrintLayouts& sched)
{
    for (const tPrefKey& key : BoolKeys)
        ini.WriteBool(key.section, key.key, prefs.*key.field);
    ini.WriteString(ViewSection, "FontName", prefs.FontName);
    ini.WriteInteger(ViewSection, "FontSize", prefs.FontSize);
    ini.WriteInteger(ViewSection, "FontColor", prefs.FontColor);
    ini.WriteInteger(ViewSection, "FontStyle", prefs.FontStyle);

    const tReportsRec& reports = prefs.ReportSettings;
    for (const tFlagKey& flag : ReportFlagKeys)
        ini.WriteBool(PrintSection, flag.key, reports.*flag.field);

    for (const TReportKind kind : AllReportKinds) {
        const auto k = static_cast<std::size_t>(ReportKindNumber(kind));
        const char* const name = ReportKindNames[k];
        const tReportLayoutRec& layout = reports.Layouts[k];
        WriteCommonLayout(ini, name, layout);
        if (OffersRuleOptions(kind)) {
            ini.WriteBool(PrintSection, Key(name, "VertLines"), layout.VertLines);
            ini.WriteBool(PrintSection, Key(name, "RowHighlight"), layout.RowHighlight);
        }
        ini.WriteBool(PrintSection, Key(name, "Frame"), layout.Frame);
        ini.WriteBool(PrintSection, Key(name, "DateTitle"), layout.DateTitle);
        ini.WriteString(PrintSection, Key(name, "Title"), layout.Title);
        if (OffersInitials(kind))
            ini.WriteString(PrintSection, Key(name, "Initials"), layout.Initials);
    }

    for (const tSchedDefaults& def : SchedDefaults)
        WriteCommonLayout(ini, def.prefix, sched[def.element]);
}

// Sets fixed defaults for the values it covers; ReadPrefs uses it when the file cannot be read.
// All report layouts get one set (size 10, 19.05 mm margins) rather than the per-kind KindDefaults
// rows.
void SetBuiltInPrefs(bool inches, tPrefsRec& prefs, tSchedPrintLayouts& sched, tNameStyle& nameStyle)
{
    prefs.Toolbar = true;
    prefs.StatusLine = true;
    prefs.Flyby = true;
    prefs.CityNames = true;
    prefs.GridHighlight = true;
    prefs.GridHorzLines = false;
    prefs.GridVertLines = false;
    prefs.TileVert = false;
    prefs.FontName = DefaultFontName;
    prefs.FontSize = DefaultViewFontSize;
    prefs.FontStyle = 0;
    prefs.FontColor = 0;
    nameStyle = NameStyleFor(prefs.CityNames);

    tReportsRec& reports = prefs.ReportSettings;
    reports.Team = reports.Div = reports.Cat = true;
    reports.SpreadsGrid = reports.ArchiveSpreadsGrid = reports.ArchiveScores = true;
    reports.SpreadsPlain = reports.ArchiveSpreadsPlain = false;

    // Converts as ReadMargin does: 19.05 mm becomes 0.75 with inches set.
    const auto length = [inches](double mm) { return inches ? mm / MmPerInch : mm; };
    // Kinds are numbered from 1; slot 0 of Layouts is left as it is.
    for (int kind = 1; kind <= NumReportKinds; ++kind) {
        tReportLayoutRec& layout = reports.Layouts[kind];
        layout.FontName = DefaultFontName;
        layout.FontSize = DefaultViewFontSize;
        layout.FontStyle = 0;
        layout.FontColor = 0;
        layout.Orientation = 0;
        layout.TMargin = layout.BMargin = layout.LMargin = layout.RMargin = length(19.05);
        layout.Inches = inches;
        layout.VertLines = false;
        layout.RowHighlight = false;
        layout.Frame = true;
        layout.DateTitle = true;
        layout.Title = "Your Name";
        layout.Initials = "YOU";
    }

    constexpr std::array<std::int32_t, 3> SchedFontSizes = {7, 9, 12};  // elements -2, -1, 0
    constexpr std::array<double, 3> SchedMargins = {6.35, 19.05, 19.05};
    for (int element = tSchedPrintLayouts::First; element <= tSchedPrintLayouts::Last; ++element) {
        tPrintLayoutRec& layout = sched[element];
        // i counts from First, so both arrays run from the lowest element up; the middle element
        // gets size 9 and 19.05 mm.
        const std::size_t i = static_cast<std::size_t>(element - tSchedPrintLayouts::First);
        layout.FontName = DefaultFontName;
        layout.FontSize = SchedFontSizes[i];
        layout.FontStyle = 0;
        layout.FontColor = 0;
        layout.Orientation = 0;
        layout.TMargin = layout.BMargin = layout.LMargin = layout.RMargin = length(SchedMargins[i]);
        layout.Inches = inches;
    }
}

// Reads into copies and commits all three only after ReadPrefsFromIni returns, so an exception
// partway through never leaves a mix of old and new values.
void ReadPrefs(const std::string& path, bool inches, tPrefsRec& prefs, tSchedPrintLayouts& sched, tNameStyle& nameStyle)
{
    try {
        tIniFile ini(path);
        ini.Load();
        tPrefsRec newPrefs = prefs;
        tSchedPrintLayouts newSched = sched;
        tNameStyle newNameStyle = nameStyle;
        std::vector<std::string> refused;
        ReadPrefsFromIni(ini, inches, newPrefs, newSched, newNameStyle, &refused);
        prefs = std::move(newPrefs);
        sched = std::move(newSched);
        nameStyle = newNameStyle;
        // A value that could not be read costs only itself: the user is told
        // which one takes its default, and every other value stays.
        if (!refused.empty()) {
            std::string detail;
            for (const std::string& note : refused)
                detail += (detail.empty() ? "" : "; ") + note;
            SayError(ErrPrefsRead,
                     detail + (refused.size() == 1 ? "; its default is used" : "; their defaults are used"));
        }
    } catch (const std::exception& e) {
        // Any std::exception from opening, loading or reading is reported as ErrPrefsRead with its
        // text, and every value is replaced by the built-in defaults.
        SayError(ErrPrefsRead, e.what());
        SetBuiltInPrefs(inches, prefs, sched, nameStyle);
    }
}

bool WritePrefs(const std::string& path, const tPrefsRec& prefs, const tSchedPrintLayouts& sched)
{
    try {
        // Read afresh so that the layout sections and anything else in the
        // file written since the start are kept.
        tIniFile ini(path);
        ini.Load();
        WritePrefsToIni(ini, prefs, sched);
        ini.Save();
        return true;
    } catch (const std::exception&) {
        // A write failure is shown as a plain box without an error number; the caller learns of it
        // through the false result.
        Messages().ShowPlain("GRX Prognova", "Error saving preferences");
        return false;
    }
}

}  // namespace prognova
