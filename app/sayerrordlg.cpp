#include "sayerrordlg.h"

#include "help/helpsystem.h"
#include "messages.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace prognova {

TSayErrorDlg::TSayErrorDlg(int number, const QString& message, bool helpEnabled, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      errNumLabel_(new QLabel(this)),
      errMsgLabel_(new QLabel(this)),
      moreInfoLabel_(new QLabel(this)),
      okBtn_(new QPushButton(tr("OK"), this)),
      helpBtn_(new QPushButton(tr("&Help"), this))
{
    setObjectName(QStringLiteral("SayErrorDlg"));
    setWindowTitle(QString::fromStdString(ErrorCaption()));
    SetHelpContext(this, HelpTopicErrors);
    // Help opens the error table on this number's entry.
    SetHelpAnchor(this, ErrorHelpAnchor(number));

    QFont font = this->font();
    font.setPointSize(8);
    setFont(font);
    setFixedSize(383, 141);

    // The message area and its frame keep the fixed design geometry.
    auto* bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::Box);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(7, 10, 301, 123);
    bevel->lower();

    errNumLabel_->setObjectName(QStringLiteral("ErrNumLabel"));
    errNumLabel_->setText(QStringLiteral("Error: %1").arg(number));
    errNumLabel_->setGeometry(15, 15, 279, 14);

    errMsgLabel_->setObjectName(QStringLiteral("ErrMsgLabel"));
    errMsgLabel_->setText(message);
    errMsgLabel_->setTextFormat(Qt::PlainText);
    errMsgLabel_->setWordWrap(true);
    errMsgLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    errMsgLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    errMsgLabel_->setGeometry(16, 30, 279, 65);

    moreInfoLabel_->setObjectName(QStringLiteral("MoreInfoLabel"));
    moreInfoLabel_->setText(tr("Note the error number and press the Help button for more information."));
    moreInfoLabel_->setWordWrap(true);
    moreInfoLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    moreInfoLabel_->setGeometry(16, 99, 250, 26);

    okBtn_->setObjectName(QStringLiteral("OKBtn"));
    okBtn_->setGeometry(317, 12, 60, 25);
    okBtn_->setDefault(true);
    okBtn_->setFocus();
    connect(okBtn_, &QPushButton::clicked, this, &QDialog::accept);

    helpBtn_->setObjectName(QStringLiteral("HelpBtn"));
    helpBtn_->setGeometry(317, 44, 60, 25);
    helpBtn_->setAutoDefault(false);
    helpBtn_->setEnabled(helpEnabled);
    connect(helpBtn_, &QPushButton::clicked, this, &TSayErrorDlg::helpBtnClick);

    // A long detail (a deep path) makes the dialog taller rather than lose the
    // end of the message, but never taller than the screen it opens on (with
    // room for the frame); beyond that the message is cut off at the bottom.
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
    int extra = qMax(0, errMsgLabel_->heightForWidth(errMsgLabel_->width()) - errMsgLabel_->height());
    if (screen != nullptr)
        extra = qMin(extra, qMax(0, available.height() - FrameAllowance - height()));
    if (extra > 0) {
        setFixedSize(width(), height() + extra);
        bevel->resize(bevel->width(), bevel->height() + extra);
        errMsgLabel_->resize(errMsgLabel_->width(), errMsgLabel_->height() + extra);
        moreInfoLabel_->move(moreInfoLabel_->x(), moreInfoLabel_->y() + extra);
    }

    if (screen != nullptr)
        move(available.center() - rect().center());
}

void TSayErrorDlg::helpBtnClick()
{
    // The dialog stays open; the help window shows beside it.
    ShowHelpContext(HelpTopicErrors, EffectiveHelpAnchor(this));
}

}  // namespace prognova
