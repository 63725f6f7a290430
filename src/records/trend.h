#pragma once

#include <QList>
#include <QString>

#include <optional>

#include "records/measurement_row.h"

// The history of a test object as the trend chart and the limits see it: each measurement row's
// resistance in micro-ohm, raw or normalised to 20 °C, grouped by measurement point.
namespace brantor::records {

// The measurement point a row belongs to: its point's text without the blanks around it. Rows
// whose point was never named keep the program's numbering ("Mp:7 ", "Mpi:3 ") and belong to
// one point, kUnnamedPoint, rather than to one point each.
inline constexpr char kUnnamedPoint[] = "Mp";
QString PointOf(const MeasurementRow& row);

// The value the chart and the limits use: raw, or normalised where the row has both a
// temperature coefficient and a temperature (a row without them stays raw).
struct RowValue {
    double microOhm = 0;
    bool normalised = false;

    bool operator==(const RowValue&) const = default;
};
// Nothing when the row's value does not read as a number.
std::optional<RowValue> ValueOf(const RowReading& reading, bool normaliseTo20);

struct TrendPoint {
    int order = 0;  // the row's place among all rows, oldest 0
    QString label;  // the row's date and time texts, a line each
    RowValue value;

    bool operator==(const TrendPoint&) const = default;
};

struct TrendSeries {
    QString point;
    QList<TrendPoint> points;

    bool operator==(const TrendSeries&) const = default;
};

// One series per measurement point, in the order the points first appear, from rows oldest
// first. A row whose value does not read keeps its order but draws no point.
QList<TrendSeries> TrendOf(const QList<MeasurementRow>& rowsOldestFirst, bool normaliseTo20);

// A unit for the value axis that keeps its numbers readable.
struct TrendUnit {
    double microOhmPerUnit = 1;
    QString name;

    bool operator==(const TrendUnit&) const = default;
};
TrendUnit UnitFor(double largestMicroOhm);

}  // namespace brantor::records
