// TPrintReportsDlg's paging and zoom: the page buttons and the page keys
// (wherever the focus is in the window), the zoom box's items and a typed
// zoom, and the margins outline.
#include "reportwindow.h"

#include "messages.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace prognova {

namespace {

// The range a typed zoom must fall in, as a percent.
constexpr int MinZoom = 10;
constexpr int MaxZoom = 900;

}  // namespace

// Accepts ASCII digits with an optional trailing "%" and surrounding blanks. For example, "150 %"
// becomes "150 " after the chop, then "150", giving 150. "5%" fails the range check, and "%150"
// fails the digit check. The check on code values over 127 rejects digits from other scripts,
// which isDigit accepts.
std::optional<int> ParseZoomText(const QString& text)
{
    QString number = text;
    if (number.endsWith(QLatin1Char('%')))
        number.chop(1);
    number = number.trimmed();
    if (number.isEmpty())
        return std::nullopt;
    for (const QChar c : number)
        if (!c.isDigit() || c.unicode() > 127)
            return std::nullopt;
    bool ok = false;
    const int value = number.toInt(&ok, 10);
    if (!ok || value < MinZoom || value > MaxZoom)
        return std::nullopt;
    return value;
}

// With position 1 and last 1, all four buttons are disabled.
void TPrintReportsDlg::SetPageButtons(int position, int last)
{
    FirstPageBtn->setEnabled(position > 1);
    PreviousPageBtn->setEnabled(position > 1);
    NextPageBtn->setEnabled(position < last);
    LastPageBtn->setEnabled(position < last);
}

// A schedule moves through composed pages, while reports move through the chosen reports by index.
int TPrintReportsDlg::Position() const
{
    return IsSchedule ? pgPrinter_->PageNumber() : CurrentReport;
}

int TPrintReportsDlg::LastPosition() const
{
    return IsSchedule ? pgPrinter_->PageCount() : Reports.Count;
}

// A schedule with no pages ignores the move. For reports, the new report is composed before its
// pages are shown.
void TPrintReportsDlg::MoveTo(int position)
{
    if (IsSchedule) {
        if (pgPrinter_->PageCount() == 0)
            return;
        pgPrinter_->SetPageNumber(position);
        SetPageButtons(position, LastPosition());
        ShowPages();
        return;
    }
    CurrentReport = position;
    SetPageButtons(position, LastPosition());
    ClearAndReprint();
    ShowPages();
}

void TPrintReportsDlg::FirstPageBtnClick()
{
    MoveTo(1);
}

void TPrintReportsDlg::PreviousPageBtnClick()
{
    if (Position() >= 2)
        MoveTo(Position() - 1);
}

void TPrintReportsDlg::NextPageBtnClick()
{
    if (Position() < LastPosition())
        MoveTo(Position() + 1);
}

void TPrintReportsDlg::LastPageBtnClick()
{
    // With no pages or reports, LastPosition is 0, so the move goes to 1 instead.
    MoveTo(std::max(LastPosition(), 1));
}

// Items 0 to 2 are the fit modes, and items 3 to 9 map onto Percents; for example, item 6 gives
// 100%. Any other index changes nothing.
void TPrintReportsDlg::ZoomComboBoxClick(int index)
{
    static constexpr int Percents[] = {25, 50, 75, 100, 125, 150, 175};
    switch (index) {
        case 0:
            preview_->ZoomToFit();
            break;
        case 1:
            preview_->ZoomToWidth();
            break;
        case 2:
            preview_->ZoomToHeight();
            break;
        default:
            if (index >= 3 && index <= 9)
                preview_->SetZoomPercent(Percents[index - 3]);
            break;
    }
}

void TPrintReportsDlg::TypedZoom()
{
    const std::optional<int> zoom = ParseZoomText(ZoomComboBox->currentText());
    if (!zoom) {
        SayError(ErrInvalidZoom);
        // The box shows the zoom the page is still at, not the text refused.
        ZoomComboBox->setEditText(QString::number(preview_->ZoomPercent()) + QLatin1Char('%'));
        return;
    }
    preview_->SetZoomPercent(*zoom);
}

// Each of the four page keys is consumed even when its button is disabled, so it does nothing
// rather than reaching the widget. Other keys return false.
bool TPrintReportsDlg::PageKey(int key)
{
    const auto press = [this](QToolButton* button, void (TPrintReportsDlg::*click)()) {
        if (button->isEnabled())
            (this->*click)();
        return true;
    };
    switch (key) {
        case Qt::Key_PageUp:
            return press(PreviousPageBtn, &TPrintReportsDlg::PreviousPageBtnClick);
        case Qt::Key_PageDown:
            return press(NextPageBtn, &TPrintReportsDlg::NextPageBtnClick);
        case Qt::Key_End:
            return press(LastPageBtn, &TPrintReportsDlg::LastPageBtnClick);
        case Qt::Key_Home:
            return press(FirstPageBtn, &TPrintReportsDlg::FirstPageBtnClick);
        default:
            return false;
    }
}

bool TPrintReportsDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (watched == ZoomComboBox || watched == ZoomComboBox->lineEdit()) {
            // The page keys, and Enter for a typed zoom; the other keys edit.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                TypedZoom();
                return true;
            }
            // Keys that are not page keys return false here, so the zoom box edits with them.
            return PageKey(key->key());
        }
        // The page's scroll area would scroll by them.
        if (watched == preview_ && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && PageKey(key->key()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Masking out KeypadModifier lets the keypad's page keys count. A key pressed with Shift or Ctrl
// passes on to QDialog.
void TPrintReportsDlg::keyPressEvent(QKeyEvent* event)
{
    // The page keys from any other part of the window (a tool button).
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && PageKey(event->key()))
        return;
    QDialog::keyPressEvent(event);
}

// Switches the preview's margins outline on or off.
void TPrintReportsDlg::MarginsBtnClick()
{
    preview_->SetShowMargins(!preview_->ShowMargins());
}

}  // namespace prognova
