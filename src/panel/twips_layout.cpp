/*
 * Places the panel's controls at twips positions on the shared area, turning them into pixels
 * through the ScreenMetrics. NewLabel creates labels parented to that area and places them the
 * same way.
 */
#include "panel/twips_layout.h"

#include <QLabel>

#include "gui/window_texts.h"

namespace brantor::panel {

TwipsLayout::TwipsLayout(QWidget& area, const gui::ScreenMetrics& metrics)
    : area_(area), metrics_(metrics) {}

void TwipsLayout::Place(QWidget* control, int left, int top, int width, int height) const {
    // The whole rectangle is converted in one call, both position and size.
    control->setGeometry(metrics_.ToPixels(QRect(left, top, width, height)));
}

QLabel* TwipsLayout::NewLabel(const char* name, const QString& text, int left, int top, int width,
                              int height) const {
    auto* label = gui::Named(new QLabel(text, &area_), name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(label, left, top, width, height);
    return label;
}

}  // namespace brantor::panel
