/*
 * Draws the small tool button pictures by hand on a transparent 20 x 20 pixmap, with a dark
 * 1.2-pixel antialiased pen by default, and builds the auto-raised, icon-only tool buttons that
 * carry them. MakeToolButton asks GlyphIcon for the picture and stores the name, caption and hint
 * on the button.
 */
#include "reportglyphs.h"

#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace prognova {

// Small drawn tool button pictures, the same on every platform style.
QIcon GlyphIcon(tGlyph glyph)
{
    QPixmap picture(20, 20);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    // A white-filled rectangle outlined with the current pen; the half-pixel corners put the
    // outline through pixel centres.
    const auto sheet = [&p](QRectF r) {
        p.setBrush(Qt::white);
        p.drawRect(r);
    };
    // A filled arrow head 6 pixels wide from x, pointing left or right.
    const auto triangle = [&p](bool left, qreal x) {
        p.setBrush(QColor(30, 60, 140));
        // For left at x 7 the tip is at 7 and the base at 13, giving the points (13, 4), (7, 10),
        // (13, 16); for right the tip is at 13 and the base at 7.
        const qreal tip = left ? x : x + 6;
        const qreal base = left ? x + 6 : x;
        const QPointF points[3] = {QPointF(base, 4), QPointF(tip, 10), QPointF(base, 16)};
        p.drawPolygon(points, 3);
    };
    switch (glyph) {
        case tGlyph::PageSetup:
            sheet(QRectF(4.5, 1.5, 11, 17));
            p.drawLine(QPointF(7, 6), QPointF(13, 6));
            p.drawLine(QPointF(7, 9), QPointF(13, 9));
            p.drawLine(QPointF(7, 12), QPointF(13, 12));
            break;
        case tGlyph::Options:
            sheet(QRectF(3.5, 3.5, 13, 13));
            p.drawLine(QPointF(6, 10), QPointF(9, 13));
            p.drawLine(QPointF(9, 13), QPointF(14, 6));
            break;
        case tGlyph::Font: {
            QFont font = p.font();
            font.setPixelSize(16);
            font.setBold(true);
            p.setFont(font);
            p.drawText(QRectF(0, 0, 20, 20), Qt::AlignCenter, QStringLiteral("A"));
            break;
        }
        // A sheet entering a grey printer body above and a printed sheet leaving it below, drawn
        // in that order so each overlaps the one before.
        case tGlyph::Print:
            sheet(QRectF(5.5, 1.5, 9, 7));
            p.setBrush(QColor(170, 170, 170));
            p.drawRect(QRectF(2.5, 8.5, 15, 7));
            sheet(QRectF(5.5, 12.5, 9, 6));
            break;
        case tGlyph::Exit:
            // Its own red, thicker pen; no sheet is drawn under the cross.
            p.setPen(QPen(QColor(150, 20, 20), 2.2));
            p.drawLine(QPointF(5, 5), QPointF(15, 15));
            p.drawLine(QPointF(15, 5), QPointF(5, 15));
            break;
        case tGlyph::Margins:
            sheet(QRectF(3.5, 1.5, 13, 17));
            // A dotted inner rectangle for the printable area; NoBrush keeps the sheet's white
            // showing through.
            p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(6, 4, 8, 12));
            break;
        case tGlyph::First:
            // The bar at x 5 stands just left of the arrow, whose tip is at 7.
            p.drawLine(QPointF(5, 4), QPointF(5, 16));
            triangle(true, 7);
            break;
        case tGlyph::Previous:
            triangle(true, 7);
            break;
        case tGlyph::Next:
            triangle(false, 7);
            break;
        case tGlyph::Last:
            triangle(false, 7);
            // The arrow spans 7 to 13, so the bar at 15 stands just right of its tip.
            p.drawLine(QPointF(15, 4), QPointF(15, 16));
            break;
    }
    return QIcon(picture);
}

QToolButton* MakeToolButton(QWidget* parent, const char* name, const char* caption, const char* hint, tGlyph glyph)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    // The caption gives the access key; the picture is what shows.
    button->setText(QString::fromLatin1(caption));
    button->setIcon(GlyphIcon(glyph));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAutoRaise(true);
    // The hint is kept both as the dynamic property "hint" and as the tooltip.
    button->setProperty("hint", QString::fromLatin1(hint));
    button->setToolTip(QString::fromLatin1(hint));
    return button;
}

}  // namespace prognova
