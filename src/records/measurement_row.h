#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// One row of the measurement list, and the only place that knows the order of its 19 texts: the
// order of the list's columns, of the measurement file's fields, of a journal row and of the
// protocol's columns.
//
// | # | Field | # | Field | # | Field |
// |---|---|---|---|---|---|
// | 0 | point | 7 | clamp sensitivity | 14 | rise time |
// | 1 | date | 8 | clamp current | 15 | hold time |
// | 2 | time | 9 | temperature coefficient | 16 | fall time |
// | 3 | value | 10 | temperature | 17 | serial number |
// | 4 | unit | 11 | voltage across the test object | 18 | comment |
// | 5 | set current | 12 | clamp voltage | | |
// | 6 | measuring current | 13 | shunt voltage | | |
//
// Every field is kept as the exact text it was listed or read with ("----", "-", "", "0.00380"),
// so that a row saves back byte for byte; whoever needs a number reads it from the text.
namespace brantor::records {

inline constexpr int kMeasurementFields = 19;
// The characters of a point's name that the edit dialog takes and a profile file keeps.
inline constexpr int kPointLength = 10;

struct MeasurementRow {
    QString point;  // "Mp:3 ", "Mpi:37 " or what the operator typed
    QString date;
    QString time;
    QString value;
    QString unit;  // "mOhm" or "uOhm"
    QString setCurrent;
    QString current;
    QString clampSensitivity;
    QString clampCurrent;
    QString alpha;
    QString temperature;
    QString voltageEut;
    QString voltageClamp;
    QString voltageShunt;
    QString rise;
    QString hold;
    QString fall;
    QString serial;
    QString comment;

    bool operator==(const MeasurementRow&) const = default;
};

// The 19 texts in their order, and a row from them (missing ones are "", extra ones ignored).
QStringList TextsOf(const MeasurementRow& row);
MeasurementRow RowFromTexts(const QStringList& texts);

// The row's fields in their order, for what treats every field alike.
std::array<QString*, kMeasurementFields> FieldsOf(MeasurementRow& row);

// The text of field 0..18; "" for any other.
const QString& FieldText(const MeasurementRow& row, int field);

// The row with every field that holds a decimal number (value, currents, clamp sensitivity and
// current, temperature coefficient, temperature, voltages, pulse times) passed through number;
// the point, date, time, unit, serial number and comment stay texts, even where one looks like a
// number.
MeasurementRow WithNumbers(MeasurementRow row,
                           const std::function<QString(const QString&)>& number);

}  // namespace brantor::records
