// TPrintReportsDlg: building the window, composing a report or a schedule
// after it shows, the page keys, zoom and the layout buttons (font, margins,
// page setup, report options), and the two entries. The tool buttons' drawn
// pictures are in reportglyphs.cpp, the print path in reportwindowprint.cpp.
#include "reportwindow.h"

#include "helptopics.h"
#include "messages.h"
#include "pigskan_api.h"
#include "reportglyphs.h"
#include "reportoptionsdlg.h"
#include "waitcursor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace prognova {

namespace {

constexpr int MinZoom = 10;
constexpr int MaxZoom = 900;

QPageLayout::Unit PageUnitOf(TMeasureUnit unit)
{
    return unit == TMeasureUnit::muInches ? QPageLayout::Inch : QPageLayout::Millimeter;
}

}  // namespace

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

TPrintReportsDlg::TPrintReportsDlg(const tReportWindowContext& context)
    : QDialog(context.Parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                  Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      context_(context)
{
    setObjectName(QStringLiteral("PrintReportsDlg"));
    setWindowTitle(QStringLiteral(" GRX Prognova: Preview/Print"));
    setProperty(PigskanHelpContextProperty, HelpTopicPrintPreview);

    SetUpPagePrinter();
    QWidget* toolbar = BuildToolbar();
    preview_ = new tPagePreview(*pgPrinter_, this);
    preview_->setObjectName(QStringLiteral("PgPrinter"));
    preview_->SetZoomPercent(40);
    preview_->installEventFilter(this);

    QStatusBar* statusLine = BuildStatusLine();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(preview_, 1);
    layout->addWidget(statusLine);

    PreviewTimer = new QTimer(this);
    PreviewTimer->setObjectName(QStringLiteral("PreviewTimer"));
    PreviewTimer->setInterval(ComposeDelayMs);
    PreviewTimer->setSingleShot(true);

    ConnectButtons();

    // The window opens with the focus in the zoom box; the page keys work
    // wherever it is.
    ZoomComboBox->setFocus(Qt::OtherFocusReason);

    resize(630, 475);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TPrintReportsDlg::SetUpPagePrinter()
{
    if (context_.Printer != nullptr) {
        printer_ = context_.Printer;
    } else {
        ownPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_ = ownPrinter_.get();
        UseQueuePaper(*printer_);
    }
    const TMeasureUnit unit = MeasureUnitOf(QLocale());
    device_ = ReferenceDeviceFor(*printer_, unit);
    pgPrinter_ = std::make_unique<TPagePrinter>(*device_);
    pgPrinter_->SetFont(QFont(QStringLiteral("Arial"), 10));
    pgPrinter_->SetHeaderFont(QFont(QStringLiteral("Courier New"), 10));
    pgPrinter_->SetFooterFont(QFont(QStringLiteral("Courier New"), 10));
    pgPrinter_->SetProgressMessage(QStringLiteral("Printing..."));
    pgPrinter_->SetWordWrap(false);
    pgPrinter_->SetProgressWindow(this);
    pgPrinter_->OnNewPage = [this](TPagePrinter& printer) {
        PagesLabel->setText(QString::number(printer.PageNumber()));
        PagesLabel->repaint();
    };
}

QWidget* TPrintReportsDlg::BuildToolbar()
{
    auto* toolbar = new QWidget(this);
    toolbar->setObjectName(QStringLiteral("TopToolbar"));
    toolbar->setFixedHeight(30);
    PageSetupBtn = MakeToolButton(toolbar, "PageSetupBtn", "&l", "Change Page Layout", tGlyph::PageSetup);
    PrintPrefsBtn = MakeToolButton(toolbar, "PrintPrefsBtn", "&o", "Change Preview/Print Options", tGlyph::Options);
    FontBtn = MakeToolButton(toolbar, "FontBtn", "&f", "Select a Font", tGlyph::Font);
    PrintBtn = MakeToolButton(toolbar, "PrintBtn", "&p", "Print", tGlyph::Print);
    ExitBtn = MakeToolButton(toolbar, "ExitBtn", "&x", "Exit Print Preview", tGlyph::Exit);
    ZoomComboBox = BuildZoomBox(toolbar);
    MarginsBtn = MakeToolButton(toolbar, "MarginsBtn", "&m", "Show/Hide Margins", tGlyph::Margins);
    FirstPageBtn = MakeToolButton(toolbar, "FirstPageBtn", "", "First Page", tGlyph::First);
    PreviousPageBtn = MakeToolButton(toolbar, "PreviousPageBtn", "", "Previous Page", tGlyph::Previous);
    NextPageBtn = MakeToolButton(toolbar, "NextPageBtn", "", "Next Page", tGlyph::Next);
    LastPageBtn = MakeToolButton(toolbar, "LastPageBtn", "", "Last Page", tGlyph::Last);
    for (QToolButton* button : {FirstPageBtn, PreviousPageBtn, NextPageBtn, LastPageBtn})
        button->setEnabled(false);
    PageLabel = new QLabel(QStringLiteral("Page:"), toolbar);
    PageLabel->setObjectName(QStringLiteral("PageLabel"));
    PageLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PagesLabel = new QLabel(toolbar);
    PagesLabel->setObjectName(QStringLiteral("PagesLabel"));
    PagesLabel->setMinimumWidth(PagesLabel->fontMetrics().horizontalAdvance(QStringLiteral("999 of 999")));

    auto* bar = new QHBoxLayout(toolbar);
    bar->setContentsMargins(2, 0, 2, 0);
    bar->setSpacing(2);
    for (QWidget* w : std::initializer_list<QWidget*>{PageSetupBtn, PrintPrefsBtn, FontBtn, PrintBtn, ExitBtn,
                                                      ZoomComboBox, MarginsBtn, FirstPageBtn, PreviousPageBtn,
                                                      NextPageBtn, LastPageBtn, PageLabel, PagesLabel})
        bar->addWidget(w);
    bar->addStretch();
    return toolbar;
}

QComboBox* TPrintReportsDlg::BuildZoomBox(QWidget* toolbar)
{
    auto* box = new QComboBox(toolbar);
    box->setObjectName(QStringLiteral("ZoomComboBox"));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems({QStringLiteral("Whole Page"), QStringLiteral("Page Width"), QStringLiteral("Page Height"),
                   QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
                   QStringLiteral("125%"), QStringLiteral("150%"), QStringLiteral("175%")});
    box->setMaxVisibleItems(10);
    box->lineEdit()->setMaxLength(11);
    box->setCurrentIndex(-1);
    box->setEditText(QStringLiteral("40%"));
    // A typed zoom is taken as typed: no completion to an item ("10" is not
    // "100%").
    box->setCompleter(nullptr);
    box->setProperty("hint", QStringLiteral("Change Zoom Size"));
    box->setToolTip(QStringLiteral("Change Zoom Size"));
    box->setMinimumContentsLength(11);
    // The drop-down list is a window of its own that takes the theme's font
    // for lists; it shows its items in the box's font.
    QFont boxFont = box->font();
    boxFont.setResolveMask(QFont::AllPropertiesResolved);
    box->view()->setFont(boxFont);
    box->installEventFilter(this);
    box->lineEdit()->installEventFilter(this);
    return box;
}

QStatusBar* TPrintReportsDlg::BuildStatusLine()
{
    auto* statusLine = new QStatusBar(this);
    statusLine->setObjectName(QStringLiteral("StatusLine"));
    statusLine->setSizeGripEnabled(false);
    FitLabel = new QLabel(statusLine);
    FitLabel->setObjectName(QStringLiteral("FitLabel"));
    statusLine->addWidget(FitLabel, 1);
    return statusLine;
}

void TPrintReportsDlg::ConnectButtons()
{
    connect(PreviewTimer, &QTimer::timeout, this, &TPrintReportsDlg::PreviewTimerTimer);
    connect(PrintBtn, &QToolButton::clicked, this, &TPrintReportsDlg::PrintBtnClick);
    connect(ExitBtn, &QToolButton::clicked, this, &TPrintReportsDlg::ExitBtnClick);
    connect(FirstPageBtn, &QToolButton::clicked, this, &TPrintReportsDlg::FirstPageBtnClick);
    connect(PreviousPageBtn, &QToolButton::clicked, this, &TPrintReportsDlg::PreviousPageBtnClick);
    connect(NextPageBtn, &QToolButton::clicked, this, &TPrintReportsDlg::NextPageBtnClick);
    connect(LastPageBtn, &QToolButton::clicked, this, &TPrintReportsDlg::LastPageBtnClick);
    connect(ZoomComboBox, &QComboBox::activated, this, &TPrintReportsDlg::ZoomComboBoxClick);
    connect(MarginsBtn, &QToolButton::clicked, this, &TPrintReportsDlg::MarginsBtnClick);
    connect(FontBtn, &QToolButton::clicked, this, &TPrintReportsDlg::FontBtnClick);
    connect(PageSetupBtn, &QToolButton::clicked, this, &TPrintReportsDlg::PageSetupBtnClick);
    connect(PrintPrefsBtn, &QToolButton::clicked, this, &TPrintReportsDlg::PrintPrefsBtnClick);
}

TPrintReportsDlg::~TPrintReportsDlg()
{
    // The preview widget refers to the page printer; it goes first.
    delete preview_;
    preview_ = nullptr;
}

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

template <class tFunction>
void TPrintReportsDlg::WithCurrentLayout(tFunction&& function)
{
    if (IsSchedule) {
        function(context_.State.SchedPrintLayouts[ScheduleLayoutElement(Mode)]);
        return;
    }
    const TReportKind kind = Reports.Kind[static_cast<std::size_t>(std::clamp(CurrentReport, 1, NumReportKinds))];
    if (IsReportKind(kind))
        function(ReportLayoutOf(context_.State.Prefs.ReportSettings, kind));
}

bool TPrintReportsDlg::PrintTheReports()
{
    TPagePrinter& pg = *pgPrinter_;
    const auto slot = static_cast<std::size_t>(std::clamp(CurrentReport, 1, NumReportKinds));
    const TReportKind kind = Reports.Kind[slot];
    QString failure;
    bool composed = false;
    int chosenSize = 0;
    try {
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
        SayError(Preview ? ErrPreviewSchedule : ErrPrintSchedule, failure.toStdString());
        return false;
    }
    ShowFitNote(chosenSize);
    ShowPages();
    SetPageButtons(pg.PageNumber(), pg.PageCount());
    return true;
}

void TPrintReportsDlg::ShowFitNote(int chosenSize)
{
    const int printed = pgPrinter_->Font().pointSize();
    FitLabel->setText(chosenSize > 0 && printed > 0 && printed != chosenSize
                          ? QStringLiteral("Printed at %1 pt to fit the page").arg(printed)
                          : QString());
}

void TPrintReportsDlg::ShowPages()
{
    if (IsSchedule)
        PagesLabel->setText(QString::number(pgPrinter_->PageNumber()) + QStringLiteral(" of ") +
                            QString::number(pgPrinter_->PageCount()));
    else
        PagesLabel->setText(QString::number(CurrentReport) + QStringLiteral(" of ") + QString::number(Reports.Count));
}

bool TPrintReportsDlg::ClearAndReprint()
{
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

void TPrintReportsDlg::SetPageButtons(int position, int last)
{
    FirstPageBtn->setEnabled(position > 1);
    PreviousPageBtn->setEnabled(position > 1);
    NextPageBtn->setEnabled(position < last);
    LastPageBtn->setEnabled(position < last);
}

int TPrintReportsDlg::Position() const
{
    return IsSchedule ? pgPrinter_->PageNumber() : CurrentReport;
}

int TPrintReportsDlg::LastPosition() const
{
    return IsSchedule ? pgPrinter_->PageCount() : Reports.Count;
}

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
    MoveTo(std::max(LastPosition(), 1));
}

void TPrintReportsDlg::ExitBtnClick()
{
    reject();
}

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
            return PageKey(key->key());
        }
        // The page's scroll area would scroll by them.
        if (watched == preview_ && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && PageKey(key->key()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TPrintReportsDlg::keyPressEvent(QKeyEvent* event)
{
    // The page keys from any other part of the window (a tool button).
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && PageKey(event->key()))
        return;
    QDialog::keyPressEvent(event);
}

void TPrintReportsDlg::MarginsBtnClick()
{
    preview_->SetShowMargins(!preview_->ShowMargins());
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
        layout.FontSize =
            std::clamp<std::int32_t>(font.pointSize() > 0 ? font.pointSize() : 10, MinFontSize, MaxFontSize);
        layout.FontStyle = LayoutFontStyle(font);
        layout.FontColor = LayoutColorValue(chosen->Color);
    });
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
    const QPageLayout before = printer_->pageLayout();
    printer_->setPageLayout(page);
    if (!context_.Dialogs.PageSetup(*printer_, this)) {
        printer_->setPageLayout(before);
        return;
    }
    const QPageLayout chosen = printer_->pageLayout();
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
        layout.Inches = pg.MeasureUnit() == TMeasureUnit::muInches;
        layout.Orientation = orientation == TPrinterOrientation::poLandscape ? 1 : 0;
    });
    ClearAndReprint();
}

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

bool PrintReports(const tReportWindowContext& context, const tReportLines& lines, const tReportIndex& index,
                  const std::string& title, bool preview)
{
    TPrintReportsDlg window(context);
    return window.PrintReports(lines, index, QString::fromStdString(title), preview);
}

bool PrintSchedule(const tReportWindowContext& context, const tReportLines& lines, const tSchedulePrintMode& mode,
                   const std::string& title, bool preview)
{
    TPrintReportsDlg window(context);
    return window.PrintSchedule(lines, mode, QString::fromStdString(title), preview);
}

tReportWindow ReportWindowOf(const tReportWindowContext& context)
{
    return [context](const tReportLines& lines, const tReportIndex& index, const std::string& title, bool preview) {
        PrintReports(context, lines, index, title, preview);
    };
}

}  // namespace prognova
