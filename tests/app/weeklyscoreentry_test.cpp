/*
 * Tests the score-entry rules and the score dialog built on them: parsing a score, where grid
 * moves land, entering games in schedule order, and applying a finished week to the rankings.
 * tScoreEntry holds the typed rows of one week record and, on Apply, writes parsed scores into the
 * record and runs the rankings engine. The ScoreDialog fixture drives the same rules through Qt by
 * typing into the two combo boxes, pressing Return and clicking Done. Open must run before Enter
 * or Cell, because it is what finds the child widgets. Errors and questions are read back from
 * messages_, and answers to questions are queued there.
 */
#include "tasks/scoreentry.h"
#include "tasks/scoreentrydlg.h"
#include "tasks/scoreentrygrid.h"

#include "drawncell.h"
#include "messagerecorder.h"
#include "ratings.h"
#include "weekly_fixture.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstring>
#include <vector>

namespace prognova {
namespace {

using testing::SmallRankings;

// Only plain decimal digits count, and leading zeros are allowed ("0098" gives 98). Anything at 99
// or above is refused, and so are any sign, space, hex prefix, exponent, trailing point or empty
// text. The twenty-digit case checks that an overflowing number is refused rather than wrapped.
TEST(ScoreEntryRules, ScoresAreWholeNumbersFromZeroToNinetyEight)
{
    struct Case {
        const char* text;
        // An empty optional marks text that must be refused.
        std::optional<std::int32_t> value;
    };
    const Case cases[] = {
        {"0", 0},     {"98", 98},  {"07", 7},  {"21", 21},
        {"0098", 98}, {"99", {}},  {"-1", {}}, {"", {}},
        {"+5", {}},   {"0x1", {}}, {"7 ", {}}, {" 7", {}},
        {"7a", {}},   {"1e1", {}}, {"4.", {}}, {"99999999999999999999", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseScore(c.text), c.value) << '"' << c.text << '"';

    // The grid's key filter lets digits through, and also backspace and carriage return so a cell
    // can still be edited and committed; U+0663, a non-ASCII digit, is refused like any other
    // non-digit.
    for (const char32_t ok : {U'0', U'9', U'\b', U'\r'})
        EXPECT_TRUE(ScoreGridAccepts(ok));
    for (const char32_t bad : {U'-', U'+', U'a', U' ', U'x', U'.', U'\u0663'})
        EXPECT_FALSE(ScoreGridAccepts(bad));
}

// Columns 0 and 2 hold team names and columns 1 and 3 hold scores. A move onto a name column is
// turned into a score cell: from column 1 it lands in the column after the name. From column 3, a
// move to its own row's second name goes back to column 1, so Left still moves left. A move onto a
// score column passes unchanged.
TEST(ScoreEntryRules, MovesToANameColumnLandOnAScoreCell)
{
    struct Case {
        tScoreCell from;
        int toRow;
        int toColumn;
        tScoreCell to;
    };
    const Case cases[] = {
        {{0, 1}, 2, 0, {2, 1}},  // column 1 to a first name: that row's first score
        {{0, 1}, 2, 2, {2, 3}},  // column 1 to a second name: that row's second score
        {{1, 3}, 4, 0, {4, 1}},  // column 3 to a first name
        {{1, 3}, 1, 2, {1, 1}},  // column 3 to its own row's second name: back to column 1
        {{1, 3}, 3, 2, {3, 3}},  // column 3 to another row's second name
        {{1, 1}, 0, 3, {0, 3}},  // score to score: as asked
        {{2, 3}, 2, 1, {2, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScoreGridMove(c.from, c.toRow, c.toColumn), c.to)
            << c.from.Row << "," << c.from.Column << " -> " << c.toRow << "," << c.toColumn;
    }
}

// Week record of three games of the small league: 1 at 2, 3 at 4, 5 at 6.
tQuickRec ThreeGames()
{
    // Slot 0 holds the filler 99 and slots 1–6 form three pairs; a score of 99 in every slot means
    // no score is entered yet.
    tQuickRec q;
    q.ScoreTeams = {99, 1, 2, 3, 4, 5, 6};
    q.Scores.assign(7, 99);
    q.NumScored = 3;
    return q;
}

// EnterGame checks the first box, then the second, and names the first bad one; a refused game
// leaves NextPair at 1. NextPair counts team slots, so after game one it is 3, the first slot of
// the next pair. After the third game it returns AllEntered, and from then on NotEntering, with
// NextTeam giving NoEntry.
TEST(ScoreEntryRules, GamesAreEnteredInScheduleOrderAndBadBoxesChangeNothing)
{
    const tQuickRec q = ThreeGames();
    tScoreEntry entry(q);
    ASSERT_EQ(entry.Games(), 3);
    EXPECT_TRUE(entry.Entering());
    EXPECT_FALSE(entry.ScoresEntered());
    EXPECT_EQ(entry.NextTeam(1), 1);
    EXPECT_EQ(entry.NextTeam(2), 2);

    EXPECT_EQ(entry.EnterGame("99", "3"), tScoreEntry::tEnter::BadFirst);
    EXPECT_EQ(entry.EnterGame("3", ""), tScoreEntry::tEnter::BadSecond);
    EXPECT_FALSE(entry.ScoresEntered());
    EXPECT_EQ(entry.NextPair(), 1);

    EXPECT_EQ(entry.EnterGame("07", "21"), tScoreEntry::tEnter::Entered);
    EXPECT_TRUE(entry.ScoresEntered());
    EXPECT_EQ(entry.NextPair(), 3);
    EXPECT_EQ(entry.NextTeam(1), 3);
    EXPECT_EQ(entry.EnterGame("0", "98"), tScoreEntry::tEnter::Entered);
    EXPECT_EQ(entry.EnterGame("14", "14"), tScoreEntry::tEnter::AllEntered);
    EXPECT_FALSE(entry.Entering());
    EXPECT_EQ(entry.EnterGame("1", "1"), tScoreEntry::tEnter::NotEntering);
    EXPECT_EQ(entry.NextTeam(1), NoEntry);

    // Kept as typed.
    EXPECT_EQ(entry.Rows()[0].Score1, "07");
    // Rows keep the team numbers from the record: row 2 is the pair in slots 5 and 6.
    EXPECT_EQ(entry.Rows()[2].Team2, 6);
    // Every cell parses, so there is no bad cell to point at.
    EXPECT_FALSE(entry.FirstBadCell());
}

// Apply parses every cell before anything is written. At the first bad cell it stops with BadCell,
// leaving the scores and flags untouched. Once all cells parse, the rows go into Scores aligned
// with ScoreTeams: 07/21, 0/35, 17/14 give {99, 7, 21, 0, 35, 17, 14}.
TEST(ScoreEntryRules, DoneStoresEveryRowAndUpdatesAsTheEngineDoes)
{
    tQuickRec q = ThreeGames();
    tScoreEntry entry(q);
    entry.EnterGame("07", "21");
    entry.EnterGame("0", "98");
    entry.EnterGame("14", "14");

    // A corrected cell, then a bad one: Done refuses at the first bad cell.
    entry.SetCellText(1, ScoreColumn2, "35");
    // "1x" fails ParseScore, so this cell is the first bad one.
    entry.SetCellText(2, ScoreColumn1, "1x");
    tRankings rankings = SmallRankings();
    tSaveFlags flags;
    EXPECT_EQ(entry.Apply(rankings, q, flags), tScoreEntry::tApply::BadCell);
    EXPECT_EQ(entry.FirstBadCell(), (tScoreCell{2, ScoreColumn1}));
    EXPECT_EQ(q.Scores, std::vector<std::int32_t>(7, 99));
    EXPECT_FALSE(flags.RankingsUpdated);

    entry.SetCellText(2, ScoreColumn1, "17");
    ASSERT_EQ(entry.Apply(rankings, q, flags), tScoreEntry::tApply::Applied);
    EXPECT_EQ(q.Scores, (std::vector<std::int32_t>{99, 7, 21, 0, 35, 17, 14}));
    EXPECT_TRUE(flags.RankingsUpdated);

    // The same week applied straight through the engine gives the same bits.
    tRankings direct = SmallRankings();
    tSaveFlags directFlags;
    ASSERT_TRUE(UpdateRankings(direct, q, directFlags));
    for (int t = 1; t <= 6; ++t) {
        EXPECT_EQ(std::memcmp(&rankings.Teams[t].Total, &direct.Teams[t].Total, sizeof(double)), 0) << t;
        EXPECT_EQ(std::memcmp(&rankings.Teams[t].Off, &direct.Teams[t].Off, sizeof(double)), 0) << t;
        EXPECT_EQ(rankings.Teams[t].PtsFor, direct.Teams[t].PtsFor);
    }
}

// With rankings of five teams, team 6 is unknown and the engine refuses the week. A refused Apply
// must leave the scores at 99, team 1's total unchanged and the flag unset.
TEST(ScoreEntryRules, ARefusedUpdateLeavesTheWeekRecordAndTheRankingsAsTheyWere)
{
    // Team 6 is not in rankings of five teams: the engine refuses the week.
    tQuickRec q = ThreeGames();
    tScoreEntry entry(q);
    entry.EnterGame("1", "2");
    entry.EnterGame("3", "4");
    entry.EnterGame("5", "6");
    tRankings rankings = SmallRankings();
    rankings.NumTeams = 5;
    // Teams keeps index 0 unused, so five teams take six entries.
    rankings.Teams.resize(6);
    const double before = rankings.Teams[1].Total;
    tSaveFlags flags;
    EXPECT_EQ(entry.Apply(rankings, q, flags), tScoreEntry::tApply::Refused);
    EXPECT_EQ(q.Scores, std::vector<std::int32_t>(7, 99));
    EXPECT_EQ(rankings.Teams[1].Total, before);
    EXPECT_FALSE(flags.RankingsUpdated);
}

// The number of games is the smaller of NumScored and the pairs ScoreTeams holds. Nine promised
// over seven slots gives 3, and an empty ScoreTeams gives 0 whatever NumScored says. With zero
// games the entry starts out not entering.
TEST(ScoreEntryRules, AWeekRecordPromisingMoreGamesThanItHoldsIsCutToItsSize)
{
    tQuickRec q = ThreeGames();
    q.NumScored = 9;
    EXPECT_EQ(tScoreEntry(q).Games(), 3);
    q.NumScored = 0;
    tScoreEntry none(q);
    EXPECT_EQ(none.Games(), 0);
    EXPECT_FALSE(none.Entering());
    EXPECT_EQ(none.EnterGame("1", "2"), tScoreEntry::tEnter::NotEntering);
    q.ScoreTeams.clear();
    q.NumScored = 3;
    EXPECT_EQ(tScoreEntry(q).Games(), 0);
}

// DiscardScores resets every slot to 99. ScoredWeek gives the week before the week code: code 2
// scores week 1, and code 100, the first code after eighteen regular weeks, scores week 18.
TEST(ScoreEntryRules, DiscardAndTheWeekInTheCaption)
{
    tQuickRec q = ThreeGames();
    q.Scores = {99, 1, 2, 3, 4, 5, 6};
    DiscardScores(q);
    EXPECT_EQ(q.Scores, std::vector<std::int32_t>(7, 99));
    EXPECT_EQ(ScoredWeek(100, 18), 18);
    EXPECT_EQ(ScoredWeek(2, 18), 1);
    EXPECT_EQ(ScoredWeek(18, 18), 17);
}

// The score dialog on three games of the small league, shown.
class ScoreDialog : public ::testing::Test {
protected:
    // Each test gets a new fixture, so the season with games 1–2, 3–4 and 5–6 starts afresh.
    ScoreDialog() { season_.ScoreGames({{1, 2}, {3, 4}, {5, 6}}); }

    // Open replaces any dialog opened before in the same test. It waits for the window to become
    // active because the key clicks and focus checks below need it. Widgets are found by object
    // name, so a renamed widget comes back null.
    TQGetScoresDlg& Open()
    {
        dialog_ = std::make_unique<TQGetScoresDlg>(season_.state, nullptr);
        dialog_->show();
        dialog_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
        box1_ = dialog_->findChild<QComboBox*>("ScoresCombo1");
        box2_ = dialog_->findChild<QComboBox*>("ScoresCombo2");
        grid_ = dialog_->findChild<tScoreGrid*>("ScoresGrid");
        done_ = dialog_->findChild<QPushButton*>("AllScoresOKBtn");
        return *dialog_;
    }
    // Types both scores and presses Return in box 1.
    void Enter(const char* score1, const char* score2)
    {
        box1_->setEditText(QString::fromLatin1(score1));
        box2_->setEditText(QString::fromLatin1(score2));
        // Return is sent to box 1, because Return in box 1 is what enters the game.
        box1_->setFocus();
        QTest::keyClick(box1_, Qt::Key_Return);
    }
    // Expects an item in every cell the test reads.
    QString Cell(int row, int column) const { return grid_->item(row, column)->text(); }

    testing::tSmallSeason season_;
    tRecordedMessages messages_;
    std::unique_ptr<TQGetScoresDlg> dialog_;
    QComboBox* box1_ = nullptr;
    QComboBox* box2_ = nullptr;
    tScoreGrid* grid_ = nullptr;
    QPushButton* done_ = nullptr;
};

// While games are being entered, the grid and Done stay disabled, and each entered game fills its
// grid row. Name cells are drawn with a leading space. The team label moves on to the next game's
// first team.
TEST_F(ScoreDialog, OneReturnEntersOneGameAndBadBoxesAreRefused)
{
    TQGetScoresDlg& dialog = Open();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" GRX Prognova: Weekly Task: Enter Scores for Week 1"));
    EXPECT_EQ(box1_->currentText(), QStringLiteral("21"));
    EXPECT_EQ(dialog.findChild<QLabel*>("TeamLabel1")->text(), QStringLiteral("New York"));
    EXPECT_EQ(grid_->rowCount(), 3);
    EXPECT_FALSE(grid_->isEnabled());
    EXPECT_FALSE(done_->isEnabled());

    Enter("07", "21");
    EXPECT_EQ(dialog.Entry().NextPair(), 3);
    EXPECT_EQ(Cell(0, 0), QStringLiteral(" New York"));
    EXPECT_EQ(Cell(0, 1), QStringLiteral("07"));
    EXPECT_EQ(Cell(0, 3), QStringLiteral("21"));
    EXPECT_EQ(box1_->currentText(), QStringLiteral("21"));
    EXPECT_EQ(dialog.findChild<QLabel*>("TeamLabel1")->text(), QStringLiteral("Boston"));

    for (const char* bad : {"99", "-1", "", "x"}) {
        Enter("3", bad);
        EXPECT_EQ(dialog.Entry().NextPair(), 3) << bad;
    }
    // Each refused entry reports one error, so four bad second boxes give four reports, focus goes
    // to box 2, and row 1 stays empty.
    EXPECT_EQ(messages_.ErrorNumbers(), (std::vector<int>{-23, -23, -23, -23}));
    EXPECT_TRUE(box2_->hasFocus());
    EXPECT_TRUE(Cell(1, 1).isEmpty());

    Enter("0", "98");
    Enter("14", "14");
    EXPECT_FALSE(dialog.Entry().Entering());
    // After the last game the boxes close, the grid and Done open, and the current cell is row 0's
    // first score.
    EXPECT_FALSE(box1_->isEnabled());
    EXPECT_TRUE(grid_->isEnabled());
    EXPECT_TRUE(done_->isEnabled());
    EXPECT_EQ(grid_->CurrentScoreCell(), (tScoreCell{0, 1}));
}

// DarkestGrey reads the darkest pixel of a cell. While the grid is disabled the entered rows must
// look exactly as they do once it is enabled, and darker than 100, so they are not greyed out.
TEST_F(ScoreDialog, EnteredScoresShowWholeAndAtFullContrastWhileTheGridTakesNoInput)
{
    Open();
    Enter("07", "21");
    Enter("0", "98");
    ASSERT_FALSE(grid_->isEnabled());
    const int entering[] = {testing::DarkestGrey(*grid_, 0, 0), testing::DarkestGrey(*grid_, 0, 3)};
    Enter("14", "14");  // team 6, San Francisco, the longest name
    ASSERT_TRUE(grid_->isEnabled());
    EXPECT_EQ(entering[0], testing::DarkestGrey(*grid_, 0, 0));
    EXPECT_EQ(entering[1], testing::DarkestGrey(*grid_, 0, 3));
    EXPECT_LT(entering[1], 100);

    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_TRUE(testing::DrawnWhole(*grid_, row, column)) << row << "," << column;
    // A column too narrow for its text is told apart.
    grid_->setColumnWidth(2, grid_->fontMetrics().horizontalAdvance(QStringLiteral(" San")));
    // Narrowing column 2 to the width of " San" must make row 2's name fail, which shows
    // DrawnWhole can tell a clipped cell apart.
    EXPECT_FALSE(testing::DrawnWhole(*grid_, 2, 2));
}

// Done must commit the editor still open on row 1's second score before it reads the cells. The
// key filter keeps "a" out, so the cell holds 35, and the record becomes {99, 7, 24, 0, 35, 14,
// 14}.
TEST_F(ScoreDialog, DoneStoresEveryRowTakingAnEditNotYetCommitted)
{
    TQGetScoresDlg& dialog = Open();
    Enter("07", "21");
    Enter("0", "98");
    Enter("14", "14");

    // A corrected cell, and an edit still open when Done is pressed.
    grid_->item(0, 3)->setText(QStringLiteral("24"));
    grid_->SetCurrentScoreCell({1, 3});
    grid_->editItem(grid_->item(1, 3));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("3a5"));  // the letter never reaches the cell
    dialog.AllScoresOKBtnClick();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(season_.state.Quick.Scores, (std::vector<std::int32_t>{99, 7, 24, 0, 35, 14, 14}));
    EXPECT_TRUE(season_.state.Flags.RankingsUpdated);
    EXPECT_TRUE(messages_.errors.empty());
}

TEST_F(ScoreDialog, ABadCellStopsDoneAndCannotBeLeft)
{
    TQGetScoresDlg& dialog = Open();
    Enter("1", "2");
    Enter("3", "4");
    Enter("5", "6");

    // 123 is above 98, so this cell fails when Done is pressed.
    grid_->item(2, 1)->setText(QStringLiteral("123"));
    dialog.AllScoresOKBtnClick();
    EXPECT_EQ(messages_.ErrorNumbers(), std::vector<int>{-23});
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(grid_->CurrentScoreCell(), (tScoreCell{2, 1}));
    EXPECT_EQ(season_.state.Quick.Scores, std::vector<std::int32_t>(7, 99));

    // The bad cell cannot be left, by the keyboard or the mouse.
    grid_->setCurrentCell(0, 3);
    // Leaving a bad cell is refused, and each try is reported: by code, by the Up key and by the
    // mouse, three more errors after Done's one.
    EXPECT_EQ(grid_->CurrentScoreCell(), (tScoreCell{2, 1}));
    QTest::keyClick(grid_, Qt::Key_Up);
    EXPECT_EQ(grid_->CurrentScoreCell(), (tScoreCell{2, 1}));
    const auto click = [this](int row, int column) {
        QTest::mouseClick(grid_->viewport(), Qt::LeftButton, Qt::NoModifier,
                          grid_->visualItemRect(grid_->item(row, column)).center());
    };
    click(0, 3);
    EXPECT_EQ(grid_->CurrentScoreCell(), (tScoreCell{2, 1}));
    EXPECT_EQ(grid_->selectedItems(), QList<QTableWidgetItem*>{grid_->item(2, 1)});
    EXPECT_EQ(messages_.ErrorNumbers(), (std::vector<int>{-23, -23, -23, -23}));

    // A click on a team name lands on a score cell of its row.
    grid_->item(2, 1)->setText(QStringLiteral("12"));
    // Once the cell is valid again, a click on row 0's second name lands on its second score, and
    // Left then goes back to the first score.
    click(0, 2);
    EXPECT_EQ(grid_->CurrentScoreCell(), (tScoreCell{0, 3}));
    EXPECT_EQ(grid_->selectedItems(), QList<QTableWidgetItem*>{grid_->item(0, 3)});
    QTest::keyClick(grid_, Qt::Key_Left);  // to its own row's name: the first score
    EXPECT_EQ(grid_->CurrentScoreCell(), (tScoreCell{0, 1}));
    EXPECT_EQ(grid_->selectedItems(), QList<QTableWidgetItem*>{grid_->item(0, 1)});
}

TEST_F(ScoreDialog, ARefusedUpdateIsReportedAndTheDialogStaysOpen)
{
    // Five teams make the engine refuse team 6. The dialog reports ErrScheduleMismatch and stays
    // open, with nothing stored and the flag unset.
    season_.state.Rankings->NumTeams = 5;
    TQGetScoresDlg& dialog = Open();
    Enter("1", "2");
    Enter("3", "4");
    Enter("5", "6");
    dialog.AllScoresOKBtnClick();
    EXPECT_EQ(messages_.ErrorNumbers(), std::vector<int>{ErrScheduleMismatch});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(season_.state.Flags.RankingsUpdated);
    EXPECT_EQ(season_.state.Quick.Scores, std::vector<std::int32_t>(7, 99));
}

TEST_F(ScoreDialog, EscDoesNothingAndCancelAndCloseAskOnceScoresExist)
{
    // Before any game: Esc does nothing; Cancel closes at once without a question.
    TQGetScoresDlg& first = Open();
    // Esc never closes the dialog. With no game entered, Cancel closes it at once and asks
    // nothing.
    QTest::keyClick(box1_, Qt::Key_Escape);
    EXPECT_TRUE(first.isVisible());
    first.findChild<QPushButton*>("CancelBtn")->click();
    EXPECT_FALSE(first.isVisible());
    EXPECT_EQ(first.result(), QDialog::Rejected);
    EXPECT_TRUE(messages_.questions.empty());

    // After a game: Esc, then Enter, keep every score typed; the Enter enters
    // the next game as ever.
    TQGetScoresDlg& dialog = Open();
    Enter("10", "3");
    QTest::keyClick(box1_, Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(messages_.questions.empty());
    EXPECT_TRUE(dialog.isVisible());
    // After Esc, Return still enters whatever the boxes hold as the next game: the second game
    // lands in row 1, and NextPair becomes 5.
    QTest::keyClick(box1_, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Entry().NextPair(), 5);
    EXPECT_EQ(Cell(0, 1), QStringLiteral("10"));
    EXPECT_EQ(Cell(1, 1), QStringLiteral("21"));

    // Question 9 by the close button and Cancel alike; No keeps it open.
    EXPECT_TRUE(dialog.close() == false);
    dialog.findChild<QPushButton*>("CancelBtn")->click();
    ASSERT_EQ(messages_.questions.size(), 2u);
    EXPECT_EQ(messages_.questions[0].message, QuestionMessage(QuestionDiscardScores, false));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Entry().NextPair(), 5);

    // Yes discards by resetting every slot of the record, even one written to it directly.
    season_.state.Quick.Scores[1] = 10;  // whatever the record holds is discarded
    messages_.QueueAnswer(IdYes);
    dialog.findChild<QPushButton*>("CancelBtn")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(season_.state.Quick.Scores, std::vector<std::int32_t>(7, 99));
}

TEST_F(ScoreDialog, EnterInTheCheckingGridEditsTheCellAndNeverPressesDone)
{
    TQGetScoresDlg& dialog = Open();
    Enter("1", "2");
    Enter("3", "4");
    Enter("5", "6");
    ASSERT_TRUE(grid_->hasFocus());

    // Enter opens the current cell, digits replace its score, Enter takes it.
    QTest::keyClick(grid_, Qt::Key_Return);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("17"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([this] { return grid_->hasFocus(); }, 1000));
    EXPECT_EQ(Cell(0, 1), QStringLiteral("17"));
    QTest::keyClick(grid_, Qt::Key_Enter);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QTest::keyClick(grid_, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(season_.state.Quick.Scores, std::vector<std::int32_t>(7, 99));
    EXPECT_TRUE(messages_.errors.empty());

    // Done by its shortcut, which clicks it a moment later.
    QTest::keyClick(grid_, Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isVisible(); }, 2000));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(season_.state.Quick.Scores, (std::vector<std::int32_t>{99, 17, 2, 3, 4, 5, 6}));
}

TEST_F(ScoreDialog, WeekCodeOneHundredShowsTheLastRegularWeek)
{
    // The small season has three weeks, so code 100 scores week 3, the last regular week.
    season_.state.Quick.WeekNumber = 100;
    EXPECT_EQ(Open().windowTitle(), QStringLiteral(" GRX Prognova: Weekly Task: Enter Scores for Week 3"));
}

}  // namespace
}  // namespace prognova
