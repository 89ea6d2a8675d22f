#include "captionfit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>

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

bool TCaptionFit::eventFilter(QObject* watched, QEvent* event)
{
    // The show event comes before the window is mapped: the window manager
    // only ever sees the widened dialog.
    if (event->type() != QEvent::Show)
        return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !dialog->isWindow() || dialog->windowTitle().isEmpty())
        return false;
    const int missing = CaptionWidth(*dialog) - dialog->width();
    if (missing <= 0)
        return false;
    const QRect before = dialog->geometry();
    const QPoint placed = dialog->pos();  // where its frame was put
    QLayout* layout = dialog->layout();
    if (layout && layout->sizeConstraint() == QLayout::SetFixedSize) {
        // Such a layout sets the dialog's size itself; it keeps wider side
        // margins, so the content stays as laid out, centred.
        const QMargins margins = dialog->contentsMargins();
        dialog->setContentsMargins(margins.left() + missing / 2, margins.top(), margins.right() + missing - missing / 2,
                                   margins.bottom());
        layout->activate();
    } else if (dialog->maximumWidth() >= before.width() + missing) {
        dialog->resize(before.width() + missing, before.height());
    }
    // Widened about the centre it was placed on.
    dialog->move(placed.x() - (dialog->width() - before.width()) / 2, placed.y());
    return false;
}

}  // namespace prognova
