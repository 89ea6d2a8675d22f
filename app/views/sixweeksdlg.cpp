/*
 * Asks, before the complete schedule is printed, how many week columns go on a page. The three
 * radio buttons share one group box, so checking one unchecks the others; the one-column button
 * starts checked. Columns reads the answer from whichever button is checked. ChooseScheduleColumns
 * runs the dialog through the dialog seam and turns OK into that number and Cancel or a failure
 * into 0.
 */
#include "views/sixweeksdlg.h"

#include "dialogs/dialogseam.h"
#include "help/helpsystem.h"
#include "messages.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

namespace prognova {

namespace {

QRadioButton* Radio(const char* name, const QString& caption)
{
    auto* button = new QRadioButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

TSixWeeksDlg::TSixWeeksDlg(QWidget* parent)
    : QDialog(parent),
      FifteenWeeksRB(Radio("FifteenWeeksRB", tr("&3 Columns Per Page"))),
      SixWeeksRB(Radio("SixWeeksRB", tr("&2 Columns Per Page"))),
      ContinuousRB(Radio("ContinuousRB", tr("&1 Column Per Page")))
{
    setObjectName(QStringLiteral("SixWeeksDlg"));
    setWindowTitle(tr(" Preview/Print Schedule"));
    // A fixed-size dialog with only a title and a close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetHelpContext(this, HelpTopicPrintSchedule);

    auto* group = new QGroupBox;
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(FifteenWeeksRB);
    groupLayout->addWidget(SixWeeksRB);
    groupLayout->addWidget(ContinuousRB);
    ContinuousRB->setChecked(true);

    auto* buttons = new QDialogButtonBox;
    QPushButton* OKBtn = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    QPushButton* CancelBtn = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    QPushButton* HelpBtn = buttons->addButton(tr("&Help"), QDialogButtonBox::HelpRole);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    // Not auto-default, so pressing Return with Help focused still means OK rather than opening
    // help.
    HelpBtn->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Help can also be reached through the help context set on the dialog.
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpContext(HelpTopicPrintSchedule); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    // Made default once it lies in the dialog, so that the dialog knows it as
    // its default button and Return means OK wherever the focus is.
    OKBtn->setDefault(true);
    setMinimumWidth(260);
    // Focus starts on OK, so the preselected one column can be taken with a single key.
    OKBtn->setFocus();
}

int TSixWeeksDlg::Columns() const
{
    if (ContinuousRB->isChecked())
        return 1;
    if (SixWeeksRB->isChecked())
        return 2;
    // Three when neither the one- nor the two-column button is checked.
    return 3;
}

int ChooseScheduleColumns(tDialogSeam& dialogs, QWidget* owner)
{
    try {
        // Lives on the stack and is destroyed on return, so each question starts from one column.
        TSixWeeksDlg dialog(owner);
        return dialogs.Exec(dialog) == QDialog::Accepted ? dialog.Columns() : 0;
    } catch (const std::exception& e) {
        // A failure is reported and answers 0, which callers treat like Cancel.
        SayError(ErrPrintDialog, e.what());
    }
    return 0;
}

}  // namespace prognova
