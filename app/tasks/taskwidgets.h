// Small widgets the weekly task's dialogs share: the framed team label, the
// score box and a named button.
#pragma once

#include <QString>

class QComboBox;
class QLabel;
class QPushButton;

namespace prognova {

// A sunken label wide enough for the longest team name.
QLabel* FramedLabel(const char* name);
// An editable box of the scores 0 to 98, without completion.
QComboBox* ScoreBox(const char* name);
QPushButton* Button(const char* name, const QString& caption);

}  // namespace prognova
