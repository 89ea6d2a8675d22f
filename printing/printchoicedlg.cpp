/*
 * Builds the report choice dialog from a table of box designs. Each check box takes its caption,
 * help topic, enabled state and tick from the tReportChoice copy held in choice_, and is stored in
 * boxes_ at the index of its tChoiceBox value. The boxes are placed in the frame in FrameOrder,
 * but the tab order follows the table, then OK, Help and Cancel. OK copies the ticks back into
 * choice_ before accepting. Choose wraps the whole sequence: construction, help routing, running
 * the dialog and copying the result out.
 */
#include "printchoicedlg.h"

#include "helptopics.h"
#include "pigskan_api.h"
#include "reportkind.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace prognova {

namespace {

// One row of BoxDesigns: which box it is, its object name, its caption (translated when the box is
// made) and the report whose help topic it carries.
struct tBoxDesign {
    tChoiceBox box;
    const char* name;
    const char* caption;
    TReportKind report;  // the report it stands for on current data; its help page is the box's
};

// In tab order.
constexpr tBoxDesign BoxDesigns[NumChoiceBoxes] = {
    {tChoiceBox::SpreadsPlain, "SpreadsPlainCB", "Spreads &Plain", TReportKind::SpreadsPlain},
    {tChoiceBox::SpreadsGrid, "SpreadsGridCB", "Spreads &Grid", TReportKind::SpreadsGrid},
    {tChoiceBox::TeamRank, "TeamRankCB", "&Team Rankings", TReportKind::Team},
    {tChoiceBox::DivRank, "DivRankCB", "&Division Rankings", TReportKind::Div},
    {tChoiceBox::CatRank, "CatRankCB", "&Category Rankings", TReportKind::Cat},
    {tChoiceBox::ArchiveScores, "ArchiveScoresCB", "&Scores", TReportKind::ArchiveScores},
};

// Top to bottom in the frame.
constexpr tChoiceBox FrameOrder[NumChoiceBoxes] = {tChoiceBox::TeamRank,     tChoiceBox::DivRank,
                                                   tChoiceBox::CatRank,      tChoiceBox::SpreadsGrid,
                                                   tChoiceBox::SpreadsPlain, tChoiceBox::ArchiveScores};

}  // namespace

TPrintChoiceDlg::TPrintChoiceDlg(const tReportChoice& choice, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      choice_(choice),
      okBtn_(new QPushButton(tr("OK"), this)),
      cancelBtn_(new QPushButton(tr("Cancel"), this)),
      helpBtn_(new QPushButton(tr("&Help"), this))
{
    setObjectName(QStringLiteral("PrintChoiceDlg"));
    setWindowTitle(QStringLiteral(" GRX Prognova: Preview/Print"));
    setProperty(PigskanHelpContextProperty, HelpTopicPrint);

    auto* frame = new QGroupBox(this);
    auto* column = new QVBoxLayout(frame);
    for (const tBoxDesign& design : BoxDesigns) {
        auto* cb = new QCheckBox(tr(design.caption), frame);
        cb->setObjectName(QString::fromLatin1(design.name));
        cb->setProperty(PigskanHelpContextProperty, ReportHelpTopic(design.report));
        cb->setEnabled(choice_[design.box].Enabled);
        cb->setChecked(choice_[design.box].Ticked);
        // Indexed by the enum's value; box() and okBtnClick rely on this.
        boxes_[static_cast<std::size_t>(design.box)] = cb;
    }
    for (const tChoiceBox which : FrameOrder)
        column->addWidget(box(which));

    okBtn_->setObjectName(QStringLiteral("OKBtn"));
    okBtn_->setDefault(true);
    cancelBtn_->setObjectName(QStringLiteral("CancelBtn"));
    // Only OK is the default button, so Enter accepts even while Cancel or Help has focus.
    cancelBtn_->setAutoDefault(false);
    helpBtn_->setObjectName(QStringLiteral("HelpBtn"));
    helpBtn_->setAutoDefault(false);
    connect(okBtn_, &QPushButton::clicked, this, &TPrintChoiceDlg::okBtnClick);
    // Cancel rejects without touching choice_, so the ticks passed in stay as they were.
    connect(cancelBtn_, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpBtn_, &QPushButton::clicked, this, [this] { emit helpRequested(HelpTopicPrint); });

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(okBtn_);
    buttons->addWidget(cancelBtn_);
    buttons->addWidget(helpBtn_);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    // With a fixed size constraint, the dialog takes exactly its layout's size and cannot be
    // resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QWidget* previous = nullptr;
    for (const tBoxDesign& design : BoxDesigns) {
        QWidget* next = box(design.box);
        if (previous != nullptr)
            setTabOrder(previous, next);
        previous = next;
    }
    setTabOrder(previous, okBtn_);
    setTabOrder(okBtn_, helpBtn_);
    setTabOrder(helpBtn_, cancelBtn_);

    // The size is settled first, so rect() below already has the final size when the dialog is
    // centred on the primary screen. With no screen, the dialog stays where it is.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TPrintChoiceDlg::okBtnClick()
{
    // The tick of every box is taken, disabled boxes included, into Boxes at the same index it has
    // in boxes_.
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        choice_.Boxes[i].Ticked = boxes_[i]->isChecked();
    accept();
}

bool TPrintChoiceDlg::Choose(tReportChoice& choice, QWidget* owner, const std::function<int(QDialog&)>& exec,
                             const std::function<void(int)>& help)
{
    TPrintChoiceDlg dialog(choice, owner);
    // The dialog is the connection's context, so the help callback is disconnected when the dialog
    // on the stack is destroyed.
    if (help)
        connect(&dialog, &TPrintChoiceDlg::helpRequested, &dialog, help);
    // exec is the caller's way of running the dialog. Any result other than Accepted leaves choice
    // unchanged and returns false.
    if (exec(dialog) != QDialog::Accepted)
        return false;
    choice = dialog.choice();
    return true;
}

}  // namespace prognova
