// TPrintReportsDlg's window: the page printer it composes on, the tool bar
// with its zoom box, the status line and the buttons' connections, and the
// entries that make a window for each request. Composing lies in
// reportwindowcompose.cpp, the page keys and zoom in reportwindowpaging.cpp,
// the layout buttons in reportwindowlayout.cpp, the print path in
// reportwindowprint.cpp, the tool buttons' pictures in reportglyphs.cpp.
#include "reportwindow.h"

#include "helptopics.h"
#include "pigskan_api.h"
#include "reportglyphs.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace prognova {

// The dialog is a top-level window with title, system menu, maximize and close buttons, owned by
// context.Parent. context_ keeps a copy of the context, so its PdfNames stay shared through the
// shared pointer.
TPrintReportsDlg::TPrintReportsDlg(const tReportWindowContext& context)
    : QDialog(context.Parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                  Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      context_(context)
{
    setObjectName(QStringLiteral("PrintReportsDlg"));
    setWindowTitle(QStringLiteral(" GRX Prognova: Preview/Print"));
    setProperty(PigskanHelpContextProperty, HelpTopicPrintPreview);

    // The preview is built on *pgPrinter_, so the page printer must exist first. The tool bar is
    // built before any composing, so the OnNewPage counter always finds PagesLabel.
    SetUpPagePrinter();
    QWidget* toolbar = BuildToolbar();
    preview_ = new tPagePreview(*pgPrinter_, this);
    preview_->setObjectName(QStringLiteral("PgPrinter"));
    // 40 matches the "40%" the zoom box opens with; after the first composition PreviewTimerTimer
    // switches both to Whole Page.
    preview_->SetZoomPercent(40);
    // The window's eventFilter sees the preview's events, as it does the zoom box's and its line
    // edit's.
    preview_->installEventFilter(this);

    QStatusBar* statusLine = BuildStatusLine();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    // Stretch 1 gives the preview all spare height, while the tool bar keeps its fixed 30 pixels.
    layout->addWidget(preview_, 1);
    layout->addWidget(statusLine);

    // showEvent starts this single shot after a request opens the window, so composing waits
    // ComposeDelayMs (250 ms) after the window appears.
    PreviewTimer = new QTimer(this);
    PreviewTimer->setObjectName(QStringLiteral("PreviewTimer"));
    PreviewTimer->setInterval(ComposeDelayMs);
    PreviewTimer->setSingleShot(true);

    // The connections need every widget built, so this comes after the tool bar, status line and
    // timer exist.
    ConnectButtons();

    // The window opens with the focus in the zoom box; the page keys work
    // wherever it is.
    ZoomComboBox->setFocus(Qt::OtherFocusReason);

    // Without a primary screen the window keeps the position the system gives it; otherwise its
    // centre goes on the centre of the screen's available area.
    resize(630, 475);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TPrintReportsDlg::SetUpPagePrinter()
{
    // printer_ always points at a printer: the program's when the context gives one, else a
    // high-resolution QPrinter the window owns and deletes with itself.
    if (context_.Printer != nullptr) {
        printer_ = context_.Printer;
    } else {
        ownPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_ = ownPrinter_.get();
        UseQueuePaper(*printer_);
    }
    // The reference device is chosen for the printer and the measurement unit of the default
    // locale. pgPrinter_ is declared after device_, so it is destroyed before the device it draws
    // on.
    const TMeasureUnit unit = MeasureUnitOf(QLocale());
    device_ = ReferenceDeviceFor(*printer_, unit);
    pgPrinter_ = std::make_unique<TPagePrinter>(*device_);
    pgPrinter_->SetFont(QFont(QStringLiteral("Arial"), 10));
    pgPrinter_->SetHeaderFont(QFont(QStringLiteral("Courier New"), 10));
    pgPrinter_->SetFooterFont(QFont(QStringLiteral("Courier New"), 10));
    pgPrinter_->SetProgressMessage(QStringLiteral("Printing..."));
    pgPrinter_->SetWordWrap(false);
    pgPrinter_->SetProgressWindow(this);
    // Called as each page starts, so the count climbs while a request composes; repaint paints at
    // once, where update would wait for the event loop.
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
    // The page keys stay disabled until a composition sets them through SetPageButtons.
    for (QToolButton* button : {FirstPageBtn, PreviousPageBtn, NextPageBtn, LastPageBtn})
        button->setEnabled(false);
    PageLabel = new QLabel(QStringLiteral("Page:"), toolbar);
    PageLabel->setObjectName(QStringLiteral("PageLabel"));
    PageLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PagesLabel = new QLabel(toolbar);
    PagesLabel->setObjectName(QStringLiteral("PagesLabel"));
    // Sized for a three-digit count, so the tool bar does not shift as the count grows.
    PagesLabel->setMinimumWidth(PagesLabel->fontMetrics().horizontalAdvance(QStringLiteral("999 of 999")));

    auto* bar = new QHBoxLayout(toolbar);
    bar->setContentsMargins(2, 0, 2, 0);
    bar->setSpacing(2);
    // The order of this list is the left-to-right order on the bar; the stretch keeps everything
    // at the left edge.
    for (QWidget* w : std::initializer_list<QWidget*>{PageSetupBtn, PrintPrefsBtn, FontBtn, PrintBtn, ExitBtn,
                                                      ZoomComboBox, MarginsBtn, FirstPageBtn, PreviousPageBtn,
                                                      NextPageBtn, LastPageBtn, PageLabel, PagesLabel})
        bar->addWidget(w);
    bar->addStretch();
    return toolbar;
}

// Editable but NoInsert, so a typed zoom never becomes a list item. Eleven characters fit the
// longest item, "Page Height".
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
    // No item is selected, so the box shows "40%", the preview's starting zoom, which is not in
    // the list.
    box->setCurrentIndex(-1);
    box->setEditText(QStringLiteral("40%"));
    // A typed zoom is taken as typed: no completion to an item ("10" is not
    // "100%").
    box->setCompleter(nullptr);
    // Start reads the "hint" property of every child and sets the tool tip to it when the Flyby
    // preference is on, clearing it otherwise.
    box->setProperty("hint", QStringLiteral("Change Zoom Size"));
    box->setToolTip(QStringLiteral("Change Zoom Size"));
    box->setMinimumContentsLength(11);
    // The drop-down list is a window of its own that takes the theme's font
    // for lists; it shows its items in the box's font.
    QFont boxFont = box->font();
    // Marking every property as resolved makes the view keep all of the box's font instead of
    // inheriting the list font.
    boxFont.setResolveMask(QFont::AllPropertiesResolved);
    box->view()->setFont(boxFont);
    // Keys typed in the box reach its line edit, so both are watched by the window's eventFilter.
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
    // activated fires only on the user's choice of an item, so PreviewTimerTimer setting Whole
    // Page in code does not call ZoomComboBoxClick.
    connect(ZoomComboBox, &QComboBox::activated, this, &TPrintReportsDlg::ZoomComboBoxClick);
    connect(MarginsBtn, &QToolButton::clicked, this, &TPrintReportsDlg::MarginsBtnClick);
    connect(FontBtn, &QToolButton::clicked, this, &TPrintReportsDlg::FontBtnClick);
    connect(PageSetupBtn, &QToolButton::clicked, this, &TPrintReportsDlg::PageSetupBtnClick);
    connect(PrintPrefsBtn, &QToolButton::clicked, this, &TPrintReportsDlg::PrintPrefsBtnClick);
}

// Members are destroyed before the QDialog base deletes its children, so without this delete the
// preview would still be alive when pgPrinter_ is gone.
TPrintReportsDlg::~TPrintReportsDlg()
{
    // The preview widget refers to the page printer; it goes first.
    delete preview_;
    preview_ = nullptr;
}

void TPrintReportsDlg::ExitBtnClick()
{
    reject();
}

// A window on the stack for each request, destroyed when it returns; the result is the window's,
// always true.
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

// The context is captured by copy, so every call shares its PdfNames. The window's result is
// dropped, since the callback returns nothing.
tReportWindow ReportWindowOf(const tReportWindowContext& context)
{
    return [context](const tReportLines& lines, const tReportIndex& index, const std::string& title, bool preview) {
        PrintReports(context, lines, index, title, preview);
    };
}

}  // namespace prognova
