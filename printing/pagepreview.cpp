/*
 * Draws the page that a TPagePrinter is showing as a scaled paper sheet inside a scroll area. The
 * printer's page size is converted to inches, with Letter as the fallback, then multiplied by the
 * screen resolution and the zoom percent to give ScreenPageSize. ScrollRange adds the shadow
 * border to that size, and UpdateScrollRange turns it into scrollbar ranges. While a fit mode is
 * set, Refit recomputes the zoom on every resize and on every PreviewChanged from the printer; a
 * fixed zoom only updates the ranges. paintEvent draws the background, the shadow and the white
 * sheet, then replays the recorded page operations scaled from the page's dpi to screen pixels,
 * then the margins.
 */
#include "pagepreview.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace prognova {

tPagePreview::tPagePreview(TPagePrinter& printer, QWidget* parent)
    : QAbstractScrollArea(parent), printer_(printer), shadowColor_(palette().color(QPalette::Dark))
{
    setObjectName(QStringLiteral("PgPrinter"));
    horizontalScrollBar()->setSingleStep(16);
    verticalScrollBar()->setSingleStep(16);
    // The printer is held by reference and every page or geometry change arrives through this
    // signal, so the printer must outlive the preview.
    connect(&printer_, &TPagePrinter::PreviewChanged, this, &tPagePreview::PagesChanged);
    // The scrollbars get ranges here, before the widget is first shown; false leaves them at 0.
    UpdateScrollRange(false);
}

int tPagePreview::ScreenDpiX() const
{
    // A value of 0 (or any value not above 0) means no override was set. The logical dpi is
    // floored at 1 so the zoom and ratio arithmetic never multiplies or divides by a zero
    // resolution.
    return screenDpiX_ > 0 ? screenDpiX_ : std::max(1, logicalDpiX());
}

int tPagePreview::ScreenDpiY() const
{
    return screenDpiY_ > 0 ? screenDpiY_ : std::max(1, logicalDpiY());
}

void tPagePreview::SetScreenResolution(int dpiX, int dpiY)
{
    screenDpiX_ = dpiX;
    screenDpiY_ = dpiY;
    // The sheet's pixel size depends on the dpi, so the ranges change; false keeps the current
    // scroll position.
    UpdateScrollRange(false);
    viewport()->update();
}

QSizeF tPagePreview::SheetInches() const
{
    const TMeasureUnit unit = printer_.MeasureUnit();
    double width = ConvertLength(printer_.PageWidth(), unit, TMeasureUnit::muInches);
    double height = ConvertLength(printer_.PageHeight(), unit, TMeasureUnit::muInches);
    // A device that reports no sheet still shows a Letter page.
    if (!(width > 0) || !(height > 0)) {
        width = 8.5;
        height = 11.0;
    }
    return QSizeF(width, height);
}

QSize tPagePreview::ScreenPageSize() const
{
    const QSizeF inches = SheetInches();
    // The result is rounded to whole pixels. For example, a Letter sheet at 96 dpi and 25% is
    // 8.5×96×0.25 = 204 by 11×96×0.25 = 264 pixels.
    return QSize(static_cast<int>(std::nearbyint(inches.width() * ScreenDpiX() * zoom_ / 100.0)),
                 static_cast<int>(std::nearbyint(inches.height() * ScreenDpiY() * zoom_ / 100.0)));
}

QSize tPagePreview::ScrollRange() const
{
    const QSize sheet = ScreenPageSize();
    // Adds room for a shadow on both sides plus 2 pixels. With a shadow offset of 5, a 204×264
    // sheet gives 216×276; paintEvent centres the sheet in this area.
    return QSize(sheet.width() + 2 * shadowOffset_ + 2, sheet.height() + 2 * shadowOffset_ + 2);
}

void tPagePreview::SetZoomPercent(int percent)
{
    // Setting an explicit percentage drops any fit, so later resizes and page changes no longer
    // recompute the zoom.
    fit_ = TZoomFit::None;
    ApplyZoom(percent);
}

void tPagePreview::ApplyZoom(int percent)
{
    zoom_ = std::clamp(percent, MinZoom, MaxZoom);
    // true moves the scrollbars to zoomLocation_ after the ranges change.
    UpdateScrollRange(true);
    viewport()->update();
}

namespace {

// Returns the largest whole percentage at which `inches` fits in `room` pixels. For example, 600
// px of room for 8.5 in at 96 dpi (816 px) gives floor(73.5) = 73. No room or no sheet gives
// MinZoom.
int ZoomFor(int room, double inches, int dpi)
{
    const double full = inches * dpi;  // pixels of the sheet at 100 percent
    if (!(full > 0) || room <= 0)
        return tPagePreview::MinZoom;
    const double zoom = std::floor(100.0 * room / full);
    return static_cast<int>(std::clamp(zoom, double(tPagePreview::MinZoom), double(tPagePreview::MaxZoom)));
}

}  // namespace

void tPagePreview::ZoomToWidth()
{
    fit_ = TZoomFit::Width;
    Refit();
}

void tPagePreview::ZoomToHeight()
{
    fit_ = TZoomFit::Height;
    Refit();
}

void tPagePreview::ZoomToFit()
{
    fit_ = TZoomFit::Page;
    Refit();
}

void tPagePreview::Refit()
{
    const QSizeF inches = SheetInches();
    const QRect client = contentsRect();
    // A Page fit becomes a Width or Height fit by comparing aspect ratios. For example, Letter at
    // 96 dpi has a ratio of 0.77; in an 800×600 client (ratio 1.33) the sheet is relatively
    // taller, so Height is fitted.
    TZoomFit fit = fit_;
    if (fit == TZoomFit::Page) {
        // The page's own proportion decides, not the sheet at the current zoom.
        const double pageRatio = inches.width() * ScreenDpiX() / (inches.height() * ScreenDpiY());
        // A client with no height is treated as square, so the ratio never divides by zero.
        const double clientRatio = client.height() > 0 ? double(client.width()) / client.height() : 1.0;
        fit = pageRatio > clientRatio ? TZoomFit::Width : TZoomFit::Height;
    }
    // The room subtracts a scrollbar's extent and the extra pixels that ScrollRange adds, so the
    // fitted sheet fits even when a scrollbar is shown. With fit None neither branch runs and the
    // zoom stays as it is.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (fit == TZoomFit::Width)
        ApplyZoom(ZoomFor(client.width() - bar - 2 * shadowOffset_ - 2, inches.width(), ScreenDpiX()));
    else if (fit == TZoomFit::Height)
        ApplyZoom(ZoomFor(client.height() - bar - 2 * shadowOffset_ - 2, inches.height(), ScreenDpiY()));
}

void tPagePreview::SetShowMargins(bool on)
{
    if (on == showMargins_)
        return;
    showMargins_ = on;
    viewport()->update();
}

void tPagePreview::SetShadowColor(const QColor& color)
{
    if (color == shadowColor_)
        return;
    shadowColor_ = color;
    viewport()->update();
}

void tPagePreview::SetGradientBackground(bool on)
{
    if (on == gradientBackground_)
        return;
    gradientBackground_ = on;
    viewport()->update();
}

void tPagePreview::SetShadowOffset(int offset)
{
    // Negative offsets become 0. The scroll range includes the shadow, so it is resized without
    // moving the view.
    offset = std::max(0, offset);
    if (offset == shadowOffset_)
        return;
    shadowOffset_ = offset;
    UpdateScrollRange(false);
    viewport()->update();
}

void tPagePreview::UpdateScrollRange(bool moveToLocation)
{
    const QSize range = ScrollRange();
    const QSize view = viewport()->size();
    QScrollBar* horizontal = horizontalScrollBar();
    QScrollBar* vertical = verticalScrollBar();
    // The maximum is the overflow of the content over the viewport, never negative. The page step
    // is one viewport.
    horizontal->setRange(0, std::max(0, range.width() - view.width()));
    vertical->setRange(0, std::max(0, range.height() - view.height()));
    horizontal->setPageStep(std::max(1, view.width()));
    vertical->setPageStep(std::max(1, view.height()));
    if (!moveToLocation)
        return;
    // QScrollBar clamps setValue to its range, so when the sheet is smaller than the view the
    // negative halves land on 0. zlCenter scrolls by half the overflow on each axis.
    switch (zoomLocation_) {
        case TZoomLocation::zlTopLeft:
            horizontal->setValue(0);
            vertical->setValue(0);
            break;
        case TZoomLocation::zlTopCenter:
            horizontal->setValue((range.width() - view.width()) / 2);
            vertical->setValue(0);
            break;
        case TZoomLocation::zlCenter:
            horizontal->setValue((range.width() - view.width()) / 2);
            vertical->setValue((range.height() - view.height()) / 2);
            break;
    }
}

void tPagePreview::PagesChanged()
{
    // Another sheet (an orientation or paper of its own) is fitted anew.
    if (fit_ != TZoomFit::None) {
        Refit();
        return;
    }
    // With a fixed zoom only the sheet size can have changed, so the ranges are recomputed and the
    // view returns to the zoom location.
    UpdateScrollRange(true);
    viewport()->update();
}

void tPagePreview::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A fit zooms again for the new client size and moves to the zoom location. A fixed zoom keeps
    // its scroll position and only clamps it to the new ranges.
    if (fit_ != TZoomFit::None)
        Refit();
    else
        UpdateScrollRange(false);
}

void tPagePreview::scrollContentsBy(int, int)
{
    // paintEvent derives every position from the scrollbar values, so scrolling repaints the whole
    // view instead of shifting pixels.
    viewport()->update();
}

void tPagePreview::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QSize view = viewport()->size();
    const QSize range = ScrollRange();
    // The drawing area is at least the viewport, so a sheet smaller than the view is centred in
    // the view.
    const int areaWidth = std::max(view.width(), range.width());
    const int areaHeight = std::max(view.height(), range.height());
    if (gradientBackground_ && areaHeight > 1) {
        // The gradient spans the whole scroll area and is offset by the vertical scroll value, so
        // it moves with the content: black at the area's top, window colour at its bottom.
        QLinearGradient blend(0, -verticalScrollBar()->value(), 0, areaHeight - 1 - verticalScrollBar()->value());
        blend.setColorAt(0, Qt::black);
        blend.setColorAt(1, palette().color(QPalette::Window));
        painter.fillRect(viewport()->rect(), blend);
    } else {
        painter.fillRect(viewport()->rect(), palette().color(QPalette::Window));
    }

    const QSize sheet = ScreenPageSize();
    // For example, in an 800-pixel-wide view with a 216-pixel range, the 204-pixel sheet starts at
    // (800-204)/2 = 298 when not scrolled.
    const int left = (areaWidth - sheet.width()) / 2 - horizontalScrollBar()->value();
    const int top = (areaHeight - sheet.height()) / 2 - verticalScrollBar()->value();
    const int right = left + sheet.width();
    const int bottom = top + sheet.height();

    // The shadow is two strips: one down the right side starting one offset below the top, and one
    // along the bottom starting one offset right of the left edge.
    if (shadowOffset_ > 0) {
        painter.fillRect(
            QRect(QPoint(right, top + shadowOffset_), QPoint(right + shadowOffset_, bottom + shadowOffset_)),
            shadowColor_);
        painter.fillRect(QRect(QPoint(left + shadowOffset_, bottom), QPoint(right, bottom + shadowOffset_)),
                         shadowColor_);
    }
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(QRect(left, top, sheet.width(), sheet.height()));
    painter.setBrush(Qt::NoBrush);

    const int number = printer_.PageNumber();
    // With no pages (number 0) or an out-of-range number, only the blank sheet is drawn. The
    // 1-based number is passed to Page as is.
    if (number >= 1 && number <= printer_.PageCount()) {
        const tPage& page = printer_.Pages().Page(static_cast<std::size_t>(number));
        // save/restore keeps the clip, transform and hints away from the margin outline drawn
        // afterwards.
        painter.save();
        painter.setClipRect(QRect(left, top, sheet.width(), sheet.height()));
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.translate(left, top);
        // Maps the page's printer pixels to screen pixels; for example, 96 dpi at 25% over a
        // 300-dpi page scales by 0.08. The translation is applied after scaling, so physicalOffset
        // is in printer pixels and moves the recorded origin to the printable area's corner.
        painter.scale(ScreenDpiX() * zoom_ / 100.0 / page.dpiX, ScreenDpiY() * zoom_ / 100.0 / page.dpiY);
        painter.translate(page.physicalOffset);
        ReplayPage(painter, page);
        painter.restore();
    }

    if (showMargins_) {
        const TMeasureUnit unit = printer_.MeasureUnit();
        // Converts a margin from the printer's unit to screen pixels at the current zoom; for
        // example, 1 inch at 96 dpi and 25% is 24 pixels. The margins are measured from the
        // sheet's edges.
        auto zoomed = [&](double length, int dpi) {
            return static_cast<int>(
                std::nearbyint(ConvertLength(length, unit, TMeasureUnit::muInches) * dpi * zoom_ / 100.0));
        };
        QPen pen(QColor(192, 192, 192));
        pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(QRect(QPoint(left + zoomed(printer_.MarginLeft(), ScreenDpiX()),
                                      top + zoomed(printer_.MarginTop(), ScreenDpiY())),
                               QPoint(right - zoomed(printer_.MarginRight(), ScreenDpiX()),
                                      bottom - zoomed(printer_.MarginBottom(), ScreenDpiY()))));
    }
}

}  // namespace prognova
