#include "captionfit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace prognova {

int TCaptionFit::CaptionWidth(const QWidget& window)
{
    // Title bars use a bold face of about the desktop's size; the icon and up
    // to three buttons take about a line height each, with room to spare.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    return metrics.horizontalAdvance(window.windowTitle()) + 8 * metrics.height();
}

namespace {

// The dialog's centre on its parent window's centre, within the parent's
// screen.
void CentreOverParent(QWidget& dialog)
{
    const QWidget* parent = dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
    if (parent == nullptr || !parent->isVisible())
        return;
    QRect frame(QPoint(), dialog.frameGeometry().size());
    frame.moveCenter(parent->frameGeometry().center());
    if (const QScreen* screen = parent->screen()) {
        const QRect area = screen->availableGeometry();
        frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
        frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    }
    dialog.move(frame.topLeft());
    // Still placed by this rule, not by the dialog's code.
    dialog.setAttribute(Qt::WA_Moved, false);
}

}  // namespace

bool TCaptionFit::eventFilter(QObject* watched, QEvent* event)
{
    // The show event comes before the window is mapped: the window manager
    // only ever sees the widened dialog.
    if (event->type() != QEvent::Show)
        return false;
    if (auto* window = qobject_cast<QWindow*>(watched)) {
        if (unplaced_ && unplaced_->windowHandle() == window)
            CentreOverParent(*unplaced_);
        unplaced_ = nullptr;
        return false;
    }
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !dialog->isWindow() || dialog->windowTitle().isEmpty())
        return false;
    // A message box sets its own fixed size in its show handler, after this
    // filter, from what its layout needs: it is widened through its margins.
    auto* box = qobject_cast<QMessageBox*>(dialog);
    // Qt centres such a dialog in its show handler, which comes after this
    // filter, from a guess at the frames (a maximized window has none) and,
    // for a message box, before its final size: it is centred again once its
    // window is about to be shown.
    if (!dialog->testAttribute(Qt::WA_Moved) && dialog->parentWidget() != nullptr)
        unplaced_ = dialog;
    QLayout* layout = dialog->layout();
    const int width = box != nullptr && layout != nullptr ? layout->totalMinimumSize().width() : dialog->width();
    const int missing = CaptionWidth(*dialog) - width;
    if (missing <= 0)
        return false;
    const QRect before = dialog->geometry();
    const QPoint placed = dialog->pos();  // where its frame was put
    if (layout && (box != nullptr || layout->sizeConstraint() == QLayout::SetFixedSize)) {
        // Such a layout sets the dialog's size itself; it keeps wider side
        // margins, so the content stays as laid out, centred.
        const QMargins margins = dialog->contentsMargins();
        dialog->setContentsMargins(margins.left() + missing / 2, margins.top(), margins.right() + missing - missing / 2,
                                   margins.bottom());
        layout->activate();
    } else if (dialog->maximumWidth() >= before.width() + missing) {
        dialog->resize(before.width() + missing, before.height());
    }
    // A dialog placed by its code is widened about the centre it was placed
    // on; one that was not is still placed by Qt (centred over its parent) as
    // it shows, at its new width.
    if (dialog->testAttribute(Qt::WA_Moved))
        dialog->move(placed.x() - (dialog->width() - before.width()) / 2, placed.y());
    return false;
}

}  // namespace prognova
