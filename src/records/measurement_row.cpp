#include "records/measurement_row.h"

#include <algorithm>

namespace brantor::records {
namespace {

using enum MeasurementField;

// Where each field's text is kept, and whether it holds a decimal number.
struct FieldPlace {
    QString MeasurementRow::*member = nullptr;
    bool number = false;
};

constexpr bool kNumber = true;
constexpr bool kText = false;

constexpr FieldTable<FieldPlace> kPlaces{
    {Point, {&MeasurementRow::point, kText}},
    {Date, {&MeasurementRow::date, kText}},
    {Time, {&MeasurementRow::time, kText}},
    {Value, {&MeasurementRow::value, kNumber}},
    {Unit, {&MeasurementRow::unit, kText}},
    {SetCurrent, {&MeasurementRow::setCurrent, kNumber}},
    {Current, {&MeasurementRow::current, kNumber}},
    {ClampSensitivity, {&MeasurementRow::clampSensitivity, kNumber}},
    {ClampCurrent, {&MeasurementRow::clampCurrent, kNumber}},
    {Alpha, {&MeasurementRow::alpha, kNumber}},
    {Temperature, {&MeasurementRow::temperature, kNumber}},
    {VoltageEut, {&MeasurementRow::voltageEut, kNumber}},
    {VoltageClamp, {&MeasurementRow::voltageClamp, kNumber}},
    {VoltageShunt, {&MeasurementRow::voltageShunt, kNumber}},
    {Rise, {&MeasurementRow::rise, kNumber}},
    {Hold, {&MeasurementRow::hold, kNumber}},
    {Fall, {&MeasurementRow::fall, kNumber}},
    {Serial, {&MeasurementRow::serial, kText}},
    {Comment, {&MeasurementRow::comment, kText}},
};

}  // namespace

QString& MeasurementRow::operator[](MeasurementField field) {
    return this->*kPlaces[field].member;
}

const QString& MeasurementRow::operator[](MeasurementField field) const {
    return this->*kPlaces[field].member;
}

QStringList TextsOf(const MeasurementRow& row) {
    QStringList texts;
    texts.reserve(kMeasurementFields);
    for (const MeasurementField field : kAllMeasurementFields) texts.append(row[field]);
    return texts;
}

MeasurementRow RowFromTexts(const QStringList& texts) {
    MeasurementRow row;
    for (qsizetype i = 0; i < std::min<qsizetype>(texts.size(), kMeasurementFields); ++i)
        row[static_cast<MeasurementField>(i)] = texts[i];
    return row;
}

const QString& FieldText(const MeasurementRow& row, int field) {
    static const QString none;
    if (field < 0 || field >= kMeasurementFields) return none;
    return row[static_cast<MeasurementField>(field)];
}

MeasurementRow WithNumbers(MeasurementRow row,
                           const std::function<QString(const QString&)>& number) {
    for (const MeasurementField field : kAllMeasurementFields) {
        if (kPlaces[field].number) row[field] = number(row[field]);
    }
    return row;
}

}  // namespace brantor::records
