/*
 * Builds the welcome dialog and reports whether it should be shown again. The dialog holds a
 * greeting, a radio group of help topics, a Display Help Topic button, a Continue button and a
 * "Don't Show This Form Again" box. Display Help Topic opens the help context of the checked topic
 * and leaves the dialog open. Closing goes through done, which records the box's state before the
 * dialog ends, so ShowWelcomeDialog can read ShowAgain after Exec returns.
 */
#include "dialogs/welcomedlg.h"

#include "dialogs/dialogseam.h"
#include "help/helpsystem.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace prognova {

namespace {

// A topic's caption, translated when its radio button is built, and the help context that button
// opens.
struct tTopic {
    const char* caption;
    int context;
};
// The order matters: each index is its radio button's id in TopicsRG. The first entry is checked
// at start and is also the fallback in TopicContext.
constexpr std::array<tTopic, 5> Topics = {{{"&Overview", HelpTopicOverview},
                                           {"What's &New?", HelpTopicWhatsNew},
                                           {"&Weekly Tasks", HelpTopicWeeklyTasks},
                                           {"&Catching Up", HelpTopicCatchingUp},
                                           {"&Interpreting Forecasts", HelpTopicInterpretingForecasts}}};

}  // namespace

TWelcomeDlg::TWelcomeDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TWelcomeDlg"));
    setWindowTitle(tr(" GRX Prognova"));
    // A dialog frame without a caption bar or system menu.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    // F1 on the dialog opens the Overview topic, whichever radio button is checked.
    SetHelpContext(this, HelpTopicOverview);

    auto* WelcomeLabel = new QLabel(tr("Welcome to GRX Prognova"));
    WelcomeLabel->setObjectName(QStringLiteral("WelcomeLabel"));
    QFont big(QStringLiteral("Arial"));
    big.setPixelSize(16);
    big.setBold(true);
    WelcomeLabel->setFont(big);
    WelcomeLabel->setStyleSheet(QStringLiteral("color: green"));
    WelcomeLabel->setAlignment(Qt::AlignHCenter);

    auto* InfoLabel = new QLabel(
        tr("Each week you select Tasks | Weekly from the main menu (or press the rabbit button) and Prognova guides "
           "you through the process of entering scores, generating forecasts, saving the data, printing the reports "
           "and viewing the rankings."));
    InfoLabel->setObjectName(QStringLiteral("InfoLabel"));
    InfoLabel->setWordWrap(true);
    auto* ChooseHelpLabel =
        new QLabel(tr("If you haven't used GRX Prognova before, you should read the help topics listed below."));
    ChooseHelpLabel->setObjectName(QStringLiteral("ChooseHelpLabel"));
    ChooseHelpLabel->setWordWrap(true);

    auto* topics = new QGroupBox;
    topics->setObjectName(QStringLiteral("TopicsRG"));
    auto* topicsLayout = new QVBoxLayout(topics);
    // Button ids are indices into Topics, so checkedId maps straight to an entry; it is -1 when no
    // button is checked.
    TopicsRG = new QButtonGroup(this);
    for (std::size_t i = 0; i < Topics.size(); ++i) {
        auto* button = new QRadioButton(tr(Topics[i].caption));
        button->setChecked(i == 0);
        TopicsRG->addButton(button, static_cast<int>(i));
        topicsLayout->addWidget(button);
    }

    auto* DisplayHelpBtn = new QPushButton(tr("Display &Help Topic"));
    DisplayHelpBtn->setObjectName(QStringLiteral("DisplayHelpBtn"));
    // As the default button, Enter opens the checked help topic instead of closing the dialog.
    DisplayHelpBtn->setDefault(true);
    auto* ContinueBtn = new QPushButton(tr("Con&tinue"));
    ContinueBtn->setObjectName(QStringLiteral("ContinueBtn"));
    DoNotShowCB = new QCheckBox(tr("Don't Show This Form Again"));
    DoNotShowCB->setObjectName(QStringLiteral("DoNotShowCB"));
    DoNotShowCB->setChecked(false);
    connect(DisplayHelpBtn, &QPushButton::clicked, this, &TWelcomeDlg::DisplayHelpBtnClick);
    connect(ContinueBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(DisplayHelpBtn);
    buttons->addSpacing(20);
    buttons->addWidget(ContinueBtn);
    buttons->addStretch();
    buttons->addWidget(DoNotShowCB);
    auto* lower = new QHBoxLayout;
    lower->addWidget(topics);
    lower->addSpacing(16);
    lower->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 10, 14, 10);
    layout->addWidget(WelcomeLabel);
    layout->addWidget(InfoLabel);
    layout->addWidget(ChooseHelpLabel);
    layout->addLayout(lower);
    setFixedWidth(420);
}

// An id outside Topics, such as -1 from checkedId, falls back to the first entry. For example,
// item 2 gives Weekly Tasks, while item 7 or -1 gives Overview.
int TWelcomeDlg::TopicContext(int item)
{
    return item >= 0 && static_cast<std::size_t>(item) < Topics.size() ? Topics[static_cast<std::size_t>(item)].context
                                                                       : Topics[0].context;
}

// Continue (accept) and Escape (reject) both end here, so showAgain_ is set however the dialog
// closes.
void TWelcomeDlg::done(int result)
{
    showAgain_ = !DoNotShowCB->isChecked();
    QDialog::done(result);
}

void TWelcomeDlg::DisplayHelpBtnClick()
{
    ShowHelpContext(TopicContext(TopicsRG->checkedId()));
}

// The result of Exec is ignored: the function returns true unless the box was checked when the
// dialog closed.
bool ShowWelcomeDialog(tDialogSeam& dialogs, QWidget* parent)
{
    TWelcomeDlg dialog(parent);
    dialogs.Exec(dialog);
    return dialog.ShowAgain();
}

}  // namespace prognova
