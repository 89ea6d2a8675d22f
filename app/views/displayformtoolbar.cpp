// TDisplayForm's tool bar: the strip above the grid that holds it, shown and
// hidden with it, as tall as it and scrolling sideways when the window is
// narrower than the tool bar.
#include "views/displayform.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace prognova {

void TDisplayForm::SetToolbar(QWidget* toolbar)
{
    if (toolbarScroller_ != nullptr) {
        layout_->removeWidget(toolbarScroller_);
        delete toolbarScroller_;
        toolbarScroller_ = nullptr;
    }
    toolbar_ = toolbar;
    if (toolbar_ == nullptr)
        return;
    // A layout given less room than its controls need squeezes them all,
    // labels too ("Name Lengt"). The tool bar keeps its width inside a strip
    // that scrolls sideways, so the window may be as narrow as tiling or the
    // user makes it.
    toolbarScroller_ = new QScrollArea(body_);
    toolbarScroller_->setObjectName(QStringLiteral("ToolbarScroller"));
    toolbarScroller_->setFrameShape(QFrame::NoFrame);
    toolbarScroller_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    toolbarScroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    toolbarScroller_->setWidgetResizable(true);
    toolbarScroller_->setFocusPolicy(Qt::NoFocus);
    toolbarScroller_->setWidget(toolbar_);
    toolbarScroller_->setVisible(!toolbar_->isHidden());
    toolbarScroller_->installEventFilter(this);
    layout_->insertWidget(0, toolbarScroller_);
    toolbar_->installEventFilter(this);
    fitToolbarHeight();
}

bool TDisplayForm::eventFilter(QObject* watched, QEvent* event)
{
    if (toolbar_ != nullptr && toolbarScroller_ != nullptr) {
        const QEvent::Type type = event->type();
        if (watched == toolbar_) {
            // The strip is shown and hidden with its tool bar.
            if (type == QEvent::ShowToParent)
                toolbarScroller_->show();
            else if (type == QEvent::HideToParent)
                toolbarScroller_->hide();
            else if (type == QEvent::LayoutRequest) {
                // A control that grew (a list refilled) widens the tool bar;
                // the strip then scrolls over its new width.
                const int least = toolbar_->minimumSizeHint().width();
                if (toolbar_->width() < least)
                    toolbar_->resize(least, toolbar_->height());
                fitToolbarHeight();
            }
        } else if (watched == toolbarScroller_ && type == QEvent::Resize) {
            fitToolbarHeight();
        }
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

// The strip is as tall as the tool bar, and its scroll bar's height taller
// while the tool bar is wider than the window.
void TDisplayForm::fitToolbarHeight()
{
    // The strip has no frame and no vertical scroll bar: its width is its
    // viewport's, which it sets only after this is called for a resize.
    const bool scrolls = toolbar_->minimumSizeHint().width() > toolbarScroller_->width();
    const int toolbarHeight =
        std::max({toolbar_->sizeHint().height(), toolbar_->minimumSizeHint().height(), toolbar_->minimumHeight()});
    const int height = toolbarHeight + (scrolls ? toolbarScroller_->horizontalScrollBar()->sizeHint().height() : 0);
    if (toolbarScroller_->height() != height || toolbarScroller_->minimumHeight() != height)
        toolbarScroller_->setFixedHeight(height);
}

void TDisplayForm::SetToolbarVisible(bool visible)
{
    if (toolbar_ != nullptr)
        toolbar_->setVisible(visible);
}

}  // namespace prognova
