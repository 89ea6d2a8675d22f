/*
 * Builds the print dialog from three group boxes (printer name, print range and copies) plus Print
 * and Cancel, wires their signals and lays them out. The controls are public members that the
 * caller fills and reads. The range fields are enabled only while Pages is checked, and the
 * Collate box swaps between two drawn pictures of sheet stacks. Print runs CheckPageRange against
 * MaxPage: on a good range it accepts, otherwise it reports the bad field and moves focus to it.
 * CheckPageRange is a free function, so the rule can be exercised without the dialog.
 */
#include "printdlg.h"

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
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

#include <optional>

namespace prognova {

namespace {

// A whole number of one or two digits, blanks around it ignored.
std::optional<std::int32_t> ReadPageNumber(const QString& text)
{
    bool ok = false;
    // Reads base 10 from the trimmed text, so " 7" reads as 7. An empty or blank field fails and
    // is reported as that field's error.
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

// A picture of stacked sheets as they come out of the printer: two stacks of
// 1 2 3 when collated, three stacks of 1 1, 2 2, 3 3 when not.
QPixmap CollatePicture(bool collated)
{
    // All sizes are in pixels. Each sheet is 16 by 20, each sheet further back is shifted 5 right
    // and 5 up, and stacks are 8 apart.
    constexpr int sheetW = 16, sheetH = 20, step = 5, gap = 8;
    const int stacks = collated ? 2 : 3;
    const int perStack = collated ? 3 : 2;
    const int stackW = (perStack - 1) * step + sheetW;
    // The extra pixel in each direction holds the right and bottom edges of the outermost
    // rectangles, which a one-pixel pen draws one pixel past the width and height. Collated: 2
    // stacks, each 26 wide, for 61 by 31 in all. Not collated: 3 stacks, each 21 wide, for 80 by
    // 26.
    QPixmap picture(stacks * stackW + (stacks - 1) * gap + 1, (perStack - 1) * step + sheetH + 1);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The white fill hides the outlines of the sheets behind each sheet drawn over them.
    painter.setBrush(Qt::white);
    for (int stack = 0; stack < stacks; ++stack) {
        // The back sheet first, so the front sheet (the stack's first) is drawn last.
        for (int sheet = perStack - 1; sheet >= 0; --sheet) {
            // Collated stacks number their sheets 1 to 3, while uncollated stacks repeat the
            // stack's own number on every sheet.
            const int page = collated ? sheet + 1 : stack + 1;
            const QRect r(stack * (stackW + gap) + sheet * step, (perStack - 1 - sheet) * step, sheetW, sheetH);
            painter.drawRect(r);
            painter.drawText(r, Qt::AlignCenter, QString::number(page));
        }
    }
    return picture;
}

}  // namespace

tPageField CheckPageRange(bool all, const QString& from, const QString& to, std::int32_t maxPage)
{
    // With All chosen, the from and to texts are never read.
    if (all)
        return tPageField::None;
    const std::optional<std::int32_t> first = ReadPageNumber(from);
    if (!first)
        return tPageField::From;
    const std::optional<std::int32_t> last = ReadPageNumber(to);
    // To is checked before From's range, so From is always compared against a valid To. Example
    // with maxPage 10: from 3 to 12 gives To, from 5 to 3 gives From, and from 2 to 4 gives None.
    // A MaxPage of 0 makes every To fail.
    if (!last || *last < 1 || *last > maxPage)
        return tPageField::To;
    if (*first < 1 || *first > *last)
        return tPageField::From;
    return tPageField::None;
}

TMyPrintDialog::TMyPrintDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("MyPrintDialog"));
    setWindowTitle(QStringLiteral(" Print"));
    setProperty(PigskanHelpContextProperty, HelpTopicPrintDialog);

    // The group boxes create the member widgets that the connections and LayOut below use, so they
    // must be built first.
    QGroupBox* rangeGB = BuildRangeBox();
    QGroupBox* copiesGB = BuildCopiesBox();
    QGroupBox* printerGB = BuildPrinterBox();
    PrintBtn = new QPushButton(tr("Print"), this);
    PrintBtn->setObjectName(QStringLiteral("PrintBtn"));
    PrintBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setAutoDefault(false);

    // Pages checked or not (clicked, or unchecked by All) enables the range.
    connect(PagesRB, &QRadioButton::toggled, this, &TMyPrintDialog::PagesChangeClick);
    connect(CollateCheckBox, &QCheckBox::toggled, this, &TMyPrintDialog::CollateCheckBoxClick);
    connect(PrintBtn, &QPushButton::clicked, this, &TMyPrintDialog::PrintBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    LayOut(printerGB, rangeGB, copiesGB);
}

QGroupBox* TMyPrintDialog::BuildRangeBox()
{
    auto* rangeGB = new QGroupBox(tr(" Print range "), this);
    rangeGB->setObjectName(QStringLiteral("PrintRangeGB"));
    AllRB = new QRadioButton(tr("&All"), rangeGB);
    AllRB->setObjectName(QStringLiteral("AllRB"));
    // All starts checked, so the page fields and labels are created disabled to match.
    // PagesChangeClick enables them later.
    AllRB->setChecked(true);
    PagesRB = new QRadioButton(tr("Pa&ges"), rangeGB);
    PagesRB->setObjectName(QStringLiteral("PagesRB"));
    SelectionRB = new QRadioButton(tr("&Selection"), rangeGB);
    SelectionRB->setObjectName(QStringLiteral("SelectionRB"));
    // Selection is shown but disabled, and nothing in this dialog enables it.
    SelectionRB->setEnabled(false);
    const auto makePageField = [rangeGB](const char* name) {
        auto* edit = new QLineEdit(QStringLiteral("1"), rangeGB);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setMaxLength(2);
        // Each field takes at most two characters, each a digit or a blank. The validator is a
        // child of the edit, so it is destroyed with it.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]{0,2}")), edit));
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("9999")));
        edit->setEnabled(false);
        return edit;
    };
    FromME = makePageField("FromME");
    ToME = makePageField("ToME");
    const auto makeLabel = [rangeGB](const QString& text, const char* name, QLineEdit* buddy) {
        auto* label = new QLabel(text, rangeGB);
        label->setObjectName(QString::fromLatin1(name));
        label->setBuddy(buddy);
        label->setEnabled(false);
        return label;
    };
    // The buddies let the &f and &t mnemonics move focus into the fields.
    FromLabel = makeLabel(tr("&from:"), "FromLabel", FromME);
    ToLabel = makeLabel(tr("&to:"), "ToLabel", ToME);
    auto* rangeLayout = new QGridLayout(rangeGB);
    rangeLayout->addWidget(AllRB, 0, 0, 1, 5);
    rangeLayout->addWidget(PagesRB, 1, 0);
    rangeLayout->addWidget(FromLabel, 1, 1);
    rangeLayout->addWidget(FromME, 1, 2);
    rangeLayout->addWidget(ToLabel, 1, 3);
    rangeLayout->addWidget(ToME, 1, 4);
    rangeLayout->addWidget(SelectionRB, 2, 0, 1, 5);
    // An empty stretching column after the fields keeps them packed to the left.
    rangeLayout->setColumnStretch(5, 1);
    return rangeGB;
}

QGroupBox* TMyPrintDialog::BuildCopiesBox()
{
    // The count is stepped, never typed.
    auto* copiesGB = new QGroupBox(tr(" Copies "), this);
    copiesGB->setObjectName(QStringLiteral("NumCopiesGB"));
    NumCopiesUpDown = new QSpinBox(copiesGB);
    NumCopiesUpDown->setObjectName(QStringLiteral("NumCopiesUpDown"));
    // The range is 1 to 99 without wrapping, so stepping up from 99 stays at 99.
    NumCopiesUpDown->setRange(1, 99);
    NumCopiesUpDown->setValue(1);
    NumCopiesUpDown->setWrapping(false);
    NumCopiesUpDown->findChild<QLineEdit*>()->setReadOnly(true);
    auto* copiesLabel = new QLabel(tr("Number of &copies:"), copiesGB);
    copiesLabel->setObjectName(QStringLiteral("NumCopiesLabel"));
    copiesLabel->setBuddy(NumCopiesUpDown);
    CollateCheckBox = new QCheckBox(tr("C&ollate"), copiesGB);
    CollateCheckBox->setObjectName(QStringLiteral("CollateCheckBox"));
    const auto makePicture = [copiesGB](const char* name, bool collated) {
        auto* picture = new QLabel(copiesGB);
        picture->setObjectName(QString::fromLatin1(name));
        picture->setPixmap(CollatePicture(collated));
        return picture;
    };
    CollateNoImage = makePicture("CollateNoImage", false);
    CollateYesImage = makePicture("CollateYesImage", true);
    // Both pictures share one grid cell below. Only the one matching the unchecked Collate box
    // starts visible.
    CollateYesImage->setVisible(false);
    auto* copiesLayout = new QGridLayout(copiesGB);
    copiesLayout->addWidget(copiesLabel, 0, 0);
    copiesLayout->addWidget(NumCopiesUpDown, 0, 1);
    copiesLayout->addWidget(CollateNoImage, 1, 0);
    copiesLayout->addWidget(CollateYesImage, 1, 0);
    copiesLayout->addWidget(CollateCheckBox, 1, 1);
    return copiesGB;
}

QGroupBox* TMyPrintDialog::BuildPrinterBox()
{
    auto* printerGB = new QGroupBox(tr(" Printer "), this);
    printerGB->setObjectName(QStringLiteral("PrinterNameGB"));
    auto* nameLabel = new QLabel(tr("Name: "), printerGB);
    nameLabel->setObjectName(QStringLiteral("NameLabel"));
    PrinterNameLabel = new QLabel(printerGB);
    PrinterNameLabel->setObjectName(QStringLiteral("PrinterNameLabel"));
    auto* printerLayout = new QHBoxLayout(printerGB);
    printerLayout->addWidget(nameLabel);
    // The name label takes the spare width of the row.
    printerLayout->addWidget(PrinterNameLabel, 1);
    return printerGB;
}

void TMyPrintDialog::LayOut(QGroupBox* printerGB, QGroupBox* rangeGB, QGroupBox* copiesGB)
{
    auto* middle = new QHBoxLayout;
    // Equal stretch gives the range and copies boxes half the width each.
    middle->addWidget(rangeGB, 1);
    middle->addWidget(copiesGB, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(PrintBtn);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(printerGB);
    layout->addLayout(middle);
    layout->addLayout(buttons);

    // Tab order: print range, copies, the two buttons, printer.
    setTabOrder(AllRB, PagesRB);
    setTabOrder(PagesRB, FromME);
    setTabOrder(FromME, ToME);
    setTabOrder(ToME, SelectionRB);
    setTabOrder(SelectionRB, NumCopiesUpDown);
    setTabOrder(NumCopiesUpDown, CollateCheckBox);
    setTabOrder(CollateCheckBox, PrintBtn);
    setTabOrder(PrintBtn, CancelBtn);

    // Never smaller than its layout needs, so it is centred at the size it shows at.
    resize(QSize(443, 214).expandedTo(minimumSizeHint()));
    // The dialog is centred after the resize, so rect() is the size it opens at.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Print has focus when the dialog opens.
    PrintBtn->setFocus();
}

void TMyPrintDialog::PagesChangeClick()
{
    // This slot runs on both check and uncheck, so one read of the state covers both cases.
    const bool pages = PagesRB->isChecked();
    FromLabel->setEnabled(pages);
    ToLabel->setEnabled(pages);
    FromME->setEnabled(pages);
    ToME->setEnabled(pages);
}

void TMyPrintDialog::CollateCheckBoxClick()
{
    const bool collate = CollateCheckBox->isChecked();
    // Exactly one picture is shown at a time: the one for the current state.
    CollateYesImage->setVisible(collate);
    CollateNoImage->setVisible(!collate);
}

void TMyPrintDialog::PrintBtnClick()
{
    // Only a good range closes the dialog. On a bad range the dialog stays open with an error and
    // focus in the failed field, ready for correction. Every tPageField value has its own case.
    switch (CheckPageRange(AllRB->isChecked(), FromME->text(), ToME->text(), MaxPage)) {
        case tPageField::None:
            accept();
            return;
        case tPageField::From:
            SayError(ErrInvalidPageNumber);
            FromME->setFocus();
            return;
        case tPageField::To:
            SayError(ErrInvalidPageNumber);
            ToME->setFocus();
            return;
    }
}

}  // namespace prognova
