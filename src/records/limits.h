#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

#include "records/measurement_row.h"

// The limits that judge a test object's resistance results, kept per profile in "<base>.lim"
// (Windows-1252, CR LF, one key=value line each; every key optional):
//   upper_uohm=120            no result above 120 micro-ohm
//   baseline_percent=10       no result more than 10 % above its measurement point's baseline
//   pole_percent=5            among the latest result of each point, the highest no more than
//                             5 % above the lowest
//   baseline=L1|07.03.24|12:00:00   the baseline of point L1 is that row, not its first
namespace brantor::records {

inline constexpr char kLimitsExtension[] = ".lim";

// A row named by its measurement point, date and time texts.
struct RowKey {
    QString point;
    QString date;
    QString time;

    bool operator==(const RowKey&) const = default;
};
RowKey KeyOfRow(const MeasurementRow& row);

struct Limits {
    std::optional<double> upperMicroOhm;
    std::optional<double> baselinePercent;
    std::optional<double> polePercent;
    QList<RowKey> baselines;  // at most one per point

    bool operator==(const Limits&) const = default;
    bool Empty() const { return !upperMicroOhm && !baselinePercent && !polePercent; }
};

// The units the upper limit is typed in; the file keeps micro-ohm.
enum class LimitUnit { MicroOhm, MilliOhm };
// The unit of a list row's unit text: milli-ohm where IsMilliOhm says so, else micro-ohm.
LimitUnit LimitUnitOf(const QString& rowUnit);
// A limit typed in the unit, in micro-ohm, and back. Between the units the figures are kept to
// a millionth of a micro-ohm, so that 1.005 mΩ is 1005 µΩ as typed, not the 1004.9999999999999
// of a bare product, and 4.1 µΩ shows as 0.0041 mΩ.
double ToMicroOhm(double typed, LimitUnit unit);
double FromMicroOhm(double microOhm, LimitUnit unit);

// Reads what reads; an unknown key, a line without "=" and a value that is no number are passed
// over, so that a file written by a later version still gives its limits.
Limits ParseLimits(QByteArrayView bytes);
QByteArray LimitsFile(const Limits& limits);

// The limits with the point's baseline set to the row (the point's earlier one replaced).
Limits WithBaseline(Limits limits, const RowKey& row);

// True for the row the limits name as its measurement point's baseline. A row whose point the
// operator has not named belongs to no point and is nobody's baseline.
bool NamedAsBaseline(const Limits& limits, const MeasurementRow& row);

// A resistance as the list shows it: the number's text and its unit ("1.230", milli-ohm).
struct ShownValue {
    QString number;
    LimitUnit unit = LimitUnit::MicroOhm;

    bool operator==(const ShownValue&) const = default;
};

// Why a row breaks a limit, with what it was compared with, as the operator reads it in the
// list: a row's value in its own unit and decimals, the upper limit in the breaking row's.
struct Breach {
    enum class Kind { Upper, Baseline, Pole };
    Kind kind = Kind::Upper;
    QString point;            // the breaking row's point text without blanks ("L3", "Mpi:0")
    ShownValue value;         // the breaking row's value
    ShownValue reference;     // the upper limit, the baseline's value or the lowest pole's value
    QString referencePoint;   // the lowest pole's point text (pole)
    double percentAbove = 0;  // how far the value is above the reference, in per cent
    double limitPercent = 0;  // the limit in per cent (baseline and pole)

    bool operator==(const Breach&) const = default;
};

// Every breach of each row, rows oldest first; the values are raw or normalised to 20 °C as the
// trend's switch is. Every row with a value is held to the upper limit; only the rows of named
// points are held to their baseline and to the other points, so that a record of the readout,
// which may come from another object, never judges this one's poles. A row whose value does not
// read breaks nothing.
QList<QList<Breach>> JudgeRows(const QList<MeasurementRow>& rowsOldestFirst, const Limits& limits,
                               bool normaliseTo20);

// The breach in a sentence, in the language of the translations installed.
QString BreachText(const Breach& breach);

}  // namespace brantor::records
