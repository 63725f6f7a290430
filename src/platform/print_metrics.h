#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include "platform/printer.h"

class QPaintDevice;

namespace brantor::platform {

// A printer font with its design metrics at its exact point size. A font sized for a device
// comes in whole pixels (8 points at 600 dpi become 67 pixels, half a percent too wide) and is
// hinted to them; so the font is taken unhinted at a size where its advances are the designer's
// own, exactly, and each length is scaled from there to the point size. Texts are drawn in the
// same font at the same scale, so that they are as wide on the page as they were measured,
// whatever the device's resolution.
class DesignFont {
  public:
    explicit DesignFont(const PrinterFont& font);

    const PrinterFont& Font() const { return font_; }
    // The Qt font to draw with, in pixels that each stand for MmPerPixel() mm.
    const QFont& QtFont() const { return qtFont_; }
    double MmPerPixel() const { return mmPerPixel_; }

    // A text's advance width, the line height and the ascent, in mm.
    double TextWidthMm(const QString& text) const;
    double HeightMm() const;
    double AscentMm() const;

  private:
    PrinterFont font_;
    QFont qtFont_;
    QFontMetricsF metrics_;
    double mmPerPixel_;
};

// Millimetres from device pixels and back, at the device's resolution.
double MmFromPixels(double pixels, const QPaintDevice& device);
double PixelsFromMm(double mm, const QPaintDevice& device);

}  // namespace brantor::platform
