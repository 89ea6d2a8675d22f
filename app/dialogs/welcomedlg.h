// The welcome dialog, shown at start-up as long as the Welcome preference is
// on: points new users to help topics and asks whether to show itself again.
#pragma once

#include <QDialog>

class QButtonGroup;
class QCheckBox;

namespace prognova {

class TWelcomeDlg : public QDialog {
    Q_OBJECT

public:
    explicit TWelcomeDlg(QWidget* parent = nullptr);

    // Whether the dialog is to show at the next start; stored however the
    // dialog closes (Continue, Esc, the close box).
    bool ShowAgain() const { return showAgain_; }
    // The help context of the topic item.
    static int TopicContext(int item);

    void done(int result) override;

private:
    void DisplayHelpBtnClick();

    QButtonGroup* TopicsRG;
    QCheckBox* DoNotShowCB;
    bool showAgain_ = true;
};

class tDialogSeam;

// Runs the welcome dialog through the seam; the show-again flag it stored.
bool ShowWelcomeDialog(tDialogSeam& dialogs, QWidget* parent);

}  // namespace prognova
