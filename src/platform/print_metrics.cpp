#include "platform/print_metrics.h"

#include <QPaintDevice>
#include <QRawFont>

namespace brantor::platform {
namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerInch = 72;
// Qt holds advances and positions in 64ths of a pixel. With the em as many pixels as an eighth
// of its design units, a unit is 8 of them: every advance of the font is held exactly. Glyphs of
// that size are still small enough for Qt to keep their metrics; at one pixel a unit (a 2048
// pixel em) it loads each glyph anew for every text, which doubles the time of a long protocol.
constexpr int kDesignUnitsPerPixel = 8;
// The em square of most outline fonts; taken for a font that tells none.
constexpr qreal kUsualUnitsPerEm = 2048;

QFont DesignSizedFont(const PrinterFont& font) {
    QFont qtFont(font.face);
    qtFont.setBold(font.bold);
    qtFont.setItalic(font.italic);
    qtFont.setHintingPreference(QFont::PreferNoHinting);
    const QRawFont outline = QRawFont::fromFont(qtFont);
    const qreal unitsPerEm = outline.isValid() ? outline.unitsPerEm() : kUsualUnitsPerEm;
    qtFont.setPixelSize(qRound(unitsPerEm / kDesignUnitsPerPixel));
    return qtFont;
}

}  // namespace

DesignFont::DesignFont(const PrinterFont& font)
    : font_(font),
      qtFont_(DesignSizedFont(font)),
      metrics_(qtFont_),
      mmPerPixel_(font.size * kMmPerInch / kPointsPerInch / qtFont_.pixelSize()) {}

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
