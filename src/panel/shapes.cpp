/*
 * Draws three kinds of decorative widget in the palette's text colour: a lamp circle with a fill
 * that can be changed, a rounded frame, and a set of straight lines. Each constructor makes its
 * widget transparent for mouse events, so clicks fall through to the controls beneath. A lamp
 * repaints only when its fill actually changes.
 */
#include "panel/shapes.h"

#include <QPainter>

#include <algorithm>

namespace brantor::panel {
namespace {

// The frames are drawn, not controls: clicks go to what lies beneath.
void Decorative(QWidget& widget) {
    widget.setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace

Lamp::Lamp(const QColor& fill, QWidget* parent) : QWidget(parent), fill_(fill) {
    Decorative(*this);
}

void Lamp::SetFillColor(const QColor& fill) {
    if (fill == fill_) return;
    fill_ = fill;
    update();
}

void Lamp::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(fill_);
    // Subtracting 1 keeps the outline inside the box; a 20×14 box gives diameter 13, placed at (3,
    // 0).
    const int diameter = std::min(width(), height()) - 1;
    painter.drawEllipse(
        QRect((width() - diameter) / 2, (height() - diameter) / 2, diameter, diameter));
}

RoundedFrame::RoundedFrame(QWidget* parent) : QWidget(parent) {
    Decorative(*this);
}

void RoundedFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::WindowText));
    const int radius = std::min(width(), height()) / 20;
    // The half-pixel inset puts the one-pixel line on pixel centres so no edge is clipped; the
    // radius is a twentieth of the shorter side, so a 400×200 frame uses 10.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

LineDrawing::LineDrawing(QList<QLine> lines, QWidget* parent)
    : QWidget(parent), lines_(std::move(lines)) {
    Decorative(*this);
}

void LineDrawing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLines(lines_);
}

}  // namespace brantor::panel
