/*
 * Shows the team rankings, with a toolbar of eight checkable sort buttons in an exclusive group. A
 * click asks the manager to re-sort by that key. The manager's SortCategoryChanged presses the
 * matching button, so the buttons follow a key change made anywhere. Rows come from
 * BuildTeamRankRows, which re-sorts the team order by the key in force. Cell looks highlight the
 * sort key's header cell and, with row highlighting on, the team rows chosen by HighlightedRow.
 */
#include "views/teamrankform.h"

#include "displayformat.h"
#include "views/rankrows.h"
#include "views/viewmanager.h"
#include "views/viewmodel.h"
#include "views/viewtables.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QToolButton>

namespace prognova {

namespace {

// tag doubles as the button's id in the group, which is how buttons are found by key.
struct tSortButton {
    const char* name;
    const char* caption;
    SortKey tag;
    const char* hint;
};

// Left to right.
const tSortButton SortButtons[] = {
    {"SortTotalSBtn", "T", SortTotal, "Sort by total ranking"},
    {"SortOffSBtn", "O", SortOff, "Sort by offense ranking"},
    {"SortDefSBtn", "D", SortDef, "Sort by defense ranking"},
    {"SortPtsPlusSBtn", "P+", SortPtsFor, "Sort by total points scored by each team"},
    {"SortPtsMinusSBtn", "P-", SortPtsAgainst, "Sort by total points scored against each team"},
    {"SortAvgPlusSBtn", "A+", SortAvgFor, "Sort by average points scored by each team"},
    {"SortAvgMinusSBtn", "A-", SortAvgAgainst, "Sort by average points scored against each team"},
    {"SortPercentSBtn", "%", SortWinPct, "Sort by win-loss-tie percentage"},
};

}  // namespace

// In the header row, only the sort key's column is highlighted. Below it, only team rows can be
// highlighted, never the averages row, and only with row highlighting on.
bool TeamRankHighlighted(const tProgramState& state, int gridRow, int logicalColumn, tRowKind rowKind)
{
    if (gridRow == 0)
        return IsSortKeyColumn(state.SortCategory, logicalColumn);
    return rowKind == tRowKind::Team && state.Prefs.GridHighlight && HighlightedRow(gridRow);
}

TTeamRankForm::TTeamRankForm(tViewManager& manager) : TDisplayForm(manager, ViewTeamRank)
{
    TheToolbar = new QWidget;
    TheToolbar->setObjectName(QStringLiteral("TheToolbar"));
    TheToolbar->setFixedHeight(32);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    TheToolbar->setFont(font);
    auto* toolbarLayout = new QHBoxLayout(TheToolbar);
    toolbarLayout->setContentsMargins(4, 3, 4, 3);
    SortPanel = new QWidget(TheToolbar);
    SortPanel->setObjectName(QStringLiteral("SortPanel"));
    auto* panelLayout = new QHBoxLayout(SortPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    sortGroup_ = new QButtonGroup(this);
    // At most one button is down at a time; checking another releases the previous one.
    sortGroup_->setExclusive(true);
    for (const tSortButton& spec : SortButtons) {
        auto* button = new QToolButton(SortPanel);
        button->setObjectName(QString::fromLatin1(spec.name));
        button->setText(QString::fromLatin1(spec.caption));
        button->setToolTip(tr(spec.hint));
        button->setStatusTip(tr(spec.hint));
        button->setCheckable(true);
        button->setFixedSize(25, 25);
        button->setAutoRaise(false);
        sortGroup_->addButton(button, spec.tag);
        // Each button captures its own key by value.
        connect(button, &QToolButton::clicked, this, [this, key = spec.tag] { SortBtnsClick(key); });
        panelLayout->addWidget(button);
    }
    toolbarLayout->addWidget(SortPanel);
    toolbarLayout->addStretch(1);
    SetToolbar(TheToolbar);
    // The toolbar's visibility follows the preference flipped by ShowHideToolbar.
    TheToolbar->setVisible(State().Prefs.TeamToolbar);

    // The button of the key in force is down, and follows every change of it.
    SetSortButton(State().SortCategory);
    connect(&manager, &tViewManager::SortCategoryChanged, this, &TTeamRankForm::SetSortButton);
}

tViewRows TTeamRankForm::BuildRows()
{
    return BuildTeamRankRows(State());
}

tCellLook TTeamRankForm::CellLook(int gridRow, int logicalColumn) const
{
    // Grid row n shows Rows()[n - 1]. The header row and rows outside that range are looked up as
    // team rows.
    const tRowKind kind = gridRow > 0 && static_cast<std::size_t>(gridRow) <= Rows().size()
                              ? Rows()[static_cast<std::size_t>(gridRow) - 1].Kind
                              : tRowKind::Team;
    return tCellLook{TeamRankHighlighted(State(), gridRow, logicalColumn, kind), {}, {}};
}

void TTeamRankForm::ShowHideToolbar()
{
    tPrefsRec& prefs = State().Prefs;
    prefs.TeamToolbar = !prefs.TeamToolbar;
    SetToolbarVisible(prefs.TeamToolbar);
}

void TTeamRankForm::SetSortButton(SortKey sortKey)
{
    // A key with no button leaves the buttons as they are.
    if (QAbstractButton* button = sortGroup_->button(sortKey))
        button->setChecked(true);
}

std::optional<SortKey> TTeamRankForm::SortButtonDown() const
{
    // The first checked button in left-to-right order. None is checked when the key in force has
    // no button, which gives nullopt.
    for (const tSortButton& spec : SortButtons)
        if (sortGroup_->button(spec.tag)->isChecked())
            return spec.tag;
    return std::nullopt;
}

// Null when the key has no button.
QToolButton* TTeamRankForm::SortButton(SortKey sortKey) const
{
    return qobject_cast<QToolButton*>(sortGroup_->button(sortKey));
}

void TTeamRankForm::SortBtnsClick(SortKey sortKey)
{
    // The click has already pressed this button in the exclusive group. The state change and the
    // new rows are left to the manager.
    Manager().ResortRankings(sortKey);
}

}  // namespace prognova
