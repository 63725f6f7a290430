#pragma once

#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace brantor::platform {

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

// Moves a window to a place given in twips on its screen.
void MoveToTwips(QWidget& window, int xTwips, int yTwips);
// Gives a window its size and place in twips on its screen; the size covers at least what is
// asked.
void SizeAndPlaceInTwips(QWidget& window, QSize sizeTwips, int xTwips, int yTwips);

}  // namespace brantor::platform
