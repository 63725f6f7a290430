/*
 * Converts between twips and pixels by one factor, twips per pixel, taken from a screen's logical
 * dpi. It also places windows inside a screen's available area. Each placing function measures the
 * window's outer size with OuterSize and picks the screen that holds the target point. It then
 * computes the corner with KeptOnScreen or BesideOwner and moves the window once.
 */
#include "gui/screen_metrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace brantor::gui {
namespace {

constexpr double kTwipsPerInch = 1440;

// The available area of the screen that holds the point, else of the window's own screen.
QRect AvailableAreaAt(const QWidget& window, QPoint at) {
    const QScreen* screen = QGuiApplication::screenAt(at);
    // A point on no screen falls back to the window's own screen.
    return (screen != nullptr ? screen : window.screen())->availableGeometry();
}

// The size the window has, or takes when it is shown, with what the window frame adds: the
// frame of the window itself once shown, else that of the window it belongs to (before any
// window is shown, none is known).
QSize OuterSize(const QWidget& window) {
    // A window never resized and not yet shown has no real size, so its size hint, raised to its
    // minimum, is the size it will take.
    const QSize size = window.testAttribute(Qt::WA_Resized) || window.isVisible()
                           ? window.size()
                           : window.sizeHint().expandedTo(window.minimumSize());
    const QWidget* framed = window.isVisible() || window.parentWidget() == nullptr
                                ? &window
                                : window.parentWidget()->window();
    if (!framed->isVisible()) return size;
    return size + (framed->frameGeometry().size() - framed->size());
}

void MoveOnScreen(QWidget& window, QPoint place) {
    window.move(KeptOnScreen(QRect(place, OuterSize(window)), AvailableAreaAt(window, place)));
}

}  // namespace

ScreenMetrics::ScreenMetrics(double logicalDpi, QSize screenPixels)
    : twipsPerPixel_(kTwipsPerInch / logicalDpi),
      screenTwips_(ToTwips(screenPixels.width()), ToTwips(screenPixels.height())) {}

int ScreenMetrics::ToPixels(int twips) const {
    // At 96 dpi twipsPerPixel_ is 15, so 1000 twips are 66.67 pixels, rounded to 67.
    return static_cast<int>(std::lround(twips / twipsPerPixel_));
}

int ScreenMetrics::ToPixelsCovering(int twips) const {
    // Rounds up, less a tiny tolerance so that floating error on an exact multiple adds no pixel.
    // At 15 twips per pixel, 1500 gives 100 and 1501 gives 101.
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

QPoint KeptOnScreen(const QRect& window, const QRect& area) {
    // Area at x 0, 1920 wide, and a 300-wide window at 1800: x becomes min(1800, 1620) = 1620. The
    // max below then wins for a window wider than the area.
    const int x = std::min(window.x(), area.x() + area.width() - window.width());
    const int y = std::min(window.y(), area.y() + area.height() - window.height());
    return {std::max(x, area.x()), std::max(y, area.y())};
}

QPoint BesideOwner(const QRect& owner, QSize window, const QRect& area) {
    const int ownerRight = owner.x() + owner.width();
    const int roomRight = area.x() + area.width() - ownerRight;
    const int roomLeft = owner.x() - area.x();
    // Owner's right edge at 1500 in a 1920-wide area leaves roomRight 420, so a 400-wide window
    // goes right. Otherwise it still goes right when the left has no room for it either and no
    // more room than the right.
    const bool right =
        roomRight >= window.width() || (roomLeft < window.width() && roomRight >= roomLeft);
    const QPoint place(right ? ownerRight : owner.x() - window.width(), owner.y());
    return KeptOnScreen(QRect(place, window), area);
}

void MoveToTwips(QWidget& window, int xTwips, int yTwips) {
    const ScreenMetrics metrics = MetricsOf(*window.screen());
    MoveOnScreen(window, {metrics.ToPixels(xTwips), metrics.ToPixels(yTwips)});
}

void SizeAndPlaceInTwips(QWidget& window, QSize sizeTwips, int xTwips, int yTwips) {
    const ScreenMetrics metrics = MetricsOf(*window.screen());
    window.resize(metrics.ToPixelsCovering(sizeTwips.width()),
                  metrics.ToPixelsCovering(sizeTwips.height()));
    MoveOnScreen(window, {metrics.ToPixels(xTwips), metrics.ToPixels(yTwips)});
}

void PlaceBeside(QWidget& window, const QWidget& owner) {
    const QRect ownerFrame = owner.frameGeometry();
    window.move(
        BesideOwner(ownerFrame, OuterSize(window), AvailableAreaAt(owner, ownerFrame.center())));
}

}  // namespace brantor::gui
