#include "panel/frm_trend.h"

#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QPen>
#include <QPushButton>
#include <QScatterSeries>
#include <QSet>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <utility>

#include "gui/window_texts.h"
#include "records/trend.h"

namespace brantor::panel {
namespace {

// Labels beyond this many crowd the axis: only every n-th row is labelled then.
constexpr int kMostAxisLabels = 12;
// What a label takes along the axis beyond its text: the text's margins and the axis' padding on
// both sides. The chart cuts a label that gets less, so this errs on the wide side.
constexpr qreal kLabelAllowance = 16;

// The room a label takes along the axis: that of its widest line.
qreal LabelWidth(const QFontMetricsF& metrics, const QString& label) {
    qreal widest = 0;
    for (const QString& line : label.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest + kLabelAllowance;
}

// Every how many rows a label goes, so that each gets the room of the widest along an axis
// this wide; the axis gives one share more to its ends.
int LabelStep(int rows, qreal labelWidth, qreal axisWidth) {
    int step = std::max(1, rows / kMostAxisLabels + 1);
    const auto labels = [rows](int every) { return (rows + every - 1) / every; };
    while (step < rows && (labels(step) + 1) * labelWidth > axisWidth) ++step;
    return step;
}

// The axis shows its labels as rich text.
QString AxisText(const QString& label) {
    return label.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
}

// A category axis needs a label of its own for each value: rows with the same date and time
// texts get the order number after them.
QString UniqueLabel(const QString& label, int order, QSet<QString>& used) {
    QString unique = label;
    if (used.contains(unique)) unique += QStringLiteral(" #%1").arg(order + 1);
    used.insert(unique);
    return unique;
}

}  // namespace

Frm_Trend::Frm_Trend(Services services, std::function<QString()> fileFolder, QWidget* owner)
    : QWidget(owner, Qt::Window),
      Chv_Trend(gui::Named(new QChartView(this), QStringLiteral("Chv_Trend"))),
      Chk_R20(gui::Named(new QCheckBox(this), QStringLiteral("Chk_R20"))),
      But_SavePng(gui::Named(new QPushButton(this), QStringLiteral("But_SavePng"))),
      services_(services),
      fileFolder_(std::move(fileFolder)) {
    setObjectName(QStringLiteral("Frm_Trend"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Trend"));
    Chk_R20->setText(tr("Normalised to 20 °C (R20 = R / (1 + α × (T − 20)))"));
    Chk_R20->setToolTip(
        tr("Switch on only when the instrument's temperature compensation was "
           "off: otherwise the values are compensated already."));
    But_SavePng->setText(tr("Save as PNG ..."));
    Chv_Trend->setRenderHint(QPainter::Antialiasing);
    Chv_Trend->setMinimumSize(640, 400);

    auto* controls = new QHBoxLayout;
    controls->addWidget(Chk_R20);
    controls->addStretch();
    controls->addWidget(But_SavePng);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Chv_Trend);
    layout->addLayout(controls);
    ConnectHandlers();
}

void Frm_Trend::ConnectHandlers() {
    connect(Chk_R20, &QCheckBox::toggled, this, &Frm_Trend::NormaliseToggled);
    connect(But_SavePng, &QPushButton::clicked, this, &Frm_Trend::But_SavePng_Click);
}

void Frm_Trend::ShowRows(const QList<records::MeasurementRow>& rowsOldestFirst,
                         const QList<QList<records::Breach>>& breaches, bool normaliseTo20,
                         std::optional<double> upperMicroOhm) {
    {
        const QSignalBlocker quiet(Chk_R20);
        Chk_R20->setChecked(normaliseTo20);
    }

    const QList<records::TrendSeries> trend = records::TrendOf(rowsOldestFirst, normaliseTo20);
    // The limit's line stays inside the value range, so that it is drawn.
    double largest = upperMicroOhm.value_or(0);
    for (const records::TrendSeries& series : trend) {
        for (const records::TrendPoint& point : series.points)
            largest = std::max(largest, point.value.microOhm);
    }
    const records::TrendUnit unit = records::UnitFor(largest);

    auto* chart = new QChart;
    chart->setTitle(tr("Resistance by measurement point"));
    auto* axisX = new QCategoryAxis;
    axisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axisX->setTitleText(tr("Measurement (date time)"));
    auto* axisY = new QValueAxis;
    axisY->setTitleText(
        (normaliseTo20 ? QStringLiteral("R20 [%1]") : QStringLiteral("R [%1]")).arg(unit.name));
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);

    auto* broken = new QScatterSeries;
    broken->setName(tr("Limit broken"));
    broken->setColor(Qt::red);
    broken->setBorderColor(Qt::darkRed);
    broken->setMarkerSize(14);

    rows_ = static_cast<int>(rowsOldestFirst.size());
    pointLabels_.clear();
    labelStep_ = 0;
    double lowest = upperMicroOhm.value_or(largest);
    for (const records::TrendSeries& series : trend) {
        auto* line = new QLineSeries;
        line->setName(series.point);
        line->setPointsVisible(true);
        for (const records::TrendPoint& point : series.points) {
            const double y = point.value.microOhm / unit.microOhmPerUnit;
            line->append(point.order, y);
            lowest = std::min(lowest, point.value.microOhm);
            if (!breaches.value(point.order).isEmpty()) broken->append(point.order, y);
            pointLabels_[point.order] = point.label;
        }
        chart->addSeries(line);
        line->attachAxis(axisX);
        line->attachAxis(axisY);
    }
    const double lastX = std::max<double>(0, rowsOldestFirst.size() - 0.5);
    if (upperMicroOhm) {
        auto* upper = new QLineSeries;
        upper->setName(tr("Upper limit"));
        upper->setPen(QPen(Qt::red, 2, Qt::DashLine));
        const double y = *upperMicroOhm / unit.microOhmPerUnit;
        upper->append(-0.5, y);
        upper->append(lastX, y);
        chart->addSeries(upper);
        upper->attachAxis(axisX);
        upper->attachAxis(axisY);
    }
    QSet<QString> usedLabels;
    const QFontMetricsF metrics(axisX->labelsFont());
    labelWidth_ = 0;
    for (auto& [order, label] : pointLabels_) {
        label = UniqueLabel(label, order, usedLabels);
        labelWidth_ = std::max(labelWidth_, LabelWidth(metrics, label));
    }
    chart->addSeries(broken);
    broken->attachAxis(axisX);
    broken->attachAxis(axisY);

    axisX->setRange(-0.5, lastX);
    // Some room above and below the values, and a range at all when there is one value.
    const double margin = std::max((largest - lowest) * 0.1, largest * 0.05) + 1e-9;
    axisY->setRange((lowest - margin) / unit.microOhmPerUnit,
                    (largest + margin) / unit.microOhmPerUnit);
    axisY->applyNiceNumbers();

    QChart* previous = Chv_Trend->chart();
    Chv_Trend->setChart(chart);
    delete previous;
    // How many labels fit is known once the chart has its size: laid out at once, so that it
    // never shows without them, and again whenever its size changes. Queued, because the labels
    // change the axis that the chart is still laying out; for the axis, so that a call still
    // queued goes with the chart it was meant for.
    chart->layout()->activate();
    LabelTimeAxis(*axisX, chart->plotArea().width());
    connect(
        chart, &QChart::plotAreaChanged, axisX,
        [this, axisX](const QRectF& plotArea) { LabelTimeAxis(*axisX, plotArea.width()); },
        Qt::QueuedConnection);
}

void Frm_Trend::LabelTimeAxis(QCategoryAxis& axis, qreal width) {
    const int step = LabelStep(rows_, labelWidth_, width);
    if (step == labelStep_) return;
    labelStep_ = step;
    for (const QString& label : axis.categoriesLabels()) axis.remove(label);
    // In rising order, as the axis takes them.
    for (const auto& [order, label] : pointLabels_) {
        if (order % step == 0) axis.append(AxisText(label), order);
    }
}

QByteArray Frm_Trend::ChartPng() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Chv_Trend->grab().save(&buffer, "PNG");
    return bytes;
}

void Frm_Trend::But_SavePng_Click() {
    const std::optional<QString> path =
        services_.ui.ChooseFileToWrite(tr("Save the trend as PNG"), {QStringLiteral("PNG (*.png)")},
                                       fileFolder_(), QStringLiteral("trend.png"));
    if (!path) return;
    if (services_.files.Write(*path, ChartPng())) return;
    services_.ui.MessageBox(tr("The file %1 could not be written.").arg(*path), tr("Trend"),
                            platform::Buttons::Ok, platform::Icon::Error);
}

}  // namespace brantor::panel
