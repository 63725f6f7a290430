#include "platform/print_metrics.h"

#include <QPaintDevice>
#include <QRawFont>

namespace brantor::platform {
namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerInch = 72;
// The em square of most outline fonts; taken when the font tells none.
constexpr int kUsualUnitsPerEm = 2048;

QFont EmSizedFont(const PrinterFont& font) {
    QFont qtFont(font.face);
    qtFont.setBold(font.bold);
    qtFont.setItalic(font.italic);
    qtFont.setHintingPreference(QFont::PreferNoHinting);
    const QRawFont outline = QRawFont::fromFont(qtFont);
    const int unitsPerEm = outline.isValid() ? qRound(outline.unitsPerEm()) : 0;
    qtFont.setPixelSize(unitsPerEm > 0 ? unitsPerEm : kUsualUnitsPerEm);
    return qtFont;
}

}  // namespace

DesignFont::DesignFont(const PrinterFont& font)
    : font_(font),
      emFont_(EmSizedFont(font)),
      metrics_(emFont_),
      mmPerPixel_(font.size * kMmPerInch / kPointsPerInch / emFont_.pixelSize()) {}

double DesignFont::TextWidthMm(const QString& text) const {
    return metrics_.horizontalAdvance(text) * mmPerPixel_;
}

double DesignFont::HeightMm() const {
    return metrics_.height() * mmPerPixel_;
}

double DesignFont::AscentMm() const {
    return metrics_.ascent() * mmPerPixel_;
}

double MmFromPixels(double pixels, const QPaintDevice& device) {
    return pixels * kMmPerInch / device.logicalDpiY();
}

double PixelsFromMm(double mm, const QPaintDevice& device) {
    return mm * device.logicalDpiY() / kMmPerInch;
}

}  // namespace brantor::platform
