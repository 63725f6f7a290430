#pragma once

#include <QFont>
#include <QString>

#include "platform/printer.h"

class QPaintDevice;

namespace brantor::platform {

// The Qt font of a printer font, sized in points for the device it is measured and drawn on.
QFont QtFont(const PrinterFont& font);

// Millimetres from device pixels and back, at the device's resolution.
double MmFromPixels(double pixels, const QPaintDevice& device);
double PixelsFromMm(double mm, const QPaintDevice& device);

// A text's advance width and the font's line height on the device, in mm.
double TextWidthMm(const PrinterFont& font, const QString& text, const QPaintDevice& device);
double TextHeightMm(const PrinterFont& font, const QPaintDevice& device);

}  // namespace brantor::platform
