/*
 * Ties each MeasurementField to its QString member through a table of pointers to members.
 * Indexing, turning a row into texts and back, and reformatting the numbers then loop over the
 * fields without naming each one. ReadingOf is where a row's texts become numbers. It parses
 * value, current, temperature coefficient and temperature, scales milli-ohm to micro-ohm,
 * normalises to 20 °C and tells numbered points from named ones.
 */
#include "records/measurement_row.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

#include "platform/numeric_input.h"

namespace brantor::records {
namespace {

using enum MeasurementField;

// Where each field's text is kept, and whether it holds a decimal number.
struct FieldPlace {
    // A pointer to member, applied to a row with ->* in operator[].
    QString MeasurementRow::*member = nullptr;
    bool number = false;
};

// These names make the table's second column readable.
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

// The instrument's text for a value above its range.
const QString kOverRange = QStringLiteral("----");

// The digits after a number text's decimal separator: 3 for "1.230", 0 for "1235".
int DecimalsOf(const QString& number) {
    // The point is looked for first, then the comma: "1,230" also gives 3.
    qsizetype separator = number.indexOf(u'.');
    if (separator < 0) separator = number.indexOf(u',');
    if (separator < 0) return 0;
    int decimals = 0;
    // Only the digits right after the separator count: "1.23e5" gives 2.
    for (qsizetype i = separator + 1; i < number.size() && number[i].isDigit(); ++i) ++decimals;
    return decimals;
}

std::optional<double> NormalisedTo20(double resistance, double alpha, double temperature) {
    // With alpha 0.0039 and 30 °C the divisor is 1.039, so 1039 µΩ becomes 1000 µΩ. The test
    // !(divisor > 0) also turns away a NaN divisor.
    const double divisor = 1 + alpha * (temperature - 20);
    if (!(divisor > 0)) return std::nullopt;
    return resistance / divisor;
}

}  // namespace

QString& MeasurementRow::operator[](MeasurementField field) {
    // Every field has a member in the table, so each MeasurementField reaches a real string.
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
    // Only the texts present are taken, at most kMeasurementFields; the fields beyond stay empty.
    for (qsizetype i = 0; i < std::min<qsizetype>(texts.size(), kMeasurementFields); ++i)
        row[static_cast<MeasurementField>(i)] = texts[i];
    return row;
}

const QString& FieldText(const MeasurementRow& row, int field) {
    // A static empty string keeps the returned reference valid for any out-of-range field.
    static const QString none;
    if (field < 0 || field >= kMeasurementFields) return none;
    return row[static_cast<MeasurementField>(field)];
}

MeasurementRow WithNumbers(MeasurementRow row,
                           const std::function<QString(const QString&)>& number) {
    for (const MeasurementField field : kAllMeasurementFields) {
        // Only fields marked kNumber pass through number; the text fields are returned exactly as
        // they came.
        if (kPlaces[field].number) row[field] = number(row[field]);
    }
    return row;
}

RowReading ReadingOf(const MeasurementRow& row) {
    // Numbers with the point, and with a comma too.
    const QLocale withComma(QLocale::German);
    const auto number = [&withComma](const QString& text) {
        return platform::ParseNumber(text, withComma);
    };
    RowReading reading;
    const QString value = row.value.trimmed();
    reading.milliOhm = IsMilliOhm(row.unit);
    // Compared after trimming, so a padded "----" from a file's zone still counts as over range.
    reading.overRange = value == kOverRange;
    reading.valueDecimals = DecimalsOf(value);
    if (const std::optional<double> listed = number(value))
        reading.microOhm = reading.milliOhm ? *listed * 1000 : *listed;
    reading.current = number(row.current);
    reading.alpha = number(row.alpha);
    reading.temperature = number(row.temperature);
    // Normalising needs all three numbers; a row missing any of them gets no value at 20 °C.
    if (reading.microOhm && reading.alpha && reading.temperature)
        reading.microOhmAt20 =
            NormalisedTo20(*reading.microOhm, *reading.alpha, *reading.temperature);
    reading.pointNamed = !IsUnnamedPoint(row.point);
    return reading;
}

bool IsUnnamedPoint(const QString& pointText) {
    // Case-sensitive after trimming: " Mp:7 " and "Mpi:37" match, while "mp:7", "Mp:" and "Mp:7a"
    // do not and count as named.
    static const QRegularExpression numbered(QStringLiteral("^Mpi?:\\d+$"));
    return numbered.match(pointText.trimmed()).hasMatch();
}

bool IsMilliOhm(const QString& unitText) {
    // " MOHM " counts too; any other text, "uOhm" included, reads as micro-ohm.
    return unitText.trimmed().compare(QLatin1StringView("mOhm"), Qt::CaseInsensitive) == 0;
}

}  // namespace brantor::records
