// The print request: which reports the user may choose for the loaded data,
// what the choice remembers in the preferences, the kinds it puts in the
// report index, and the hand-over of the built lines to the report window.
// The choice dialog and the report window are reached through callbacks, so
// the program wires its own and tests answer in code.
#pragma once

#include "prefs.h"
#include "reportlines.h"

#include "messages.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace prognova {

// The title the report window shows for a request.
inline constexpr const char* ReportsTitle = "GRX Prognova Reports";

// The six boxes of the report choice, in tab order.
enum class tChoiceBox {
    SpreadsPlain,   // "Spreads &Plain": the current or the archived plain spreads
    SpreadsGrid,    // "Spreads &Grid": the current or the archived pick grid
    TeamRank,       // "&Team Rankings"
    DivRank,        // "&Division Rankings"
    CatRank,        // "&Category Rankings"
    ArchiveScores,  // "&Scores"
};
constexpr int NumChoiceBoxes = 6;

struct tChoiceBoxState {
    bool Enabled = false;
    bool Ticked = false;

    bool operator==(const tChoiceBoxState&) const = default;
};

// What the choice dialog shows and the user changes: the ticks.
struct tReportChoice {
    bool Archive = false;  // an archive is loaded: the spreads boxes stand for the archived spreads
    std::array<tChoiceBoxState, NumChoiceBoxes> Boxes{};

    tChoiceBoxState& operator[](tChoiceBox box) { return Boxes[static_cast<std::size_t>(box)]; }
    const tChoiceBoxState& operator[](tChoiceBox box) const { return Boxes[static_cast<std::size_t>(box)]; }
    bool operator==(const tReportChoice&) const = default;
};

// No forecast is held: the week record's first spread is missing or 99.0.
bool NoSpreadsForecast(const tQuickRec& quick);

// The boxes for the loaded data, ticked as the remembered flags say. An
// archive offers its spreads and scores when it holds any, current data its
// spreads when a forecast was made; the rankings are always offered.
tReportChoice ReportChoiceFor(const tReportsRec& flags, const tRankings& rankings, const tQuickRec& quick);

// OK: every box stores ticked-and-enabled; the spreads boxes into the archive
// pair when an archive is loaded, else into the current pair (the other pair
// keeps its values).
void StoreReportChoice(const tReportChoice& choice, tReportsRec& flags);

// The kinds the flags choose, in print order: the archive or current spreads
// reports (plain, grid, then scores), then team, division, category rankings.
// Other slots are empty; Count is the number chosen.
tReportIndex ReportIndexOfFlags(const tReportsRec& flags, bool archive);

// The error that refuses a report kind for the data: the season missing
// (ErrStringList), the spreads with no forecast or an archive without
// spreads (ErrNoSpreadsToPrint), an archive without scores
// (ErrNoScoresToPrint); 0 when it can be built.
int ReportRefusal(const tReportSource& source, TReportKind kind);

// The dialog step: shows the choice; true on OK with the ticks taken.
using tChooseReports = std::function<bool(tReportChoice& choice)>;
// The report window: previews (preview true) or prints the reports of index
// in lines.
using tReportWindow =
    std::function<void(const tReportLines& lines, const tReportIndex& index, const std::string& title, bool preview)>;

// Builds the reports of index's slots into one line list, writing their
// FirstLine and LastLine, and hands list and index to the window. A slot
// whose kind the data refuses stops the request with that error before
// anything is built; any failure of building or of the window is shown as
// ErrStringList with its text. True when the window was called and returned.
bool SetupToPrintOrPreview(const tReportSource& source, tReportIndex& index, bool preview, const tReportWindow& window);

// The print and preview commands: lets the user choose, stores the choice in
// flags and, when something was chosen, fills reportIndex's kinds and Count
// and runs SetupToPrintOrPreview. Cancel changes nothing; nothing chosen
// shows ErrNoReportsChosen and leaves reportIndex as it was; with no data
// loaded the request is refused with ErrPrintDialog before any dialog. A
// failure to show or take the choice is ErrPrintDialog with its text.
void PrintOrPreviewClick(const tReportSource& source, tReportsRec& flags, tReportIndex& reportIndex, bool preview,
                         const tChooseReports& choose, const tReportWindow& window);

// A view's print or preview: the one report of kind in slot 1 of an index of
// its own, so the choice made in the main window's request stays as it was.
bool PrintSingleReport(const tReportSource& source, TReportKind kind, bool preview, const tReportWindow& window);

}  // namespace prognova
