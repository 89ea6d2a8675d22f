// The preview widget: sheet size and scroll ranges at a zoom, the zoom bounds,
// fitting by the page's proportion, the page shown, and what it paints.
#include "fake_printer.h"
#include "pagepreview.h"
#include "pageprinter.h"

#include <QDir>
#include <QImage>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace prognova;

namespace {

struct tPreviewFixture {
    tSubstituteDevice device{TMeasureUnit::muInches};
    tFixedAdvanceMeasurer measurer;
    TPagePrinter printer{device, measurer, TMeasureUnit::muInches};
    tPagePreview preview{printer};

    tPreviewFixture(int width = 600, int height = 500)
    {
        preview.SetScreenResolution(96, 96);
        preview.resize(width, height);
    }

    void Compose(int pages)
    {
        printer.SetMarginLeft(1.0);
        ASSERT_TRUE(printer.Compose([pages](TPagePrinter& p) {
            for (int n = 1; n <= pages; ++n) {
                if (n > 1)
                    p.NewPage();
                for (int i = 0; i < 20; ++i)
                    p.WriteLine(QString("Page %1 line %2 MMMMMMMMMMMM").arg(n).arg(i));
                p.Canvas().SetPenWidth(8);
                p.Canvas().DrawLine(p.LeftMarginPixels(), 1000, p.LeftMarginPixels() + 1500, 1000);
            }
        }));
    }
};

TEST(PagePreview, SheetAndScrollRangesAtAZoom)
{
    tPreviewFixture f;
    f.preview.SetZoomPercent(100);
    EXPECT_EQ(f.preview.ScreenPageSize(), QSize(816, 1056));
    EXPECT_EQ(f.preview.ScrollRange(), QSize(828, 1068));
    f.preview.SetShadowOffset(0);
    EXPECT_EQ(f.preview.ScrollRange(), QSize(818, 1058));
    f.preview.SetZoomPercent(50);
    EXPECT_EQ(f.preview.ScreenPageSize(), QSize(408, 528));
    // Millimetres: an A4 sheet.
    f.printer.SetMeasureUnit(TMeasureUnit::muMillimeters);
    f.preview.SetZoomPercent(100);
    EXPECT_EQ(f.preview.ScreenPageSize(), QSize(794, 1123));
}

TEST(PagePreview, ZoomStaysWithinItsBounds)
{
    tPreviewFixture f;
    for (const int asked : {0, -5, -2147483647 - 1}) {
        f.preview.SetZoomPercent(asked);
        EXPECT_EQ(f.preview.ZoomPercent(), tPagePreview::MinZoom) << asked;
    }
    f.preview.SetZoomPercent(2147483647);
    EXPECT_EQ(f.preview.ZoomPercent(), tPagePreview::MaxZoom);
    EXPECT_GT(f.preview.ScreenPageSize().width(), 0);
    // A view too small for any sheet still gives the smallest zoom, not 0.
    tPreviewFixture tiny(20, 20);
    tiny.preview.ZoomToFit();
    EXPECT_EQ(tiny.preview.ZoomPercent(), tPagePreview::MinZoom);
    tiny.preview.ZoomToWidth();
    EXPECT_EQ(tiny.preview.ZoomPercent(), tPagePreview::MinZoom);
}

TEST(PagePreview, FitUsesThePageProportion)
{
    // A wide view: the height limits the sheet.
    tPreviewFixture wide(900, 400);
    wide.preview.ZoomToHeight();
    const int byHeight = wide.preview.ZoomPercent();
    for (const int from : {1, 100, 900}) {
        wide.preview.SetZoomPercent(from);
        wide.preview.ZoomToFit();
        EXPECT_EQ(wide.preview.ZoomPercent(), byHeight) << "from " << from;
    }
    EXPECT_LE(wide.preview.ScrollRange().height(), wide.preview.contentsRect().height());

    // A tall view: the width limits it.
    tPreviewFixture tall(300, 900);
    tall.preview.ZoomToWidth();
    const int byWidth = tall.preview.ZoomPercent();
    tall.preview.SetZoomPercent(1);
    tall.preview.ZoomToFit();
    EXPECT_EQ(tall.preview.ZoomPercent(), byWidth);
    EXPECT_LE(tall.preview.ScrollRange().width(), tall.preview.contentsRect().width());
}

TEST(PagePreview, PageNumberOutOfRange)
{
    tPreviewFixture f;
    f.printer.SetPageNumber(3);  // no pages: 0, no error
    EXPECT_EQ(f.printer.PageNumber(), 0);
    f.Compose(2);
    EXPECT_EQ(f.printer.PageNumber(), 1);
    f.printer.SetPageNumber(2);
    EXPECT_EQ(f.printer.PageNumber(), 2);
    try {
        f.printer.SetPageNumber(3);
        FAIL() << "no error";
    } catch (const EPagePrinter& e) {
        EXPECT_STREQ(e.what(), "PageNumber must be between 1 and 2");
    }
    EXPECT_EQ(f.printer.PageNumber(), 2);
}

// Dark pixels in a rectangle of the image.
int DarkPixels(const QImage& image, const QRect& area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++dark;
    return dark;
}

TEST(PagePreview, PaintsTheSheetThePageAndTheMargins)
{
    tPreviewFixture f(900, 1200);
    f.preview.setFrameShape(QFrame::NoFrame);
    f.preview.SetShadowColor(Qt::darkGray);
    f.Compose(2);
    f.preview.SetZoomPercent(100);
    f.preview.show();
    QImage blank = f.preview.viewport()->grab().toImage();
    const QSize view = f.preview.viewport()->size();
    const QSize range = f.preview.ScrollRange();
    const QPoint sheet((std::max(view.width(), range.width()) - 816) / 2,
                       (std::max(view.height(), range.height()) - 1056) / 2);
    // The sheet is white, the shadow to its right is not.
    EXPECT_EQ(blank.pixel(sheet + QPoint(400, 900)), qRgb(255, 255, 255));
    EXPECT_NE(blank.pixel(sheet + QPoint(818, 500)), qRgb(255, 255, 255));
    // Text at the top (the first lines, from the printable offset), the rule at
    // 1000 printer pixels (320 screen pixels) below the printable origin.
    EXPECT_GT(DarkPixels(blank, QRect(sheet + QPoint(96, 24), QSize(300, 30))), 50);
    const int ruleY = sheet.y() + 24 + 320;
    EXPECT_GT(DarkPixels(blank, QRect(sheet.x() + 100, ruleY - 2, 400, 5)), 300);

    f.preview.SetShowMargins(true);
    const QImage margins = f.preview.viewport()->grab().toImage();
    EXPECT_EQ(qGray(margins.pixel(sheet + QPoint(96, 600))), 192);  // the dotted left margin at 1 in

    if (const QByteArray dir = qgetenv("PROGNOVA_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        f.preview.grab().save(QString::fromLocal8Bit(dir) + "/preview-100.png");
        f.preview.ZoomToFit();
        f.preview.grab().save(QString::fromLocal8Bit(dir) + "/preview-fit.png");
    }
}

}  // namespace
