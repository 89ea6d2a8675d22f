// A printer device for tests: its own resolutions, sheet and offsets, and a
// job that paints on a small image while it counts sheets and records how it
// ended. With tFixedAdvanceMeasurer the layout numbers are exact.
#pragma once

#include "pageprinter.h"
#include "printerdevice.h"

#include <QImage>
#include <QPainter>

#include <memory>
#include <utility>
#include <vector>

namespace prognova::test {

class tFakeDevice : public tPrinterDevice {
public:
    // A sheet of widthInches x heightInches (portrait) with the printable
    // origin offsetInches from the top left corner on both axes.
    tFakeDevice(int dpiX, int dpiY, double widthInches = 8.5, double heightInches = 11.0, double offsetInches = 0.25)
        : dpiX_(dpiX), dpiY_(dpiY), width_(widthInches), height_(heightInches), offset_(offsetInches)
    {
    }

    bool Installed() const override { return true; }
    int ResolutionX() const override { return dpiX_; }
    int ResolutionY() const override { return dpiY_; }
    QSize PhysicalSize() const override
    {
        const bool landscape = orientation_ == TPrinterOrientation::poLandscape;
        const double w = landscape ? height_ : width_;
        const double h = landscape ? width_ : height_;
        return QSize(static_cast<int>(w * dpiX_ + 0.5), static_cast<int>(h * dpiY_ + 0.5));
    }
    QPoint PhysicalOffset() const override
    {
        return QPoint(static_cast<int>(offset_ * dpiX_ + 0.5), static_cast<int>(offset_ * dpiY_ + 0.5));
    }
    TPrinterOrientation Orientation() const override { return orientation_; }
    void SetOrientation(TPrinterOrientation o) override { orientation_ = o; }
    QString Title() const override { return title_; }
    void SetTitle(const QString& t) override { title_ = t; }
    int CopyCount() const override { return copies_; }
    void SetCopyCount(int c) override { copies_ = c; }
    QString PrinterName() const override { return QStringLiteral("Fake"); }

    QPainter* BeginJob() override
    {
        ++jobs;
        if (refuseJob)
            return nullptr;
        image_ = QImage(8, 8, QImage::Format_RGB32);
        painter_ = std::make_unique<QPainter>(&image_);
        sheets = 1;
        return painter_.get();
    }
    bool NewPage() override
    {
        if (failNewPageAt > 0 && sheets == failNewPageAt)
            return false;
        ++sheets;
        return true;
    }
    bool EndJob() override
    {
        painter_.reset();
        ended = true;
        return true;
    }
    void AbortJob() override
    {
        painter_.reset();
        aborted = true;
    }

    int jobs = 0;
    int sheets = 0;
    bool ended = false;
    bool aborted = false;
    bool refuseJob = false;
    int failNewPageAt = 0;  // NewPage fails after this many sheets

private:
    int dpiX_, dpiY_;
    double width_, height_, offset_;
    TPrinterOrientation orientation_ = TPrinterOrientation::poPortrait;
    QString title_;
    int copies_ = 1;
    QImage image_;
    std::unique_ptr<QPainter> painter_;
};

// Keeps every progress state shown; cancels before the sheet `cancelAt`
// (1-based; 0 never).
class tProgressRecorder : public tPrintProgress {
public:
    explicit tProgressRecorder(std::vector<tPrintProgressState>& shown, int cancelAt = 0)
        : shown_(shown), cancelAt_(cancelAt)
    {
    }
    void Show(const tPrintProgressState& state) override { shown_.push_back(state); }
    bool ProcessEvents() override { return cancelAt_ > 0 && static_cast<int>(shown_.size()) + 1 >= cancelAt_; }

private:
    std::vector<tPrintProgressState>& shown_;
    int cancelAt_;
};

// The page printer on a fake device with the fixed-advance measurer, in the
// given unit. A 10-point font is 42 pixels at 300 dpi (character 21 wide).
struct tFakePrinter {
    tFakeDevice device;
    tFixedAdvanceMeasurer measurer;
    TPagePrinter printer;

    explicit tFakePrinter(int dpiX = 300, int dpiY = 300, TMeasureUnit unit = TMeasureUnit::muInches)
        : device(dpiX, dpiY), printer(device, measurer, unit)
    {
    }
};

}  // namespace prognova::test
