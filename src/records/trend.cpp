/*
 * Turns rows, oldest first, into one series per measurement point for the trend chart. PointOf
 * groups the rows, ValueOf picks the raw or the 20 °C value, TrendOf collects the points, and
 * UnitFor scales the value axis.
 */
#include "records/trend.h"

#include <algorithm>

namespace brantor::records {

QString PointOf(const MeasurementRow& row) {
    return IsUnnamedPoint(row.point) ? QString::fromLatin1(kUnnamedPoint) : row.point.trimmed();
}

std::optional<RowValue> ValueOf(const RowReading& reading, bool normaliseTo20) {
    if (!reading.microOhm) return std::nullopt;
    // This falls back to the raw value when no normalised one exists, with normalised false so the
    // caller can tell.
    if (normaliseTo20 && reading.microOhmAt20) return RowValue{*reading.microOhmAt20, true};
    return RowValue{*reading.microOhm, false};
}

QList<TrendSeries> TrendOf(const QList<MeasurementRow>& rowsOldestFirst, bool normaliseTo20) {
    QList<TrendSeries> series;
    // order counts every row, including those skipped for having no value, so the x positions keep
    // a gap where such a row stands.
    for (int order = 0; order < rowsOldestFirst.size(); ++order) {
        const MeasurementRow& row = rowsOldestFirst[order];
        const std::optional<RowValue> value = ValueOf(ReadingOf(row), normaliseTo20);
        if (!value) continue;
        const QString point = PointOf(row);
        // A linear search keeps the series in the order their points first appear.
        auto found = std::find_if(series.begin(), series.end(),
                                  [&point](const TrendSeries& s) { return s.point == point; });
        if (found == series.end()) found = series.insert(series.end(), TrendSeries{point, {}});
        const QString label = row.date.trimmed() + '\n' + row.time.trimmed();
        found->points << TrendPoint{order, label, *value};
    }
    return series;
}

TrendUnit UnitFor(double largestMicroOhm) {
    // For example, a largest value of 2500 µΩ is not below 1e3, so the unit is mΩ with factor 1e3
    // and the value is shown as 2.5.
    if (largestMicroOhm >= 1e6) return {1e6, QStringLiteral("Ω")};
    if (largestMicroOhm >= 1e3) return {1e3, QStringLiteral("mΩ")};
    return {1, QStringLiteral("µΩ")};
}

}  // namespace brantor::records
