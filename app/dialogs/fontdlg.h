// The font dialog of Options|Font, the views' popup font item and the report
// window: Qt's font choice (face, style, size, underline, strike-out)
// embedded in a dialog of the program's own, with the text colour and, where
// help is offered, a Help button.
//
// It opens on the font it is given as that font is drawn (a name the system
// maps to another face, "Arial" to "Liberation Sans", shows as that face), and
// OK with nothing touched gives back the font and colour it was given, so an
// untouched dialog changes nothing.
#pragma once

#include "fontchoice.h"

#include <QDialog>

#include <functional>
#include <optional>

class QFontDialog;
class QLineEdit;
class QPushButton;

namespace prognova {

class TFontDlg : public QDialog {
    Q_OBJECT

public:
    // helpContext 0: no Help button.
    TFontDlg(const tFontChoice& initial, const QString& caption, int helpContext, QWidget* parent = nullptr);

    // The choice shown: the initial one itself while nothing differs from it.
    tFontChoice Choice() const;
    void SetColor(const QColor& color);

    // The colour button's dialog; tests answer it themselves.
    std::function<std::optional<QColor>(QWidget*, const QColor&)> ChooseColor;

    QFontDialog* FontChooser;
    QPushButton* ColorBtn;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn = nullptr;

signals:
    void helpRequested(int context);

private:
    void ColorBtnClick();

    tFontChoice initial_;
    QFont shown_;  // the initial font as the chooser shows it
    QColor color_;
    QLineEdit* sample_ = nullptr;  // the chooser's sample text
};

}  // namespace prognova
