/*
 * Builds the print progress form at fixed pixel positions and drives it through tQtPrintProgress,
 * which owns the form, disables the window that started the job and enables it again on
 * destruction if it was enabled before. The form never stops a job itself: Cancel, Escape and
 * closing from the title bar only set a flag, which the job polls through ProcessEvents. Show
 * places and reveals the form on its first call, then rewrites its title, status, bar and page
 * label on every call.
 */
#include "printprogressdlg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace prognova {

TPPPrnPrgDlg::TPPPrnPrgDlg(bool showCancel, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("PPPrnPrgDlg"));
    setWindowTitle(QStringLiteral("Print Progress"));
    setWindowModality(Qt::ApplicationModal);
    // The labels are laid out for a 13-pixel line; a taller font shifts each up by half the extra
    // height so its centre stays put, e.g. a 17-pixel font gives (17 - 13) / 2 = 2 and the status
    // label starts at y 18.
    const int line = std::max(13, fontMetrics().height());

    Bevel = new QFrame(this);
    Bevel->setFrameShape(QFrame::Box);
    Bevel->setFrameShadow(QFrame::Sunken);
    Bevel->setGeometry(8, 8, 277, 57);

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setAlignment(Qt::AlignCenter);
    lblStatus->setGeometry(20, 20 - (line - 13) / 2, 249, line);

    lblPageNumber = new QLabel(this);
    lblPageNumber->setObjectName(QStringLiteral("lblPageNumber"));
    lblPageNumber->setAlignment(Qt::AlignCenter);
    lblPageNumber->setGeometry(20, 40 - (line - 13) / 2, 253, line);

    ProgBar = new QProgressBar(this);
    ProgBar->setObjectName(QStringLiteral("ProgBar"));
    ProgBar->setRange(0, 10);
    ProgBar->setValue(0);
    ProgBar->setTextVisible(false);
    ProgBar->setGeometry(8, 76, 277, 13);

    btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(109, 100, 75, 25);
    btnCancel->setDefault(true);
    connect(btnCancel, &QPushButton::clicked, this, [this] { CancelButtonClick(); });

    // Without Cancel the form is cut off just below the bar, and the disabled button keeps
    // closeEvent and Escape from setting the flag.
    if (showCancel) {
        setFixedSize(293, 133);
    } else {
        btnCancel->setEnabled(false);
        btnCancel->hide();
        setFixedSize(293, 98);
    }
}

void TPPPrnPrgDlg::closeEvent(QCloseEvent* event)
{
    // The form goes with its job; closing it from the title bar asks to cancel.
    if (btnCancel->isEnabled())
        CancelButtonClick();
    // Ignoring the event keeps the form open; it is hidden only when tQtPrintProgress is
    // destroyed.
    event->ignore();
}

void TPPPrnPrgDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (btnCancel->isEnabled())
            CancelButtonClick();
        // Escape is accepted even when Cancel is disabled, so QDialog's own Escape handling never
        // rejects and closes the form.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

tQtPrintProgress::tQtPrintProgress(bool showCancel, QWidget* window)
    : dialog_(std::make_unique<TPPPrnPrgDlg>(showCancel)), window_(window), showCancel_(showCancel)
{
    // The previous state is kept so that a window that was already disabled stays disabled after
    // the job.
    if (window_) {
        windowWasEnabled_ = window_->isEnabled();
        window_->setEnabled(false);
    }
}

tQtPrintProgress::~tQtPrintProgress()
{
    dialog_->hide();
    dialog_.reset();
    if (window_ && windowWasEnabled_)
        window_->setEnabled(true);
}

void tQtPrintProgress::Show(const tPrintProgressState& state)
{
    TPPPrnPrgDlg& dialog = *dialog_;
    // Placement and parenting happen once, on the first report.
    if (!dialog.isVisible()) {
        // It belongs to the window it reports for, or to that window's owner
        // while the window itself stays hidden (printing without preview).
        QWidget* owner = window_;
        while (owner != nullptr && !owner->isVisible())
            owner = owner->parentWidget();
        // Creating the native window here makes windowHandle() non-null, so the transient parent
        // can be set before the form is shown.
        dialog.winId();
        if (owner != nullptr && dialog.windowHandle() != nullptr)
            dialog.windowHandle()->setTransientParent(owner->window()->windowHandle());
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            dialog.move(area.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
        }
        dialog.show();
    }
    dialog.setWindowTitle(state.title);
    dialog.lblStatus->setText(state.status);
    dialog.ProgBar->setMaximum(state.maximum);
    dialog.ProgBar->setValue(state.position);
    dialog.lblPageNumber->setText(state.pageText);
    // Paints at once, because without Cancel no events are processed between reports.
    dialog.repaint();
}

bool tQtPrintProgress::ProcessEvents()
{
    // Events are dispatched only when Cancel is shown; otherwise nothing in the form can set the
    // flag.
    if (showCancel_)
        QCoreApplication::processEvents();
    return dialog_->CancelRequested();
}

}  // namespace prognova
