// Numbered errors and fixed questions. The engine reports every failure by
// number and asks its yes/no questions by code through one small interface;
// the program implements it with dialogs, tests with a recorder.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace prognova {

// Message-box button identifiers, kept as the values callers compare with.
constexpr int IdYes = 6;
constexpr int IdNo = 7;
constexpr int IdCancel = 2;

// Error numbers, one per text of the message table (messages.cpp). Negative
// numbers are file, data and input errors; positive ones resource failures,
// whose text gains the text of ErrResourceSuffix.
constexpr int ErrDataFolderLock = -55;       // the data folder could be written but not locked
constexpr int ErrDataFolderInUse = -54;      // another copy of the program holds the data folder
constexpr int ErrHelpNotInstalled = -53;     // "HTML Help is not installed ..."
constexpr int ErrHelpFileMissing = -52;      // "The help file cannot be found"
constexpr int ErrTeamCountDiffers = -51;     // "contains data for more/fewer teams ..."
constexpr int ErrReplaceWithMainData = -50;  // "You cannot replace main-dta.grx with ..."
constexpr int ErrInvalidPageNumber = -49;
constexpr int ErrPreviewSchedule = -48;
constexpr int ErrInvalidZoom = -47;
constexpr int ErrRevert = -46;  // the revert copy could not be read or main data not written
constexpr int ErrRevertFileMissing = -45;
constexpr int ErrRevertFileOpen = -44;
constexpr int ErrRevertFileInvalid = -43;
constexpr int ErrZeroReadWrite = -42;  // zeroing the main data file
constexpr int ErrZeroRenameMain = -41;
constexpr int ErrZeroDeleteOld = -40;
constexpr int ErrZeroRenameTemp = -39;
constexpr int ErrZeroTempOpen = -38;
constexpr int ErrChosenFileMissing = -37;
constexpr int ErrNoGamesToPrint = -36;
constexpr int ErrPrintReports = -35;
constexpr int ErrNoReportsChosen = -34;
constexpr int ErrPrintSchedule = -33;
constexpr int ErrStructureMissing = -32;
constexpr int ErrLibraryLoad = -31;
constexpr int ErrStructureLoad = -30;
constexpr int ErrStructureVersion = -29;
constexpr int ErrNamesMissing = -28;
constexpr int ErrNamesCorrupt = -27;
constexpr int ErrNoScoresToPrint = -26;
constexpr int ErrNoSpreadsToPrint = -25;
constexpr int ErrTwoDifferentTeams = -24;
constexpr int ErrScoreRange = -23;
constexpr int ErrArchiveWrite = -22;
constexpr int ErrMainDataWrite = -21;
constexpr int ErrScheduleCorrupt = -20;
constexpr int ErrScheduleMismatch = -19;  // main data and schedule versions differ
constexpr int ErrDataFileVersion = -18;
constexpr int ErrArchiveRead = -17;
constexpr int ErrArchiveOpen = -16;
constexpr int ErrLayoutLoad = -15;
constexpr int ErrLayoutSave = -14;
constexpr int ErrPrefsRead = -13;
constexpr int ErrMainDataInvalid = -11;
constexpr int ErrLayoutNoViews = -10;  // a layout saved with no view open
constexpr int ErrMainDataOpen = -9;
constexpr int ErrMainDataRead = -8;
constexpr int ErrArchiveInvalid = -7;
constexpr int ErrScheduleOpen = -6;
constexpr int ErrScheduleRead = -5;
constexpr int ErrScheduleVersion = -4;
constexpr int ErrNamesRead = -3;
constexpr int ErrNamesVersion = -2;
constexpr int ErrWebSite = -1;
constexpr int ErrClipboard = 4;
constexpr int ErrShowRankings = 5;
constexpr int ErrOpenView = 6;
constexpr int ErrOpenOptions = 7;
constexpr int ErrPrintDialog = 11;
constexpr int ErrStringList = 12;
constexpr int ErrZeroDialog = 13;
constexpr int ErrResourceSuffix = 14;  // ". Memory or resources may be low."

// Question codes, one per row of the question tables (messages.cpp). AskYesNo
// asks the first group, AskYesNoCancel the second; the caption follows from
// the code (Weekly Tasks, File Save As above 200, Revert above 400).
constexpr int QuestionPrint = 1;                       // print the reports?
constexpr int QuestionAdditional = 2;                  // next week's spreads forecast; forecast non-scheduled games?
constexpr int QuestionSaveForecasts = 3;               // the spreads are forecast; save?
constexpr int QuestionSaveUpdated = 4;                 // rankings updated and spreads forecast; save?
constexpr int QuestionSaveRankings = 5;                // rankings updated; save?
constexpr int QuestionDiscardAllForecasts = 6;         // the forecast choice's Cancel, all its forecasts made
constexpr int QuestionDiscardAdditionalForecasts = 7;  // the forecast choice's Cancel, additional forecasts made
constexpr int QuestionDiscardPlayoffScores = 8;        // playoff scores entered: all will be discarded
constexpr int QuestionDiscardScores = 9;               // the week's scores entered: all will be discarded
constexpr int QuestionNoTeamsChosen = 10;              // the forecast choice's Cancel, nothing forecast
constexpr int QuestionNoScoresEntered = 11;            // no playoff score entered for this week
constexpr int QuestionNoFinalScore = 12;               // no score entered for the final
constexpr int QuestionDiscardFinalScore = 13;          // the final's score will be discarded
constexpr int QuestionOverwriteMainData = 201;         // about to overwrite MAIN-DTA.GRX; save?
constexpr int QuestionRevert = 501;                    // read the help on Revert first; continue?

constexpr int QuestionUnsavedForecasts = 101;  // forecast, not saved; save now?
constexpr int QuestionUnsavedRankings = 102;   // rankings updated, not saved; save now?
constexpr int QuestionUnsavedUpdate = 103;     // rankings updated and spreads forecast, not saved; save now?
constexpr int QuestionReplaceMainData = 201;   // replacing main data can corrupt the files; read its help first?

// What the user interface must offer the engine.
class tMessages {
public:
    virtual ~tMessages() = default;
    // Shows the error dialog: caption, "Error: N" line, composed message; help
    // is offered unless helpEnabled is false. Returns when it is closed.
    virtual void ShowError(int number, const std::string& message, bool helpEnabled) = 0;
    // Shows a question box; returns IdYes/IdNo (withCancel false) or
    // IdYes/IdNo/IdCancel (withCancel true).
    virtual int ShowQuestion(const std::string& caption, const std::string& message, bool withCancel) = 0;
    // A plain message box without number (the preferences-write failure).
    virtual void ShowPlain(const std::string& caption, const std::string& message) = 0;
    // An information box with an OK button.
    virtual void ShowInformation(const std::string& caption, const std::string& message) = 0;
    // The exclamation beep.
    virtual void Beep() = 0;
};

// Installs the interface the free functions below use; null restores the
// silent default (errors dropped, questions answered No / Cancel).
void SetMessages(tMessages* messages);
tMessages& Messages();

// The text of an error number; empty for numbers that are not used.
std::string ErrorText(int number);
// Detail + ": " + text (text alone when detail is empty); positive numbers gain
// the text of ErrResourceSuffix. A detail longer than MaxErrorDetail is cut
// (CutText), so no message outgrows a dialog.
std::string ComposeErrorMessage(int number, const std::string& detail);

// Longest detail an error message carries, and longest value a detail quotes.
constexpr std::size_t MaxErrorDetail = 400;
constexpr std::size_t MaxQuotedValue = 40;
// text itself when it has at most limit characters; otherwise its first limit
// characters (never half a UTF-8 character), "..." and " (N characters)".
std::string CutText(std::string_view text, std::size_t limit);
// A value from a file for an error's detail: in double quotes, cut to
// MaxQuotedValue characters.
std::string QuotedValue(std::string_view value);
// The caption of the error dialog: " GRX Prognova: Warning!".
std::string ErrorCaption();
// Help is offered for every number but the two that say help is missing.
bool ErrorHelpEnabled(int number);

// Question message (statement + ending) and caption of a code; empty message
// for an unknown code.
std::string QuestionMessage(int code, bool withCancel);
std::string QuestionCaption(int code, bool withCancel);

// A failure of a file (opening, reading, parsing, writing) with the error
// number it is reported by and its own text.
struct tFileError {
    int Number = 0;      // 0 when nothing failed
    std::string Detail;  // the failure's own text; may be empty
    explicit operator bool() const { return Number != 0; }
};

// Beeps and shows the error dialog.
void SayError(int number, const std::string& detail = std::string());
void SayError(const tFileError& error);
bool AskYesNo(int code);
int AskYesNoCancel(int code);

}  // namespace prognova
