#include "records/trend.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

#include "platform/numeric_input.h"
#include "records/limits.h"

namespace brantor::records {
namespace {

// The program writes a row's numbers with the point; a profile edited by hand on a German
// system may hold a comma, which reads as well.
std::optional<double> NumberIn(const QString& field) {
    const QString text = field.trimmed();
    if (text.isEmpty()) return std::nullopt;
    return platform::ParseNumber(text, QLocale(QLocale::German));
}

}  // namespace

QString PointOf(const MeasurementRow& row) {
    return IsUnnamedPoint(row.point) ? QString::fromLatin1(kUnnamedPoint) : row.point.trimmed();
}

bool IsUnnamedPoint(const QString& text) {
    static const QRegularExpression numbered(QStringLiteral("^Mpi?:\\d+$"));
    return numbered.match(text.trimmed()).hasMatch();
}

std::optional<double> ResistanceMicroOhm(const MeasurementRow& row) {
    const std::optional<double> value = NumberIn(row.value);
    if (!value) return std::nullopt;
    return LimitUnitOf(row.unit) == LimitUnit::MilliOhm ? *value * 1000 : *value;
}

std::optional<double> NormalisedTo20(double resistance, double alpha, double temperature) {
    const double divisor = 1 + alpha * (temperature - 20);
    if (!(divisor > 0)) return std::nullopt;
    return resistance / divisor;
}

std::optional<RowValue> ValueOf(const MeasurementRow& row, bool normaliseTo20) {
    const std::optional<double> raw = ResistanceMicroOhm(row);
    if (!raw) return std::nullopt;
    if (!normaliseTo20) return RowValue{*raw, false};
    const std::optional<double> alpha = NumberIn(row.alpha);
    const std::optional<double> temperature = NumberIn(row.temperature);
    if (!alpha || !temperature) return RowValue{*raw, false};
    const std::optional<double> normalised = NormalisedTo20(*raw, *alpha, *temperature);
    return normalised ? RowValue{*normalised, true} : RowValue{*raw, false};
}

QList<TrendSeries> TrendOf(const QList<MeasurementRow>& rowsOldestFirst, bool normaliseTo20) {
    QList<TrendSeries> series;
    for (int order = 0; order < rowsOldestFirst.size(); ++order) {
        const MeasurementRow& row = rowsOldestFirst[order];
        const std::optional<RowValue> value = ValueOf(row, normaliseTo20);
        if (!value) continue;
        const QString point = PointOf(row);
        auto found = std::find_if(series.begin(), series.end(),
                                  [&point](const TrendSeries& s) { return s.point == point; });
        if (found == series.end()) found = series.insert(series.end(), TrendSeries{point, {}});
        const QString label = row.date.trimmed() + '\n' + row.time.trimmed();
        found->points << TrendPoint{order, label, *value};
    }
    return series;
}

TrendUnit UnitFor(double largestMicroOhm) {
    if (largestMicroOhm >= 1e6) return {1e6, QStringLiteral("Ω")};
    if (largestMicroOhm >= 1e3) return {1e3, QStringLiteral("mΩ")};
    return {1, QStringLiteral("µΩ")};
}

}  // namespace brantor::records
