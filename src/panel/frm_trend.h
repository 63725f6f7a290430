#pragma once

#include <QWidget>

#include <functional>
#include <map>
#include <optional>

#include "records/limits.h"
#include "services/services.h"

class QCategoryAxis;
class QChart;
class QChartView;
class QCheckBox;
class QPushButton;

namespace brantor::panel {

// The history of the open test object as a chart: its resistance values by measurement order,
// one series per measurement point, the rows that break a limit marked. Not modal: it stays
// open beside the panel, which hands it the rows whenever they change.
class Frm_Trend : public QWidget {
    Q_OBJECT

  public:
    // fileFolder tells where the PNG file dialog starts at the time it opens.
    Frm_Trend(Services services, std::function<QString()> fileFolder, QWidget* owner);

    // The rows oldest first, each with its breaches, the values normalised to 20 °C or raw, and
    // the upper limit (micro-ohm) as a line across the chart.
    void ShowRows(const QList<records::MeasurementRow>& rowsOldestFirst,
                  const QList<QList<records::Breach>>& breaches, bool normaliseTo20,
                  std::optional<double> upperMicroOhm);
    // The chart as the window shows it, as PNG bytes.
    QByteArray ChartPng() const;

  signals:
    // The operator switched the normalisation; the panel judges the rows again and shows them.
    void NormaliseToggled(bool normaliseTo20);

  private:
    void ConnectHandlers();
    void But_SavePng_Click();
    // Labels every n-th row on the time axis, as many as fit whole along this width.
    void LabelTimeAxis(QCategoryAxis& axis, qreal width);

    QChartView* const Chv_Trend;
    QCheckBox* const Chk_R20;  // values normalised to 20 °C
    QPushButton* const But_SavePng;
    Services services_;
    std::function<QString()> fileFolder_;
    int rows_ = 0;
    std::map<int, QString> pointLabels_;  // each drawn row's label by order, unique
    qreal labelWidth_ = 0;                // the room the widest of them takes along the axis
    int labelStep_ = 0;                   // every how many rows the axis has a label
};

}  // namespace brantor::panel
