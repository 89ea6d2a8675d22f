// Our print dialog: shows the printer in use and asks for the pages (every
// page, or from/to for a schedule), how many copies (1..99) and whether to
// collate them. It validates the range only; the report window reads the
// controls once it has closed with OK.
#pragma once

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace prognova {

// The field a page range check found bad; None when the range is good.
enum class tPageField { None, From, To };

// The range check of the Print button. All chosen: always good. Otherwise
// From and To must be whole numbers with 1 <= from <= to <= maxPage, checked
// in this order and stopping at the first failure: an unreadable From, an
// unreadable To, To outside 1..maxPage, then From outside 1..to. Blanks
// around the digits are ignored.
tPageField CheckPageRange(bool all, const QString& from, const QString& to, std::int32_t maxPage);

class TMyPrintDialog : public QDialog {
    Q_OBJECT

public:
    explicit TMyPrintDialog(QWidget* parent = nullptr);

    // Last page a range may reach; set before showing.
    std::int32_t MaxPage = 0;

    QLabel* PrinterNameLabel;
    QRadioButton* AllRB;
    QRadioButton* PagesRB;
    QRadioButton* SelectionRB;
    QLabel* FromLabel;
    QLineEdit* FromME;
    QLabel* ToLabel;
    QLineEdit* ToME;
    QSpinBox* NumCopiesUpDown;
    QCheckBox* CollateCheckBox;
    QLabel* CollateNoImage;
    QLabel* CollateYesImage;
    QPushButton* PrintBtn;
    QPushButton* CancelBtn;

public slots:
    void PagesChangeClick();
    void CollateCheckBoxClick();
    void PrintBtnClick();

private:
    QGroupBox* BuildRangeBox();
    QGroupBox* BuildCopiesBox();
    QGroupBox* BuildPrinterBox();
    // The printer above, range and copies side by side, the buttons below;
    // tab order, size and place.
    void LayOut(QGroupBox* printerGB, QGroupBox* rangeGB, QGroupBox* copiesGB);
};

}  // namespace prognova
