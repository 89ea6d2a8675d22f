// Small widgets the weekly task's dialogs share: the framed team label, the
// score box and a named button.
#pragma once

#include <QString>

class QComboBox;
class QWidget;
class QLabel;
class QPushButton;

namespace prognova {

// A sunken label wide enough for the longest team name.
QLabel* FramedLabel(const char* name);
// An editable box of the scores 0 to 98, without completion.
QComboBox* ScoreBox(const char* name);
QPushButton* Button(const char* name, const QString& caption);

// The two group boxes of a game being entered, side by side: each team's
// label over its score box.
struct tTeamScoreBoxes {
    QWidget* Boxes = nullptr;
    QLabel* TeamLabel1 = nullptr;
    QLabel* TeamLabel2 = nullptr;
    QComboBox* ScoresCombo1 = nullptr;
    QComboBox* ScoresCombo2 = nullptr;
};
tTeamScoreBoxes TeamScoreBoxes(const QString& caption1, const QString& caption2);

}  // namespace prognova
