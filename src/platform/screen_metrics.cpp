/*
 * Converts between twips and screen pixels at one screen's logical resolution, and places and
 * sizes windows from values in twips. A ScreenMetrics is built from a screen's dpi and pixel size;
 * positions round to the nearest pixel while sizes round up, so that a window or control never
 * comes out smaller than asked.
 */
#include "platform/screen_metrics.h"

#include <QScreen>
#include <QWidget>

#include <cmath>

namespace brantor::platform {
namespace {

constexpr double kTwipsPerInch = 1440;

}  // namespace

// ToTwips already reads twipsPerPixel_ here, which works because that member is declared, and so
// initialised, first; at 96 dpi it is 15, and a 1920 by 1080 screen becomes 28800 by 16200 twips.
ScreenMetrics::ScreenMetrics(double logicalDpi, QSize screenPixels)
    : twipsPerPixel_(kTwipsPerInch / logicalDpi),
      screenTwips_(ToTwips(screenPixels.width()), ToTwips(screenPixels.height())) {}

int ScreenMetrics::ToPixels(int twips) const {
    return static_cast<int>(std::lround(twips / twipsPerPixel_));
}

int ScreenMetrics::ToPixelsCovering(int twips) const {
    // The tiny subtraction keeps a quotient that lies a hair above a whole number through floating
    // error from gaining a pixel: 300 twips at 15 per pixel stays 20.
    return static_cast<int>(std::ceil(twips / twipsPerPixel_ - 1e-9));
}

int ScreenMetrics::ToTwips(int pixels) const {
    return static_cast<int>(std::lround(pixels * twipsPerPixel_));
}

QRect ScreenMetrics::ToPixels(const QRect& twips) const {
    return QRect(ToPixels(twips.x()), ToPixels(twips.y()), ToPixelsCovering(twips.width()),
                 ToPixelsCovering(twips.height()));
}

ScreenMetrics MetricsOf(const QScreen& screen) {
    return ScreenMetrics(screen.logicalDotsPerInch(), screen.geometry().size());
}

void MoveToTwips(QWidget& window, int xTwips, int yTwips) {
    const ScreenMetrics metrics = MetricsOf(*window.screen());
    window.move(metrics.ToPixels(xTwips), metrics.ToPixels(yTwips));
}

void SizeAndPlaceInTwips(QWidget& window, QSize sizeTwips, int xTwips, int yTwips) {
    const ScreenMetrics metrics = MetricsOf(*window.screen());
    window.resize(metrics.ToPixelsCovering(sizeTwips.width()),
                  metrics.ToPixelsCovering(sizeTwips.height()));
    window.move(metrics.ToPixels(xTwips), metrics.ToPixels(yTwips));
}

}  // namespace brantor::platform
