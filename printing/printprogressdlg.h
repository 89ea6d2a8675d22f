// TPPPrnPrgDlg, the progress form shown while pages are sent to the printer:
// status, page label, a progress bar and Cancel. It is application modal and
// disables the window that started printing while it shows, so nothing can
// recompose, clear or close the pages being printed.
#pragma once

#include "pageprinter.h"

#include <QDialog>
#include <QPointer>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

namespace prognova {

class TPPPrnPrgDlg : public QDialog {
    Q_OBJECT

public:
    explicit TPPPrnPrgDlg(bool showCancel, QWidget* parent = nullptr);

    QFrame* Bevel;
    QLabel* lblStatus;
    QLabel* lblPageNumber;
    QProgressBar* ProgBar;
    QPushButton* btnCancel;

    bool CancelRequested() const { return cancelRequested_; }
    void CancelButtonClick() { cancelRequested_ = true; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool cancelRequested_ = false;
};

// The progress of one print job in TPPPrnPrgDlg; `window` (may be null) is
// disabled while the job runs and enabled again afterwards.
class tQtPrintProgress : public tPrintProgress {
public:
    tQtPrintProgress(bool showCancel, QWidget* window);
    ~tQtPrintProgress() override;

    TPPPrnPrgDlg& Dialog() { return *dialog_; }

    void Show(const tPrintProgressState& state) override;
    bool ProcessEvents() override;

private:
    std::unique_ptr<TPPPrnPrgDlg> dialog_;
    QPointer<QWidget> window_;
    bool windowWasEnabled_ = true;
    bool showCancel_;
};

}  // namespace prognova
