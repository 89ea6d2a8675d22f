// The report options dialog of the report window: frame, vertical column
// lines, row highlighting, the report title (today's date or the user's text)
// and the initials of the pick grids, for one report kind. The values are the
// fields of that kind's layout in the preferences, so they persist with the
// preferences and apply to every later report of the kind.
#pragma once

#include "prefs.h"
#include "reportkind.h"

#include <QDate>
#include <QDialog>

#include <cstdint>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace prognova {

// Which of the kind-dependent controls the dialog shows; the frame, the date
// title box and the title are shown for every kind.
struct tReportOptionsShown {
    bool Initials = false;      // the two pick grids
    bool VertLines = false;     // the three rankings
    bool RowHighlight = false;  // the three rankings

    bool operator==(const tReportOptionsShown&) const = default;
};
tReportOptionsShown ReportOptionsShownFor(TReportKind kind);

// date formatted as the locale's short date, as used in report titles.
QString ShortDateText(const QDate& date);
// The caption of the date title box: "&Use Date as Report Title (ex.<date>)".
QString DateTitleCaption(const QDate& today);

constexpr int MaxInitialsLength = 3;
constexpr int MaxReportTitleLength = 15;

class TPrintPrefsDlg : public QDialog {
    Q_OBJECT

public:
    // Filled from layout, the controls shown for kind.
    TPrintPrefsDlg(const tReportLayoutRec& layout, TReportKind kind, QWidget* parent = nullptr,
                   const QDate& today = QDate::currentDate());

    // The dialog's values into layout: initials, title, and the four boxes
    // (hidden boxes keep the values they were filled with).
    void StoreInto(tReportLayoutRec& layout) const;

    QCheckBox* FrameReportCB;
    QCheckBox* RowHighlightCB;
    QCheckBox* VertLinesCB;
    QLabel* SpreadsInitialsLabel;
    QLineEdit* SpreadsInitialsEdit;
    QCheckBox* DateTitleCB;
    QLabel* ReportTitleLabel;
    QLineEdit* ReportTitleEdit;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

signals:
    // The Help button asks for a help topic.
    void helpRequested(int context);

public slots:
    void DateTitleCBClick();

private:
    // The four boxes, the initials and the title in their frame.
    QGroupBox* BuildOptionsBox(const QDate& today);
    // The controls from layout, those of kind shown.
    void Fill(const tReportLayoutRec& layout, TReportKind kind);
};

// The options button of the report window: runs the dialog for layout through
// exec (the program's dialog seam) and on OK stores its values into layout
// and returns true; Cancel changes nothing. A failure on the way is ErrOpenOptions
// with its text (false); options already stored stay stored.
bool EditReportOptions(tReportLayoutRec& layout, TReportKind kind, QWidget* owner,
                       const std::function<int(QDialog&)>& exec, const std::function<void(int)>& help = {});

}  // namespace prognova
