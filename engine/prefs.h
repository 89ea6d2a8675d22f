// User preferences: the record the program keeps them in, the report and
// schedule print layouts, and their sections "General", "View" and "Print" of
// the preferences file. Other sections and keys of the file are left alone.
#pragma once

#include "inifile.h"
#include "reportkind.h"
#include "teamnames.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace prognova {

// Font sizes a font dialog offers; others in a file are not used.
constexpr std::int32_t MinFontSize = 1;
constexpr std::int32_t MaxFontSize = 512;

// Margins in the file above this many millimetres are not used: no sheet of
// paper is that large.
constexpr double MaxMarginMm = 1000.0;

// Longest texts the file may hold: a font family name (installed families
// are far shorter), a report's title row and the initials on the pick grids
// (the options dialog offers 15 and 3 characters). A longer value refuses the
// file.
constexpr std::size_t MaxFontNameLength = 63;
constexpr std::size_t MaxStoredTitleLength = 80;
constexpr std::size_t MaxStoredInitialsLength = 8;

// Font style bits.
constexpr std::uint8_t FontBold = 1;
constexpr std::uint8_t FontItalic = 2;
constexpr std::uint8_t FontUnderline = 4;
constexpr std::uint8_t FontStrikeOut = 8;

// The print layout of one schedule page form.
struct tPrintLayoutRec {
    std::string FontName;
    std::int32_t FontSize = 0;
    std::uint8_t FontStyle = 0;
    std::int32_t FontColor = 0;
    std::uint8_t Orientation = 0;  // 0 portrait, 1 landscape
    double TMargin = 0.0;          // margins in inches when Inches, else in millimetres
    double BMargin = 0.0;
    double LMargin = 0.0;
    double RMargin = 0.0;
    bool Inches = false;

    bool operator==(const tPrintLayoutRec&) const = default;
};

// The print layout of one report kind.
struct tReportLayoutRec {
    std::string FontName;
    std::int32_t FontSize = 0;
    std::uint8_t FontStyle = 0;
    std::int32_t FontColor = 0;
    std::uint8_t Orientation = 0;
    double TMargin = 0.0;
    double BMargin = 0.0;
    double LMargin = 0.0;
    double RMargin = 0.0;
    bool Inches = false;
    bool VertLines = false;     // kinds 1 to 3 only
    bool RowHighlight = false;  // kinds 1 to 3 only
    bool Frame = false;
    bool DateTitle = false;  // today's date instead of Title
    std::string Title;
    std::string Initials;  // kinds 5 and 7 only

    bool operator==(const tReportLayoutRec&) const = default;
};

// Report choice flags and the layouts of the report kinds.
struct tReportsRec {
    bool SpreadsPlain = false;
    bool SpreadsGrid = false;
    bool Team = false;
    bool Div = false;
    bool Cat = false;
    bool ArchiveScores = false;
    bool ArchiveSpreadsPlain = false;
    bool ArchiveSpreadsGrid = false;
    std::array<tReportLayoutRec, NumReportKinds + 1> Layouts;  // 1..8 by report kind; 0 unused

    bool operator==(const tReportsRec&) const = default;
};

struct tPrefsRec {
    bool Toolbar = false;
    bool StatusLine = false;
    bool Flyby = false;
    bool Welcome = false;
    bool CatToolbar = false;
    bool TeamToolbar = false;
    bool SchedToolbar = false;
    bool CityNames = false;
    bool GridHorzLines = false;
    bool GridVertLines = false;
    bool GridHighlight = false;
    bool TileVert = false;
    std::string FontName;
    std::int32_t FontSize = 0;
    std::uint8_t FontStyle = 0;
    std::int32_t FontColor = 0;
    tReportsRec ReportSettings;

    bool operator==(const tPrefsRec&) const = default;
};

// The schedule page layouts, indexed -2..0: 0 one column per page, -1 two,
// -2 three.
class tSchedPrintLayouts {
public:
    static constexpr int First = -2;
    static constexpr int Last = 0;

    tPrintLayoutRec& operator[](int element) { return items_.at(Index(element)); }
    const tPrintLayoutRec& operator[](int element) const { return items_.at(Index(element)); }

    bool operator==(const tSchedPrintLayouts&) const = default;

private:
    static std::size_t Index(int element)
    {
        if (element < First || element > Last)
            throw std::out_of_range("schedule layout element");
        return static_cast<std::size_t>(element - First);
    }
    std::array<tPrintLayoutRec, 3> items_;
};

// One margin as read: text in millimetres ("." decimal point, optional sign
// and exponent, nothing after the number). Text that does not parse, is
// negative, not finite or above MaxMarginMm gives fallbackMm. The result's
// unit is inches if inches is set, millimetres otherwise.
double ReadMargin(const std::string& text, double fallbackMm, bool inches);
// The millimetre text written for a margin held in inches (inches true) or
// millimetres: shortest decimal form with at most 15 significant digits.
std::string WriteMargin(double margin, bool inches);

// Fills the record, the schedule layouts and nameStyle (1 city names, 2
// nicknames) from the sections of an INI file already loaded. Missing keys
// and values of the wrong form take the defaults, and so does a text longer
// than its bound, which refused (when given) notes with its key and length.
void ReadPrefsFromIni(const tIniFile& ini, bool inches, tPrefsRec& prefs, tSchedPrintLayouts& sched,
                      tNameStyle& nameStyle, std::vector<std::string>* refused = nullptr);
// Writes every preference key into the INI file in memory.
void WritePrefsToIni(tIniFile& ini, const tPrefsRec& prefs, const tSchedPrintLayouts& sched);

// The values set when the file cannot be read. Welcome and the three view
// tool bar flags keep what they held; nameStyle follows CityNames.
void SetBuiltInPrefs(bool inches, tPrefsRec& prefs, tSchedPrintLayouts& sched, tNameStyle& nameStyle);

// Reads the preferences file at path. inches: the user's locale measures in
// inches. A file that cannot be read shows ErrPrefsRead and sets the built-in
// values. A value that cannot be read (a text beyond its bound) takes its own
// default and is named in ErrPrefsRead; every other value is read. A missing
// file is no error.
void ReadPrefs(const std::string& path, bool inches, tPrefsRec& prefs, tSchedPrintLayouts& sched,
               tNameStyle& nameStyle);
// Writes the preferences into the file at path, keeping its other sections
// and keys. On failure the file is left as it was, the plain message box
// "Error saving preferences" is shown and false is returned.
bool WritePrefs(const std::string& path, const tPrefsRec& prefs, const tSchedPrintLayouts& sched);

}  // namespace prognova
