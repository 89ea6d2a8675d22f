/*
 * Paints the toolbar icons in code with QPainter instead of loading images. ToolGlyph picks one
 * drawing routine by glyph kind and renders it twice into one QIcon, on a 20 by 20 and on a 40 by
 * 40 pixmap. Every routine draws in the same 20-unit box, so the painter's scale alone sizes the
 * drawing for each pixmap. Coordinates ending in .5 put one-unit outlines on pixel centres, which
 * keeps them crisp under antialiasing.
 */
#include "toolglyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace prognova {

namespace {

// The side of every glyph in logical pixels; the routines' coordinates stay inside 0 to 20.
constexpr int GlyphSize = 20;

// A rabbit sitting sideways, facing right: the weekly task's "rabbit button".
void DrawRabbit(QPainter& p)
{
    QPainterPath body;
    body.addEllipse(QRectF(2.5, 9.5, 11.5, 8));  // back and haunch
    body.addEllipse(QRectF(10.5, 6, 6.5, 6));    // head
    body.addEllipse(QRectF(8.5, 15.5, 7, 3));    // hind foot
    QPainterPath ears;
    // Two ears, at x 10.5 and 13.0: each ellipse is centred on the origin, moved to (x + 1.5, 3.8)
    // and turned about its own centre, the first by -28 degrees and the second by -12.
    for (const qreal x : {10.5, 13.0}) {
        QPainterPath ear;
        ear.addEllipse(QRectF(-1.4, -4.5, 2.8, 9));
        QTransform at;
        at.translate(x + 1.5, 3.8);
        at.rotate(x < 12 ? -28 : -12);
        ears |= at.map(ear);
    }
    p.setPen(QPen(QColor(75, 60, 45), 1));
    p.setBrush(QColor(170, 145, 115));
    // Simplifying the union merges the overlapping ellipses into one outline, so no seams are
    // stroked inside the body.
    p.drawPath((body | ears).simplified());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 200, 200));
    p.drawEllipse(QRectF(11.2, 1.6, 1.2, 4.2));  // inside of the near ear
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(75, 60, 45), 0.8));
    p.drawEllipse(QRectF(0.8, 10.5, 3.6, 3.6));  // tail
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(QRectF(14.2, 7.6, 1.6, 1.6));  // eye
    p.setBrush(QColor(200, 90, 100));
    p.drawEllipse(QRectF(16.3, 9.4, 1.2, 1.0));  // nose
}

void DrawWindow(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setBrush(QColor(0, 70, 160));
    // The filled band, 3 units high across the top of the frame, stands for a title bar.
    p.drawRect(QRectF(r.left(), r.top(), r.width(), 3));
}

void DrawLayout(QPainter& p)
{
    DrawWindow(p, QRectF(1.5, 1.5, 11, 9));
    // The second window is drawn after the first, so it overlaps it.
    DrawWindow(p, QRectF(7.5, 8.5, 11, 9));
}

void DrawSchedule(QPainter& p)
{
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 3.5, 15, 14));
    p.setBrush(QColor(170, 20, 20));
    p.drawRect(QRectF(2.5, 3.5, 15, 4));
    p.setPen(QPen(QColor(90, 90, 90), 1));
    // A grid of 12 dots: rows at y 10, 13 and 16, columns at x 5, 8, 11 and 14.
    for (int y = 10; y <= 16; y += 3)
        for (int x = 5; x <= 14; x += 3)
            p.drawPoint(QPointF(x, y));
}

void DrawCopy(QPainter& p)
{
    p.setPen(QPen(QColor(90, 60, 20), 1));
    p.setBrush(QColor(200, 160, 90));
    p.drawRect(QRectF(3.5, 3.5, 13, 15));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 6.5, 9, 10));
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(QRectF(7.5, 1.5, 5, 3));
    p.drawLine(QPointF(7, 10), QPointF(13, 10));
    p.drawLine(QPointF(7, 13), QPointF(13, 13));
}

void DrawPrinter(QPainter& p)
{
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 1.5, 9, 7));
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(QRectF(1.5, 7.5, 17, 7));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 12.5, 9, 6));
    p.setPen(QPen(QColor(0, 150, 0), 1));
    p.drawPoint(QPointF(16, 9.5));
}

void DrawPreview(QPainter& p)
{
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 1.5, 11, 15));
    p.setPen(QPen(QColor(120, 120, 120), 1));
    // Four text lines, at y 4, 7, 10 and 13.
    for (int y = 4; y <= 13; y += 3)
        p.drawLine(QPointF(4.5, y), QPointF(11.5, y));
    p.setPen(QPen(QColor(20, 20, 20), 2));
    // The lens is translucent (alpha 200), so the page lines show through it.
    p.setBrush(QColor(200, 230, 255, 200));
    p.drawEllipse(QRectF(8.5, 8.5, 7, 7));
    p.drawLine(QPointF(14.5, 14.5), QPointF(18.5, 18.5));
}

}  // namespace

QIcon ToolGlyph(tToolGlyph glyph)
{
    // Drawn at one and two device pixels per point, so the glyphs stay sharp
    // on a screen scaled by two.
    QIcon icon;
    for (const int scale : {1, 2}) {
        QPixmap pixmap(GlyphSize * scale, GlyphSize * scale);
        // A transparent fill keeps the pixels around the drawing from covering the toolbar.
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        switch (glyph) {
            case tToolGlyph::WeeklyTasks:
                DrawRabbit(p);
                break;
            case tToolGlyph::RestoreLayout:
                DrawLayout(p);
                break;
            case tToolGlyph::Schedule:
                DrawSchedule(p);
                break;
            case tToolGlyph::Copy:
                DrawCopy(p);
                break;
            case tToolGlyph::Print:
                DrawPrinter(p);
                break;
            case tToolGlyph::PrintPreview:
                DrawPreview(p);
                break;
        }
        // The painter is ended before the pixmap is given to the icon, so the drawing is complete
        // when it is used.
        p.end();
        // With a ratio of 2, the 40-pixel map reports a 20-point size, so the icon can choose it
        // on a screen scaled by two.
        pixmap.setDevicePixelRatio(scale);
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace prognova
