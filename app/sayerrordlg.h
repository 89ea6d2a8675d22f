// The numbered error dialog: caption, "Error: N", the composed message, a
// hint to note the number, OK and Help.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace prognova {

class TSayErrorDlg : public QDialog {
    Q_OBJECT

public:
    // Height kept free for the window frame and title bar when the dialog
    // grows to the height of its screen.
    static constexpr int FrameAllowance = 48;

    TSayErrorDlg(int number, const QString& message, bool helpEnabled, QWidget* parent = nullptr);

    QLabel* errNumLabel() const { return errNumLabel_; }
    QLabel* errMsgLabel() const { return errMsgLabel_; }
    QPushButton* okButton() const { return okBtn_; }
    QPushButton* helpButton() const { return helpBtn_; }

private slots:
    void helpBtnClick();

private:
    QLabel* errNumLabel_;
    QLabel* errMsgLabel_;
    QLabel* moreInfoLabel_;
    QPushButton* okBtn_;
    QPushButton* helpBtn_;
};

}  // namespace prognova
