// File Locations: shows the folder each of the program's files is read from.
#pragma once

#include "programstate.h"

#include <QDialog>

namespace prognova {

class TLocationsDlg : public QDialog {
    Q_OBJECT

public:
    TLocationsDlg(const tProgramState& state, QWidget* parent = nullptr);

    // The eight rows as shown: caption and value ("Unknown" for a path not known).
    static QList<QPair<QString, QString>> Rows(const tProgramState& state, const QString& program);
};

}  // namespace prognova
