#include "platform/print_metrics.h"

#include <QFontMetricsF>
#include <QPaintDevice>

namespace brantor::platform {
namespace {

constexpr double kMmPerInch = 25.4;

}  // namespace

QFont QtFont(const PrinterFont& font) {
    QFont qtFont(font.face);
    qtFont.setPointSize(font.size);
    qtFont.setBold(font.bold);
    qtFont.setItalic(font.italic);
    return qtFont;
}

double MmFromPixels(double pixels, const QPaintDevice& device) {
    return pixels * kMmPerInch / device.logicalDpiY();
}

double PixelsFromMm(double mm, const QPaintDevice& device) {
    return mm * device.logicalDpiY() / kMmPerInch;
}

double TextWidthMm(const PrinterFont& font, const QString& text, const QPaintDevice& device) {
    const QFontMetricsF metrics(QtFont(font), &device);
    return MmFromPixels(metrics.horizontalAdvance(text), device);
}

double TextHeightMm(const PrinterFont& font, const QPaintDevice& device) {
    const QFontMetricsF metrics(QtFont(font), &device);
    return MmFromPixels(metrics.height(), device);
}

}  // namespace brantor::platform
