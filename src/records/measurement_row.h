#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>

// One row of the measurement list, and the one enumeration of its 19 fields, MeasurementField:
// its order is the order of the list's columns, of the measurement file's zones, of a journal
// row and of the protocol's and the export's columns.
//
// Every field is kept as the exact text it was listed or read with ("----", "-", "", "0.00380"),
// so that a row saves back byte for byte. What the texts say as numbers is worked out here, in
// ReadingOf, and nowhere else.
namespace brantor::records {

enum class MeasurementField {
    Point,  // "Mp:3 ", "Mpi:37 " or what the operator typed
    Date,
    Time,
    Value,
    Unit,  // "mOhm" or "uOhm"
    SetCurrent,
    Current,  // the measuring current
    ClampSensitivity,
    ClampCurrent,
    Alpha,  // the temperature coefficient
    Temperature,
    VoltageEut,  // the voltage across the test object
    VoltageClamp,
    VoltageShunt,
    Rise,  // the three pulse times
    Hold,
    Fall,
    Serial,
    Comment,  // last: in a measurement file it runs to the end of the line
};
inline constexpr int kMeasurementFields = static_cast<int>(MeasurementField::Comment) + 1;

// Every field, in order.
inline constexpr std::array<MeasurementField, kMeasurementFields> kAllMeasurementFields = [] {
    std::array<MeasurementField, kMeasurementFields> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = static_cast<MeasurementField>(i);
    return fields;
}();

// The characters of a point's name that the edit dialog takes and a profile file keeps.
inline constexpr int kPointLength = 10;

// A value for each field, written as a table whose entries name their fields in the fields'
// order; a table with a field missing, doubled or out of place does not compile.
template <typename T>
class FieldTable {
  public:
    struct Entry {
        MeasurementField field;
        T value;
    };

    consteval FieldTable(std::initializer_list<Entry> entries) {
        if (entries.size() != values_.size()) throw "a field table has an entry for every field";
        std::size_t index = 0;
        for (const Entry& entry : entries) {
            if (static_cast<std::size_t>(entry.field) != index)
                throw "a field table names the fields in their order";
            values_[index++] = entry.value;
        }
    }

    constexpr const T& operator[](MeasurementField field) const {
        return values_[static_cast<std::size_t>(field)];
    }
    // The values in the fields' order.
    constexpr const std::array<T, kMeasurementFields>& Values() const { return values_; }

  private:
    std::array<T, kMeasurementFields> values_{};
};

struct MeasurementRow {
    QString point;
    QString date;
    QString time;
    QString value;
    QString unit;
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

    // The text of a field.
    QString& operator[](MeasurementField field);
    const QString& operator[](MeasurementField field) const;

    bool operator==(const MeasurementRow&) const = default;
};

// The 19 texts in their order, and a row from them (missing ones are "", extra ones ignored).
QStringList TextsOf(const MeasurementRow& row);
MeasurementRow RowFromTexts(const QStringList& texts);

// The text of field 0..18, as a list's column asks for it; "" for any other.
const QString& FieldText(const MeasurementRow& row, int field);

// The row with every field that holds a decimal number (value, currents, clamp sensitivity and
// current, temperature coefficient, temperature, voltages, pulse times) passed through number;
// the point, date, time, unit, serial number and comment stay texts, even where one looks like a
// number.
MeasurementRow WithNumbers(MeasurementRow row,
                           const std::function<QString(const QString&)>& number);

// What a row's texts say, worked out from the exact texts. Blanks around a text (the padding of a
// file's zones) do not count; a number is written with the point, and one typed into a profile
// on a German system may hold a comma, which reads as well. A text that is no number ("----",
// "", "-") gives none.
struct RowReading {
    std::optional<double> microOhm{};     // the value, times 1000 where the unit is "mOhm"
    bool overRange = false;               // the value is "----": above the instrument's range
    bool milliOhm = false;                // the unit is "mOhm", in any case
    int valueDecimals = 0;                // the digits after the value's decimal separator
    std::optional<double> current{};      // the measuring current in A
    std::optional<double> alpha{};        // the temperature coefficient in 1/K
    std::optional<double> temperature{};  // in °C
    // The value normalised to 20 °C, R / (1 + alpha (T - 20)), where the row has a value, a
    // temperature coefficient and a temperature and the divisor is positive (as it is for the
    // coefficient of every real conductor).
    std::optional<double> microOhmAt20{};
    bool pointNamed = true;  // false for the program's numbering, "Mp:n " and "Mpi:n "
};
RowReading ReadingOf(const MeasurementRow& row);

// The rules ReadingOf applies to the point's and the unit's text, for whoever holds only that.
// True for a point the program numbered ("Mp:7 ", "Mpi:3 "): the operator has not named it.
bool IsUnnamedPoint(const QString& pointText);
// True for "mOhm" in any case, with blanks around it.
bool IsMilliOhm(const QString& unitText);

}  // namespace brantor::records
