#include "records/limits.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>

#include <cmath>
#include <limits>

#include "platform/numeric_input.h"
#include "platform/text_encoding.h"
#include "records/trend.h"

namespace brantor::records {
namespace {

struct LimitTexts {
    Q_DECLARE_TR_FUNCTIONS(brantor::records::Limits)
};

constexpr QLatin1StringView kUpper("upper_uohm");
constexpr QLatin1StringView kBaselinePercent("baseline_percent");
constexpr QLatin1StringView kPolePercent("pole_percent");
constexpr QLatin1StringView kBaseline("baseline");
constexpr QChar kKeySeparator('|');

// Limits are written with the point; one typed into the file on a German system may hold a comma.
std::optional<double> LimitNumber(const QString& text) {
    const std::optional<double> number = platform::ParseNumber(text, QLocale(QLocale::German));
    if (!number || *number < 0) return std::nullopt;
    return number;
}

// The shortest text that reads back as the same number.
QString Written(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

LimitUnit UnitOf(const RowReading& reading) {
    return reading.milliOhm ? LimitUnit::MilliOhm : LimitUnit::MicroOhm;
}

// A figure in micro-ohm as the row lists its value: in its unit, with as many decimals.
ShownValue AsRowLists(double microOhm, const RowReading& reading) {
    const LimitUnit unit = UnitOf(reading);
    return {QString::number(FromMicroOhm(microOhm, unit), 'f', reading.valueDecimals), unit};
}

// The row's value as listed; normalised to 20 °C, the figure the row would list at 20 °C.
ShownValue ValueShown(const MeasurementRow& row, const RowReading& reading, const RowValue& value) {
    if (value.normalised) return AsRowLists(value.microOhm, reading);
    return {row.value.trimmed(), UnitOf(reading)};
}

double PercentAbove(double value, double reference) {
    // Anything above a reference of nothing is infinitely far above it.
    return reference > 0 ? (value / reference - 1) * 100 : std::numeric_limits<double>::infinity();
}

QString Shown(const ShownValue& value) {
    return value.number +
           (value.unit == LimitUnit::MilliOhm ? QStringLiteral(" mΩ") : QStringLiteral(" µΩ"));
}

QString WholePercent(double percent) {
    if (std::isinf(percent)) return QStringLiteral("∞");
    return QString::number(std::round(percent), 'f', 0);
}

// Whole per cent, but a breach just above its limit reads as above it, not at it: 50.4 % over a
// limit of 50 % is 51 %.
QString PercentAboveShown(double above, double limit) {
    const double rounded = std::round(above);
    return WholePercent(rounded > std::round(limit) ? rounded : std::ceil(above));
}

void AddLine(QString& text, QLatin1StringView key, const QString& value) {
    text += key + '=' + value + QStringLiteral("\r\n");
}

}  // namespace

LimitUnit LimitUnitOf(const QString& rowUnit) {
    return IsMilliOhm(rowUnit) ? LimitUnit::MilliOhm : LimitUnit::MicroOhm;
}

double ToMicroOhm(double typed, LimitUnit unit) {
    if (unit == LimitUnit::MicroOhm) return typed;
    // A whole number of millionths divided by a power of ten is the double nearest the decimal.
    return std::round(typed * 1e9) / 1e6;
}

double FromMicroOhm(double microOhm, LimitUnit unit) {
    if (unit == LimitUnit::MicroOhm) return microOhm;
    return std::round(microOhm * 1e6) / 1e9;
}

RowKey KeyOfRow(const MeasurementRow& row) {
    return {row.point.trimmed(), row.date.trimmed(), row.time.trimmed()};
}

Limits ParseLimits(QByteArrayView bytes) {
    Limits limits;
    const QString text = platform::DecodeWindows1252(bytes);
    for (const QString& line : text.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == kUpper) {
            limits.upperMicroOhm = LimitNumber(value);
        } else if (key == kBaselinePercent) {
            limits.baselinePercent = LimitNumber(value);
        } else if (key == kPolePercent) {
            limits.polePercent = LimitNumber(value);
        } else if (key == kBaseline) {
            const QStringList parts = value.split(kKeySeparator);
            // Read as a row's texts are keyed, so that a key kept with a row's own texts (the
            // blanks a profile file gave them) still names that row.
            if (parts.size() == 3)
                limits = WithBaseline(limits,
                                      {parts[0].trimmed(), parts[1].trimmed(), parts[2].trimmed()});
        }
    }
    return limits;
}

QByteArray LimitsFile(const Limits& limits) {
    QString text;
    if (limits.upperMicroOhm) AddLine(text, kUpper, Written(*limits.upperMicroOhm));
    if (limits.baselinePercent) AddLine(text, kBaselinePercent, Written(*limits.baselinePercent));
    if (limits.polePercent) AddLine(text, kPolePercent, Written(*limits.polePercent));
    for (const RowKey& row : limits.baselines) {
        // A '|' inside a point's text would split its key wrongly on reading.
        QString point = row.point;
        point.replace(kKeySeparator, '/');
        AddLine(text, kBaseline, QStringList{point, row.date, row.time}.join(kKeySeparator));
    }
    return platform::EncodeWindows1252(text).bytes;
}

Limits WithBaseline(Limits limits, const RowKey& row) {
    limits.baselines.removeIf([&row](const RowKey& key) { return key.point == row.point; });
    limits.baselines << row;
    return limits;
}

bool NamedAsBaseline(const Limits& limits, const MeasurementRow& row) {
    return !IsUnnamedPoint(row.point) && limits.baselines.contains(KeyOfRow(row));
}

QList<QList<Breach>> JudgeRows(const QList<MeasurementRow>& rowsOldestFirst, const Limits& limits,
                               bool normaliseTo20) {
    const qsizetype count = rowsOldestFirst.size();
    QList<QList<Breach>> breaches(count);
    QList<RowReading> readings(count);
    QList<std::optional<RowValue>> values(count);
    for (qsizetype i = 0; i < count; ++i) {
        readings[i] = ReadingOf(rowsOldestFirst[i]);
        values[i] = ValueOf(readings[i], normaliseTo20);
    }
    const auto microOhm = [&values](qsizetype i) { return values[i]->microOhm; };
    const auto pointText = [&rowsOldestFirst](qsizetype i) {
        return rowsOldestFirst[i].point.trimmed();
    };
    const auto shown = [&rowsOldestFirst, &readings, &values](qsizetype i) {
        return ValueShown(rowsOldestFirst[i], readings[i], *values[i]);
    };
    // The row's breach of a limit in per cent of the reference row's value.
    const auto percentBreach = [&](Breach::Kind kind, qsizetype i, qsizetype reference,
                                   double limitPercent) {
        return Breach{kind,
                      pointText(i),
                      shown(i),
                      shown(reference),
                      kind == Breach::Kind::Pole ? pointText(reference) : QString(),
                      PercentAbove(microOhm(i), microOhm(reference)),
                      limitPercent};
    };

    if (limits.upperMicroOhm) {
        const double upper = *limits.upperMicroOhm;
        for (qsizetype i = 0; i < count; ++i) {
            if (values[i] && microOhm(i) > upper)
                breaches[i] << Breach{Breach::Kind::Upper,
                                      pointText(i),
                                      shown(i),
                                      AsRowLists(upper, readings[i]),
                                      {},
                                      PercentAbove(microOhm(i), upper),
                                      0};
        }
    }

    // Each named point's baseline row: the one the limits name, else its first row with a value.
    QHash<QString, qsizetype> baselineOf;
    QHash<QString, qsizetype> latestOf;
    QStringList points;  // in the order they first appear
    const auto ofNamedPoint = [&readings, &values](qsizetype i) {
        return values[i] && readings[i].pointNamed;
    };
    for (qsizetype i = 0; i < count; ++i) {
        if (!ofNamedPoint(i)) continue;
        const QString point = PointOf(rowsOldestFirst[i]);
        if (!latestOf.contains(point)) {
            points << point;
            baselineOf[point] = i;
        }
        latestOf[point] = i;
        if (NamedAsBaseline(limits, rowsOldestFirst[i])) baselineOf[point] = i;
    }

    if (limits.baselinePercent) {
        const double factor = 1 + *limits.baselinePercent / 100;
        for (qsizetype i = 0; i < count; ++i) {
            if (!ofNamedPoint(i)) continue;
            const qsizetype base = baselineOf.value(PointOf(rowsOldestFirst[i]));
            if (base != i && microOhm(i) > microOhm(base) * factor)
                breaches[i] << percentBreach(Breach::Kind::Baseline, i, base,
                                             *limits.baselinePercent);
        }
    }

    if (limits.polePercent && points.size() > 1) {
        qsizetype lowest = latestOf.value(points.first());
        for (const QString& point : points) {
            const qsizetype latest = latestOf.value(point);
            if (microOhm(latest) < microOhm(lowest)) lowest = latest;
        }
        const double factor = 1 + *limits.polePercent / 100;
        for (const QString& point : points) {
            const qsizetype latest = latestOf.value(point);
            if (microOhm(latest) > microOhm(lowest) * factor)
                breaches[latest] << percentBreach(Breach::Kind::Pole, latest, lowest,
                                                  *limits.polePercent);
        }
    }
    return breaches;
}

QString BreachText(const Breach& breach) {
    const QString above = PercentAboveShown(breach.percentAbove, breach.limitPercent);
    const QString limit = WholePercent(breach.limitPercent);
    switch (breach.kind) {
        case Breach::Kind::Upper:
            return LimitTexts::tr("%1: %2 above the upper limit %3")
                .arg(breach.point, Shown(breach.value), Shown(breach.reference));
        case Breach::Kind::Baseline:
            return LimitTexts::tr("%1: %2 % above its baseline %3 (limit %4 %)")
                .arg(breach.point, above, Shown(breach.reference), limit);
        case Breach::Kind::Pole:
            return LimitTexts::tr("%1: %2 % above the lowest pole %3 (%4; limit %5 %)")
                .arg(breach.point, above, breach.referencePoint, Shown(breach.reference), limit);
    }
    return {};
}

}  // namespace brantor::records
