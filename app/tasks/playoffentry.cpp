#include "tasks/playoffentry.h"

#include "messages.h"
#include "programstate.h"
#include "ratings.h"

#include <algorithm>
#include <charconv>

namespace prognova {

namespace {

constexpr std::int32_t MaxScore = 98;

std::size_t Index(std::int32_t i)
{
    return static_cast<std::size_t>(i);
}

}  // namespace

std::optional<std::int32_t> ParseScore(std::string_view text)
{
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    while (text.size() > 1 && text.front() == '0')
        text.remove_prefix(1);
    std::int32_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value > MaxScore)
        return std::nullopt;
    return value;
}

// --- the picker ---

tTeamPicker::tTeamPicker(const tLeagueStructure& structure, int era,
                         const std::function<std::string(std::int32_t)>& teamName)
{
    std::int32_t highest = 0;
    std::size_t largest = 0;
    for (int div = 0; div < DivisionCount(structure, era); ++div) {
        tColumn column;
        column.Name = DivisionName(structure, era, div);
        for (int pos = 1;; ++pos) {
            const std::int32_t team = DivisionTeam(structure, era, div, pos);
            if (team < 0)
                break;
            column.Teams.push_back(team);
            highest = std::max(highest, team);
        }
        largest = std::max(largest, column.Teams.size());
        columns_.push_back(std::move(column));
    }
    rows_ = static_cast<int>(largest) + 1;
    names_.assign(Index(highest) + 1, std::string());
    used_.assign(Index(highest) + 1, false);
    for (const tColumn& column : columns_)
        for (std::int32_t team : column.Teams)
            if (team > 0 && names_[Index(team)].empty())
                names_[Index(team)] = teamName ? teamName(team) : std::string();
}

std::int32_t tTeamPicker::TeamAt(int column, int row) const
{
    if (column < 0 || column >= Columns() || row < 1)
        return 0;
    const std::vector<std::int32_t>& teams = columns_[static_cast<std::size_t>(column)].Teams;
    if (static_cast<std::size_t>(row) > teams.size())
        return 0;
    const std::int32_t team = teams[static_cast<std::size_t>(row - 1)];
    return team > 0 ? team : 0;
}

std::string tTeamPicker::Text(int column, int row) const
{
    if (column < 0 || column >= Columns())
        return {};
    if (row == 0)
        return columns_[static_cast<std::size_t>(column)].Name;
    const std::int32_t team = TeamAt(column, row);
    if (team == 0)
        return {};
    return Used(team) ? UsedTeamText : " " + TeamName(team);
}

std::string tTeamPicker::TeamName(std::int32_t team) const
{
    return team > 0 && Index(team) < names_.size() ? names_[Index(team)] : std::string();
}

bool tTeamPicker::Find(std::int32_t team, int& column, int& row) const
{
    for (int c = 0; c < Columns(); ++c) {
        const std::vector<std::int32_t>& teams = columns_[static_cast<std::size_t>(c)].Teams;
        const auto at = std::find(teams.begin(), teams.end(), team);
        if (at != teams.end()) {
            column = c;
            row = static_cast<int>(at - teams.begin()) + 1;
            return true;
        }
    }
    return false;
}

bool tTeamPicker::Used(std::int32_t team) const
{
    return team > 0 && Index(team) < used_.size() && used_[Index(team)];
}

void tTeamPicker::MarkUsed(std::int32_t team)
{
    if (team > 0 && Index(team) < used_.size())
        used_[Index(team)] = true;
}

bool tTeamPicker::PickTeam(int column, int row)
{
    const std::int32_t team = TeamAt(column, row);
    if (team == 0 || Used(team))
        return false;
    picks_[static_cast<std::size_t>(pickSlot_ - 1)] = team;
    pickSlot_ = pickSlot_ == 1 ? 2 : 1;
    highlightPicks_ = true;
    return true;
}

std::string tTeamPicker::PickLabel(int slot) const
{
    if (slot < 0 || slot > 1 || picks_[static_cast<std::size_t>(slot)] == NoEntry)
        return {};
    return TeamName(picks_[static_cast<std::size_t>(slot)]);
}

bool tTeamPicker::Highlighted(int column, int row) const
{
    const std::int32_t team = TeamAt(column, row);
    return highlightPicks_ && team != 0 && (team == picks_[0] || team == picks_[1]);
}

void tTeamPicker::ClearPicks()
{
    picks_ = {NoEntry, NoEntry};
    highlightPicks_ = false;
}

// --- the entry ---

tPlayoffWeek PlayoffWeekOf(const tProgramState& state)
{
    tPlayoffWeek week;
    week.WeekNumber = state.Quick.WeekNumber;
    if (state.Schedule) {
        week.NumTeams = state.Schedule->NumTeams;
        week.GamesPerWeek = state.Schedule->GamesPerWeek;
    }
    week.Rounds = PlayoffRounds(state.LeagueStructure, state.EraIndex);
    const std::int32_t round = week.WeekNumber - WeekPlayoffBase;
    if (round >= 1 && round <= week.Rounds)
        week.RoundGames = PlayoffRoundGames(state.LeagueStructure, state.EraIndex, round);
    return week;
}

std::string PlayoffCaption(const tLeagueStructure& structure, std::int32_t weekNumber)
{
    return " GRX Prognova: Weekly Task: Enter Scores for " + RoundName(structure, weekNumber);
}

tPlayoffEntry::tPlayoffEntry(const tPlayoffWeek& week, tTeamPicker picker) : week_(week), picker_(std::move(picker)) {}

bool tPlayoffEntry::IsPlayoffRound() const
{
    return week_.WeekNumber > WeekPlayoffBase && week_.WeekNumber <= WeekPlayoffBase + week_.Rounds;
}

bool tPlayoffEntry::IsFinal() const
{
    return week_.Rounds > 0 && week_.WeekNumber == WeekPlayoffBase + week_.Rounds;
}

void tPlayoffEntry::Start(tQuickRec& quick) const
{
    const std::size_t size = Index(std::max(week_.NumTeams, 0)) + 1;
    for (std::vector<std::int32_t>* values : {&quick.ScoreTeams, &quick.Scores}) {
        if (values->size() < size)
            values->resize(size);
        std::fill(values->begin() + 1, values->end(), NoEntry);
    }
}

bool tPlayoffEntry::EntryComplete() const
{
    if (nextPair_ >= week_.NumTeams)
        return true;
    return IsPlayoffRound() && nextPair_ == 2 * week_.RoundGames + 1;
}

tPlayoffEntry::tEnterResult tPlayoffEntry::EnterGame(tQuickRec& quick, std::string_view score1, std::string_view score2)
{
    tEnterResult result;
    if (!enteringScores_ || EntryComplete() || quick.ScoreTeams.size() <= Index(nextPair_ + 1))
        return result;
    const std::array<std::int32_t, 2> picks = picker_.Picks();
    if (picks[0] == NoEntry || picks[1] == NoEntry || picks[0] == picks[1] || picker_.Used(picks[0]) ||
        picker_.Used(picks[1])) {
        result.Error = ErrTwoDifferentTeams;
        return result;
    }
    const std::optional<std::int32_t> first = ParseScore(score1);
    const std::optional<std::int32_t> second = ParseScore(score2);
    if (!first || !second) {
        result.Error = ErrScoreRange;
        result.BadBox = first ? 2 : 1;
        return result;
    }

    quick.ScoreTeams[Index(nextPair_)] = picks[0];
    quick.ScoreTeams[Index(nextPair_ + 1)] = picks[1];
    scoresEntered_ = true;
    if (!IsPlayoffRound())
        allScoresOkEnabled_ = true;
    tScoreRow row;
    row.Cells = {" " + picker_.TeamName(picks[0]), std::string(score1), " " + picker_.TeamName(picks[1]),
                 std::string(score2)};
    rows_.push_back(std::move(row));
    games_.push_back(picks);
    picker_.MarkUsed(picks[0]);
    picker_.MarkUsed(picks[1]);
    picker_.ClearPicks();
    nextPair_ += 2;
    result.Entered = true;

    if (EntryComplete()) {
        allScoresOkEnabled_ = true;
        EnterVerifyMode(false, quick);
        result.Complete = true;
    }
    return result;
}

void tPlayoffEntry::EnterVerifyMode(bool withNotDone, tQuickRec& quick)
{
    notDoneShown_ = withNotDone;
    quick.NumScored = (nextPair_ - 1) / 2;
    enteringScores_ = false;
}

bool tPlayoffEntry::MayResume() const
{
    return nextPair_ < week_.NumTeams && !IsPlayoffRound();
}

bool tPlayoffEntry::ResumeEntering(bool allowed)
{
    notDoneShown_ = false;
    if (!allowed)
        return false;
    enteringScores_ = true;
    picker_.ResetPickSlot();
    return true;
}

int tPlayoffEntry::GridRows() const
{
    return std::max(week_.GamesPerWeek, GamesEntered());
}

void tPlayoffEntry::SetScoreText(int row, int column, const std::string& text)
{
    if (RowSelectable(row) && (column == 1 || column == 3))
        rows_[static_cast<std::size_t>(row)].Cells[static_cast<std::size_t>(column)] = text;
}

tPlayoffEntry::tCellMove tPlayoffEntry::SelectCell(int fromColumn, int fromRow, int column, int row) const
{
    tCellMove move;
    if (!RowSelectable(row) || column < 0 || column > 3)
        return move;
    if (!enteringScores_ && RowSelectable(fromRow) && (fromColumn == 1 || fromColumn == 3) &&
        !ParseScore(rows_[static_cast<std::size_t>(fromRow)].Cells[static_cast<std::size_t>(fromColumn)])) {
        move.Error = ErrScoreRange;
        return move;
    }
    move.Allowed = true;
    move.Row = row;
    move.Column = column;
    if (fromColumn == 1) {
        if (column == 0)
            move.Column = 1;
        else if (column == 2)
            move.Column = 3;
    } else if (fromColumn == 3) {
        if (column == 0)
            move.Column = 1;
        else if (column == 2)
            move.Column = row == fromRow ? 1 : 3;
    }
    return move;
}

tPlayoffEntry::tDoneResult tPlayoffEntry::Done(tQuickRec& quick, tRankings& rankings, tSaveFlags& flags)
{
    tDoneResult result;
    const int games = std::min<int>(quick.NumScored, GamesEntered());
    std::vector<std::array<std::int32_t, 2>> scores;
    for (int i = 0; i < games; ++i) {
        const tScoreRow& row = rows_[static_cast<std::size_t>(i)];
        const std::optional<std::int32_t> first = ParseScore(row.Cells[1]);
        const std::optional<std::int32_t> second = ParseScore(row.Cells[3]);
        if (!first || !second) {
            result.Error = ErrScoreRange;
            result.Column = first ? 3 : 1;
            result.Row = i;
            return result;
        }
        scores.push_back({*first, *second});
    }
    if (quick.Scores.size() <= Index(2 * games)) {
        result.Error = ErrScheduleMismatch;
        return result;
    }
    for (int g = 1; g <= games; ++g) {
        quick.Scores[Index(2 * g - 1)] = scores[static_cast<std::size_t>(g - 1)][0];
        quick.Scores[Index(2 * g)] = scores[static_cast<std::size_t>(g - 1)][1];
    }
    if (!UpdateRankings(rankings, quick, flags)) {
        // Nothing is stored unless the rankings took the scores.
        std::fill(quick.Scores.begin() + 1, quick.Scores.end(), NoEntry);
        result.Error = ErrScheduleMismatch;
    }
    return result;
}

int tPlayoffEntry::CancelQuestion() const
{
    if (!scoresEntered_)
        return IsFinal() ? QuestionNoFinalScore : QuestionNoScores;
    return IsFinal() ? QuestionFinalScoreDiscarded : QuestionScoresDiscarded;
}

tPlayoffEntry::tCancelOutcome tPlayoffEntry::CancelAnswered(bool yes, tQuickRec& quick)
{
    if (!scoresEntered_)
        return yes ? tCancelOutcome::Close : tCancelOutcome::Stay;
    if (yes) {
        if (!quick.Scores.empty())
            std::fill(quick.Scores.begin() + 1, quick.Scores.end(), NoEntry);
        return tCancelOutcome::Close;
    }
    return ResumeEntering(MayResume()) ? tCancelOutcome::Resumed : tCancelOutcome::Stay;
}

}  // namespace prognova
