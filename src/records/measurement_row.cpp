#include "records/measurement_row.h"

#include <algorithm>
#include <array>

namespace brantor::records {
namespace {

using Field = QString MeasurementRow::*;

// The fields in the order of their texts.
constexpr std::array<Field, kMeasurementFields> kFields{
    &MeasurementRow::point,        &MeasurementRow::date,
    &MeasurementRow::time,         &MeasurementRow::value,
    &MeasurementRow::unit,         &MeasurementRow::setCurrent,
    &MeasurementRow::current,      &MeasurementRow::clampSensitivity,
    &MeasurementRow::clampCurrent, &MeasurementRow::alpha,
    &MeasurementRow::temperature,  &MeasurementRow::voltageEut,
    &MeasurementRow::voltageClamp, &MeasurementRow::voltageShunt,
    &MeasurementRow::rise,         &MeasurementRow::hold,
    &MeasurementRow::fall,         &MeasurementRow::serial,
    &MeasurementRow::comment};

constexpr std::array<Field, 13> kNumberFields{
    &MeasurementRow::value,        &MeasurementRow::setCurrent,
    &MeasurementRow::current,      &MeasurementRow::clampSensitivity,
    &MeasurementRow::clampCurrent, &MeasurementRow::alpha,
    &MeasurementRow::temperature,  &MeasurementRow::voltageEut,
    &MeasurementRow::voltageClamp, &MeasurementRow::voltageShunt,
    &MeasurementRow::rise,         &MeasurementRow::hold,
    &MeasurementRow::fall};

}  // namespace

QStringList TextsOf(const MeasurementRow& row) {
    QStringList texts;
    texts.reserve(kMeasurementFields);
    for (const Field field : kFields) texts.append(row.*field);
    return texts;
}

MeasurementRow RowFromTexts(const QStringList& texts) {
    MeasurementRow row;
    for (qsizetype i = 0; i < std::min<qsizetype>(texts.size(), kMeasurementFields); ++i)
        row.*kFields[static_cast<std::size_t>(i)] = texts[i];
    return row;
}

std::array<QString*, kMeasurementFields> FieldsOf(MeasurementRow& row) {
    std::array<QString*, kMeasurementFields> fields{};
    for (std::size_t i = 0; i < kFields.size(); ++i) fields[i] = &(row.*kFields[i]);
    return fields;
}

const QString& FieldText(const MeasurementRow& row, int field) {
    static const QString none;
    if (field < 0 || field >= kMeasurementFields) return none;
    return row.*kFields[static_cast<std::size_t>(field)];
}

MeasurementRow WithNumbers(MeasurementRow row,
                           const std::function<QString(const QString&)>& number) {
    for (const Field field : kNumberFields) row.*field = number(row.*field);
    return row;
}

}  // namespace brantor::records
