/*
 * Tests the message layer: ComposeErrorMessage joins a detail text with the text for an error
 * number, SayError beeps and reports an error, and AskYesNo and AskYesNoCancel take their message,
 * caption and answer from a question code. A tRecordedMessages or tMessageRecorder in scope
 * captures errors, beeps and questions instead of showing them, and hands out answers queued with
 * QueueAnswer, giving No or Cancel once the queue is empty. Recorders nest: when an inner one's
 * scope ends, the outer one records again, and with none in scope, questions answer No or Cancel
 * and errors are dropped.
 */
#include "messages.h"
#include "messagerecorder.h"

#include <gtest/gtest.h>

using namespace prognova;

TEST(Messages, ComposeJoinsDetailAndTextAndSuffixesResourceFailures)
{
    // A nonempty detail comes first, then ": ", then the number's text, as in the -20 case here.
    EXPECT_EQ(ComposeErrorMessage(-20, "\"/opt/prognova/GRXSchedule.qzs\""),
              "\"/opt/prognova/GRXSchedule.qzs\": The schedule file is corrupt.");
    // An empty detail gives the number's text alone; for number 5 that text ends with the sentence
    // about memory or resources.
    EXPECT_EQ(ComposeErrorMessage(5, ""), "Unable to display the current rankings. Memory or resources may be low.");
    // The detail's own blanks are kept as they stand, on both sides of the quoted path.
    EXPECT_EQ(ComposeErrorMessage(-32, " \"/x/GRXStructure.txt\" "),
              " \"/x/GRXStructure.txt\" : Cannot find the league structure file. ");
    EXPECT_EQ(ComposeErrorMessage(-9, ""), "Cannot open the main data file.");
    // Numbers with no text, here -12 and 0, give an empty string.
    EXPECT_EQ(ErrorText(-12), "");
    EXPECT_EQ(ErrorText(0), "");
    // The trailing blank belongs to the text itself.
    EXPECT_EQ(ErrorText(-31), "Error loading Pigskan.DLL. ");
    EXPECT_EQ(ComposeErrorMessage(-54, "\"/home/u/.local/share/Quarry/Prognova/\""),
              "\"/home/u/.local/share/Quarry/Prognova/\": Another copy of GRX Prognova is running on this data "
              "folder. Close it first; this copy ends now.");
}

TEST(Messages, SayErrorBeepsThenShowsNumberMessageAndHelpState)
{
    tRecordedMessages rec;
    // Six calls with no detail and one with a detail: each call adds one beep and one recorded
    // error, 7 of each.
    for (int number : {-53, -52, -51, -1, 4, 13}) {
        SayError(number);
    }
    SayError(-20, "\"a b\"");
    ASSERT_EQ(rec.errors.size(), 7u);
    EXPECT_EQ(rec.beeps, 7);
    // Only -53 and -52 are shown with help disabled; -51 and every later number shown here have
    // help enabled.
    EXPECT_FALSE(rec.errors[0].helpEnabled);
    EXPECT_FALSE(rec.errors[1].helpEnabled);
    for (size_t i = 2; i < rec.errors.size(); ++i)
        EXPECT_TRUE(rec.errors[i].helpEnabled) << rec.errors[i].number;
    EXPECT_EQ(rec.errors[6].number, -20);
    EXPECT_EQ(rec.errors[6].message, "\"a b\": The schedule file is corrupt.");
    // The caption starts with a blank.
    EXPECT_EQ(ErrorCaption(), " GRX Prognova: Warning!");
}

TEST(Messages, QuestionsTakeStatementEndingAndCaptionFromTheirCode)
{
    tRecordedMessages rec;
    // Queued answers are used in order: Yes goes to code 1, No to code 501.
    rec.QueueAnswer(IdYes);
    rec.QueueAnswer(IdNo);
    EXPECT_TRUE(AskYesNo(1));
    EXPECT_FALSE(AskYesNo(501));
    // Both calls find the queue empty, so AskYesNo gives false and AskYesNoCancel gives IdCancel.
    EXPECT_FALSE(AskYesNo(201));               // queue empty: No
    EXPECT_EQ(AskYesNoCancel(201), IdCancel);  // queue empty: Cancel
    rec.QueueAnswer(IdNo);
    EXPECT_EQ(AskYesNoCancel(103), IdNo);

    // Every question is recorded, also those answered from an empty queue, so there are five
    // entries.
    ASSERT_EQ(rec.questions.size(), 5u);
    EXPECT_EQ(rec.questions[0].message, "  Print the reports?");
    EXPECT_EQ(rec.questions[0].caption, " GRX Prognova: Weekly Tasks");
    EXPECT_EQ(rec.questions[1].caption, " GRX Prognova: Revert");
    EXPECT_EQ(rec.questions[1].message,
              "WARNING!  Use the Revert function only if you have read the on-line help topics "
              "\"File | Revert\" and \"Mistakes.\"  Continue?");
    // Code 201 has one caption but a different message with and without Cancel: entries 2 and 3
    // are both code 201.
    EXPECT_EQ(rec.questions[2].caption, " GRX Prognova: File Save As");
    EXPECT_EQ(rec.questions[2].message, "You are about to overwrite the file MAIN-DTA.GRX!  Save the data to disk?");
    EXPECT_EQ(rec.questions[3].caption, " GRX Prognova: File Save As");
    // withCancel is set only by AskYesNoCancel.
    EXPECT_TRUE(rec.questions[3].withCancel);
    EXPECT_EQ(rec.questions[3].message,
              "Normally, Prognova saves the rankings, scores and spreads to the appropriate files. "
              "Using \"File | Replace main data file\" can corrupt your data files!"
              "  Would you like to read the help file section on \"Replace main data file\" now?");
    // Code 103 with Cancel shares the Weekly Tasks caption with codes 1 to 13.
    EXPECT_EQ(rec.questions[4].message,
              "The rankings have been updated and the spreads forecast.  But the data hasn't been saved to disk.  Save "
              "it now?");
    EXPECT_EQ(rec.questions[4].caption, " GRX Prognova: Weekly Tasks");
}

TEST(Messages, QuestionTablesMatchEveryCode)
{
    struct Row {
        int code;
        const char* message;
    };
    // Codes 2 to 13 are asked without Cancel and all take the Weekly Tasks caption; 8 and 9 share
    // one text.
    const Row yesNo[] = {
        {2, "Next week's spreads have been forecast.  Do you want to forecast some non-scheduled games?"},
        {3, "The spreads have been forecast.  Save the data to disk?"},
        {4, "The rankings have been updated and the spreads forecast.  Save the data to disk?"},
        {5, "The rankings have been updated.  Save the data to disk?"},
        {6, "ALL the forecasts will be discarded if you cancel now!  Cancel?"},
        {7, "The additional non-scheduled forecasts will be discarded if you cancel now.  Cancel?"},
        {8, "ALL of the scores will be discarded if you cancel now!  Cancel?"},
        {9, "ALL of the scores will be discarded if you cancel now!  Cancel?"},
        {10, "You haven't chosen any teams for next week's games!  Cancel?"},
        {11, "You haven't entered any scores for this week's games!  Cancel?"},
        {12, "You haven't entered a Super Bowl score!  Cancel?"},
        {13, "The Super Bowl score will be discarded if you cancel now!  Cancel?"},
    };
    for (const Row& row : yesNo) {
        EXPECT_EQ(QuestionMessage(row.code, false), row.message) << row.code;
        EXPECT_EQ(QuestionCaption(row.code, false), " GRX Prognova: Weekly Tasks") << row.code;
    }
    // Codes 101 and 102 are looked up with the Cancel flag set.
    EXPECT_EQ(QuestionMessage(101, true),
              "The spreads have been forecast.  But the data hasn't been saved to disk.  Save it now?");
    EXPECT_EQ(QuestionMessage(102, true),
              "The rankings have been updated.  But the data hasn't been saved to disk.  Save it now?");
    // A code with no table entry, or a known code asked with the other Cancel flag, gives an empty
    // message; code 1 has text only without Cancel.
    EXPECT_EQ(QuestionMessage(99, false), "");
    EXPECT_EQ(QuestionMessage(1, true), "");
}

TEST(Messages, SilentDefaultAnswersNoAndCancelAndGuardRestores)
{
    {
        tMessageRecorder outer;
        // The guard makes outer the recorder that receives messages while it is in scope.
        tMessageRecorderGuard outerGuard(outer);
        {
            // The inner recorder takes the messages while it exists, so outer does not see -5.
            tRecordedMessages inner;
            SayError(-5);
            EXPECT_EQ(inner.errors.size(), 1u);
        }
        // Once inner's scope has ended, outer receives the error again.
        SayError(-4);
        EXPECT_EQ(outer.ErrorNumbers(), std::vector<int>{-4});
    }
    // No recorder is in scope here, so the defaults apply: No, Cancel, and the error is dropped.
    EXPECT_FALSE(AskYesNo(3));
    EXPECT_EQ(AskYesNoCancel(101), IdCancel);
    SayError(-8);  // dropped
}
