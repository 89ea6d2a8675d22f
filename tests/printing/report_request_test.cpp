// The print request: which reports the choice offers and remembers, the kinds
// it puts in the index, its refusals, and the hand-over to the report window.
#include "report_fixture.h"

#include "programstate.h"
#include "reportrequest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace prognova;
using namespace prognova::testing;

namespace {

using B = tChoiceBox;
using K = TReportKind;

// Sets the report flags in parameter order: current plain and grid spreads, team, division,
// category, archive scores, then the archive plain and grid spreads. Layouts keep their defaults,
// so comparing two flag records compares their layouts too.
tReportsRec Flags(bool spreadsPlain, bool spreadsGrid, bool team, bool div, bool cat, bool scores, bool archivePlain,
                  bool archiveGrid)
{
    tReportsRec f;
    f.SpreadsPlain = spreadsPlain;
    f.SpreadsGrid = spreadsGrid;
    f.Team = team;
    f.Div = div;
    f.Cat = cat;
    f.ArchiveScores = scores;
    f.ArchiveSpreadsPlain = archivePlain;
    f.ArchiveSpreadsGrid = archiveGrid;
    return f;
}

// What the report window was handed.
struct tWindowCall {
    // Fields are held by value, so each recorded call keeps what was passed even if the caller
    // later changes its lines or index.
    tReportLines lines;
    tReportIndex index;
    std::string title;
    bool preview = false;
};

// Records each hand-over to the report window instead of showing anything, so tests can count
// calls and read their arguments.
struct tWindowRecorder {
    std::vector<tWindowCall> calls;
    tReportWindow Window()
    {
        // The returned window captures this, so the recorder must outlive every call of it. The
        // fixture member and the test locals both do.
        return [this](const tReportLines& lines, const tReportIndex& index, const std::string& title, bool preview) {
            calls.push_back({lines, index, title, preview});
        };
    }
};

// A dialog step that ticks the given boxes (as shown) and presses OK.
tChooseReports Tick(std::vector<std::pair<B, bool>> ticks)
{
    // The ticks are captured by value, so the step owns its list after Tick returns. It sets only
    // Ticked, leaving Enabled as the request chose it, and returning true means OK.
    return [ticks](tReportChoice& choice) {
        for (const auto& [box, ticked] : ticks)
            choice[box].Ticked = ticked;
        return true;
    };
}

// The six box states follow the order Plain, Grid, Team, Div, Cat, Scores, as in the table comment
// below.
tReportChoice Offered(bool archive, std::array<tChoiceBoxState, NumChoiceBoxes> boxes)
{
    tReportChoice c;
    c.Archive = archive;
    c.Boxes = boxes;
    return c;
}

// In current data, the week record's second spread decides the spreads boxes. NoSpread there, or
// an array too short to have one, disables both boxes, while 0.0 still counts as a forecast. In
// archive data the spreads array is ignored, and the row counts decide. For example, "archive with
// scores, no spreads" has spreads in the array but NumArchiveSpreads 0, so both spreads boxes are
// disabled. A disabled box still shows its remembered tick. Scores is enabled only for archive
// data with scores rows.
TEST(ReportChoice, OfferedAndTickedBoxesForEveryKindOfData)
{
    // Flags as the preferences remember them: the current pair differs from the
    // archive pair so the table shows which one each box reads.
    const tReportsRec remembered = Flags(true, false, true, false, true, true, false, true);
    // Each case gives the data kind, the archive row counts, the week record's spreads and the
    // choice the request must offer.
    struct Case {
        const char* what;
        tDataKind kind;
        std::int32_t archiveScores;
        std::int32_t archiveSpreads;
        std::vector<double> spreads;  // the week record's
        tReportChoice expected;
    };
    //                                        {enabled, ticked} for: Plain, Grid, Team, Div, Cat, Scores
    const Case cases[] = {
        {"current, spreads forecast",
         KindMain,
         0,
         0,
         {0.0, 7.0, NoSpread},
         Offered(false, {{{true, true}, {true, false}, {true, true}, {true, false}, {true, true}, {false, true}}})},
        {"current, first spread even",
         KindMain,
         0,
         0,
         {0.0, 0.0},
         Offered(false, {{{true, true}, {true, false}, {true, true}, {true, false}, {true, true}, {false, true}}})},
        {"current, no forecast",
         KindMain,
         0,
         0,
         {0.0, NoSpread},
         Offered(false, {{{false, true}, {false, false}, {true, true}, {true, false}, {true, true}, {false, true}}})},
        {"current, no spreads array",
         KindMain,
         0,
         0,
         {},
         Offered(false, {{{false, true}, {false, false}, {true, true}, {true, false}, {true, true}, {false, true}}})},
        {"archive with spreads and scores",
         KindArchive,
         16,
         15,
         {},
         Offered(true, {{{true, false}, {true, true}, {true, true}, {true, false}, {true, true}, {true, true}}})},
        {"archive with scores, no spreads",
         KindArchive,
         16,
         0,
         {0.0, 7.0},
         Offered(true, {{{false, false}, {false, true}, {true, true}, {true, false}, {true, true}, {true, true}}})},
        {"archive without rows",
         KindArchive,
         0,
         0,
         {},
         Offered(true, {{{false, false}, {false, true}, {true, true}, {true, false}, {true, true}, {false, true}}})},
    };
    // Each case uses fresh rankings and a fresh week record, with only the kind, archive counts
    // and spreads set.
    for (const Case& c : cases) {
        tRankings rankings;
        rankings.Kind = c.kind;
        rankings.NumArchiveScores = c.archiveScores;
        rankings.NumArchiveSpreads = c.archiveSpreads;
        tQuickRec quick;
        quick.Spreads = c.spreads;
        EXPECT_EQ(ReportChoiceFor(remembered, rankings, quick), c.expected) << c.what;
    }
}

// Storing after OK writes false for every disabled box, whatever its tick. In archive data the
// spreads boxes write into the archive pair and leave the current pair as it was, and in current
// data the reverse holds.
TEST(ReportChoice, RememberedFlagsAfterOk)
{
    struct Case {
        const char* what;
        tReportChoice shown;  // as the user left it
        tReportsRec before;
        tReportsRec after;
    };
    const tReportsRec allSet = Flags(true, true, true, true, true, true, true, true);
    // In the first case the disabled scores box clears ArchiveScores on current data, while the
    // archive spreads flags stay true. In the second, the archive pair becomes true and false from
    // the ticks, and the current pair keeps false and true.
    const Case cases[] = {
        {"current: a disabled box stores false, the archive pair keeps its values",
         Offered(false, {{{false, true}, {false, true}, {true, true}, {true, false}, {true, true}, {false, true}}}),
         allSet, Flags(false, false, true, false, true, false, true, true)},
        {"archive: the spreads boxes store into the archive pair only",
         Offered(true, {{{true, true}, {true, false}, {true, false}, {true, true}, {true, false}, {true, true}}}),
         Flags(false, true, true, true, true, false, false, true),
         Flags(false, true, false, true, false, true, true, false)},
        {"archive without rows: its three boxes store false",
         Offered(true, {{{false, true}, {false, true}, {true, true}, {true, true}, {true, true}, {false, true}}}),
         allSet, Flags(true, true, true, true, true, false, false, false)},
    };
    for (const Case& c : cases) {
        tReportsRec flags = c.before;
        // A layout title is set on both sides to show that storing the choice touches only the
        // flags and leaves the layouts alone.
        flags.Layouts[1].Title = "kept";
        StoreReportChoice(c.shown, flags);
        tReportsRec expected = c.after;
        expected.Layouts[1].Title = "kept";
        EXPECT_EQ(flags, expected) << c.what;
    }
}

// The index keeps slot 0 as None and fills from slot 1 in a fixed order: plain spreads, grid
// spreads, archive scores when the data is archive, then team, division and category. Count is the
// number of filled slots. Archive data reads only the archive spreads pair, and current data reads
// only the current pair and never adds scores. So "current, grid and category" gives Grid in slot
// 1, Cat in slot 2 and a count of 2.
TEST(ReportChoice, KindsInPrintOrder)
{
    struct Case {
        const char* what;
        tReportsRec flags;
        bool archive;
        std::array<TReportKind, 9> kinds;
        std::int32_t count;
    };
    const Case cases[] = {
        {"archive, everything",
         Flags(true, true, true, true, true, true, true, true),
         true,
         {K::None, K::ArchiveSpreadsPlain, K::ArchiveSpreadsGrid, K::ArchiveScores, K::Team, K::Div, K::Cat, K::None,
          K::None},
         6},
        {"current, everything",
         Flags(true, true, true, true, true, true, true, true),
         false,
         {K::None, K::SpreadsPlain, K::SpreadsGrid, K::Team, K::Div, K::Cat, K::None, K::None, K::None},
         5},
        {"archive, rankings only",
         Flags(true, true, true, true, true, false, false, false),
         true,
         {K::None, K::Team, K::Div, K::Cat, K::None, K::None, K::None, K::None, K::None},
         3},
        {"current, grid and category",
         Flags(false, true, false, false, true, true, true, true),
         false,
         {K::None, K::SpreadsGrid, K::Cat, K::None, K::None, K::None, K::None, K::None, K::None},
         2},
        {"nothing",
         Flags(false, false, false, false, false, false, false, false),
         false,
         {K::None, K::None, K::None, K::None, K::None, K::None, K::None, K::None, K::None},
         0},
    };
    // The whole nine-slot array is compared, so the unused slots must be None too.
    for (const Case& c : cases) {
        const tReportIndex index = ReportIndexOfFlags(c.flags, c.archive);
        EXPECT_EQ(index.Kind, c.kinds) << c.what;
        EXPECT_EQ(index.Count, c.count) << c.what;
    }
}

// Each test starts from the fixture season loaded as current data. The remembered flags tick grid
// spreads, all three rankings, archive scores and archive grid spreads.
class PrintRequest : public ::testing::Test {
protected:
    void SetUp() override { LoadFixtureSeason(season, KindMain); }

    void Click(tReportIndex& index, const tChooseReports& choose, bool preview = true)
    {
        // The request reads the season, stores into the fixture's flags and index, and hands its
        // reports to the recording window.
        PrintOrPreviewClick(season.Source(), flags, index, preview, choose, window.Window());
    }

    tSeason season;
    tReportsRec flags = Flags(false, true, true, true, true, true, false, true);
    tWindowRecorder window;
    // Collects the errors the request reports, so each test can check their numbers and messages.
    tRecordedMessages rec;
};

// The remembered flags plus ticking Plain and unticking Div give four reports in print order:
// plain, grid, team and category.
TEST_F(PrintRequest, ChosenReportsReachTheWindowInOneList)
{
    tReportIndex index;
    Click(index, Tick({{B::SpreadsPlain, true}, {B::DivRank, false}}));
    ASSERT_EQ(window.calls.size(), 1u);
    const tWindowCall& call = window.calls[0];
    EXPECT_EQ(call.title, "GRX Prognova Reports");
    EXPECT_TRUE(call.preview);
    EXPECT_EQ(call.index.Kind, (std::array<K, 9>{K::None, K::SpreadsPlain, K::SpreadsGrid, K::Team, K::Cat, K::None,
                                                 K::None, K::None, K::None}));
    EXPECT_EQ(call.index.Count, 4);
    // Spreads plain 4 lines, grid 5, team 9, category 7.
    EXPECT_EQ(call.index.FirstLine, (std::array<std::int32_t, 9>{0, 0, 4, 9, 18, 0, 0, 0, 0}));
    EXPECT_EQ(call.index.LastLine, (std::array<std::int32_t, 9>{0, 3, 8, 17, 24, 0, 0, 0, 0}));
    EXPECT_EQ(call.lines.size(), 25u);
    EXPECT_EQ(call.lines[4], "2026-27: Week 4  ");
    // The caller's index is updated to the same index the window received.
    EXPECT_EQ(index, call.index);  // the program's index holds the request
    // OK stored the choice into the remembered flags, so the next request starts from these ticks.
    EXPECT_TRUE(flags.SpreadsPlain);
    EXPECT_FALSE(flags.Div);
    EXPECT_TRUE(rec.errors.empty());

    // The weekly task prints its reports straight away, with no preview.
    Click(index, Tick({}), false);
    // The second click ticks nothing, so it prints what the stored flags now choose, and the
    // preview argument of false reaches the window unchanged.
    ASSERT_EQ(window.calls.size(), 2u);
    EXPECT_FALSE(window.calls[1].preview);
}

// A step that returns false cancels the request. The change it made to the ticks is dropped, and
// the index, the flags and the window are all left untouched.
TEST_F(PrintRequest, CancelChangesNothing)
{
    tReportIndex index;
    // The index starts holding an earlier request, so the test can see that Cancel does not clear
    // it.
    index.Kind[1] = TReportKind::Div;
    index.Count = 1;
    const tReportIndex before = index;
    const tReportsRec flagsBefore = flags;
    Click(index, [](tReportChoice& choice) {
        choice[B::TeamRank].Ticked = false;
        return false;
    });
    EXPECT_EQ(index, before);
    EXPECT_EQ(flags, flagsBefore);
    EXPECT_TRUE(window.calls.empty());
    EXPECT_TRUE(rec.errors.empty());
}

// With spreads disabled and scores disabled on current data, unticking the three rankings leaves
// nothing to print. The request refuses with -34 but has already stored the flags, so the two
// spreads flags and ArchiveScores turn false, while ArchiveSpreadsGrid stays true.
TEST_F(PrintRequest, NothingChosenIsRefusedWithTheFlagsStored)
{
    // No forecast: the spreads boxes are disabled and store false even ticked.
    season.Quick.Spreads = {0.0, NoSpread};
    flags.SpreadsPlain = true;
    tReportIndex index;
    index.Kind[1] = TReportKind::Div;
    index.Count = 1;
    const tReportIndex before = index;
    Click(index, Tick({{B::TeamRank, false}, {B::DivRank, false}, {B::CatRank, false}}));
    // Only one error is reported, and the earlier index survives the refusal.
    EXPECT_EQ(rec.ErrorNumbers(), std::vector<int>{-34});
    EXPECT_TRUE(window.calls.empty());
    EXPECT_EQ(index, before);
    EXPECT_FALSE(flags.SpreadsPlain);
    EXPECT_FALSE(flags.SpreadsGrid);
    // Current data also clears the remembered archive scores (its box is disabled).
    EXPECT_FALSE(flags.ArchiveScores);
    EXPECT_TRUE(flags.ArchiveSpreadsGrid);
}

// Before any data is loaded, the request refuses before asking for a choice, and a single-report
// print refuses with its own number.
TEST_F(PrintRequest, NoDataLoadedIsRefusedBeforeAnyDialog)
{
    // The program's state before any data file is loaded.
    tProgramState state;
    state.WeekGameCounts = {18, 16};
    // With no data, the source has null rankings, and RegularWeeks equals the first of the two
    // counts set on the state.
    const tReportSource none = ReportSourceOf(state);
    EXPECT_EQ(none.Rankings, nullptr);
    EXPECT_EQ(none.RegularWeeks, 18);
    tReportIndex index;
    bool asked = false;
    PrintOrPreviewClick(
        none, flags, index, true, [&](tReportChoice&) { return asked = true; }, window.Window());
    // The step sets asked if it is ever called, so false shows the refusal came before any choice
    // was offered. The rfind at position 0 checks that the message begins with the prefix.
    EXPECT_FALSE(asked);
    ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{11});
    EXPECT_EQ(rec.errors[0].message.rfind("No season data is loaded: ", 0), 0u);

    // A view's print of the same: refused as well, nothing built.
    rec.Clear();
    // The single-report path refuses with 12 and returns false, with no window call.
    EXPECT_FALSE(PrintSingleReport(none, TReportKind::Team, true, window.Window()));
    EXPECT_EQ(rec.ErrorNumbers(), std::vector<int>{12});
    EXPECT_TRUE(window.calls.empty());
}

TEST_F(PrintRequest, ReportsWithoutTheirDataAreRefusedFromEveryPath)
{
    // NoSpread at index 1 means no forecast even though a value follows it.
    season.Quick.Spreads = {0.0, NoSpread, 7.0};  // stale pairs behind the marker
    struct Case {
        TReportKind kind;
        int error;
    };
    const Case cases[] = {{K::SpreadsPlain, -25},
                          {K::SpreadsGrid, -25},
                          {K::ArchiveSpreadsPlain, -25},
                          {K::ArchiveSpreadsGrid, -25},
                          {K::ArchiveScores, -26},
                          {K::Team, 0},
                          {K::Div, 0},
                          {K::Cat, 0}};
    for (const Case& c : cases) {
        // Messages and window calls are cleared for each case, so each case's counts are its own.
        rec.Clear();
        window.calls.clear();
        const bool handed = PrintSingleReport(season.Source(), c.kind, true, window.Window());
        EXPECT_EQ(handed, c.error == 0) << ReportKindNumber(c.kind);
        EXPECT_EQ(window.calls.size(), c.error == 0 ? 1u : 0u) << ReportKindNumber(c.kind);
        EXPECT_EQ(rec.ErrorNumbers(), c.error == 0 ? std::vector<int>{} : std::vector<int>{c.error})
            << ReportKindNumber(c.kind);
    }
    // The same through the main window's request: its index refuses as a whole.
    rec.Clear();
    tReportIndex index;
    // A request naming Team and then SpreadsPlain is refused as a whole with -25, even though Team
    // alone could print.
    index.Kind = {K::None, K::Team, K::SpreadsPlain, K::None, K::None, K::None, K::None, K::None, K::None};
    index.Count = 2;
    EXPECT_FALSE(SetupToPrintOrPreview(season.Source(), index, true, window.Window()));
    EXPECT_EQ(rec.ErrorNumbers(), std::vector<int>{-25});
}

TEST_F(PrintRequest, FailuresOfBuildingAndOfTheWindowAreErrorTwelve)
{
    // With an order entry of 40, building the team report fails. The failure is reported as 12
    // with the message checked below, and nothing reaches the window.
    season.Rankings.Order[2] = 40;
    EXPECT_FALSE(PrintSingleReport(season.Source(), TReportKind::Team, true, window.Window()));
    ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{12});
    EXPECT_EQ(rec.errors[0].message,
              "Invalid team order: Error creating a string list. Memory or resources may be low.");
    EXPECT_TRUE(window.calls.empty());

    rec.Clear();
    // The order entry is restored so the build succeeds, which leaves the throwing window as the
    // only source of the failure. Its text starts the reported message.
    season.Rankings.Order[2] = 2;
    const tReportWindow failing = [](const tReportLines&, const tReportIndex&, const std::string&, bool) {
        throw std::runtime_error("printer gone");
    };
    EXPECT_FALSE(PrintSingleReport(season.Source(), TReportKind::Team, false, failing));
    ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{12});
    EXPECT_EQ(rec.errors[0].message.rfind("printer gone: ", 0), 0u);

    // A failing dialog step is error 11; nothing is stored or printed.
    rec.Clear();
    const tReportsRec before = flags;
    tReportIndex index;
    // A step that throws is reported as 11, and the flags keep their earlier values because
    // nothing was stored.
    Click(index, [](tReportChoice&) -> bool { throw std::runtime_error("no dialog"); });
    ASSERT_EQ(rec.ErrorNumbers(), std::vector<int>{11});
    EXPECT_EQ(flags, before);
}

// On archive data, ticking all six boxes gives the six archive-side kinds in print order. The
// spreads ticks go to the archive pair, and the current pair keeps false and true.
TEST(PrintRequestArchive, ArchiveRequestPrintsTheArchiveKindsAndKeepsTheCurrentPair)
{
    tSeason season;
    LoadFixtureSeason(season, KindArchive);
    tRecordedMessages rec;
    tWindowRecorder window;
    tReportsRec flags = Flags(false, true, false, false, false, false, false, false);
    tReportIndex index;
    PrintOrPreviewClick(season.Source(), flags, index, true,
                        Tick({{B::SpreadsPlain, true},
                              {B::SpreadsGrid, true},
                              {B::TeamRank, true},
                              {B::DivRank, true},
                              {B::CatRank, true},
                              {B::ArchiveScores, true}}),
                        window.Window());
    ASSERT_EQ(window.calls.size(), 1u);
    EXPECT_EQ(index.Kind, (std::array<K, 9>{K::None, K::ArchiveSpreadsPlain, K::ArchiveSpreadsGrid, K::ArchiveScores,
                                            K::Team, K::Div, K::Cat, K::None, K::None}));
    EXPECT_EQ(index.Count, 6);
    // Category is the last report, so its LastLine plus one equals the total number of lines
    // handed over.
    EXPECT_EQ(index.LastLine[6] + 1, static_cast<std::int32_t>(window.calls[0].lines.size()));
    EXPECT_EQ(flags, Flags(false, true, true, true, true, true, true, true));
    EXPECT_TRUE(rec.errors.empty());
}

}  // namespace
