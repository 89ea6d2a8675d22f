/*
 * Shows and edits one report kind's print options: the frame, row highlighting, vertical lines,
 * spreads initials and a title that is either typed or today's date. The constructor builds the
 * option box and the buttons, sets the tab order and connections, then lets Fill copy a layout
 * record into the controls and hide the ones the kind does not use. StoreInto copies the controls
 * back into a layout record. EditReportOptions runs the whole round trip: it builds the dialog,
 * runs it through the caller's exec function, stores on OK and reports any exception as an error
 * message.
 */
#include "reportoptionsdlg.h"

#include "helptopics.h"
#include "messages.h"
#include "pigskan_api.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <exception>

namespace prognova {

tReportOptionsShown ReportOptionsShownFor(TReportKind kind)
{
    tReportOptionsShown shown;
    // Vertical lines and row highlighting are offered together or not at all; the frame box is
    // always shown.
    shown.VertLines = shown.RowHighlight = OffersRuleOptions(kind);
    shown.Initials = OffersInitials(kind);
    return shown;
}

QString ShortDateText(const QDate& date)
{
    // Uses the default locale's short date format, so the text follows the user's locale settings.
    return QLocale().toString(date, QLocale::ShortFormat);
}

QString DateTitleCaption(const QDate& today)
{
    // The '&' makes U the access key; today's date appears in the caption as an example.
    return QStringLiteral("&Use Date as Report Title (ex.") + ShortDateText(today) + QStringLiteral(")");
}

TPrintPrefsDlg::TPrintPrefsDlg(const tReportLayoutRec& layout, TReportKind kind, QWidget* parent, const QDate& today)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("PrintPrefsDlg"));
    setWindowTitle(QStringLiteral(" GRX Prognova: Preview/Print Options"));
    setProperty(PigskanHelpContextProperty, HelpTopicReportOptions);

    QGroupBox* frame = BuildOptionsBox(today);
    OKBtn = new QPushButton(tr("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setAutoDefault(false);
    HelpBtn = new QPushButton(tr("Help"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    HelpBtn->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);

    auto* layoutBox = new QVBoxLayout(this);
    layoutBox->addWidget(frame);
    layoutBox->addLayout(buttons);
    // The fixed size constraint keeps the dialog at its layout's size, matching the fixed-size
    // window hint.
    layoutBox->setSizeConstraint(QLayout::SetFixedSize);

    // The chain covers every control, hidden ones included; Qt skips hidden widgets when tabbing.
    setTabOrder(FrameReportCB, RowHighlightCB);
    setTabOrder(RowHighlightCB, VertLinesCB);
    setTabOrder(VertLinesCB, SpreadsInitialsEdit);
    setTabOrder(SpreadsInitialsEdit, DateTitleCB);
    setTabOrder(DateTitleCB, ReportTitleEdit);
    setTabOrder(ReportTitleEdit, OKBtn);
    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(CancelBtn, HelpBtn);

    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { emit helpRequested(HelpTopicReportOptions); });
    // Connected before Fill, so filling the check box already updates the title field when its
    // state changes.
    connect(DateTitleCB, &QCheckBox::toggled, this, &TPrintPrefsDlg::DateTitleCBClick);

    Fill(layout, kind);

    adjustSize();
    // Centres on the primary screen; with no screen the dialog keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QGroupBox* TPrintPrefsDlg::BuildOptionsBox(const QDate& today)
{
    auto* frame = new QGroupBox(this);
    FrameReportCB = new QCheckBox(tr("&Frame Report"), frame);
    FrameReportCB->setObjectName(QStringLiteral("FrameReportCB"));
    RowHighlightCB = new QCheckBox(tr("&Highlight Rows"), frame);
    RowHighlightCB->setObjectName(QStringLiteral("RowHighlightCB"));
    VertLinesCB = new QCheckBox(tr("&Vertical Column Lines"), frame);
    VertLinesCB->setObjectName(QStringLiteral("VertLinesCB"));
    SpreadsInitialsEdit = new QLineEdit(frame);
    SpreadsInitialsEdit->setObjectName(QStringLiteral("SpreadsInitialsEdit"));
    SpreadsInitialsEdit->setMaxLength(MaxInitialsLength);
    SpreadsInitialsEdit->setFixedWidth(SpreadsInitialsEdit->fontMetrics().horizontalAdvance(QStringLiteral("WWWW")));
    SpreadsInitialsLabel = new QLabel(tr("Spreads &Initials:"), frame);
    SpreadsInitialsLabel->setObjectName(QStringLiteral("SpreadsInitialsLabel"));
    SpreadsInitialsLabel->setBuddy(SpreadsInitialsEdit);
    DateTitleCB = new QCheckBox(DateTitleCaption(today), frame);
    DateTitleCB->setObjectName(QStringLiteral("DateTitleCB"));
    ReportTitleEdit = new QLineEdit(frame);
    ReportTitleEdit->setObjectName(QStringLiteral("ReportTitleEdit"));
    ReportTitleEdit->setMaxLength(MaxReportTitleLength);
    ReportTitleLabel = new QLabel(tr("Report &Title:"), frame);
    ReportTitleLabel->setObjectName(QStringLiteral("ReportTitleLabel"));
    ReportTitleLabel->setBuddy(ReportTitleEdit);

    auto* grid = new QGridLayout(frame);
    grid->addWidget(FrameReportCB, 0, 0, 1, 3);
    grid->addWidget(RowHighlightCB, 1, 0, 1, 3);
    grid->addWidget(VertLinesCB, 2, 0);
    grid->addWidget(SpreadsInitialsLabel, 2, 1, Qt::AlignRight);
    grid->addWidget(SpreadsInitialsEdit, 2, 2);
    grid->addWidget(DateTitleCB, 3, 0, 1, 3);
    grid->addWidget(ReportTitleLabel, 4, 0, Qt::AlignRight);
    grid->addWidget(ReportTitleEdit, 4, 1, 1, 2);
    grid->setColumnStretch(0, 1);
    return frame;
}

void TPrintPrefsDlg::Fill(const tReportLayoutRec& layout, TReportKind kind)
{
    SpreadsInitialsEdit->setText(QString::fromStdString(layout.Initials));
    ReportTitleEdit->setText(QString::fromStdString(layout.Title));
    VertLinesCB->setChecked(layout.VertLines);
    RowHighlightCB->setChecked(layout.RowHighlight);
    FrameReportCB->setChecked(layout.Frame);
    DateTitleCB->setChecked(layout.DateTitle);

    // Visibility is set after the values, so hidden controls still carry the layout's values and
    // StoreInto writes them back unchanged.
    const tReportOptionsShown shown = ReportOptionsShownFor(kind);
    SpreadsInitialsLabel->setVisible(shown.Initials);
    SpreadsInitialsEdit->setVisible(shown.Initials);
    VertLinesCB->setVisible(shown.VertLines);
    RowHighlightCB->setVisible(shown.RowHighlight);
    // Called directly because setChecked emits toggled only on a change, and an unchanged box
    // would leave the title field's enabled state unset.
    DateTitleCBClick();
}

void TPrintPrefsDlg::DateTitleCBClick()
{
    // The typed title is used only when the date title is off, so its label and field are enabled
    // only then.
    const bool ownTitle = !DateTitleCB->isChecked();
    ReportTitleLabel->setEnabled(ownTitle);
    ReportTitleEdit->setEnabled(ownTitle);
}

void TPrintPrefsDlg::StoreInto(tReportLayoutRec& layout) const
{
    // Every field is written, shown or not, so a kind's hidden options keep whatever Fill put in
    // them.
    layout.Initials = SpreadsInitialsEdit->text().toStdString();
    layout.Title = ReportTitleEdit->text().toStdString();
    layout.VertLines = VertLinesCB->isChecked();
    layout.RowHighlight = RowHighlightCB->isChecked();
    layout.Frame = FrameReportCB->isChecked();
    layout.DateTitle = DateTitleCB->isChecked();
}

bool EditReportOptions(tReportLayoutRec& layout, TReportKind kind, QWidget* owner,
                       const std::function<int(QDialog&)>& exec, const std::function<void(int)>& help)
{
    try {
        // Built on the stack, so the dialog is gone when the function returns, whatever the
        // outcome.
        TPrintPrefsDlg dialog(layout, kind, owner);
        // The help button reaches the caller only when a help function is given; without one its
        // signal goes nowhere.
        if (help)
            QObject::connect(&dialog, &TPrintPrefsDlg::helpRequested, &dialog, help);
        // exec decides how the dialog is run; any result other than Accepted leaves layout
        // untouched.
        if (exec(dialog) != QDialog::Accepted)
            return false;
        dialog.StoreInto(layout);
        return true;
    } catch (const std::exception& e) {
        // A failure while building or running the dialog is shown to the user and reported as not
        // accepted, so callers only ever see true or false.
        SayError(ErrOpenOptions, e.what());
        return false;
    }
}

}  // namespace prognova
