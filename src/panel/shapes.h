#pragma once

#include <QColor>
#include <QLine>
#include <QList>
#include <QWidget>

namespace brantor::panel {

// A lamp of the panel: a filled circle in the middle of its box.
class Lamp : public QWidget {
    Q_OBJECT

  public:
    Lamp(const QColor& fill, QWidget* parent);

    QColor FillColor() const { return fill_; }
    void SetFillColor(const QColor& fill);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor fill_;
};

// The outline of a rounded rectangle that groups the controls of one column.
class RoundedFrame : public QWidget {
    Q_OBJECT

  public:
    explicit RoundedFrame(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// Straight lines, given in the widget's own pixels, in the text colour.
class LineDrawing : public QWidget {
    Q_OBJECT

  public:
    LineDrawing(QList<QLine> lines, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QList<QLine> lines_;
};

}  // namespace brantor::panel
