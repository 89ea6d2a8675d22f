// A composed page: our own list of drawing operations (text, lines,
// rectangles, fills) in printer pixels, with the printable-area origin at
// (0, 0). A page is recorded once and replayed on the printer or, scaled, in
// the preview. Text is measured by a tTextMeasurer: QFontMetrics for real
// devices, a fixed-advance measurer in tests so that layouts are exact.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

class QPainter;

namespace prognova {

// Vertical measures of a font in device pixels.
struct tFontExtent {
    int ascent = 0;
    int descent = 0;
    int externalLeading = 0;
    int Height() const { return ascent + descent; }
};

// Measures text in device pixels. The font handed in already carries its
// pixel size for the device (FontForDevice).
class tTextMeasurer {
public:
    virtual ~tTextMeasurer() = default;
    virtual int Width(const QFont& font, QStringView text) const = 0;
    virtual tFontExtent Extent(const QFont& font) const = 0;
};

// The font of `pointFont` (a point size) at `dpi` dots per inch: its pixel
// size is the point size times dpi / 72, hinting off so that widths measured
// here hold on every device the page is drawn on.
QFont FontForDevice(const QFont& pointFont, int dpi);

// QFontMetrics of the pixel-sized font. One metrics object is kept per font
// (the few most recently used), so measuring a text costs one layout of it.
class tQtTextMeasurer : public tTextMeasurer {
public:
    int Width(const QFont& font, QStringView text) const override;
    tFontExtent Extent(const QFont& font) const override;

private:
    const QFontMetrics& MetricsOf(const QFont& font) const;
    mutable std::vector<std::pair<QFont, QFontMetrics>> metrics_;  // the most recent first
};

// Every character `advance` of the font's pixel size wide (in 1/1000ths, 500
// = half the pixel size, integer result), ascent 4/5 and descent 1/5 of the
// pixel size; bold adds nothing. For tests: exact and machine-independent.
class tFixedAdvanceMeasurer : public tTextMeasurer {
public:
    explicit tFixedAdvanceMeasurer(int advancePerMille = 500) : advance_(advancePerMille) {}
    int Width(const QFont& font, QStringView text) const override;
    tFontExtent Extent(const QFont& font) const override;

private:
    int advance_;
};

// One drawing operation. Coordinates are page pixels from the printable-area
// origin. Text is placed by its top left corner (`a`) with its baseline at
// a.y() + `ascent`.
struct tPageOp {
    enum class tKind { Text, Line, Frame, Fill };
    tKind kind = tKind::Line;
    QPoint a;  // text: top left; line: start; frame/fill: top left
    QPoint b;  // line: end; frame/fill: bottom right (exclusive)
    QColor color = Qt::black;
    int penWidth = 1;  // lines and frames
    Qt::PenStyle penStyle = Qt::SolidLine;
    int font = -1;   // text: index into tPage::fonts
    int ascent = 0;  // text
    int width = 0;   // text: measured width
    QString text;
};

struct tPage {
    QSize size;      // pixels: printable origin to the paper's right and bottom edges
    int dpiX = 300;  // resolution the page was composed at
    int dpiY = 300;
    QPoint physicalOffset;     // the printable origin's offset on the sheet, page pixels
    std::vector<QFont> fonts;  // pixel-sized fonts of the text operations
    std::vector<tPageOp> ops;

    // The index of `font` in fonts, added when new.
    int FontIndex(const QFont& font);
    // The recorded text operations' texts in order (for tests and checks).
    QStringList Texts() const;
};

// The composed pages in order; page numbers count from 1.
class TPageList {
public:
    std::size_t Count() const { return pages_.size(); }
    bool Empty() const { return pages_.empty(); }
    // Page n, 1 <= n <= Count().
    const tPage& Page(std::size_t n) const { return *pages_.at(n - 1); }
    tPage& Page(std::size_t n) { return *pages_.at(n - 1); }
    void Append(std::unique_ptr<tPage> page) { pages_.push_back(std::move(page)); }
    void Clear() { pages_.clear(); }

private:
    std::vector<std::unique_ptr<tPage>> pages_;
};

// Replays `page` on `painter` in page pixels moved by `offset`; the caller
// sets the painter's transform (scale and origin) for the target device.
void ReplayPage(QPainter& painter, const tPage& page, QPoint offset = QPoint());

// Replays `page` on a device of resolution (dpiX, dpiY) whose painter origin
// is the sheet's top left corner minus `deviceOffset` (the device's own
// printable origin): the page's printable origin is put at its place on the
// sheet and the page is scaled to the device's resolution.
void ReplayPageOnDevice(QPainter& painter, const tPage& page, int dpiX, int dpiY, QPoint deviceOffset);

}  // namespace prognova
