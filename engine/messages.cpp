/*
 * Turns error numbers and question codes into texts and captions and hands them to the installed
 * tMessages object. SetMessages installs that object; until one is installed, or after null is
 * installed, Messages() returns a silent one that shows nothing and answers No or Cancel. SayError
 * builds a message from an optional detail, the number's text and, for positive numbers, a shared
 * suffix. AskYesNo and AskYesNoCancel build a question from the statement and ending named by the
 * code's table entry, take a caption from the code's range, and reduce the answer to the buttons
 * offered.
 */
#include "messages.h"

#include <array>
#include <charconv>
#include <utility>

namespace prognova {

namespace {

// Answers nothing and shows nothing: questions get No / Cancel.
class tSilentMessages final : public tMessages {
public:
    void ShowError(int, const std::string&, bool) override {}
    int ShowQuestion(const std::string&, const std::string&, bool withCancel) override
    {
        return withCancel ? IdCancel : IdNo;
    }
    void ShowPlain(const std::string&, const std::string&) override {}
    void ShowInformation(const std::string&, const std::string&) override {}
    void Beep() override {}
};

// Returned by Messages() whenever no object is installed, so callers never test for one.
tSilentMessages SilentMessages;
// Not owned: SetMessages only stores the pointer, so the installed object must outlive its use.
tMessages* CurrentMessages = nullptr;

// ErrorText scans the list in order and takes the first entry with the number.
struct tErrorText {
    int number;
    const char* text;
};

// Several texts end with a blank that belongs to them.
constexpr tErrorText ErrorTexts[] = {
    {ErrDataFolderLock, "The data folder cannot be locked against a second copy of GRX Prognova; this copy ends now."},
    {ErrDataFolderInUse,
     "Another copy of GRX Prognova is running on this data folder. Close it first; this copy ends now."},
    {ErrHelpNotInstalled, "HTML Help is not installed on this computer."},
    {ErrHelpFileMissing, "The help file cannot be found"},
    {ErrTeamCountDiffers,
     "contains data for more/fewer teams than are currently in the GRX. Prognova will no longer work correctly!"},
    {ErrReplaceWithMainData,
     "You cannot replace main-dta.grx with the contents of main-dta.grx; choose an archive file."},
    {ErrInvalidPageNumber, "Invalid page number."},
    {ErrPreviewSchedule, "Error previewing schedule."},
    {ErrInvalidZoom, "Invalid zoom size."},
    {ErrRevert, "Error reading the reversion file or writing the main data file."},
    {ErrRevertFileMissing, "Cannot find the reversion file."},
    {ErrRevertFileOpen, "Cannot open the reversion file."},
    {ErrRevertFileInvalid, "The reversion file is invalid."},
    {ErrZeroReadWrite, "Read/write error zeroing the main data file."},
    {ErrZeroRenameMain, "Error renaming the main data file."},
    {ErrZeroDeleteOld, "Error deleting the old main data file."},
    {ErrZeroRenameTemp, "Error renaming the temporary file."},
    {ErrZeroTempOpen, "Cannot open the temporary file."},
    {ErrChosenFileMissing, "The file you have chosen does not exist."},
    {ErrNoGamesToPrint, "There are no games to print/preview."},
    {ErrPrintReports, "Error printing the reports(s)."},
    {ErrNoReportsChosen, "You haven't chosen any reports to print."},
    {ErrPrintSchedule, "Error printing the schedule."},
    {ErrStructureMissing, "Cannot find the league structure file. "},
    {ErrLibraryLoad, "Error loading Pigskan.DLL. "},
    {ErrStructureLoad, "Error loading the league structure. "},
    {ErrStructureVersion, "The league structure file is the wrong version. "},
    {ErrNamesMissing, "Cannot find the names file."},
    {ErrNamesCorrupt, "The names file is corrupt."},
    {ErrNoScoresToPrint, "There are no scores to print/preview."},
    {ErrNoSpreadsToPrint, "There are no spreads to print/preview."},
    {ErrTwoDifferentTeams, "You must choose TWO DIFFERENT teams."},
    {ErrScoreRange, "You must enter a score between 0 and 98."},
    {ErrArchiveWrite, "Error writing the archive data file."},
    {ErrMainDataWrite, "Error writing the main data file."},
    {ErrScheduleCorrupt, "The schedule file is corrupt."},
    {ErrScheduleMismatch, "The versions of main-dta.grx and schedule.grx do not match."},
    {ErrDataFileVersion, "The file is not a Prognova data file or the wrong version."},
    {ErrArchiveRead, "Error reading the archive file."},
    {ErrArchiveOpen, "Cannot open the archive file."},
    {ErrLayoutLoad, "Error loading the windows layout."},
    {ErrLayoutSave, "Error saving the windows layout."},
    {ErrPrefsRead, "Error reading the preferences."},
    {ErrMainDataInvalid, "The file MAIN-DTA.GRX is not a valid main data file."},
    {ErrLayoutNoViews, "Cannot restore the windows layout; none were open when layout was saved."},
    {ErrMainDataOpen, "Cannot open the main data file."},
    {ErrMainDataRead, "Error reading the main data file."},
    {ErrArchiveInvalid, "The file is not a valid Prognova archive data file."},
    {ErrScheduleOpen, "Cannot open the schedule file. "},
    {ErrScheduleRead, "Error reading the schedule file."},
    {ErrScheduleVersion, "The schedule file is the wrong version."},
    {ErrNamesRead, "Error reading the names file."},
    {ErrNamesVersion, "The names file is wrong version."},
    {ErrWebSite, "Unable to connect to Quarry Software Web Site"},
    {ErrClipboard, "Unable to copy the data to the clipboard"},
    {ErrShowRankings, "Unable to display the current rankings"},
    {ErrOpenView, "Error opening the display window"},
    {ErrOpenOptions, "Error opening the options/preferences window"},
    {ErrPrintDialog, "Error displaying the print dialog; unable to print"},
    {ErrStringList, "Error creating a string list"},
    {ErrZeroDialog, "Error creating the zero-main-data dialog"},
    {ErrResourceSuffix, ". Memory or resources may be low."},  // suffix of every positive number
};

// Statements by index; 2 is empty, unlisted indices are empty as well.
const char* Statement(int index)
{
    switch (index) {
        case 1:
            return "Next week's spreads have been forecast.";
        case 3:
            return "The spreads have been forecast.";
        case 4:
            return "The rankings have been updated and the spreads forecast.";
        case 5:
            return "The rankings have been updated.";
        case 6:
            return "ALL of the scores will be discarded if you cancel now!";
        case 7:
            return "ALL the forecasts will be discarded if you cancel now!";
        case 8:
            return "The additional non-scheduled forecasts will be discarded if you cancel now.";
        case 9:
            return "You haven't chosen any teams for next week's games!";
        case 10:
            return "You haven't entered any scores for this week's games!";
        case 11:
            return "You haven't entered a Super Bowl score!";
        case 12:
            return "The Super Bowl score will be discarded if you cancel now!";
        case 13:
            return "Normally, Prognova saves the rankings, scores and spreads to the appropriate files. "
                   "Using \"File | Replace main data file\" can corrupt your data files!";
        case 14:
            return "You are about to overwrite the file MAIN-DTA.GRX!";
        case 20:
            return "WARNING!  Use the Revert function only if you have read the on-line help topics "
                   "\"File | Revert\" and \"Mistakes.\"";
        default:
            return "";
    }
}

// Each ending starts with two blanks so it reads as a second sentence right after a statement;
// unlisted indices give the empty string.
const char* Ending(int index)
{
    switch (index) {
        case 1:
            return "  Do you want to forecast some non-scheduled games?";
        case 2:
            return "  Print the reports?";
        case 3:
            return "  Save the data to disk?";
        case 4:
            return "  Cancel?";
        case 5:
            return "  But the data hasn't been saved to disk.  Save it now?";
        case 6:
            return "  Would you like to read the help file section on \"Replace main data file\" now?";
        case 10:
            return "  Continue?";
        default:
            return "";
    }
}

// A question code with the statement and ending indices its message is built from.
struct tQuestion {
    int code;
    int statement;
    int ending;
};

// Yes/No questions. QuestionSaveForecasts gives statement 3 plus ending 3: "The spreads have been
// forecast.  Save the data to disk?"; QuestionPrint uses the empty statement 2, so its message is
// the ending alone, leading blanks included.
constexpr std::array<tQuestion, 15> YesNoQuestions = {{
    {QuestionPrint, 2, 2},
    {QuestionAdditional, 1, 1},
    {QuestionSaveForecasts, 3, 3},
    {QuestionSaveUpdated, 4, 3},
    {QuestionSaveRankings, 5, 3},
    {QuestionDiscardAllForecasts, 7, 4},
    {QuestionDiscardAdditionalForecasts, 8, 4},
    {QuestionDiscardPlayoffScores, 6, 4},
    {QuestionDiscardScores, 6, 4},
    {QuestionNoTeamsChosen, 9, 4},
    {QuestionNoScoresEntered, 10, 4},
    {QuestionNoFinalScore, 11, 4},
    {QuestionDiscardFinalScore, 12, 4},
    {QuestionOverwriteMainData, 14, 3},
    {QuestionRevert, 20, 10},
}};

// A code is looked up only in the table matching withCancel, so a code listed in the other table
// yields an empty message.
constexpr std::array<tQuestion, 4> YesNoCancelQuestions = {{
    {QuestionUnsavedForecasts, 3, 5},
    {QuestionUnsavedRankings, 5, 5},
    {QuestionUnsavedUpdate, 4, 5},
    {QuestionReplaceMainData, 13, 6},
}};

// Each caption starts with a blank, as ErrorCaption's does.
const char* const WeeklyTasksCaption = " GRX Prognova: Weekly Tasks";
const char* const FileSaveAsCaption = " GRX Prognova: File Save As";
const char* const RevertCaption = " GRX Prognova: Revert";

}  // namespace

void SetMessages(tMessages* messages)
{
    // Passing nullptr sends every later call back to the silent object.
    CurrentMessages = messages;
}

tMessages& Messages()
{
    return CurrentMessages ? *CurrentMessages : SilentMessages;
}

std::string ErrorText(int number)
{
    // An unlisted number gives an empty string.
    for (const tErrorText& entry : ErrorTexts) {
        if (entry.number == number)
            return entry.text;
    }
    return std::string();
}

namespace {

// The start of a text cut to at most limit bytes, never inside a UTF-8 character.
std::string_view CutStart(std::string_view text, std::size_t limit)
{
    std::size_t cut = limit;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) so the cut falls before a character's
    // first byte; reading text[cut] needs limit < text.size(), which both callers check first.
    // Example: limit 5 on "abcd" followed by C3 A9 finds A9 at 5 and returns "abcd".
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut);
}

std::string CharacterCount(std::size_t count)
{
    // Room for any size_t in decimal; to_chars writes no terminator, so the string is built from
    // the range it reports.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, count);
    return " (" + std::string(digits, result.ptr) + " characters)";
}

}  // namespace

std::string CutText(std::string_view text, std::size_t limit)
{
    // Past the limit the result is the cut start, "..." and the full size, so it is longer than
    // limit: 25 ASCII bytes with limit 10 become the first 10 bytes, "..." and " (25 characters)".
    if (text.size() <= limit)
        return std::string(text);
    return std::string(CutStart(text, limit)) + "..." + CharacterCount(text.size());
}

std::string QuotedValue(std::string_view value)
{
    // When cut, the "..." goes inside the quotes and the size follows after them.
    if (value.size() <= MaxQuotedValue)
        return "\"" + std::string(value) + "\"";
    return "\"" + std::string(CutStart(value, MaxQuotedValue)) + "...\"" + CharacterCount(value.size());
}

std::string ComposeErrorMessage(int number, const std::string& detail)
{
    // With a detail the message is the cut detail, ": " and the number's text; an unlisted number
    // leaves just the detail and the colon.
    std::string message =
        detail.empty() ? ErrorText(number) : CutText(detail, MaxErrorDetail) + ": " + ErrorText(number);
    // Positive numbers get ". Memory or resources may be low." appended; zero and negative ones do
    // not.
    if (number > 0)
        message += ErrorText(ErrResourceSuffix);
    return message;
}

std::string ErrorCaption()
{
    return " GRX Prognova: Warning!";
}

bool ErrorHelpEnabled(int number)
{
    // Only the two errors whose texts report help as missing are shown with help turned off.
    return number != ErrHelpFileMissing && number != ErrHelpNotInstalled;
}

std::string QuestionMessage(int code, bool withCancel)
{
    // Linear search of one table; an unknown code yields an empty message.
    const auto find = [code](const auto& table) -> std::string {
        for (const tQuestion& q : table) {
            if (q.code == code)
                return std::string(Statement(q.statement)) + Ending(q.ending);
        }
        return std::string();
    };
    return withCancel ? find(YesNoCancelQuestions) : find(YesNoQuestions);
}

std::string QuestionCaption(int code, bool withCancel)
{
    // Above 400 gives Revert, but only without Cancel; otherwise above 200 gives File Save As,
    // else Weekly Tasks. So code 450 with Cancel gets File Save As.
    if (withCancel)
        return code > 200 ? FileSaveAsCaption : WeeklyTasksCaption;
    if (code > 400)
        return RevertCaption;
    return code > 200 ? FileSaveAsCaption : WeeklyTasksCaption;
}

void SayError(int number, const std::string& detail)
{
    tMessages& messages = Messages();
    // The beep comes before the message is shown.
    messages.Beep();
    messages.ShowError(number, ComposeErrorMessage(number, detail), ErrorHelpEnabled(number));
}

void SayError(const tFileError& error)
{
    SayError(error.Number, error.Detail);
}

bool AskYesNo(int code)
{
    // Only IdYes counts; the silent object's IdNo and any other answer give false.
    return Messages().ShowQuestion(QuestionCaption(code, false), QuestionMessage(code, false), false) == IdYes;
}

int AskYesNoCancel(int code)
{
    const int answer = Messages().ShowQuestion(QuestionCaption(code, true), QuestionMessage(code, true), true);
    // Anything but the three buttons counts as Cancel, the safe answer.
    if (answer == IdYes || answer == IdNo)
        return answer;
    return IdCancel;
}

}  // namespace prognova
