// The shipped season for the tests that run the weekly task through the
// program's own code (app_tests): started as the program starts it, the
// library's week chooser opened once, a week's scores entered in the score
// dialog from the keyboard, a data file read back, the files a folder holds,
// and ratings compared bit for bit.
#pragma once

#include "modalanswer.h"
#include "testdialogs.h"
#include "testfolders.h"

#include "pigskanlibrary.h"
#include "ratings.h"
#include "seasonstate.h"
#include "startup.h"
#include "tasks/scoreentrydlg.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

namespace prognova::testing {

// The library learns the number of regular weeks, which its row mapping
// needs, when its chooser opens. The test seam answers the chooser without
// it, so the chooser is opened and cancelled once; false if it did not open.
inline bool ShowWeekChooserOnce(const tPigskanLibrary& library, const tProgramState& state)
{
    AnswerNextModal([](QWidget* chooser) {
        if (auto* dialog = qobject_cast<QDialog*>(chooser))
            dialog->reject();
    });
    std::int32_t weeks = RegularWeeks(state);
    std::int32_t row = -1;
    return library.ShowGetWeekDlg(nullptr, &weeks, &row, nullptr) == 0 && row == -1;
}

// A program state on the shipped files of a folder pair, as the start-up
// leaves it, with the library loaded and handed the season's tables.
inline bool StartSeason(tProgramState& state, const tTestFolders& folders, tPigskanLibrary& library)
{
    SetPaths(state, {folders.programFolder(), folders.dataFolder()});
    EnsureDataFolder(state.DataFolder);
    InstallStarterDataFile(state.ProgramFolder, state.DataFolder);
    if (!StartLeagueStructure(state) || !StartSchedule(state) || !StartNames(state))
        return false;
    ResetWeekState(state);
    if (!library.Load(state.ProgramFolder))
        return false;
    HandTablesToLibrary(library, state);
    return ShowWeekChooserOnce(library, state);
}

// A data file read back into `into`, a state of its own, over the league
// structure given; false when it does not load.
inline bool ReadBack(tProgramState& into, const tLeagueStructure& structure, const std::string& path, tDataKind kind)
{
    into.LeagueStructure = structure;
    into.Rankings = std::make_unique<tRankings>();
    return LoadDataFile(into, path, kind);
}

// The files of a folder and their bytes.
inline std::map<QString, QByteArray> FolderBytes(const QString& folder)
{
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        files[name] = ReadAll(folder + name);
    return files;
}

inline bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every team's ratings the same bits, its results the same numbers; `where`
// names the step in a failure.
inline void ExpectSameRatings(const tRankings& a, const tRankings& b, const std::string& where = std::string())
{
    ASSERT_EQ(a.NumTeams, b.NumTeams) << where;
    for (std::size_t t = 1; t <= static_cast<std::size_t>(a.NumTeams); ++t) {
        const tTeamsRec& x = a.Teams[t];
        const tTeamsRec& y = b.Teams[t];
        EXPECT_TRUE(SameBits(x.Off, y.Off) && SameBits(x.Def, y.Def) && SameBits(x.Total, y.Total) &&
                    SameBits(x.WinPct, y.WinPct))
            << where << " team " << t;
        EXPECT_EQ(std::tie(x.PtsFor, x.PtsAgainst, x.Wins, x.Losses, x.Ties),
                  std::tie(y.PtsFor, y.PtsAgainst, y.Wins, y.Losses, y.Ties))
            << where << " team " << t;
    }
    EXPECT_TRUE(SameBits(a.WeekAvg, b.WeekAvg)) << where;
}

// The score of each side of scheduled game g (1-based) of a week: whole
// numbers 0..44, ties among them.
inline std::pair<int, int> ScoreOf(std::int32_t week, std::int32_t g)
{
    return {static_cast<int>((g * 7 + week * 3) % 45), static_cast<int>((g * 11 + week * 5 + 4) % 38)};
}

// Enters every game of the score dialog with ScoreOf(week, g), from the
// keyboard: the two boxes, Return, and finally Alt+D for Done.
inline tTestDialogs::tExecAnswer EnterScores(std::int32_t week)
{
    return [week](QDialog& d) {
        auto& dialog = static_cast<TQGetScoresDlg&>(d);
        auto* box1 = d.findChild<QComboBox*>("ScoresCombo1");
        auto* box2 = d.findChild<QComboBox*>("ScoresCombo2");
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        for (std::int32_t g = 1; g <= dialog.Entry().Games(); ++g) {
            const auto [a, b] = ScoreOf(week, g);
            box1->setEditText(QString::number(a));
            box2->setEditText(QString::number(b));
            QTest::keyClick(box1, Qt::Key_Return);
        }
        // A mnemonic clicks its button a moment later, as a user sees it.
        QTest::keyClick(&d, Qt::Key_D, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&d] { return !d.isVisible(); }, 2000));
        return tTestDialogs::DialogResult;
    };
}

}  // namespace prognova::testing
