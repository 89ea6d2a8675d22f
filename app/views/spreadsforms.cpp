/*
 * Ties each of the three game-list views to its kind and builds its rows from the current state
 * with the matching spreadrows builder. Any error a builder throws passes out of BuildRows
 * unchanged.
 */
#include "views/spreadsforms.h"

#include "views/spreadrows.h"
#include "views/viewtables.h"

namespace prognova {

TSpreadsForm::TSpreadsForm(tViewManager& manager) : TDisplayForm(manager, ViewSpreads) {}

tViewRows TSpreadsForm::BuildRows()
{
    return BuildSpreadsRows(State());
}

TArchiveSpreadsForm::TArchiveSpreadsForm(tViewManager& manager) : TDisplayForm(manager, ViewArchiveSpreads) {}

tViewRows TArchiveSpreadsForm::BuildRows()
{
    return BuildArchiveSpreadsRows(State());
}

TArchiveScoresForm::TArchiveScoresForm(tViewManager& manager) : TDisplayForm(manager, ViewArchiveScores) {}

tViewRows TArchiveScoresForm::BuildRows()
{
    return BuildArchiveScoresRows(State());
}

}  // namespace prognova
