/*
 * Turns the user's report choice into a list of report kinds and hands that list, with the lines
 * built for it, to the report window. ReportChoiceFor sets the choice dialog's boxes from the
 * stored flags and the loaded data. StoreReportChoice writes the answer back to the flags, and
 * ReportIndexOfFlags puts the wanted kinds in order in a 1-based index. SetupToPrintOrPreview
 * refuses any kind that has nothing to print before it builds lines. PrintOrPreviewClick runs this
 * chain for the print and preview buttons, and PrintSingleReport skips the choice for one kind.
 */
#include "reportrequest.h"

#include "messages.h"

#include <exception>

namespace prognova {

bool NoSpreadsForecast(const tQuickRec& quick)
{
    return !SpreadsForecast(quick);
}

// Each box is {enabled, ticked}. The three rankings boxes are always enabled. The spreads boxes
// are enabled only when there is something to print: archived spreads for archive data, or a
// spreads forecast for current data.
tReportChoice ReportChoiceFor(const tReportsRec& flags, const tRankings& rankings, const tQuickRec& quick)
{
    tReportChoice c;
    c.Archive = rankings.Kind == KindArchive;
    c[tChoiceBox::TeamRank] = {true, flags.Team};
    c[tChoiceBox::DivRank] = {true, flags.Div};
    c[tChoiceBox::CatRank] = {true, flags.Cat};
    if (c.Archive) {
        const bool spreads = rankings.NumArchiveSpreads != 0;
        c[tChoiceBox::SpreadsPlain] = {spreads, flags.ArchiveSpreadsPlain};
        c[tChoiceBox::SpreadsGrid] = {spreads, flags.ArchiveSpreadsGrid};
        c[tChoiceBox::ArchiveScores] = {rankings.NumArchiveScores != 0, flags.ArchiveScores};
    } else {
        const bool spreads = !NoSpreadsForecast(quick);
        c[tChoiceBox::SpreadsPlain] = {spreads, flags.SpreadsPlain};
        c[tChoiceBox::SpreadsGrid] = {spreads, flags.SpreadsGrid};
        // Current data has no archived scores; the box keeps its tick, disabled.
        c[tChoiceBox::ArchiveScores] = {false, flags.ArchiveScores};
    }
    return c;
}

void StoreReportChoice(const tReportChoice& choice, tReportsRec& flags)
{
    // A disabled box stores false whatever its tick, so storing a current-data choice clears the
    // ArchiveScores flag.
    const auto chosen = [&](tChoiceBox box) { return choice[box].Enabled && choice[box].Ticked; };
    flags.Team = chosen(tChoiceBox::TeamRank);
    flags.Div = chosen(tChoiceBox::DivRank);
    flags.Cat = chosen(tChoiceBox::CatRank);
    flags.ArchiveScores = chosen(tChoiceBox::ArchiveScores);
    // Only the spreads pair of the data shown is written; the other pair keeps its stored values.
    bool& plain = choice.Archive ? flags.ArchiveSpreadsPlain : flags.SpreadsPlain;
    bool& grid = choice.Archive ? flags.ArchiveSpreadsGrid : flags.SpreadsGrid;
    plain = chosen(tChoiceBox::SpreadsPlain);
    grid = chosen(tChoiceBox::SpreadsGrid);
}

tReportIndex ReportIndexOfFlags(const tReportsRec& flags, bool archive)
{
    tReportIndex index;
    const auto add = [&](bool wanted, TReportKind kind) {
        // Count grows before the store, so kinds fill Kind from slot 1. For example, archive grid
        // plus Team gives Kind[1]=ArchiveSpreadsGrid, Kind[2]=Team, Count=2, with the spreads
        // kinds always ahead of the rankings.
        if (wanted)
            index.Kind[static_cast<std::size_t>(++index.Count)] = kind;
    };
    if (archive) {
        add(flags.ArchiveSpreadsPlain, TReportKind::ArchiveSpreadsPlain);
        add(flags.ArchiveSpreadsGrid, TReportKind::ArchiveSpreadsGrid);
        add(flags.ArchiveScores, TReportKind::ArchiveScores);
    } else {
        add(flags.SpreadsPlain, TReportKind::SpreadsPlain);
        add(flags.SpreadsGrid, TReportKind::SpreadsGrid);
    }
    add(flags.Team, TReportKind::Team);
    add(flags.Div, TReportKind::Div);
    add(flags.Cat, TReportKind::Cat);
    return index;
}

// Returns the message number that forbids printing kind, or 0 when it may print. Once rankings are
// loaded, the rankings kinds are never refused.
int ReportRefusal(const tReportSource& source, TReportKind kind)
{
    if (source.Rankings == nullptr)
        return ErrStringList;
    const tRankings& r = *source.Rankings;
    switch (kind) {
        case TReportKind::SpreadsPlain:
        case TReportKind::SpreadsGrid:
            return NoSpreadsForecast(source.Quick) ? ErrNoSpreadsToPrint : 0;
        case TReportKind::ArchiveSpreadsPlain:
        case TReportKind::ArchiveSpreadsGrid:
            return r.NumArchiveSpreads == 0 ? ErrNoSpreadsToPrint : 0;
        case TReportKind::ArchiveScores:
            return r.NumArchiveScores == 0 ? ErrNoScoresToPrint : 0;
        default:
            return 0;
    }
}

namespace {

const char* const NoDataText = "No season data is loaded";

}  // namespace

bool SetupToPrintOrPreview(const tReportSource& source, tReportIndex& index, bool preview, const tReportWindow& window)
{
    if (source.Rankings == nullptr) {
        SayError(ErrStringList, NoDataText);
        return false;
    }
    // Every slot up to NumReportKinds is checked, not only the first Count. The first refused kind
    // stops the whole run before any line is built.
    for (std::size_t s = 1; s <= NumReportKinds; ++s) {
        if (!IsReportKind(index.Kind[s]))
            continue;
        if (const int refusal = ReportRefusal(source, index.Kind[s]); refusal != 0) {
            SayError(refusal);
            return false;
        }
    }
    try {
        tReportLines lines;
        BuildReportLines(source, index, lines);
        window(lines, index, ReportsTitle, preview);
        return true;
    } catch (const std::exception& e) {
        SayError(ErrStringList, e.what());
    } catch (...) {
        SayError(ErrStringList);
    }
    return false;
}

void PrintOrPreviewClick(const tReportSource& source, tReportsRec& flags, tReportIndex& reportIndex, bool preview,
                         const tChooseReports& choose, const tReportWindow& window)
{
    if (source.Rankings == nullptr) {
        SayError(ErrPrintDialog, NoDataText);
        return;
    }
    tReportIndex chosen;
    try {
        tReportChoice choice = ReportChoiceFor(flags, *source.Rankings, source.Quick);
        // Cancel returns before the flags are stored, so they stay as they were.
        if (!choose(choice))
            return;
        StoreReportChoice(choice, flags);
        chosen = ReportIndexOfFlags(flags, choice.Archive);
    } catch (const std::exception& e) {
        SayError(ErrPrintDialog, e.what());
        return;
    } catch (...) {
        SayError(ErrPrintDialog);
        return;
    }
    if (chosen.Count == 0) {
        SayError(ErrNoReportsChosen);
        return;
    }
    // The whole Kind array is copied, so no slot of an earlier, longer choice lingers past the new
    // Count.
    reportIndex.Kind = chosen.Kind;
    reportIndex.Count = chosen.Count;
    SetupToPrintOrPreview(source, reportIndex, preview, window);
}

bool PrintSingleReport(const tReportSource& source, TReportKind kind, bool preview, const tReportWindow& window)
{
    tReportIndex index;
    // The single kind sits in slot 1, the first slot the index uses.
    index.Kind[1] = kind;
    index.Count = 1;
    return SetupToPrintOrPreview(source, index, preview, window);
}

}  // namespace prognova
