#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace brantor::gui {

// Window places and sizes are kept in twips (1/1440 inch); the screen works in pixels.
class ScreenMetrics {
  public:
    // From the screen's logical resolution (dots per inch) and its size in pixels.
    ScreenMetrics(double logicalDpi, QSize screenPixels);

    double TwipsPerPixel() const { return twipsPerPixel_; }
    QSize ScreenTwips() const { return screenTwips_; }

    // The nearest whole pixel, for positions.
    int ToPixels(int twips) const;
    // Enough whole pixels to cover the length, for sizes: a window is never smaller than asked.
    int ToPixelsCovering(int twips) const;
    int ToTwips(int pixels) const;
    // A control's place and size: the place to the nearest pixel, the size covering.
    QRect ToPixels(const QRect& twips) const;

  private:
    double twipsPerPixel_;
    QSize screenTwips_;
};

// The metrics of a screen as the windowing system reports them (15 twips per pixel at 96 dpi).
ScreenMetrics MetricsOf(const QScreen& screen);

// Where a window whose outer rectangle (frame included) is `window` goes so that it stays inside
// `area`, a screen's available area: moved back from the right and bottom edges as far as it
// reaches past them, then onto the area from the left and top, so that a window larger than the
// area keeps its top-left corner, with its title and menus, in the area.
QPoint KeptOnScreen(const QRect& window, const QRect& area);
// Where a window of this outer size goes beside its owner's outer rectangle: right of it, or
// left when only there it fits or there is more room there, top edges level; then kept on screen.
QPoint BesideOwner(const QRect& owner, QSize window, const QRect& area);

// Moves a window to a place given in twips, kept on the screen that holds the place.
void MoveToTwips(QWidget& window, int xTwips, int yTwips);
// Gives a window its size and place in twips, kept on the screen that holds the place; the size
// covers at least what is asked.
void SizeAndPlaceInTwips(QWidget& window, QSize sizeTwips, int xTwips, int yTwips);
// Moves a window beside its owner, on the owner's screen.
void PlaceBeside(QWidget& window, const QWidget& owner);

}  // namespace brantor::gui
