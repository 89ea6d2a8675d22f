// TPrintReportsDlg's composing: a request started, its reports or schedule
// composed once the window shows (or at once, to print without preview) and
// again after every change, and what the page count and the status line say
// of it.
#include "reportwindow.h"

#include "messages.h"
#include "waitcursor.h"

#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <exception>

namespace prognova {

// Every child with a "hint" property gets it as tool tip when the Flyby preference is on, and an
// empty tip otherwise. With preview, Exec shows the window modally and showEvent starts the
// composing. Without preview, the hidden window composes here and goes straight to PrintBtnClick,
// but only when composing succeeded; a failure has already been shown.
void TPrintReportsDlg::Start(const tReportLines& lines, const QString& title, bool preview)
{
    // Hints show iff the Flyby preference is on.
    const bool hints = context_.State.Prefs.Flyby;
    for (QWidget* w : findChildren<QWidget*>())
        if (w->property("hint").isValid())
            w->setToolTip(hints ? w->property("hint").toString() : QString());
    Preview = preview;
    TPagePrinter& pg = *pgPrinter_;
    pg.SetPageBorders(0);
    pg.SetWordWrap(false);
    pg.SetTitle(title);
    pg.SetTableGrid(false);
    QStringList text;
    text.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines)
        text << QString::fromStdString(line);
    pg.SetLines(text);
    ComposeOnShow = true;
    if (preview) {
        context_.Dialogs.Exec(*this);
    } else if (Compose()) {
        PrintBtnClick();
    }
}

// Each report is one page of its own, so automatic page breaks are off and paging moves between
// slots, starting at slot 1.
bool TPrintReportsDlg::PrintReports(const tReportLines& lines, const tReportIndex& index, const QString& title,
                                    bool preview)
{
    IsSchedule = false;
    PrintPrefsBtn->setVisible(true);
    PrintPrefsBtn->setEnabled(true);
    Reports = index;
    CurrentReport = 1;
    pgPrinter_->SetAutoPageBreak(false);
    Start(lines, title, preview);
    return true;
}

bool TPrintReportsDlg::PrintSchedule(const tReportLines& lines, const tSchedulePrintMode& mode, const QString& title,
                                     bool preview)
{
    IsSchedule = true;
    // Schedules have no report options, so the options button is hidden and disabled; their lines
    // flow onto new pages by automatic breaks.
    PrintPrefsBtn->setVisible(false);
    PrintPrefsBtn->setEnabled(false);
    Mode = mode;
    pgPrinter_->SetAutoPageBreak(true);
    Start(lines, title, preview);
    return true;
}

void TPrintReportsDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The flag is cleared so only the first show after Start composes; composing runs from the
    // timer, after the window is on screen.
    if (ComposeOnShow) {
        ComposeOnShow = false;
        PreviewTimer->start();
    }
}

bool TPrintReportsDlg::Compose()
{
    return IsSchedule ? PrintTheSchedule() : PrintTheReports();
}

void TPrintReportsDlg::PreviewTimerTimer()
{
    PreviewTimer->stop();
    // On success the zoom box shows its first item, Whole Page, to match ZoomToFit. On failure the
    // error is already shown, and the zoom, print, layout and page controls are disabled.
    if (Compose()) {
        ZoomComboBox->setCurrentIndex(0);
        preview_->ZoomToFit();
        ShowPages();
        return;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{ZoomComboBox, PrintBtn, MarginsBtn, FontBtn, PageSetupBtn,
                                                      FirstPageBtn, PreviousPageBtn, NextPageBtn, LastPageBtn})
        w->setEnabled(false);
}

bool TPrintReportsDlg::PrintTheReports()
{
    TPagePrinter& pg = *pgPrinter_;
    // The slot is held to 1..NumReportKinds, so CurrentReport 0 reads slot 1.
    const auto slot = static_cast<std::size_t>(std::clamp(CurrentReport, 1, NumReportKinds));
    const TReportKind kind = Reports.Kind[slot];
    QString failure;
    bool composed = false;
    int chosenSize = 0;
    try {
        // Only a report kind has a layout record; otherwise chosenSize stays 0 and ShowFitNote
        // writes no note.
        if (IsReportKind(kind)) {
            const tReportLayoutRec& layout = ReportLayoutOf(context_.State.Prefs.ReportSettings, kind);
            ApplyReportLayout(pg, layout, options_, QDate::currentDate());
            chosenSize = pg.Font().pointSize();
        }
        composed = ComposeReportPage(pg, options_, kind, Reports.FirstLine[slot], Reports.LastLine[slot],
                                     context_.State.SortCategory, &failure);
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    // The failure text comes from ComposeReportPage's out parameter or from the exception's
    // message.
    if (!composed) {
        // Nothing of this report is left to print.
        if (pg.Printing())
            pg.AbortDoc();
        SayError(ErrPrintReports, failure.toStdString());
        return false;
    }
    ShowFitNote(chosenSize);
    SetPageButtons(CurrentReport, Reports.Count);
    ShowPages();
    return true;
}

bool TPrintReportsDlg::PrintTheSchedule()
{
    TPagePrinter& pg = *pgPrinter_;
    QString failure;
    bool composed = false;
    int chosenSize = 0;
    try {
        // The layout record is this print mode's element of SchedPrintLayouts. The compose
        // callback builds the format before writing the lines into it.
        ApplyScheduleLayout(pg, context_.State.SchedPrintLayouts[ScheduleLayoutElement(Mode)]);
        chosenSize = pg.Font().pointSize();
        composed = pg.Compose(
            [this](TPagePrinter& printer) {
                BuildScheduleFormat(printer, Mode);
                WriteScheduleLines(printer, Mode);
            },
            &failure);
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!composed) {
        if (pg.Printing())
            pg.AbortDoc();
        // Preview and print report different errors for the same failure.
        SayError(Preview ? ErrPreviewSchedule : ErrPrintSchedule, failure.toStdString());
        return false;
    }
    ShowFitNote(chosenSize);
    ShowPages();
    // For a schedule the page keys move by page, where for reports they move by slot.
    SetPageButtons(pg.PageNumber(), pg.PageCount());
    return true;
}

void TPrintReportsDlg::ShowFitNote(int chosenSize)
{
    const int printed = pgPrinter_->Font().pointSize();
    // A note appears only when both sizes are positive and differ: chosen 12, printed 10 gives
    // "Printed at 10 pt to fit the page".
    FitLabel->setText(chosenSize > 0 && printed > 0 && printed != chosenSize
                          ? QStringLiteral("Printed at %1 pt to fit the page").arg(printed)
                          : QString());
}

void TPrintReportsDlg::ShowPages()
{
    // A schedule counts pages, while reports count slots: CurrentReport 2 with Reports.Count 5
    // shows "2 of 5".
    if (IsSchedule)
        PagesLabel->setText(QString::number(pgPrinter_->PageNumber()) + QStringLiteral(" of ") +
                            QString::number(pgPrinter_->PageCount()));
    else
        PagesLabel->setText(QString::number(CurrentReport) + QStringLiteral(" of ") + QString::number(Reports.Count));
}

bool TPrintReportsDlg::ClearAndReprint()
{
    // The wait cursor lasts until return. The preview is hidden while the page printer is cleared,
    // UpdatePageSetup runs and the pages are recomposed. It is shown again even when an exception
    // passes through, and that exception is then rethrown.
    tWaitCursor wait;
    preview_->hide();
    bool composed = false;
    try {
        pgPrinter_->Clear();
        pgPrinter_->UpdatePageSetup();
        composed = Compose();
    } catch (...) {
        preview_->show();
        throw;
    }
    preview_->show();
    return composed;
}

}  // namespace prognova
