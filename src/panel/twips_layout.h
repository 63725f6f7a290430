#pragma once

#include <QString>

#include "gui/screen_metrics.h"

class QLabel;
class QWidget;

namespace brantor::panel {

// The panel's client area, on which every control is placed in twips of the window's design.
// The groups of controls all sit on it, so that they stack, and take the focus, as one window.
class TwipsLayout {
  public:
    TwipsLayout(QWidget& area, const gui::ScreenMetrics& metrics);

    // The parent of the controls.
    QWidget& Area() const { return area_; }
    const gui::ScreenMetrics& Metrics() const { return metrics_; }

    void Place(QWidget* control, int left, int top, int width, int height) const;
    // A label as the panel shows them: wrapped, at the top left of its box.
    QLabel* NewLabel(const char* name, const QString& text, int left, int top, int width,
                     int height) const;

  private:
    QWidget& area_;
    const gui::ScreenMetrics& metrics_;
};

}  // namespace brantor::panel
