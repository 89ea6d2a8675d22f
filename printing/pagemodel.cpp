/*
 * Turns point-sized fonts into pixel-sized device fonts and measures text either with cached
 * QFontMetrics or with a fixed advance per character. Each page keeps its distinct fonts and its
 * drawing operations in order. ReplayPage walks the operations and draws them, setting the font
 * and pen only when they change. ReplayPageOnDevice draws in place when the device's resolution
 * equals the page's, and otherwise scales from page pixels to device pixels.
 */
#include "pagemodel.h"

#include "pageunits.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace prognova {

QFont FontForDevice(const QFont& pointFont, int dpi)
{
    QFont font(pointFont);
    // A pixel-sized font is read at 96 pixels per inch, so 16 px counts as 12 points.
    const double points = pointFont.pointSizeF() > 0 ? pointFont.pointSizeF() : pointFont.pixelSize() * 72.0 / 96.0;
    font.setPixelSize(FontPixelSize(points, dpi > 0 ? dpi : 300));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

const QFontMetrics& tQtTextMeasurer::MetricsOf(const QFont& font) const
{
    // The cache is a most-recently-used list. A hit moves to the front, and a miss is built and
    // put at the front, after the entry at the back is dropped when Kept are already held.
    constexpr std::size_t Kept = 8;  // a page uses a handful of fonts
    auto found = std::find_if(metrics_.begin(), metrics_.end(), [&](const auto& entry) { return entry.first == font; });
    if (found == metrics_.end()) {
        if (metrics_.size() == Kept)
            metrics_.pop_back();
        metrics_.emplace(metrics_.begin(), font, QFontMetrics(font));
    } else if (found != metrics_.begin()) {
        // Moves the found entry to the front and shifts the entries before it back by one.
        std::rotate(metrics_.begin(), found, found + 1);
    }
    return metrics_.front().second;
}

int tQtTextMeasurer::Width(const QFont& font, QStringView text) const
{
    if (text.isEmpty())
        return 0;
    // fromRawData wraps the view's characters without copying them.
    return MetricsOf(font).horizontalAdvance(QString::fromRawData(text.data(), text.size()));
}

tFontExtent tQtTextMeasurer::Extent(const QFont& font) const
{
    const QFontMetrics& metrics = MetricsOf(font);
    // A negative leading is reported as 0.
    return tFontExtent{metrics.ascent(), metrics.descent(), metrics.leading() > 0 ? metrics.leading() : 0};
}

int tFixedAdvanceMeasurer::Width(const QFont& font, QStringView text) const
{
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : 0;
    // The width of one character is rounded down before it is multiplied. Example: 20 px at 500
    // per mille gives 10 px a character, so 5 characters are 50 px.
    return static_cast<int>(text.size()) * (pixels * advance_ / 1000);
}

tFontExtent tFixedAdvanceMeasurer::Extent(const QFont& font) const
{
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : 0;
    // Example: 20 px gives ascent 16 and descent 4.
    const int ascent = pixels * 4 / 5;
    return tFontExtent{ascent, pixels - ascent, 0};
}

int tPage::FontIndex(const QFont& font)
{
    // Searches from the end, so the font added last is found first. A font is appended only after
    // the search fails, so each font is stored once.
    for (std::size_t i = fonts.size(); i > 0; --i)
        if (fonts[i - 1] == font)
            return static_cast<int>(i - 1);
    fonts.push_back(font);
    return static_cast<int>(fonts.size() - 1);
}

QStringList tPage::Texts() const
{
    QStringList texts;
    for (const tPageOp& op : ops)
        if (op.kind == tPageOp::tKind::Text)
            texts.push_back(op.text);
    return texts;
}

namespace {

// The pen of a line or frame; scaled down below one screen pixel it is drawn
// one pixel wide so that rules stay visible in a small preview.
QPen PagePen(const QPainter& painter, const tPageOp& op, Qt::PenCapStyle cap)
{
    QPen pen(op.color, op.penWidth, op.penStyle, cap, Qt::MiterJoin);
    // The larger of the two axis scales decides whether the pen would be drawn thinner than one
    // pixel.
    const double scale = std::max(std::abs(painter.worldTransform().m11()), std::abs(painter.worldTransform().m22()));
    if (op.penWidth * scale < 1.0)
        pen.setWidth(0);  // cosmetic: one device pixel
    return pen;
}

}  // namespace

void ReplayPage(QPainter& painter, const tPage& page, QPoint offset)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    int currentFont = -1;
    bool textPen = false;  // the pen holds the last text colour
    QColor textColor;
    for (const tPageOp& op : page.ops) {
        switch (op.kind) {
            case tPageOp::tKind::Text:
                // The font changes only when the index differs and is in range; an index out of
                // range keeps the previous font.
                if (op.font != currentFont && op.font >= 0 && op.font < static_cast<int>(page.fonts.size())) {
                    painter.setFont(page.fonts[static_cast<std::size_t>(op.font)]);
                    currentFont = op.font;
                }
                // Lines and frames replace the pen, so the text colour is set again after them
                // even when it is unchanged.
                if (!textPen || op.color != textColor) {
                    painter.setPen(op.color);
                    textColor = op.color;
                    textPen = true;
                }
                // The operation stores the top left corner, while drawText takes the baseline, so
                // the ascent is added.
                painter.drawText(QPointF(op.a.x() + offset.x(), op.a.y() + op.ascent + offset.y()), op.text);
                break;
            case tPageOp::tKind::Line:
                painter.setPen(PagePen(painter, op, Qt::FlatCap));
                textPen = false;
                painter.drawLine(op.a + offset, op.b + offset);
                break;
            case tPageOp::tKind::Frame:
                painter.setPen(PagePen(painter, op, Qt::SquareCap));
                textPen = false;
                painter.drawRect(QRectF(QPointF(op.a + offset), QPointF(op.b + offset)));
                break;
            // fillRect does not touch the pen, so the text pen stays valid after a fill.
            case tPageOp::tKind::Fill:
                painter.fillRect(QRectF(QPointF(op.a + offset), QPointF(op.b + offset)), op.color);
                break;
        }
    }
    painter.restore();
}

void ReplayPageOnDevice(QPainter& painter, const tPage& page, int dpiX, int dpiY, QPoint deviceOffset)
{
    // A page resolution of zero or less is taken as 300.
    const int pageDpiX = page.dpiX > 0 ? page.dpiX : 300;
    const int pageDpiY = page.dpiY > 0 ? page.dpiY : 300;
    if (dpiX == pageDpiX && dpiY == pageDpiY) {
        // The page's own resolution: drawn in place, without a transform
        // (which a PDF would otherwise repeat with every text).
        ReplayPage(painter, page, page.physicalOffset - deviceOffset);
        return;
    }
    painter.save();
    // The order matters. The device offset is removed in device pixels, then the scale is applied,
    // then the page's offset is added in page pixels. Example: a 300 dpi page on a 600 dpi device
    // is scaled by 2.
    painter.translate(-deviceOffset);
    painter.scale(static_cast<double>(dpiX) / pageDpiX, static_cast<double>(dpiY) / pageDpiY);
    painter.translate(page.physicalOffset);
    ReplayPage(painter, page);
    painter.restore();
}

}  // namespace prognova
