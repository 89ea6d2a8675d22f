// tPagePreview shows one composed page of a TPagePrinter as a sheet at the
// chosen zoom: white paper with a shadow, centred in its scrolling area, the
// page's operations replayed at screen scale at the printable origin, and the
// margins as a dotted outline when asked. Zooming and scrolling never
// recompose; the widget repaints when the page printer reports a change.
#pragma once

#include "pageprinter.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QPointer>
#include <QSize>

namespace prognova {

enum class TZoomLocation { zlTopLeft, zlTopCenter, zlCenter };
// A zoom that follows the visible area: the whole sheet, its width or its
// height fitted, or none (a fixed percentage).
enum class TZoomFit { None, Page, Width, Height };

class tPagePreview : public QAbstractScrollArea {
    Q_OBJECT

public:
    // The zoom stays within these bounds whatever is asked.
    static constexpr int MinZoom = 1;
    static constexpr int MaxZoom = 2000;

    explicit tPagePreview(TPagePrinter& printer, QWidget* parent = nullptr);

    TPagePrinter& Printer() const { return printer_; }

    int ZoomPercent() const { return zoom_; }
    // Clamped to MinZoom..MaxZoom; the zoom then stays as set.
    void SetZoomPercent(int percent);
    // The largest zoom that shows the whole sheet, its width or its height
    // in the visible area (never below MinZoom); it is fitted again whenever
    // the area or the sheet changes, until another zoom is set.
    void ZoomToFit();
    void ZoomToWidth();
    void ZoomToHeight();
    TZoomFit ZoomFit() const { return fit_; }

    TZoomLocation ZoomLocation() const { return zoomLocation_; }
    void SetZoomLocation(TZoomLocation location) { zoomLocation_ = location; }
    bool ShowMargins() const { return showMargins_; }
    void SetShowMargins(bool on);
    QColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(const QColor& color);
    int ShadowOffset() const { return shadowOffset_; }
    void SetShadowOffset(int offset);
    // The background blends from black at the top to the window colour.
    bool GradientBackground() const { return gradientBackground_; }
    void SetGradientBackground(bool on);

    // The sheet in screen pixels at the current zoom, and the scroll ranges
    // (sheet + 2 x shadow + 2).
    QSize ScreenPageSize() const;
    QSize ScrollRange() const;
    // The screen resolution used (the widget's logical dots per inch unless
    // set, for tests).
    void SetScreenResolution(int dpiX, int dpiY);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    TPagePrinter& printer_;
    int zoom_ = 25;
    TZoomFit fit_ = TZoomFit::None;
    TZoomLocation zoomLocation_ = TZoomLocation::zlTopLeft;
    bool showMargins_ = false;
    QColor shadowColor_;
    int shadowOffset_ = 5;
    bool gradientBackground_ = false;
    int screenDpiX_ = 0, screenDpiY_ = 0;

    int ScreenDpiX() const;
    int ScreenDpiY() const;
    // The sheet's physical size in inches (page printer's page, natural axes).
    QSizeF SheetInches() const;
    void UpdateScrollRange(bool moveToLocation);
    void ApplyZoom(int percent);
    // The zoom of the fit in force, for the area and sheet as they are now.
    void Refit();
    void PagesChanged();
};

}  // namespace prognova
