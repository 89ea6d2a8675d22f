// The dialog of Tasks|Seasonal|Zero Main Data File: the input file, Keep or
// Average.
#pragma once

#include "structure.h"

#include <QDialog>

#include <string>

class QLineEdit;

namespace prognova {

class tDialogSeam;

class TZeroMainDataDlg : public QDialog {
    Q_OBJECT

public:
    // dataFolder: the data folder as the file system names it, where Browse
    // opens (a folder no dialog can show is named to the user first), so
    // that a file chosen there is found whatever the encoding of its name.
    // The input is read against structure's eras.
    TZeroMainDataDlg(tDialogSeam& dialogs, const tLeagueStructure& structure, const QString& inputPreset,
                     QWidget* parent = nullptr, std::string dataFolder = std::string());

    QLineEdit* InputFileEdit() const { return inputFileEdit_; }

private:
    void BrowseBtnClick();
    void KeepOrAvgClick(bool keep);

    tDialogSeam& dialogs_;
    const tLeagueStructure structure_;
    std::string dataFolder_;
    QLineEdit* inputFileEdit_;
};

}  // namespace prognova
