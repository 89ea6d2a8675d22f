#include "schedulelines.h"

#include <cstddef>

namespace prognova {

namespace {

const std::string& Cell(const tScheduleRow& row, tScheduleColumn column)
{
    return row[static_cast<std::size_t>(column)];
}

bool IsGameRow(const tScheduleRow& row)
{
    return !Cell(row, SchedAt).empty();
}

// Day|Date|Time|Team 1|at|Team 2
std::string GameLine(const tScheduleRow& row)
{
    return Cell(row, SchedDay) + "|" + Cell(row, SchedDate) + "|" + Cell(row, SchedTime) + "|" + Cell(row, SchedTeam1) +
           "|at|" + Cell(row, SchedTeam2);
}

// A week or round column of the multi-column layout: its heading and the grid
// rows first..last (the next heading row falls inside and ends the games).
struct tBlock {
    std::string Heading;
    std::size_t First = 0;
    std::size_t Last = 0;
};

// One column of a line: the game of the block's current row, or filler once
// the block has no more games (the column is then done for good).
struct tColumnWalk {
    const tBlock* Block = nullptr;
    std::size_t Row = 0;
    bool Done = true;

    explicit tColumnWalk(const tBlock* block) : Block(block), Row(block ? block->First : 0), Done(block == nullptr) {}

    // The game row to print now, or nullptr (and done) when there is none.
    const tScheduleRow* Next(const tScheduleGrid& grid)
    {
        if (!Done && Row <= Block->Last && Row < grid.size() && IsGameRow(grid[Row]))
            return &grid[Row];
        Done = true;
        return nullptr;
    }
};

}  // namespace

bool ScheduleGridHasNoGames(const tScheduleGrid& grid)
{
    return grid.size() == 2 && Cell(grid[1], SchedTeam2).empty();
}

void BuildOneColumnLines(const tScheduleGrid& grid, std::int32_t filter, std::int32_t regularWeeks,
                         const std::string& itemText, std::string& title, tReportLines& lines)
{
    if (filter > 0)
        title += ": " + itemText;
    std::int32_t headings = 0;
    for (std::size_t r = 1; r < grid.size(); ++r) {
        const tScheduleRow& row = grid[r];
        if (IsGameRow(row)) {
            lines.push_back(GameLine(row));
        } else if (headings > regularWeeks) {
            lines.emplace_back();
            lines.push_back("{$B}|||" + Cell(row, SchedTeam2));
        } else if (!Cell(row, SchedTeam2).empty()) {
            ++headings;
            lines.emplace_back();
            if (headings <= regularWeeks)
                lines.push_back("{$B}||| Week " + std::to_string(headings));
            else
                lines.push_back("{$B}|||" + Cell(row, SchedTeam2));
        } else {
            // " Open Date" and " No Games": the text in the Team 1 cell.
            lines.push_back(Cell(row, SchedDay) + "|" + Cell(row, SchedDate) + "|" + Cell(row, SchedTime) + "|" +
                            Cell(row, SchedTeam1));
        }
    }
}

void BuildMultiColumnLines(const tScheduleGrid& grid, const tSchedulePrintMode& mode, tReportLines& lines)
{
    const bool three = mode == ScheduleThreeColumns;
    const std::size_t step = three ? 3 : 2;
    if (grid.size() < 2)
        return;

    // Block 1 is week 1, whose heading is row 1; every later row with neither
    // a connector nor a Team 1 cell heads the next block.
    std::vector<tBlock> blocks;
    blocks.push_back({" Week 1", 2, 0});
    for (std::size_t r = 2; r < grid.size(); ++r) {
        if (Cell(grid[r], SchedAt).empty() && Cell(grid[r], SchedTeam1).empty())
            blocks.push_back({Cell(grid[r], SchedTeam2), r + 1, 0});
    }
    for (std::size_t b = 0; b < blocks.size(); ++b)
        blocks[b].Last = b + 1 < blocks.size() ? blocks[b + 1].First - 1 : grid.size() - 1;

    auto blockAt = [&blocks](std::size_t i) -> const tBlock* { return i < blocks.size() ? &blocks[i] : nullptr; };

    for (std::size_t j = 0; j < blocks.size(); j += step) {
        std::string heading = "{$B}|||" + blocks[j].Heading;
        if (const tBlock* second = blockAt(j + 1))
            heading += "|||||||" + second->Heading;
        if (three) {
            if (const tBlock* third = blockAt(j + 2))
                heading += "|||||||" + third->Heading;
        }
        lines.push_back(heading);

        tColumnWalk a(blockAt(j));
        tColumnWalk b(blockAt(j + 1));
        tColumnWalk c(three ? blockAt(j + 2) : nullptr);
        for (;;) {
            const tScheduleRow* ga = a.Next(grid);
            const tScheduleRow* gb = b.Next(grid);
            const tScheduleRow* gc = c.Next(grid);
            if (a.Done && b.Done && c.Done)
                break;
            std::string line = ga ? GameLine(*ga) : std::string("|||||");
            line += gb ? "||" + GameLine(*gb) : std::string("|||||||");
            if (gc)
                line += "||" + GameLine(*gc);
            lines.push_back(line);
            ++a.Row;
            ++b.Row;
            ++c.Row;
        }
        if (!three && j + step < blocks.size())
            lines.emplace_back();
    }
}

}  // namespace prognova
