// tPageCanvas: what callers measure and draw on while a page is composed,
// recorded as the page's drawing operations in printer pixels.
#include "pageprinter.h"

namespace prognova {

// A dpi of zero or less falls back to 300. SetFont runs again so that the device font and its
// extent follow the new resolution and measurer.
void tPageCanvas::Attach(tPage* page, const tTextMeasurer* measurer, int dpi)
{
    page_ = page;
    measurer_ = measurer;
    dpi_ = dpi > 0 ? dpi : 300;
    SetFont(font_);
}

void tPageCanvas::SetFont(const QFont& font)
{
    font_ = font;
    deviceFont_ = FontForDevice(font, dpi_);
    // Without a measurer the extent is all zeros and WidthOf gives 0, so text then takes no room.
    extent_ = measurer_ ? measurer_->Extent(deviceFont_) : tFontExtent{};
}

int tPageCanvas::WidthOf(QStringView text) const
{
    return measurer_ ? measurer_->Width(deviceFont_, text) : 0;
}

int tPageCanvas::TextHeight() const
{
    return extent_.Height();
}

tFontExtent tPageCanvas::Extent() const
{
    return extent_;
}

void tPageCanvas::LineTo(int x, int y)
{
    // Draws from the current pen position and then moves the pen to the end point, so a run of
    // LineTo calls draws a connected path.
    DrawLine(pen_.x(), pen_.y(), x, y);
    pen_ = QPoint(x, y);
}

void tPageCanvas::DrawLine(int x1, int y1, int x2, int y2)
{
    // Until Attach gives a page, the drawing calls record nothing.
    if (!page_)
        return;
    tPageOp op;
    op.kind = tPageOp::tKind::Line;
    op.a = QPoint(x1, y1);
    op.b = QPoint(x2, y2);
    op.color = penColor_;
    op.penWidth = penWidth_;
    op.penStyle = penStyle_;
    page_->ops.push_back(std::move(op));
}

void tPageCanvas::FrameRect(QPoint topLeft, QPoint bottomRight)
{
    if (!page_)
        return;
    tPageOp op;
    op.kind = tPageOp::tKind::Frame;
    op.a = topLeft;
    op.b = bottomRight;
    op.color = penColor_;
    op.penWidth = penWidth_;
    op.penStyle = penStyle_;
    page_->ops.push_back(std::move(op));
}

void tPageCanvas::FillRect(QPoint topLeft, QPoint bottomRight, const QColor& color)
{
    if (!page_)
        return;
    tPageOp op;
    op.kind = tPageOp::tKind::Fill;
    op.a = topLeft;
    op.b = bottomRight;
    op.color = color;
    page_->ops.push_back(std::move(op));
}

void tPageCanvas::TextOut(int x, int y, const QString& text)
{
    TextOut(x, y, text, TextWidth(text));
}

void tPageCanvas::TextOut(int x, int y, const QString& text, int width)
{
    // An empty text is not recorded at all.
    if (!page_ || text.isEmpty())
        return;
    tPageOp op;
    op.kind = tPageOp::tKind::Text;
    op.a = QPoint(x, y);
    op.color = textColor_;
    // The page stores each distinct device font once and the operation keeps only its index. The
    // ascent is stored too, so that replay can place the baseline below the top left corner.
    op.font = page_->FontIndex(deviceFont_);
    op.ascent = extent_.ascent;
    op.width = width;
    op.text = text;
    page_->ops.push_back(std::move(op));
}

}  // namespace prognova
