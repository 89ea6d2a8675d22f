// TPrintReportsDlg's layout buttons: the font, the page setup and the report
// options, each stored into the layout record behind the page shown, which is
// then composed again.
#include "reportwindow.h"

#include "reportoptionsdlg.h"

#include <QPageLayout>

#include <algorithm>

namespace prognova {

namespace {

// Inches map to Qt's inch unit; every other measure unit maps to millimetres.
QPageLayout::Unit PageUnitOf(TMeasureUnit unit)
{
    return unit == TMeasureUnit::muInches ? QPageLayout::Inch : QPageLayout::Millimeter;
}

}  // namespace

// Calls function on the layout record behind the page shown. A schedule uses SchedPrintLayouts at
// ScheduleLayoutElement(Mode), which is 0, -1 or -2. A report uses the report settings for its
// kind. When that slot holds no report kind, function is not called, so callers keep whatever they
// set up before.
template <class tFunction>
void TPrintReportsDlg::WithCurrentLayout(tFunction&& function)
{
    if (IsSchedule) {
        function(context_.State.SchedPrintLayouts[ScheduleLayoutElement(Mode)]);
        return;
    }
    // The index is held to 1..NumReportKinds, so a CurrentReport of 0 reads Kind[1] and a value
    // past the end reads the last slot.
    const TReportKind kind = Reports.Kind[static_cast<std::size_t>(std::clamp(CurrentReport, 1, NumReportKinds))];
    if (IsReportKind(kind))
        function(ReportLayoutOf(context_.State.Prefs.ReportSettings, kind));
}

void TPrintReportsDlg::FontBtnClick()
{
    if (!context_.Dialogs.ChooseFont)
        return;
    // The layout's own font, not the one a composition stepped down to fit.
    QFont initial = pgPrinter_->Font();
    WithCurrentLayout([&](const auto& layout) {
        initial = LayoutFont(layout.FontName, layout.FontSize, layout.FontStyle, tFontSizeRule::Clamped);
    });
    // The current font is paired with the printer's colour, so a colour change alone still counts
    // as a change.
    const tFontChoice current{initial, pgPrinter_->FontColor()};
    const std::optional<tFontChoice> chosen =
        context_.Dialogs.ChooseFont(this, current, QStringLiteral("Select a Font"));
    // OK with nothing changed changes nothing.
    if (!chosen || *chosen == current)
        return;
    const QFont& font = chosen->Font;
    pgPrinter_->SetFont(font);
    pgPrinter_->SetFontColor(chosen->Color);
    WithCurrentLayout([&](auto& layout) {
        layout.FontName = font.family().toStdString();
        // pointSize() is -1 for a font sized in pixels, so 10 is used instead. The size is then
        // held to MinFontSize..MaxFontSize; for example, a chosen 200 is stored as MaxFontSize
        // when that is lower.
        layout.FontSize =
            std::clamp<std::int32_t>(font.pointSize() > 0 ? font.pointSize() : 10, MinFontSize, MaxFontSize);
        layout.FontStyle = LayoutFontStyle(font);
        layout.FontColor = LayoutColorValue(chosen->Color);
    });
    // Composes the page again in the new font.
    ClearAndReprint();
}

void TPrintReportsDlg::PageSetupBtnClick()
{
    if (!context_.Dialogs.PageSetup)
        return;
    TPagePrinter& pg = *pgPrinter_;
    const QPageLayout::Unit unit = PageUnitOf(pg.MeasureUnit());
    QPageLayout page = printer_->pageLayout();
    page.setUnits(unit);
    page.setOrientation(pg.Orientation() == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                                             : QPageLayout::Portrait);
    page.setMode(QPageLayout::FullPageMode);
    // Without a printer queue the pages are the substitute's paper, whatever
    // the printer object last held: the dialog opens on that paper.
    if (!device_->Installed())
        page.setPageSize(SubstitutePaper(pg.MeasureUnit()));
    page.setMargins(QMarginsF(pg.MarginLeft(), pg.MarginTop(), pg.MarginRight(), pg.MarginBottom()));
    // This is kept so that a cancelled dialog leaves the printer exactly as it was, including its
    // paper.
    const QPageLayout before = printer_->pageLayout();
    printer_->setPageLayout(page);
    if (!context_.Dialogs.PageSetup(*printer_, this)) {
        printer_->setPageLayout(before);
        return;
    }
    const QPageLayout chosen = printer_->pageLayout();
    // Margins are read in the same unit they were written in, so they come back in the page
    // printer's measure unit.
    const QMarginsF margins = chosen.margins(unit);
    pg.SetMarginLeft(margins.left());
    pg.SetMarginTop(margins.top());
    pg.SetMarginRight(margins.right());
    pg.SetMarginBottom(margins.bottom());
    const TPrinterOrientation orientation = chosen.orientation() == QPageLayout::Landscape
                                                ? TPrinterOrientation::poLandscape
                                                : TPrinterOrientation::poPortrait;
    pg.SetOrientation(orientation);
    WithCurrentLayout([&](auto& layout) {
        layout.TMargin = pg.MarginTop();
        layout.BMargin = pg.MarginBottom();
        layout.LMargin = pg.MarginLeft();
        layout.RMargin = pg.MarginRight();
        // Records the unit of the four margins stored above.
        layout.Inches = pg.MeasureUnit() == TMeasureUnit::muInches;
        // The record stores landscape as 1 and portrait as 0.
        layout.Orientation = orientation == TPrinterOrientation::poLandscape ? 1 : 0;
    });
    ClearAndReprint();
}

// A schedule has no report options. Otherwise the kind is looked up the same way as in
// WithCurrentLayout, and the page is composed again only when the editor returns true.
void TPrintReportsDlg::PrintPrefsBtnClick()
{
    if (IsSchedule)
        return;
    const TReportKind kind = Reports.Kind[static_cast<std::size_t>(std::clamp(CurrentReport, 1, NumReportKinds))];
    if (!IsReportKind(kind))
        return;
    tReportLayoutRec& layout = ReportLayoutOf(context_.State.Prefs.ReportSettings, kind);
    if (EditReportOptions(layout, kind, this, context_.Dialogs.Exec, context_.Dialogs.Help))
        ClearAndReprint();
}

}  // namespace prognova
