// The report choice dialog of the print and preview commands: six boxes for
// the reports, OK, Cancel and Help. It shows a tReportChoice and, on OK, takes
// the ticks back into it; which boxes are offered is the request's business.
#pragma once

#include "reportrequest.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QPushButton;

namespace prognova {

class TPrintChoiceDlg : public QDialog {
    Q_OBJECT

public:
    explicit TPrintChoiceDlg(const tReportChoice& choice, QWidget* parent = nullptr);

    // The choice as shown, with the ticks taken when OK was pressed.
    const tReportChoice& choice() const { return choice_; }

    QCheckBox* box(tChoiceBox which) const { return boxes_[static_cast<std::size_t>(which)]; }
    QPushButton* okButton() const { return okBtn_; }
    QPushButton* cancelButton() const { return cancelBtn_; }
    QPushButton* helpButton() const { return helpBtn_; }

    // The dialog step of the print request: runs the dialog through exec (the
    // program's dialog seam), sends its help requests to help, and on OK
    // copies the ticks into choice and returns true.
    static bool Choose(tReportChoice& choice, QWidget* owner, const std::function<int(QDialog&)>& exec,
                       const std::function<void(int)>& help);

signals:
    // The Help button asks for a help topic.
    void helpRequested(int context);

private slots:
    void okBtnClick();

private:
    tReportChoice choice_;
    std::array<QCheckBox*, NumChoiceBoxes> boxes_{};
    QPushButton* okBtn_;
    QPushButton* cancelBtn_;
    QPushButton* helpBtn_;
};

}  // namespace prognova
