/*
 * Builds the Zero Main Data dialog and passes the chosen input file to UpdateMainData. Browse only
 * fills the file-name edit. Keep and Average both run the zeroing on the edit's text, resolved
 * with the data folder; they differ only in whether the ratings are kept. The dialog closes with
 * accept only after a successful write and the confirmation message. After a failure, which
 * UpdateMainData reports itself, it stays open with the path still in the edit. Cancel and the
 * close button reject it.
 */
#include "tasks/zeromaindatadlg.h"

#include "startup.h"

#include "dialogs/dialogfolder.h"
#include "dialogs/dialogseam.h"
#include "help/helpsystem.h"
#include "messages.h"
#include "tasks/zeromaindata.h"
#include "waitcursor.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace prognova {

namespace {

QPushButton* Button(const char* name, const QString& caption)
{
    // Every button is made with auto-default off, so no button becomes the dialog's default and
    // Enter in the file-name edit does not start a Keep or Average.
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

QLabel* WrappedLabel(const char* name, const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

}  // namespace

// The structure is held by value, so the dialog does not depend on the caller's object outliving
// it.
TZeroMainDataDlg::TZeroMainDataDlg(tDialogSeam& dialogs, const tLeagueStructure& structure, const QString& inputPreset,
                                   QWidget* parent, std::string dataFolder)
    : QDialog(parent),
      dialogs_(dialogs),
      structure_(structure),
      dataFolder_(std::move(dataFolder)),
      inputFileEdit_(new QLineEdit(inputPreset))
{
    setObjectName(QStringLiteral("TZeroMainDataDlg"));
    setWindowTitle(tr(" GRX Prognova: Zero Main Data"));
    // Only a title and a close button are offered; the fixed-size hint gives the dialog a
    // non-resizing border on Windows.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetHelpContext(this, HelpTopicZeroMainData);

    auto* warning = new QFrame;
    warning->setFrameShape(QFrame::StyledPanel);
    auto* WarningLabel = WrappedLabel("WarningLabel", tr("WARNING! YOU NEED TO USE THIS FUNCTION ONLY ONCE A YEAR."));
    QFont bold = WarningLabel->font();
    bold.setBold(true);
    WarningLabel->setFont(bold);
    WarningLabel->setAlignment(Qt::AlignCenter);
    QPushButton* HelpBtn = Button("HelpBtn", tr("&Help"));
    auto* warningLayout = new QHBoxLayout(warning);
    warningLayout->addWidget(WarningLabel, 1);
    warningLayout->addWidget(HelpBtn);

    auto* work = new QFrame;
    work->setFrameShape(QFrame::StyledPanel);
    auto* InputFileLabel = new QLabel(tr("&File Name:"));
    InputFileLabel->setObjectName(QStringLiteral("InputFileLabel"));
    // The buddy lets the label's Alt+F shortcut move focus into the edit.
    InputFileLabel->setBuddy(inputFileEdit_);
    inputFileEdit_->setObjectName(QStringLiteral("InputFileEdit"));
    QPushButton* BrowseBtn = Button("BrowseBtn", tr("&Browse"));
    QPushButton* KeepBtn = Button("KeepBtn", tr("&Keep"));
    QPushButton* AverageBtn = Button("AverageBtn", tr("&Average"));
    QPushButton* CancelBtn = Button("CancelBtn", tr("Cancel"));
    auto* grid = new QGridLayout(work);
    grid->addWidget(InputFileLabel, 0, 0);
    grid->addWidget(inputFileEdit_, 0, 1);
    grid->addWidget(BrowseBtn, 0, 2);
    grid->addWidget(WrappedLabel("InfoLabel", tr("Usually, you KEEP the rankings and the input file is the last weekly "
                                                 "archive file of the season (for example, WEEK-17.12).")),
                    1, 0, 1, 3);
    grid->addWidget(WrappedLabel("KeepLabel", tr("KEEP sets Pts+, Pts-, Avg+, Avg-, %, Win, Loss and Tie to zero, "
                                                 "but keeps the Total, Off and Def rankings.")),
                    2, 0, 1, 2);
    // Top alignment keeps each button level with the first line of its wrapped explanation.
    grid->addWidget(KeepBtn, 2, 2, Qt::AlignTop);
    grid->addWidget(
        WrappedLabel("AverageLabel", tr("AVERAGE sets Pts+, Pts-, Avg+, Avg-, %, Win, Loss and Tie to zero "
                                        "AND gives every team equal, average Total, Off and Def rankings.")),
        3, 0, 1, 2);
    grid->addWidget(AverageBtn, 3, 2, Qt::AlignTop);
    // Only the edit's column stretches, so extra width goes to the file name.
    grid->setColumnStretch(1, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(CancelBtn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(warning);
    layout->addWidget(work);
    layout->addLayout(bottom);

    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpContext(HelpTopicZeroMainData); });
    connect(BrowseBtn, &QPushButton::clicked, this, &TZeroMainDataDlg::BrowseBtnClick);
    // Both buttons share one handler: Keep passes true, Average false.
    connect(KeepBtn, &QPushButton::clicked, this, [this] { KeepOrAvgClick(true); });
    connect(AverageBtn, &QPushButton::clicked, this, [this] { KeepOrAvgClick(false); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    setMinimumWidth(420);
    inputFileEdit_->setFocus();
}

void TZeroMainDataDlg::BrowseBtnClick()
{
    const QString title = tr(" GRX Prognova: Zero Main Data");
    const QString folder = DialogFolderOrNote(dataFolder_, title.toStdString());
    const std::optional<QString> chosen =
        dialogs_.OpenFileName(this, title, folder, tr("Archive Files (WEEK*.*);;Any File (*)"));
    // A cancelled browse returns no value and leaves the edit's text unchanged.
    if (chosen)
        inputFileEdit_->setText(*chosen);
}

void TZeroMainDataDlg::KeepOrAvgClick(bool keep)
{
    bool done = false;
    std::string written;
    {
        tWaitCursor wait;
        // The wait cursor is limited to the file work, so it is gone before any error or
        // information box appears.
        done = UpdateMainData(FileSystemPath(inputFileEdit_->text(), dataFolder_), keep, structure_, written);
    }
    // The failure has already been reported, so the dialog only stays open for another try.
    if (!done)
        return;
    Messages().ShowInformation("GRX Prognova: Zero Main Data",
                               "Main data file successfully updated.\n\n\"" + written + "\"");
    accept();
}

}  // namespace prognova
