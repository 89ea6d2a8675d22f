// The dialog of Tasks|Seasonal|Zero Main Data File: the input file, Keep or
// Average.
#pragma once

#include <QDialog>

#include <string>

class QLineEdit;

namespace prognova {

class tDialogSeam;

class TZeroMainDataDlg : public QDialog {
    Q_OBJECT

public:
    TZeroMainDataDlg(tDialogSeam& dialogs, const QString& inputPreset, const QString& browseFolder,
                     QWidget* parent = nullptr);

    QLineEdit* InputFileEdit() const { return inputFileEdit_; }
    // The new main data file of the last successful run.
    const std::string& Written() const { return written_; }

private:
    void BrowseBtnClick();
    void KeepOrAvgClick(bool keep);

    tDialogSeam& dialogs_;
    QString browseFolder_;
    QLineEdit* inputFileEdit_;
    std::string written_;
};

}  // namespace prognova
