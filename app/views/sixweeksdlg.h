// The columns-per-page question asked before the complete schedule is
// printed or previewed: one, two or three week columns on a page.
#pragma once

#include <QDialog>

class QRadioButton;

namespace prognova {

class tDialogSeam;

class TSixWeeksDlg : public QDialog {
    Q_OBJECT

public:
    explicit TSixWeeksDlg(QWidget* parent = nullptr);

    // The columns per page checked now: 1, 2 or 3.
    int Columns() const;

    QRadioButton* FifteenWeeksRB;
    QRadioButton* SixWeeksRB;
    QRadioButton* ContinuousRB;
};

// Asks for the columns per page in a new dialog (one column checked): 1, 2
// or 3 on OK, 0 on Cancel. A failure is reported as ErrPrintDialog and gives 0.
int ChooseScheduleColumns(tDialogSeam& dialogs, QWidget* owner);

}  // namespace prognova
