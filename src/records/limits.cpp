#include "records/limits.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>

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

QString Figure(double value) {
    return QString::number(value, 'f', 2);
}

void AddLine(QString& text, QLatin1StringView key, const QString& value) {
    text += key + '=' + value + QStringLiteral("\r\n");
}

}  // namespace

LimitUnit LimitUnitOf(const QString& rowUnit) {
    return rowUnit.trimmed().compare(QLatin1StringView("mOhm"), Qt::CaseInsensitive) == 0
               ? LimitUnit::MilliOhm
               : LimitUnit::MicroOhm;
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
    return {PointOf(row), row.date.trimmed(), row.time.trimmed()};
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
            // Read as a row's texts are keyed, so that a key kept with a row's own texts (a
            // numbered point, the blanks a profile file gave them) still names that row.
            if (parts.size() == 3)
                limits = WithBaseline(
                    limits, {PointNamed(parts[0]), parts[1].trimmed(), parts[2].trimmed()});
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

QList<QList<Breach>> JudgeRows(const QList<MeasurementRow>& rowsOldestFirst, const Limits& limits,
                               bool normaliseTo20) {
    const qsizetype count = rowsOldestFirst.size();
    QList<QList<Breach>> breaches(count);
    QList<std::optional<double>> values(count);
    for (qsizetype i = 0; i < count; ++i) {
        if (const std::optional<RowValue> value = ValueOf(rowsOldestFirst[i], normaliseTo20))
            values[i] = value->microOhm;
    }

    if (limits.upperMicroOhm) {
        for (qsizetype i = 0; i < count; ++i) {
            if (values[i] && *values[i] > *limits.upperMicroOhm)
                breaches[i] << Breach{Breach::Kind::Upper, *values[i], *limits.upperMicroOhm, 0};
        }
    }

    // Each point's baseline row: the one the limits name, else its first row with a value.
    QHash<QString, qsizetype> baselineOf;
    QHash<QString, qsizetype> latestOf;
    QStringList points;  // in the order they first appear
    for (qsizetype i = 0; i < count; ++i) {
        if (!values[i]) continue;
        const QString point = PointOf(rowsOldestFirst[i]);
        if (!latestOf.contains(point)) {
            points << point;
            baselineOf[point] = i;
        }
        latestOf[point] = i;
        if (limits.baselines.contains(KeyOfRow(rowsOldestFirst[i]))) baselineOf[point] = i;
    }

    if (limits.baselinePercent) {
        const double factor = 1 + *limits.baselinePercent / 100;
        for (qsizetype i = 0; i < count; ++i) {
            if (!values[i]) continue;
            const qsizetype base = baselineOf.value(PointOf(rowsOldestFirst[i]));
            if (base != i && *values[i] > *values[base] * factor)
                breaches[i] << Breach{Breach::Kind::Baseline, *values[i], *values[base],
                                      *limits.baselinePercent};
        }
    }

    if (limits.polePercent && points.size() > 1) {
        double lowest = *values[latestOf.value(points.first())];
        for (const QString& point : points)
            lowest = std::min(lowest, *values[latestOf.value(point)]);
        const double factor = 1 + *limits.polePercent / 100;
        for (const QString& point : points) {
            const qsizetype latest = latestOf.value(point);
            if (*values[latest] > lowest * factor)
                breaches[latest] << Breach{Breach::Kind::Pole, *values[latest], lowest,
                                           *limits.polePercent};
        }
    }
    return breaches;
}

QString BreachText(const Breach& breach) {
    const QString value = Figure(breach.microOhm);
    const QString reference = Figure(breach.reference);
    const QString percent = QString::number(breach.percent);
    switch (breach.kind) {
        case Breach::Kind::Upper:
            return LimitTexts::tr("Above the upper limit: %1 µΩ > %2 µΩ").arg(value, reference);
        case Breach::Kind::Baseline:
            return LimitTexts::tr("More than %3 % above the baseline: %1 µΩ, baseline %2 µΩ")
                .arg(value, reference, percent);
        case Breach::Kind::Pole:
            return LimitTexts::tr(
                       "More than %3 % above the lowest measurement point: %1 µΩ, "
                       "lowest %2 µΩ")
                .arg(value, reference, percent);
    }
    return {};
}

}  // namespace brantor::records
