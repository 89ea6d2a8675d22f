// The views' test season: the six-team league of fixtures/reports (its
// structure, names, main data file and week-3 archive) loaded into a program
// state, and an MDI area with a view manager over it.
#pragma once

#include "datafile.h"
#include "fixturenames.h"
#include "messagerecorder.h"
#include "programstate.h"
#include "seasonstate.h"
#include "views/displayform.h"
#include "views/viewmanager.h"

#include <QMdiArea>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace prognova::testing {

inline std::string ViewsFixture(const std::string& name)
{
    return std::string(PROGNOVA_FIXTURES) + "/reports/" + name;
}

// The fixture's names file into the state's name lists.
inline void ReadFixtureNames(const std::string& path, tProgramState& state)
{
    state.NamesLists = {};
    state.SortedNamesIndex.clear();
    ReadNamesText(path, state.NamesLists, state.SortedNamesIndex);
}

// The fixture league with no data loaded; the data folder holds the main
// data file (copy it elsewhere to change it).
inline void LoadFixtureLeague(tProgramState& state)
{
    tRecordedMessages rec;
    ASSERT_TRUE(LoadLeagueStructure(ViewsFixture("GRXStructure.txt"), state.LeagueStructure));
    ReadFixtureNames(ViewsFixture("names.txt"), state);
    state.WeekGameCounts = {18};
    state.DataFolder = ViewsFixture("");
    state.Prefs.GridHighlight = true;
    state.Prefs.TeamToolbar = true;
}

// Loads a data file of kind into the state; fails the test on any error.
inline void LoadFixtureData(tProgramState& state, const std::string& path, tDataKind kind)
{
    tRecordedMessages rec;
    if (!state.Rankings)
        state.Rankings = std::make_unique<tRankings>();
    ASSERT_TRUE(LoadDataFile(state, path, kind)) << path;
    ASSERT_TRUE(rec.errors.empty()) << rec.errors.front().message;
}

// The league with its main data file (KindMain) or WEEK-03.26 (KindArchive).
inline void LoadFixtureSeason(tProgramState& state, tDataKind kind)
{
    LoadFixtureLeague(state);
    LoadFixtureData(state, ViewsFixture(kind == KindArchive ? "WEEK-03.26" : "MAIN-DTA.GRX"), kind);
}

// An MDI area of a fixed size with a view manager over the state.
struct tViewDesk {
    QMdiArea area;
    std::unique_ptr<tViewManager> manager;

    explicit tViewDesk(tProgramState& state)
    {
        area.resize(1000, 700);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(10);
        area.setFont(font);
        manager = std::make_unique<tViewManager>(state, &area);
    }
    ~tViewDesk() { manager.reset(); }
};

// A text's lines split at CR LF, for messages that show where texts differ.
inline std::vector<std::string> CrLfLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(text.substr(start, at - start));
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

}  // namespace prognova::testing
