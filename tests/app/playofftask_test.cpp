// The playoff rounds and other games through the weekly task on the shipped
// season, every modal step answered through the test dialog seam: the files
// saved, the ratings against the rating update applied directly, the final
// forecast on neutral ground, and the names an archive may not take.
#include "mainform.h"
#include "tasks/forecastchoicedlg.h"
#include "tasks/playoffdlg.h"
#include "tasks/saveweekas.h"
#include "tasks/scoreentrygrid.h"
#include "tasks/teampickergrid.h"
#include "tasks/weeklytask.h"

#include "datafile.h"
#include "forecast.h"
#include "messagerecorder.h"
#include "modalanswer.h"
#include "pigskanlibrary.h"
#include "programrun.h"
#include "ratings.h"
#include "seasonstate.h"
#include "shippedseason.h"
#include "startup.h"
#include "testdialogs.h"
#include "testfolders.h"
#include "views/viewhost.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include <map>
#include <utility>
#include <vector>

namespace prognova {
namespace {

using testing::ExpectSameRatings;
using testing::FolderBytes;
using testing::ReadBack;
using testing::StartSeason;
using testing::tTestDialogs;
using testing::tTestFolders;
using tGames = std::vector<std::pair<std::int32_t, std::int32_t>>;

class tNoViews : public tViewHost {
public:
    explicit tNoViews(tProgramState& state) : state_(state) {}
    void CloseAllViews(bool freeRankings) override
    {
        if (freeRankings)
            state_.Rankings.reset();
    }
    void RedrawChildren(bool, bool) override {}
    void RestoreDefaultLayout(tFontMode) override {}

private:
    tProgramState& state_;
};

// The score of each side of playoff game g: the first team wins.
std::pair<int, int> WinningScoreOf(std::int32_t week, std::int32_t g)
{
    return {static_cast<int>(20 + (g * 7 + week) % 20), static_cast<int>((g * 5 + week) % 17)};
}

// Picks a team in a picker grid as a user does: a click on its cell.
void ClickTeam(tTeamPickerGrid* grid, const tTeamPicker& picker, std::int32_t team)
{
    for (int column = 0; column < picker.Columns(); ++column) {
        for (int row = 1; row < picker.Rows(); ++row) {
            if (picker.TeamAt(column, row) == team) {
                const QRect cell = grid->visualRect(grid->model()->index(row - 1, column));
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
                return;
            }
        }
    }
    ADD_FAILURE() << "team " << team << " is not in the picker";
}

// The playoff score dialog: every game picked, scored with WinningScoreOf and
// entered; All Games Entered for other games; then Done.
tTestDialogs::tExecAnswer EnterPlayoffScores(std::int32_t week, tGames games)
{
    return [week, games](QDialog& d) {
        auto& form = static_cast<TSlowScoresForm&>(d);
        std::int32_t g = 0;
        for (const auto& [a, b] : games) {
            ++g;
            ClickTeam(form.TeamsGrid, form.Entry().Picker(), a);
            ClickTeam(form.TeamsGrid, form.Entry().Picker(), b);
            const auto [scoreA, scoreB] = WinningScoreOf(week, g);
            form.ScoresCombo1->setEditText(QString::number(scoreA));
            form.ScoresCombo2->setEditText(QString::number(scoreB));
            QTest::mouseClick(form.Scores2OKBtn, Qt::LeftButton);
        }
        if (form.Entry().EnteringScores())
            QTest::mouseClick(form.AllScoresOKBtn, Qt::LeftButton);  // All Games Entered
        EXPECT_EQ(form.AllScoresOKBtn->text(), QStringLiteral("&Done"));
        QTest::mouseClick(form.AllScoresOKBtn, Qt::LeftButton);
        return tTestDialogs::DialogResult;
    };
}

// The forecast choice dialog in its choose-all mode: the round's games, then
// Done. Where each team sits follows from the league structure alone.
tTestDialogs::tExecAnswer ForecastRound(const tProgramState& state, tGames games)
{
    return [&state, games](QDialog& d) {
        auto& form = static_cast<TSlowForecastsForm&>(d);
        const tTeamPicker layout(state.LeagueStructure, state.EraIndex);
        for (const auto& [a, b] : games) {
            ClickTeam(form.Picker(), layout, a);
            ClickTeam(form.Picker(), layout, b);
            form.ForecastBtnClick();
        }
        auto* done = d.findChild<QPushButton*>(QStringLiteral("DoneBtn"));
        EXPECT_TRUE(done && done->isEnabled());
        if (done)
            QTest::mouseClick(done, Qt::LeftButton);
        return tTestDialogs::DialogResult;
    };
}

class PlayoffTask : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartSeason(state_, folders_, library_));
        task_ = std::make_unique<tWeeklyTask>(state_, dialogs_, library_, views_, nullptr);
        task_->Hooks.RunPlayoffScores = &RunPlayoffScores;
        task_->Hooks.SaveWeekAs = &SaveWeekAs;
        // The era of the season is the main data file's.
        state_.Rankings = std::make_unique<tRankings>();
        ASSERT_TRUE(LoadDataFile(state_, state_.DataFolder + MainDataFileName, KindMain));
        rounds_ = PlayoffRounds(state_.LeagueStructure, state_.EraIndex);
        weeks_ = RegularWeeks(state_);
    }

    QString Data(const QString& name) const { return folders_.data() + name; }
    QString Ext() const { return QString::fromStdString(state_.Quick.ArchiveExt); }

    // The main data file as the task will load it, for the direct update.
    tRankings MainDataNow()
    {
        tProgramState copy;
        EXPECT_TRUE(ReadBack(copy, state_.LeagueStructure, state_.DataFolder + MainDataFileName, KindMain));
        return *copy.Rankings;
    }

    tTestFolders folders_;
    tProgramState state_;
    tPigskanLibrary library_;
    tNoViews views_{state_};
    tTestDialogs dialogs_;
    tRecordedMessages messages_;
    std::unique_ptr<tWeeklyTask> task_;
    std::int32_t rounds_ = 0;
    std::int32_t weeks_ = 0;
};

TEST_F(PlayoffTask, AWholePostSeasonIsEnteredForecastAndSaved)
{
    ASSERT_EQ(rounds_, 4);
    // The games of each round; the first team of each game wins.
    const std::vector<tGames> rounds = {
        {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}},
        {{13, 1}, {14, 3}, {5, 7}, {9, 11}},
        {{13, 5}, {14, 9}},
        {{13, 14}},
    };
    const char* const names[] = {"Wild Card", "Division", "Championship", "Super Bowl"};
    for (std::int32_t k = 1; k <= rounds_; ++k) {
        const std::int32_t week = 100 + k;
        const tGames& games = rounds[static_cast<std::size_t>(k - 1)];
        ASSERT_EQ(static_cast<std::int32_t>(games.size()),
                  PlayoffRoundGames(state_.LeagueStructure, state_.EraIndex, k));
        const tRankings before = MainDataNow();
        const QString archive = Data(QString::fromLatin1(names[k - 1]) + Ext());

        dialogs_.ExpectWeek(weeks_ + k).ExpectExec("TSlowScoresForm", EnterPlayoffScores(week, games));
        if (k < rounds_) {
            dialogs_.ExpectExec("TSlowForecastsForm", ForecastRound(state_, rounds[static_cast<std::size_t>(k)]));
            messages_.QueueAnswer(IdYes);  // Q4: save
        } else {
            messages_.QueueAnswer(IdYes);  // Q5: save
        }
        dialogs_.ExpectSave(archive);
        messages_.QueueAnswer(IdNo);  // Q1: no reports
        task_->smTasksWeeklyClick();

        ASSERT_EQ(dialogs_.Pending(), 0u) << "week " << week;
        EXPECT_TRUE(messages_.errors.empty()) << "week " << week;
        EXPECT_EQ(dialogs_.Asked().back().preset, QString::fromLatin1(names[k - 1]) + Ext());
        EXPECT_EQ(state_.Quick.WeekNumber, week);
        EXPECT_EQ(state_.Quick.NumScored, static_cast<std::int32_t>(games.size()));
        EXPECT_FALSE(DataUnsaved(state_)) << "week " << week;

        // The rating update applied directly to what the task loaded.
        tRankings direct = before;
        tSaveFlags flags;
        ASSERT_TRUE(UpdateRankings(direct, state_.Quick, flags));
        ExpectSameRatings(*state_.Rankings, direct, "week " + std::to_string(week));

        // The archive holds the round's games.
        tProgramState readBack;
        ASSERT_TRUE(ReadBack(readBack, state_.LeagueStructure, archive.toStdString(), KindArchive))
            << archive.toStdString();
        ASSERT_EQ(readBack.Rankings->NumArchiveScores, static_cast<std::int32_t>(games.size()));
        for (std::size_t g = 0; g < games.size(); ++g) {
            const tArchiveScoresRec& rec = readBack.Rankings->ArchiveScores[g];
            const auto [scoreA, scoreB] = WinningScoreOf(week, static_cast<std::int32_t>(g + 1));
            EXPECT_EQ(std::tie(rec.Team1, rec.Team2, rec.Score1, rec.Score2),
                      std::tie(games[g].first, games[g].second, scoreA, scoreB));
        }
        EXPECT_EQ(readBack.Quick.ArchiveWeek, week);

        if (k == rounds_ - 1) {
            // The final is forecast on neutral ground.
            ASSERT_EQ(state_.Quick.NumSpreads, 1);
            tQuickRec q;
            q.SpreadTeams = {NoEntry, 13, 14};
            q.Spreads = {NoSpread, NoSpread};
            q.NumSpreads = 1;
            tQuickRec home = q;
            tSaveFlags f;
            ASSERT_TRUE(ForecastGame(*state_.Rankings, q, f, true));
            ASSERT_TRUE(ForecastGame(*state_.Rankings, home, f, false));
            EXPECT_EQ(state_.Quick.Spreads[1], q.Spreads[1]);
            EXPECT_EQ(state_.Quick.SpreadTeams[1], q.SpreadTeams[1]);
            EXPECT_NE(q.Spreads[1], home.Spreads[1]);
        }
    }
    // Each round was saved under its own name, beside the main data file.
    const std::map<QString, QByteArray> files = FolderBytes(folders_.data());
    for (const char* name : names)
        EXPECT_EQ(files.count(QString::fromLatin1(name) + Ext()), 1u) << name;
}

TEST_F(PlayoffTask, OtherGamesBeyondTheGamesPerWeekAreEnteredSavedAndReadBack)
{
    // A schedule of at most three games a week: other games may have as many
    // as the teams allow.
    state_.Schedule->GamesPerWeek = 3;
    const std::int32_t week = 100 + rounds_ + 1;
    const tGames games = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}};
    const QString archive = Data(QStringLiteral("Exhibition") + Ext());
    const tRankings before = MainDataNow();

    dialogs_.ExpectWeek(weeks_ + rounds_ + 1)
        .ExpectExec("TSlowScoresForm", EnterPlayoffScores(week, games))
        .ExpectExec("TSlowForecastsForm", QDialog::Rejected)
        .ExpectSave(archive);
    messages_.QueueAnswer(IdYes);  // Q5: save
    messages_.QueueAnswer(IdNo);   // Q1: no reports
    task_->smTasksWeeklyClick();

    EXPECT_TRUE(messages_.errors.empty());
    ASSERT_EQ(dialogs_.Asked().size(), 4u);
    EXPECT_EQ(dialogs_.Asked()[3].preset, QStringLiteral("*.*"));
    EXPECT_EQ(state_.Quick.NumScored, 5);
    tRankings direct = before;
    tSaveFlags flags;
    ASSERT_TRUE(UpdateRankings(direct, state_.Quick, flags));
    ExpectSameRatings(*state_.Rankings, direct, "week " + std::to_string(week));

    tProgramState readBack;
    ASSERT_TRUE(ReadBack(readBack, state_.LeagueStructure, archive.toStdString(), KindArchive));
    ASSERT_EQ(readBack.Rankings->NumArchiveScores, 5);
    for (std::size_t g = 0; g < games.size(); ++g) {
        const tArchiveScoresRec& rec = readBack.Rankings->ArchiveScores[g];
        EXPECT_EQ(std::tie(rec.Team1, rec.Team2), std::tie(games[g].first, games[g].second));
    }
}

TEST_F(PlayoffTask, AnArchiveUnderTheProgramsOwnNamesIsRefusedAndNothingIsWritten)
{
    ASSERT_TRUE(folders_.write(Data(QStringLiteral("main-dta.rvt")), "reversion copy\r\n"));
    ASSERT_TRUE(folders_.write(Data(QStringLiteral("Pigskan.cfg")), "[Prefs]\r\n"));
    const std::map<QString, QByteArray> before = FolderBytes(folders_.data());

    // The final: no forecast; Q5 Yes, then every refused name and Cancel.
    const tGames final = {{3, 7}};
    dialogs_.ExpectWeek(weeks_ + rounds_).ExpectExec("TSlowScoresForm", EnterPlayoffScores(100 + rounds_, final));
    for (const char* name : {"MAIN-DTA.GRX", "main-dta.grx", "main-dta.rvt", "Pigskan.cfg"})
        dialogs_.ExpectSave(Data(QString::fromLatin1(name)));
    dialogs_.ExpectSaveCancel();
    messages_.QueueAnswer(IdYes);  // Q5: save
    messages_.QueueAnswer(IdNo);   // Q1: no reports
    task_->smTasksWeeklyClick();

    EXPECT_EQ(messages_.ErrorNumbers(), std::vector<int>(4, ErrArchiveWrite));
    EXPECT_EQ(FolderBytes(folders_.data()), before);
    EXPECT_TRUE(state_.Flags.RankingsUpdated);
    EXPECT_TRUE(DataUnsaved(state_));
}

TEST(PlayoffTaskInTheMainWindow, TheFinalIsEnteredAndSavedUnderItsNameWhenTheProgramCloses)
{
    tTestFolders folders;
    tRecordedMessages messages;
    testing::tRun run(folders);
    run.Start();
    ASSERT_FALSE(run.form.startupFailed());
    // The library learns the regular weeks from its own chooser, opened once.
    ASSERT_TRUE(testing::ShowWeekChooserOnce(run.form.library(), run.state));
    const std::int32_t rounds = PlayoffRounds(run.state.LeagueStructure, run.state.EraIndex);
    const std::int32_t final = 100 + rounds;

    // The final through the Weekly item; its save question answered No.
    run.dialogs.ExpectWeek(RegularWeeks(run.state) + rounds)
        .ExpectExec("TSlowScoresForm", EnterPlayoffScores(final, {{13, 14}}));
    messages.QueueAnswer(IdNo);  // Q5: not now
    messages.QueueAnswer(IdNo);  // Q1: no reports
    run.form.findChild<QAction*>(QStringLiteral("smTasksWeekly"))->trigger();
    EXPECT_TRUE(messages.errors.empty());
    EXPECT_EQ(run.state.Quick.WeekNumber, final);
    EXPECT_TRUE(DataUnsaved(run.state));

    // Closing asks again and saves the week under the name confirmed.
    const QString archive =
        folders.data() + QStringLiteral("Super Bowl") + QString::fromStdString(run.state.Quick.ArchiveExt);
    run.dialogs.ExpectSave(archive);
    messages.QueueAnswer(IdYes);
    EXPECT_TRUE(run.form.close());
    EXPECT_TRUE(QFileInfo::exists(archive));
    EXPECT_FALSE(DataUnsaved(run.state));
    EXPECT_TRUE(messages.errors.empty());
}

}  // namespace
}  // namespace prognova
